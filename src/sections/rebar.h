#pragma once

#include "pages/calcpage.h"

namespace sections {

// Reinforcing bars by nominal diameter: kg per metre, metres per kg.
extern const calc::TMassRow kReinforcingBars[20];

extern const pages::PageDescription kReinforcingBarPage;  // abcPage11

}  // namespace sections
