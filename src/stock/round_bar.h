#pragma once

#include "pages/calcpage.h"

namespace stock {

// Round bar by diameter: kg per metre, metres per kg.
extern const calc::TMassRow kRoundBars[100];

platform::TabcPage* MakeRoundBarPage(pages::Shell shell);  // abcPage24

}  // namespace stock
