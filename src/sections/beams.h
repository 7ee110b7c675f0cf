#pragma once

#include "pages/calcpage.h"
#include "sections/beam_tables.h"

namespace sections {

extern const pages::PageDescription kHotRolledBeamPage;       // abcPage4
extern const pages::PageDescription kParallelFlangeBeamPage;  // abcPage5
extern const pages::PageDescription kAdditionalBeamPage;      // abcPage1
extern const pages::PageDescription kSpecialBeamPage;         // abcPage2

}  // namespace sections
