#pragma once

#include "pages/calcpage.h"

namespace stock {

extern const pages::PageDescription kTapePage;  // abcPage39

}  // namespace stock
