#pragma once

#include "pages/calcpage.h"

namespace stock {

platform::TabcPage* MakeTapePage(pages::Shell shell);  // abcPage39

}  // namespace stock
