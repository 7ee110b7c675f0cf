#pragma once
// The mass tables of the four channel pages.

#include "calc/tables.h"

namespace sections {

extern const calc::TMassRow kChannelsSloped[22];
extern const calc::TMassRow kChannelsParallel[22];
extern const calc::TMassRow kChannelsAutomobile[4];
extern const calc::TMassRow kChannelsWagon[10];

}  // namespace sections
