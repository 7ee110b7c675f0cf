#pragma once
// Mass grid of the strip page: each width with the thicknesses it offers.

#include "calc/tables.h"

namespace stock {

extern const calc::TGridRow kStrip[37];  // by width; kg per metre and metres per kg

}  // namespace stock
