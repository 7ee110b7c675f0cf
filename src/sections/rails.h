/*
 * Offers the two rail mass tables and the factories of the pages that use them.
 */
#pragma once

#include "pages/calcpage.h"

namespace sections {

extern const calc::TMassRow kRailwayRails[10];
extern const calc::TMassRow kCraneRails[5];

platform::TabcPage* MakeRailwayRailPage(pages::Shell shell);  // abcPage32
platform::TabcPage* MakeCraneRailPage(pages::Shell shell);    // abcPage33

}  // namespace sections
