#pragma once
// Mass grids of the pipe pages: first-key items, each with the walls it offers.

#include "calc/tables.h"

namespace pipes {

// Water-and-gas pipes by nominal bore.
extern const calc::TGridRow kWaterGasPipes[15];
extern const char* const kWaterGasOuterDiameters[15];  // with a decimal comma

// Electric-welded pipes by outer diameter.
extern const calc::TGridRow kSpiralSeamPipes[21];
extern const calc::TGridRow kStraightSeamPipes[23];

// Cast-iron pipes by nominal bore, one wall each.
extern const calc::TGridRow kCastIronSocketPipes[7];
extern const calc::TGridRow kCastIronSewerPipes[3];
extern const calc::TGridRow kCastIronFlangedPipes[2];
extern const char* const kCastIronSocketOuterDiameters[7];  // with a decimal point

// Profile pipes by outer size. Their inverse is metres per tonne, not per kilogram.
extern const calc::TGridRow kSquareProfilePipes[20];
extern const calc::TGridRow kRectangularProfilePipes[51];

}  // namespace pipes
