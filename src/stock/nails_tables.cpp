// Kept by hand, guarded by NailsTable.InverseIsTheReciprocalRoundedToHundredths.
#include "stock/nails_tables.h"

namespace stock {

// Each row: length, kg per nail, nails per kg.

constexpr calc::TMassRow kNails1_2[] = {
    {"20", 0.000183L, 5464.48L},
    {"25", 0.000219L, 4566.21L},
};
// Each inverse is 1 divided by the mass in the same row, kept to two decimals: 1 / 0.000302 =
// 3311.258, written 3311.26. Change the two figures together.
constexpr calc::TMassRow kNails1_4[] = {
    {"25", 0.000302L, 3311.26L},
    {"32", 0.000385L, 2597.4L},
    {"40", 0.000482L, 2074.69L},
};
constexpr calc::TMassRow kNails1_6[] = {
    {"25", 0.000397L, 2518.89L},
    {"40", 0.000633L, 1579.78L},
};
constexpr calc::TMassRow kNails1_8[] = {
    {"32", 0.00064L, 1562.5L},
    {"40", 0.000787L, 1270.65L},
    {"50", 0.000967L, 1034.13L},
    {"60", 0.00116L, 862.07L},
};
constexpr calc::TMassRow kNails2_0[] = {
    {"40", 0.000949L, 1053.74L},
    {"50", 0.00119L, 840.34L},
};
constexpr calc::TMassRow kNails2_5[] = {
    {"50", 0.00187L, 534.76L},
    {"60", 0.00223L, 448.43L},
};
constexpr calc::TMassRow kNails3_0[] = {
    {"70", 0.00377L, 265.25L},
    {"80", 0.00433L, 230.95L},
};
constexpr calc::TMassRow kNails3_5[] = {
    {"90", 0.0066L, 151.52L},
};
constexpr calc::TMassRow kNails4_0[] = {
    {"100", 0.0095L, 105.26L},
    {"120", 0.0115L, 86.96L},
};
constexpr calc::TMassRow kNails5_0[] = {
    {"120", 0.0178L, 56.18L},
    {"150", 0.0219L, 45.66L},
};
constexpr calc::TMassRow kNails6_0[] = {
    {"150", 0.0324L, 30.86L},
    {"200", 0.0431L, 23.2L},
};
// A trailing zero is dropped from the rounded inverse: 1 / 0.0962 = 10.395, which rounds to 10.40.
constexpr calc::TMassRow kNails8_0[] = {
    {"250", 0.0962L, 10.4L},
};

// Rows stand in rising diameter, as the lengths do within each row. The size is written here and
// in the header's declaration, so a new diameter means changing both, and a size raised without a
// row would leave an empty last entry.
const calc::TGridRow kNails[12] = {
    {"1,2", kNails1_2},
    {"1,4", kNails1_4},
    {"1,6", kNails1_6},
    {"1,8", kNails1_8},
    {"2,0", kNails2_0},
    {"2,5", kNails2_5},
    {"3,0", kNails3_0},
    {"3,5", kNails3_5},
    {"4,0", kNails4_0},
    {"5,0", kNails5_0},
    {"6,0", kNails6_0},
    {"8,0", kNails8_0},
};

}  // namespace stock
