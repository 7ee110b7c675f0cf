#pragma once

#include "pages/calcpage.h"

namespace stock {

// Checkered sheet by thickness: kg per square metre, square metres per kg.
extern const calc::TMassRow kRhombicSheet[8];
extern const calc::TMassRow kLentilSheet[8];

extern const pages::PageDescription kRhombicSheetPage;  // abcPage9
extern const pages::PageDescription kLentilSheetPage;   // abcPage29

}  // namespace stock
