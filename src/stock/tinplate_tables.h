#pragma once
// Tables of the tin-plate page. Every size offers every thickness; the page
// computes mass and area only, so the rows' inverses are 0 and never read.

#include "calc/tables.h"

namespace stock {

extern const calc::TMassRow kTinPlateAreas[21];  // by sheet size: square metres per sheet
extern const calc::TGridRow kTinPlate[21];       // by sheet size, then thickness: kg per sheet

}  // namespace stock
