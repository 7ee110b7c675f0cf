#pragma once
// Mass grid of the hot-rolled steel tape page: each width with the thicknesses it offers.

#include "calc/tables.h"

namespace stock {

extern const calc::TGridRow kTape[30];  // by width; kg per metre and metres per kg

}  // namespace stock
