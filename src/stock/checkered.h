#pragma once

#include "pages/calcpage.h"

namespace stock {

// Checkered sheet by thickness: kg per square metre, square metres per kg.
extern const calc::TMassRow kRhombicSheet[8];
extern const calc::TMassRow kLentilSheet[8];

platform::TabcPage* MakeRhombicSheetPage(pages::Shell shell);  // abcPage9
platform::TabcPage* MakeLentilSheetPage(pages::Shell shell);   // abcPage29

}  // namespace stock
