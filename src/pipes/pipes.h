/*
 * Declares factories that hand out pipe pages by base pointer, so callers need no concrete page
 * class.
 */
#pragma once

#include "pages/calcpage.h"

namespace pipes {

platform::TabcPage* MakeWaterGasPipePage(pages::Shell shell);         // abcPage34
platform::TabcPage* MakeSpiralSeamPipePage(pages::Shell shell);       // abcPage36
platform::TabcPage* MakeStraightSeamPipePage(pages::Shell shell);     // abcPage37
platform::TabcPage* MakeCastIronPipePage(pages::Shell shell);         // abcPage38
// Allocates a new page on each call; the rectangular factory builds the same class from another
// declaration.
platform::TabcPage* MakeSquareProfilePipePage(pages::Shell shell);    // abcPage40
platform::TabcPage* MakeRectangularProfilePipePage(pages::Shell shell);  // abcPage41

}  // namespace pipes
