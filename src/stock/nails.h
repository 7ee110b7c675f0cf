#pragma once

#include "pages/calcpage.h"

namespace stock {

extern const pages::PageDescription kNailsPage;  // abcPage28

}  // namespace stock
