/*
 * Declares the description of the seamless pipe calculation page for other code.
 */
#pragma once

#include "pages/calcpage.h"

namespace pipes::seamless {

extern const pages::PageDescription kSeamlessPipePage;  // abcPage35

}  // namespace pipes::seamless
