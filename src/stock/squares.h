#pragma once

#include "pages/calcpage.h"

namespace stock {

// Square bar by side; a side ending in "*" is of increased precision.
extern const calc::TMassRow kOrdinarySquares[63];    // kg per metre, metres per kg
extern const calc::TMassRow kCalibratedSquares[64];  // kg per metre, metres per kg

extern const pages::PageDescription kOrdinarySquarePage;    // abcPage25
extern const pages::PageDescription kCalibratedSquarePage;  // abcPage26

}  // namespace stock
