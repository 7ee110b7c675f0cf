#pragma once

#include "pages/calcpage.h"

namespace stock {

platform::TabcPage* MakeTinPlatePage(pages::Shell shell);  // abcPage27

}  // namespace stock
