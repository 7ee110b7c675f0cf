#pragma once
// Mass grids of the angle pages: first-key items, each with the thicknesses it offers.

#include "calc/tables.h"

namespace sections {

extern const calc::TGridRow kEqualAngles[27];    // by flange width
extern const calc::TGridRow kUnequalAngles[23];  // by flange sizes
extern const calc::TGridRow kBentAngles[9];      // by flange width

}  // namespace sections
