#pragma once

#include "pages/calcpage.h"

namespace sections {

extern const pages::PageDescription kEqualAnglePage;    // abcPage18
extern const pages::PageDescription kUnequalAnglePage;  // abcPage22
extern const pages::PageDescription kBentAnglePage;     // abcPage23

}  // namespace sections
