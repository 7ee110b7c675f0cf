#pragma once

#include "pages/calcpage.h"

namespace stock {

extern const pages::PageDescription kTinPlatePage;  // abcPage27

}  // namespace stock
