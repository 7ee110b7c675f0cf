#pragma once

#include "pages/calcpage.h"

namespace stock {

// Hexagonal bar by the distance across flats: kg per metre, metres per kg.
extern const calc::TMassRow kHexagonBars[41];

extern const pages::PageDescription kHexagonBarPage;  // abcPage7

}  // namespace stock
