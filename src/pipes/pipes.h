/*
 * Declares the page descriptions that other code uses to open the pipe pages; including it in a
 * defining source gives those namespace-scope constants external linkage.
 */
#pragma once

#include "pages/calcpage.h"

namespace pipes {

extern const pages::PageDescription kWaterGasPipePage;            // abcPage34
extern const pages::PageDescription kSpiralSeamPipePage;          // abcPage36
extern const pages::PageDescription kStraightSeamPipePage;        // abcPage37
extern const pages::PageDescription kCastIronPipePage;            // abcPage38
extern const pages::PageDescription kSquareProfilePipePage;       // abcPage40
extern const pages::PageDescription kRectangularProfilePipePage;  // abcPage41

}  // namespace pipes
