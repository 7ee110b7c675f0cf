#pragma once
// Mass grid of the building-nail page: each diameter with the lengths made in it.

#include "calc/tables.h"

namespace stock {

extern const calc::TGridRow kNails[12];  // by diameter; kg per nail and nails per kg

}  // namespace stock
