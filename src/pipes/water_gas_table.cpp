// Kept by hand, guarded by PipeTables.RoundPipesWeighWhatTheirSizeWeighs and
// PipeTables.RoundPipeInverseIsTheReciprocalRoundedToFiveDecimals.
#include "pipes/pipe_tables.h"

namespace pipes {

// Each row: wall, kg per metre, metres per kg.
constexpr calc::TMassRow kWaterGas1[] = {
    {"1.8", 0.37L, 2.7027L},
    {"2.0", 0.4L, 2.5L},
    {"2.5", 0.47L, 2.12766L},
};
// The last figure is derived from the one before it, so the two change together: 1 / 0.57 =
// 1.754386, kept as 1.75439.
constexpr calc::TMassRow kWaterGas2[] = {
    {"2.0", 0.57L, 1.75439L},
    {"2.2", 0.61L, 1.63934L},
    {"2.8", 0.74L, 1.35135L},
};
// The number of walls may differ from bore to bore: this table and the next have four, the others
// three.
constexpr calc::TMassRow kWaterGas3[] = {
    {"2.0", 0.74L, 1.35135L},
    {"2.2", 0.8L, 1.25L},
    {"2.35", 1.1L, 0.90909L},
    {"2.8", 0.98L, 1.02041L},
};
// Trailing zeros are dropped: 1 / 1.43 gives 0.69930, written 0.6993.
constexpr calc::TMassRow kWaterGas4[] = {
    {"2.35", 1.42L, 0.70423L},
    {"2.5", 1.16L, 0.86207L},
    {"2.8", 1.28L, 0.78125L},
    {"3.2", 1.43L, 0.6993L},
};
constexpr calc::TMassRow kWaterGas5[] = {
    {"2.5", 1.5L, 0.66667L},
    {"2.8", 1.66L, 0.60241L},
    {"3.2", 1.86L, 0.53763L},
};
// The masses here follow from the outer diameter (33.5 for this bore) and the wall, with the usual
// steel factor 0.02466: (33.5 - 3.2) * 3.2 * 0.02466 = 2.39.
constexpr calc::TMassRow kWaterGas6[] = {
    {"2.8", 2.12L, 0.4717L},
    {"3.2", 2.39L, 0.41841L},
    {"4.0", 2.91L, 0.34364L},
};
constexpr calc::TMassRow kWaterGas7[] = {
    {"2.8", 2.73L, 0.3663L},
    {"3.2", 3.03L, 0.33003L},
    {"4.0", 3.78L, 0.26455L},
};
constexpr calc::TMassRow kWaterGas8[] = {
    {"3.0", 3.38L, 0.29586L},
    {"3.5", 3.84L, 0.26042L},
    {"4.0", 4.34L, 0.23041L},
};
constexpr calc::TMassRow kWaterGas9[] = {
    {"3.0", 4.22L, 0.23697L},
    {"3.5", 4.88L, 0.20492L},
    {"4.0", 6.16L, 0.16234L},
};
constexpr calc::TMassRow kWaterGas10[] = {
    {"3.2", 5.71L, 0.17513L},
    {"4.0", 7.05L, 0.14184L},
    {"4.5", 7.88L, 0.1269L},
};
constexpr calc::TMassRow kWaterGas11[] = {
    {"3.5", 7.34L, 0.13624L},
    {"4.0", 8.34L, 0.1199L},
    {"4.5", 9.32L, 0.1073L},
};
constexpr calc::TMassRow kWaterGas12[] = {
    {"3.5", 8.44L, 0.11848L},
    {"4.0", 9.6L, 0.10417L},
    {"4.5", 10.74L, 0.09311L},
};
constexpr calc::TMassRow kWaterGas13[] = {
    {"4.0", 10.65L, 0.0939L},
    {"4.5", 12.15L, 0.0823L},
    {"5.0", 13.44L, 0.0744L},
};
constexpr calc::TMassRow kWaterGas14[] = {
    {"4.0", 13.42L, 0.07452L},
    {"4.5", 15.04L, 0.06649L},
    {"5.5", 18.24L, 0.05482L},
};
// Five decimals leave only four significant digits for pipes this heavy, so the two figures are
// not exact inverses: 21.63 * 0.04623 = 0.99995.
constexpr calc::TMassRow kWaterGas15[] = {
    {"4.0", 15.83L, 0.06317L},
    {"4.5", 17.81L, 0.05615L},
    {"5.5", 21.63L, 0.04623L},
};
// Matched by position with kWaterGasOuterDiameters below: the sixth row, bore 25, belongs to the
// sixth diameter, "33,5". A bore added, removed or moved here needs the same change there, and
// both array sizes must agree.
constexpr calc::TGridRow kWaterGasPipes[15] = {
    {"6", kWaterGas1},
    {"8", kWaterGas2},
    {"10", kWaterGas3},
    {"15", kWaterGas4},
    {"20", kWaterGas5},
    {"25", kWaterGas6},
    {"32", kWaterGas7},
    {"40", kWaterGas8},
    {"50", kWaterGas9},
    {"65", kWaterGas10},
    {"80", kWaterGas11},
    {"90", kWaterGas12},
    {"100", kWaterGas13},
    {"125", kWaterGas14},
    {"150", kWaterGas15},
};

// The outer diameter of each bore, as its read-out shows it.
const char* const kWaterGasOuterDiameters[15] = {"10,2", "13,5", "17,0", "21,3", "26,8", "33,5", "42,3", "48,0", "60,0", "75,5", "88,5", "101,3", "114,0", "140,0", "165,0"};

}  // namespace pipes
