#pragma once
// The mass tables of the five beam series, one per series.

#include "calc/tables.h"

namespace sections {

extern const calc::TMassRow kBeamSeriesNormal[29];
extern const calc::TMassRow kBeamSeriesWide[15];
extern const calc::TMassRow kBeamSeriesMedium[4];
extern const calc::TMassRow kBeamSeriesNarrow[9];
extern const calc::TMassRow kBeamSeriesColumn[34];

}  // namespace sections
