#pragma once

#include "pages/calcpage.h"

namespace stock {

// Hexagonal bar by the distance across flats: kg per metre, metres per kg.
extern const calc::TMassRow kHexagonBars[41];

platform::TabcPage* MakeHexagonBarPage(pages::Shell shell);  // abcPage7

}  // namespace stock
