#pragma once

#include "pages/calcpage.h"

namespace stock {

platform::TabcPage* MakeNailsPage(pages::Shell shell);  // abcPage28

}  // namespace stock
