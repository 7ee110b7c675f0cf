#pragma once

#include "pages/calcpage.h"

namespace stock {

// Balls by nominal diameter: kg per ball, balls per kg.
extern const calc::TMassRow kBalls[13];

extern const pages::PageDescription kBallPage;  // abcPage6

}  // namespace stock
