/*
 * Each call allocates a new seamless pipe page, its class hidden.
 */
#pragma once

#include "pages/calcpage.h"

namespace pipes::seamless {

platform::TabcPage* MakeSeamlessPipePage(pages::Shell shell);  // abcPage35

}  // namespace pipes::seamless
