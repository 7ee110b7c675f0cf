#pragma once

#include "pages/calcpage.h"

namespace sections {

extern const calc::TMassRow kRailwayRails[10];
extern const calc::TMassRow kCraneRails[5];

extern const pages::PageDescription kRailwayRailPage;  // abcPage32
extern const pages::PageDescription kCraneRailPage;    // abcPage33

}  // namespace sections
