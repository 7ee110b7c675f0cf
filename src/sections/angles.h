/*
 * Offers one maker per angle page; each call returns a newly allocated page for the given shell.
 */
#pragma once

#include "pages/calcpage.h"

namespace sections {

platform::TabcPage* MakeEqualAnglePage(pages::Shell shell);    // abcPage18
platform::TabcPage* MakeUnequalAnglePage(pages::Shell shell);  // abcPage22
platform::TabcPage* MakeBentAnglePage(pages::Shell shell);     // abcPage23

}  // namespace sections
