/*
 * Offers one maker per I-beam page, each returning a new page as its base type, and brings in the
 * beam mass tables.
 */
#pragma once

#include "pages/calcpage.h"
#include "sections/beam_tables.h"

namespace sections {

platform::TabcPage* MakeHotRolledBeamPage(pages::Shell shell);       // abcPage4
platform::TabcPage* MakeParallelFlangeBeamPage(pages::Shell shell);  // abcPage5
platform::TabcPage* MakeAdditionalBeamPage(pages::Shell shell);      // abcPage1
platform::TabcPage* MakeSpecialBeamPage(pages::Shell shell);         // abcPage2

}  // namespace sections
