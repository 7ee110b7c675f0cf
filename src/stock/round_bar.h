#pragma once

#include "pages/calcpage.h"

namespace stock {

// Round bar by diameter: kg per metre, metres per kg.
extern const calc::TMassRow kRoundBars[100];

extern const pages::PageDescription kRoundBarPage;  // abcPage24

}  // namespace stock
