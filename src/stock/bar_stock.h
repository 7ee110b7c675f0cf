#pragma once

#include "pages/calcpage.h"

namespace stock {

// Bar stock: kg per metre and metres per kg, generated from the size by rule.
extern const calc::TMassRow kSquareBarStock[65];  // by side of the square
extern const calc::TMassRow kRoundBarStock[99];   // by diameter

extern const pages::PageDescription kSquareBarStockPage;  // abcPage30
extern const pages::PageDescription kRoundBarStockPage;   // abcPage31

}  // namespace stock
