// Kept by hand, guarded by PipeTables.ProfilePipesWeighWhatTheirSizeWeighs and
// PipeTables.ProfilePipeInverseIsMetresPerTonneRoundedToOneDecimal. One cell (15/10 x 1.5) holds
// the value its row and the pipe mass formula agree on (PipeTables.MendedCells).
#include "pipes/pipe_tables.h"

namespace pipes {

// Each row: wall, kg per metre, metres per tonne.
constexpr calc::TMassRow kSquare1[] = {
    {"1.0", 0.269L, 3717.5L},
};
// The third column is derived from the second: 1000 divided by the mass, rounded to one decimal.
// Here 1000 / 0.605 = 1652.89 is stored as 1652.9, so a changed mass needs its inverse changed
// too.
constexpr calc::TMassRow kSquare2[] = {
    {"1.0", 0.426L, 2347.4L},
    {"1.5", 0.605L, 1652.9L},
};
// A rough check for a mass is the sharp-cornered section: side 20 with a 2 mm wall has 4 x 2 x (20
// - 2) = 144 mm² of metal, which at the usual 7850 kg per cubic metre of steel weighs 1.13 kg per
// metre. The stored 1.075 lies a little below, as rounded corners would make it.
constexpr calc::TMassRow kSquare3[] = {
    {"1.0", 0.583L, 1715.3L},
    {"1.5", 0.841L, 1189.1L},
    {"2.0", 1.075L, 930.2L},
};
constexpr calc::TMassRow kSquare4[] = {
    {"1.0", 0.74L, 1351.4L},
    {"1.5", 1.07L, 934.6L},
    {"2.0", 1.39L, 719.4L},
    {"2.5", 1.68L, 595.2L},
    {"3.0", 1.95L, 512.8L},
};
constexpr calc::TMassRow kSquare5[] = {
    {"2.0", 1.7L, 588.2L},
    {"2.5", 2.07L, 483.1L},
    {"3.0", 2.42L, 413.2L},
    {"3.5", 2.75L, 363.6L},
    {"4.0", 3.04L, 328.9L},
};
// The step from 4.0 to 5.0 skips 4.5, so a wall's thickness cannot be computed from its position;
// only the text in the row tells it.
constexpr calc::TMassRow kSquare6[] = {
    {"2.0", 2.02L, 495.0L},
    {"2.5", 2.46L, 406.5L},
    {"3.0", 2.89L, 346.0L},
    {"3.5", 3.3L, 303.0L},
    {"4.0", 3.67L, 272.5L},
    {"5.0", 4.37L, 228.8L},
};
// Mass does not grow in proportion to the wall: 3.0 gives 3.36, but 6.0 gives 5.92 and not 6.72,
// because a thicker wall leaves a shorter centre line. A new wall cannot be filled in by scaling a
// neighbour.
constexpr calc::TMassRow kSquare7[] = {
    {"2.0", 2.33L, 429.2L},
    {"2.5", 2.85L, 350.9L},
    {"3.0", 3.36L, 297.6L},
    {"3.5", 3.85L, 259.7L},
    {"4.0", 4.3L, 232.6L},
    {"5.0", 5.16L, 193.8L},
    {"6.0", 5.92L, 168.9L},
};
constexpr calc::TMassRow kSquare8[] = {
    {"3.0", 3.55L, 281.7L},
    {"3.5", 4.07L, 245.7L},
    {"4.0", 4.56L, 219.3L},
    {"5.0", 5.47L, 182.8L},
    {"6.0", 6.3L, 158.7L},
};
constexpr calc::TMassRow kSquare9[] = {
    {"3.0", 3.83L, 261.1L},
    {"3.5", 4.4L, 227.3L},
    {"4.0", 4.93L, 202.8L},
    {"5.0", 5.94L, 168.4L},
    {"6.0", 6.86L, 145.8L},
    {"7.0", 7.69L, 130.0L},
    {"8.0", 8.43L, 118.6L},
};
constexpr calc::TMassRow kSquare10[] = {
    {"3.0", 4.31L, 232.0L},
    {"3.5", 4.94L, 202.4L},
    {"4.0", 5.56L, 179.9L},
    {"5.0", 6.73L, 148.6L},
    {"6.0", 7.8L, 128.2L},
    {"7.0", 8.79L, 113.8L},
    {"8.0", 9.69L, 103.2L},
};
constexpr calc::TMassRow kSquare11[] = {
    {"3.5", 6.04L, 165.6L},
    {"4.0", 6.82L, 146.6L},
    {"5.0", 8.3L, 120.5L},
    {"6.0", 9.69L, 103.2L},
    {"7.0", 11.0L, 90.9L},
    {"8.0", 12.2L, 82.0L},
};
constexpr calc::TMassRow kSquare12[] = {
    {"4.0", 8.07L, 123.9L},
    {"5.0", 9.87L, 101.3L},
    {"6.0", 11.57L, 86.4L},
    {"7.0", 13.19L, 75.8L},
    {"8.0", 14.71L, 68.0L},
};
constexpr calc::TMassRow kSquare13[] = {
    {"4.0", 9.33L, 107.2L},
    {"5.0", 11.44L, 87.4L},
    {"6.0", 13.46L, 74.3L},
    {"7.0", 15.38L, 65.0L},
    {"8.0", 17.22L, 58.1L},
};
constexpr calc::TMassRow kSquare14[] = {
    {"5.0", 13.0L, 76.9L},
    {"6.0", 15.34L, 65.2L},
    {"7.0", 17.58L, 56.9L},
    {"8.0", 19.73L, 50.7L},
};
constexpr calc::TMassRow kSquare15[] = {
    {"6.0", 17.22L, 58.1L},
    {"7.0", 19.78L, 50.6L},
    {"8.0", 22.25L, 44.9L},
    {"9.0", 24.62L, 40.6L},
};
constexpr calc::TMassRow kSquare16[] = {
    {"6.0", 19.11L, 52.3L},
    {"7.0", 21.98L, 45.5L},
    {"8.0", 24.76L, 40.4L},
    {"9.0", 27.45L, 36.4L},
};
constexpr calc::TMassRow kSquare17[] = {
    {"6.0", 20.99L, 47.6L},
    {"7.0", 24.18L, 41.4L},
    {"8.0", 27.27L, 36.7L},
    {"9.0", 30.28L, 33.0L},
};
constexpr calc::TMassRow kSquare18[] = {
    {"6.0", 24.76L, 40.4L},
    {"7.0", 28.57L, 35.0L},
    {"8.0", 32.29L, 31.0L},
    {"9.0", 35.93L, 27.8L},
};
// Four walls, as for side 140, but shifted: position 0 is 7.0 here and 6.0 there. A position kept
// across a change of size would still be in range and yet mean another wall.
constexpr calc::TMassRow kSquare19[] = {
    {"7.0", 30.77L, 32.5L},
    {"8.0", 34.81L, 28.7L},
    {"9.0", 38.75L, 25.8L},
    {"10.0", 42.61L, 23.5L},
};
// Rounding weighs most where the inverse is small. Ten tonnes at wall 14.0 come to 142 m by the
// third column, and 142 m weigh 9986.9 kg by the second, so a result converted back does not
// return exactly to its start.
constexpr calc::TMassRow kSquare20[] = {
    {"8.0", 42.34L, 23.6L},
    {"9.0", 47.23L, 21.2L},
    {"10.0", 52.03L, 19.2L},
    {"12.0", 61.36L, 16.3L},
    {"14.0", 70.33L, 14.2L},
};
// The header declares the same bound of 20, so a new size changes both. One row too many does not
// compile, but one too few does and leaves a value-initialised row at the end. Including the
// header also gives this constexpr array the external linkage that profile.cpp relies on.
constexpr calc::TGridRow kSquareProfilePipes[20] = {
    {"10", kSquare1},
    {"15", kSquare2},
    {"20", kSquare3},
    {"25", kSquare4},
    {"30", kSquare5},
    {"35", kSquare6},
    {"40", kSquare7},
    {"42", kSquare8},
    {"45", kSquare9},
    {"50", kSquare10},
    {"60", kSquare11},
    {"70", kSquare12},
    {"80", kSquare13},
    {"90", kSquare14},
    {"100", kSquare15},
    {"110", kSquare16},
    {"120", kSquare17},
    {"140", kSquare18},
    {"150", kSquare19},
    {"180", kSquare20},
};

// Each row: wall, kg per metre, metres per tonne.
constexpr calc::TMassRow kRectangular1[] = {
    {"1", 0.348L, 2873.6L},
    {"1.5", 0.488L, 2049.2L},
    {"2", 0.605L, 1652.9L},
};
// Walls are spelled without a trailing zero in the rectangular arrays, "1" where the square ones
// have "1.0", so comparing wall texts across the two grids would miss equal thicknesses.
constexpr calc::TMassRow kRectangular2[] = {
    {"1", 0.426L, 2347.4L},
    {"1.5", 0.605L, 1652.9L},
    {"2", 0.762L, 1312.3L},
};
constexpr calc::TMassRow kRectangular3[] = {
    {"1", 0.505L, 1980.2L},
    {"1.5", 0.723L, 1383.1L},
    {"2", 0.919L, 1088.1L},
    {"2.5", 1.09L, 917.4L},
};
// Equal to the array before it, since the metal in a sharp-cornered section is 2 x wall x (sum of
// sides - 2 x wall), and 25 + 10 = 20 + 15. Pairs with equal sums are a useful cross-check for an
// edit.
constexpr calc::TMassRow kRectangular4[] = {
    {"1", 0.505L, 1980.2L},
    {"1.5", 0.723L, 1383.1L},
    {"2", 0.919L, 1088.1L},
    {"2.5", 1.09L, 917.4L},
};
constexpr calc::TMassRow kRectangular5[] = {
    {"1", 0.583L, 1715.3L},
    {"1.5", 0.841L, 1189.1L},
    {"2", 1.08L, 925.9L},
    {"2.5", 1.29L, 775.2L},
};
// The sum of sides is 40, as for 25/15, so the first four rows agree with kRectangular5; only wall
// 3 is added.
constexpr calc::TMassRow kRectangular6[] = {
    {"1", 0.583L, 1715.3L},
    {"1.5", 0.841L, 1189.1L},
    {"2", 1.08L, 925.9L},
    {"2.5", 1.29L, 775.2L},
    {"3", 1.48L, 675.7L},
};
constexpr calc::TMassRow kRectangular7[] = {
    {"1", 0.661L, 1512.9L},
    {"1.5", 0.959L, 1042.8L},
    {"2", 1.23L, 813.0L},
    {"2.5", 1.48L, 675.7L},
    {"3", 1.71L, 584.8L},
};
constexpr calc::TMassRow kRectangular8[] = {
    {"1", 0.74L, 1351.4L},
    {"1.5", 1.08L, 925.9L},
    {"2", 1.39L, 719.4L},
    {"2.5", 1.68L, 595.2L},
    {"3", 1.95L, 512.8L},
};
// Shares the sum 50 with 30/20, but the range moves up: wall 1 is gone and 3.5 is new, so the
// equal masses stand one position earlier.
constexpr calc::TMassRow kRectangular9[] = {
    {"1.5", 1.08L, 925.9L},
    {"2", 1.39L, 719.4L},
    {"2.5", 1.68L, 595.2L},
    {"3", 1.95L, 512.8L},
    {"3.5", 2.2L, 454.5L},
};
constexpr calc::TMassRow kRectangular10[] = {
    {"1.5", 1.19L, 840.3L},
    {"2", 1.55L, 645.2L},
    {"2.5", 1.88L, 531.9L},
    {"3", 2.19L, 456.6L},
    {"3.5", 2.47L, 404.9L},
};
constexpr calc::TMassRow kRectangular11[] = {
    {"1.5", 1.31L, 763.4L},
    {"2", 1.7L, 588.2L},
    {"2.5", 2.07L, 483.1L},
    {"3", 2.42L, 413.2L},
    {"3.5", 2.75L, 363.6L},
};
constexpr calc::TMassRow kRectangular12[] = {
    {"2", 1.55L, 645.2L},
    {"2.5", 1.88L, 531.9L},
    {"3", 2.19L, 456.6L},
    {"3.5", 2.47L, 404.9L},
    {"4", 2.73L, 366.3L},
};
// Equal sums can still differ in the last digit: wall 4 has 3.05 here, while side 30 in the square
// grid has 3.04. Each inverse follows its own mass, 327.9 here and 328.9 there, so the columns
// must not be mixed between grids.
constexpr calc::TMassRow kRectangular13[] = {
    {"2", 1.7L, 588.2L},
    {"2.5", 2.07L, 483.1L},
    {"3", 2.42L, 413.2L},
    {"3.5", 2.75L, 363.6L},
    {"4", 3.05L, 327.9L},
};
constexpr calc::TMassRow kRectangular14[] = {
    {"2", 1.86L, 537.6L},
    {"2.5", 2.27L, 440.5L},
    {"3", 2.66L, 375.9L},
    {"3.5", 3.02L, 331.1L},
    {"4", 3.36L, 297.6L},
};
constexpr calc::TMassRow kRectangular15[] = {
    {"2", 2.02L, 495.0L},
    {"2.5", 2.47L, 404.9L},
    {"3", 2.89L, 346.0L},
    {"3.5", 3.3L, 303.0L},
    {"4", 3.68L, 271.7L},
};
// The sum 62 falls between those of 40/20 and 40/25, and so does the mass: at wall 2, 1.77 lies
// between 1.7 and 1.86.
constexpr calc::TMassRow kRectangular16[] = {
    {"2", 1.77L, 565.0L},
    {"2.5", 2.15L, 465.1L},
    {"3", 2.52L, 396.8L},
    {"3.5", 2.86L, 349.7L},
    {"4", 3.17L, 315.5L},
};
constexpr calc::TMassRow kRectangular17[] = {
    {"2", 2.08L, 480.8L},
    {"2.5", 2.54L, 393.7L},
    {"3", 2.99L, 334.4L},
    {"3.5", 3.41L, 293.3L},
    {"4", 3.8L, 263.2L},
};
// The same rows as kRectangular14, because 45 + 20 = 40 + 25.
constexpr calc::TMassRow kRectangular18[] = {
    {"2", 1.86L, 537.6L},
    {"2.5", 2.27L, 440.5L},
    {"3", 2.66L, 375.9L},
    {"3.5", 3.02L, 331.1L},
    {"4", 3.36L, 297.6L},
};
constexpr calc::TMassRow kRectangular19[] = {
    {"2", 2.17L, 460.8L},
    {"2.5", 2.66L, 375.9L},
    {"3", 3.13L, 319.5L},
    {"3.5", 3.57L, 280.1L},
    {"4", 3.99L, 250.6L},
};
// The same rows as kRectangular19; both sums are 75.
constexpr calc::TMassRow kRectangular20[] = {
    {"2", 2.17L, 460.8L},
    {"2.5", 2.66L, 375.9L},
    {"3", 3.13L, 319.5L},
    {"3.5", 3.57L, 280.1L},
    {"4", 3.99L, 250.6L},
};
constexpr calc::TMassRow kRectangular21[] = {
    {"2", 2.32L, 431.0L},
    {"2.5", 2.86L, 349.7L},
    {"3", 3.36L, 297.6L},
    {"3.5", 3.85L, 259.7L},
    {"4", 4.3L, 232.5L},
};
constexpr calc::TMassRow kRectangular22[] = {
    {"2", 2.49L, 401.6L},
    {"2.5", 3.09L, 323.6L},
    {"3", 3.6L, 277.8L},
    {"3.5", 4.12L, 242.7L},
    {"4", 4.62L, 216.5L},
};
constexpr calc::TMassRow kRectangular23[] = {
    {"2", 2.65L, 377.4L},
    {"2.5", 3.25L, 307.7L},
    {"3", 3.83L, 261.1L},
    {"3.5", 4.39L, 227.8L},
    {"4", 4.93L, 202.8L},
};
constexpr calc::TMassRow kRectangular24[] = {
    {"2.5", 3.05L, 327.9L},
    {"3", 3.6L, 277.8L},
    {"3.5", 4.12L, 242.7L},
    {"4", 4.62L, 216.5L},
    {"5", 5.55L, 180.2L},
};
// Matches 50/40 from wall 2.5 to 4, with wall 2 left out and wall 5 added.
constexpr calc::TMassRow kRectangular25[] = {
    {"2.5", 3.25L, 307.7L},
    {"3", 3.83L, 261.1L},
    {"3.5", 4.39L, 227.8L},
    {"4", 4.93L, 202.8L},
    {"5", 5.94L, 168.4L},
};
constexpr calc::TMassRow kRectangular26[] = {
    {"3", 4.3L, 232.6L},
    {"3.5", 4.94L, 202.4L},
    {"4", 5.56L, 179.9L},
    {"5", 6.73L, 148.6L},
};
// Matches 60/40, whose sum is also 100, and goes one wall further.
constexpr calc::TMassRow kRectangular27[] = {
    {"3", 4.3L, 232.6L},
    {"3.5", 4.94L, 202.4L},
    {"4", 5.56L, 179.9L},
    {"5", 6.73L, 148.6L},
    {"6", 7.8L, 128.2L},
};
constexpr calc::TMassRow kRectangular28[] = {
    {"3", 4.78L, 209.2L},
    {"3.5", 5.49L, 182.1L},
    {"4", 6.19L, 161.6L},
    {"5", 7.51L, 133.2L},
    {"6", 8.75L, 114.3L},
};
constexpr calc::TMassRow kRectangular29[] = {
    {"3", 5.25L, 190.5L},
    {"3.5", 6.04L, 165.6L},
    {"4", 6.82L, 146.6L},
    {"5", 8.3L, 120.5L},
    {"6", 9.69L, 103.2L},
};
constexpr calc::TMassRow kRectangular30[] = {
    {"3", 5.25L, 190.5L},
    {"3.5", 6.04L, 165.6L},
    {"4", 6.82L, 146.6L},
    {"5", 8.3L, 120.5L},
    {"6", 9.69L, 103.2L},
    {"7", 10.99L, 91.0L},
};
constexpr calc::TMassRow kRectangular31[] = {
    {"3", 5.72L, 174.8L},
    {"3.5", 6.59L, 151.7L},
    {"4", 7.44L, 134.4L},
};
// The sum rule reaches the square grid as well: 80 + 60 is twice 70, and walls 4 to 7 hold the
// same numbers as kSquare12.
constexpr calc::TMassRow kRectangular32[] = {
    {"3.5", 7.14L, 140.1L},
    {"4", 8.07L, 123.9L},
    {"5", 9.87L, 101.3L},
    {"6", 11.57L, 86.4L},
    {"7", 13.19L, 75.8L},
};
constexpr calc::TMassRow kRectangular33[] = {
    {"3.5", 6.59L, 151.7L},
    {"4", 7.44L, 134.4L},
    {"5", 9.08L, 110.1L},
    {"6", 10.68L, 93.6L},
    {"7", 12.09L, 82.7L},
};
constexpr calc::TMassRow kRectangular34[] = {
    {"4", 8.7L, 114.9L},
    {"5", 10.65L, 93.9L},
    {"6", 12.51L, 79.9L},
    {"7", 14.29L, 70.0L},
};
constexpr calc::TMassRow kRectangular35[] = {
    {"4", 8.07L, 123.9L},
    {"5", 9.87L, 101.3L},
    {"6", 11.57L, 86.4L},
    {"7", 13.19L, 75.8L},
};
constexpr calc::TMassRow kRectangular36[] = {
    {"4", 8.7L, 114.9L},
    {"5", 10.65L, 93.9L},
    {"6", 12.51L, 79.9L},
    {"7", 14.29L, 70.0L},
};
constexpr calc::TMassRow kRectangular37[] = {
    {"4", 9.96L, 100.4L},
    {"5", 12.22L, 81.8L},
    {"6", 14.4L, 69.4L},
    {"7", 16.48L, 60.7L},
};
// The sum 150 occurs three times, for 90/60, 100/50 and here, with equal rows each time; a
// correction to one array should be checked against the other two.
constexpr calc::TMassRow kRectangular38[] = {
    {"4", 8.7L, 114.9L},
    {"5", 10.65L, 93.9L},
    {"6", 12.51L, 79.9L},
    {"7", 14.29L, 70.0L},
};
constexpr calc::TMassRow kRectangular39[] = {
    {"4", 9.33L, 107.2L},
    {"5", 11.44L, 87.4L},
    {"6", 13.46L, 74.3L},
    {"7", 15.38L, 65.0L},
};
constexpr calc::TMassRow kRectangular40[] = {
    {"4", 9.96L, 100.4L},
    {"5", 12.22L, 81.8L},
    {"6", 14.4L, 69.4L},
    {"7", 16.48L, 60.7L},
};
// Twice side 80 of the square grid, so these rows equal walls 5.0 to 8.0 of kSquare13.
constexpr calc::TMassRow kRectangular41[] = {
    {"5", 11.44L, 87.4L},
    {"6", 13.46L, 74.3L},
    {"7", 15.38L, 65.0L},
    {"8", 17.22L, 58.1L},
};
// These masses follow the sharp-cornered section: 2 x 5 x (120 + 60 - 10) = 1700 mm², or about
// 13.34 kg per metre at wall 5. Side 90 in the square grid has the same sum but holds 13.0, so its
// rows cannot stand in for these.
constexpr calc::TMassRow kRectangular42[] = {
    {"5", 13.34L, 75.0L},
    {"6", 15.82L, 63.2L},
    {"7", 18.24L, 54.8L},
    {"8", 20.59L, 48.6L},
};
constexpr calc::TMassRow kRectangular43[] = {
    {"5", 14.91L, 67.1L},
    {"6", 17.71L, 56.5L},
    {"7", 20.44L, 48.9L},
    {"8", 23.11L, 43.3L},
};
// The same rows as kRectangular43, since both sums are 200.
constexpr calc::TMassRow kRectangular44[] = {
    {"5", 14.91L, 67.1L},
    {"6", 17.71L, 56.5L},
    {"7", 20.44L, 48.9L},
    {"8", 23.11L, 43.3L},
};
constexpr calc::TMassRow kRectangular45[] = {
    {"5", 16.48L, 60.7L},
    {"6", 19.59L, 51.0L},
    {"7", 22.63L, 44.2L},
    {"8", 25.62L, 39.0L},
};
constexpr calc::TMassRow kRectangular46[] = {
    {"6", 23.36L, 42.8L},
    {"7", 27.03L, 37.0L},
    {"8", 30.64L, 32.6L},
    {"9", 34.19L, 29.2L},
};
constexpr calc::TMassRow kRectangular47[] = {
    {"6", 20.53L, 48.7L},
    {"7", 23.73L, 42.1L},
    {"8", 26.87L, 37.2L},
    {"9", 29.95L, 33.4L},
    {"10", 32.97L, 30.3L},
};
constexpr calc::TMassRow kRectangular48[] = {
    {"6", 22.43L, 44.6L},
    {"7", 25.93L, 38.6L},
    {"8", 29.39L, 34.0L},
    {"9", 32.78L, 30.5L},
    {"10", 36.11L, 27.7L},
};
// Shares the sum 260 with 140/120, and walls 7 to 9 agree with kRectangular46.
constexpr calc::TMassRow kRectangular49[] = {
    {"7", 27.03L, 37.0L},
    {"8", 30.64L, 32.6L},
    {"9", 34.19L, 29.2L},
    {"10", 37.68L, 26.5L},
    {"12", 44.46L, 22.5L},
};
constexpr calc::TMassRow kRectangular50[] = {
    {"8", 33.15L, 30.2L},
    {"9", 37.02L, 27.0L},
    {"10", 40.82L, 24.5L},
    {"12", 48.23L, 20.7L},
};
// Wall 12 can be traced through both columns: 2 x 12 x (180 + 150 - 24) = 7344 mm² gives 57.65 kg
// per metre, and 1000 / 57.65 = 17.35 is stored as 17.3.
constexpr calc::TMassRow kRectangular51[] = {
    {"8", 39.43L, 25.4L},
    {"9", 44.08L, 22.7L},
    {"10", 48.67L, 20.5L},
    {"12", 57.65L, 17.3L},
};
// Rows run by the larger side, then by the smaller. The first key is display text and not a
// number: it holds both sides, and 42 stands in brackets here though not in the square grid. As
// there, the bound must match the header when a size is added.
constexpr calc::TGridRow kRectangularProfilePipes[51] = {
    {"15/10", kRectangular1},
    {"20/10", kRectangular2},
    {"20/15", kRectangular3},
    {"25/10", kRectangular4},
    {"25/15", kRectangular5},
    {"30/10", kRectangular6},
    {"30/15", kRectangular7},
    {"30/20", kRectangular8},
    {"35/15", kRectangular9},
    {"35/20", kRectangular10},
    {"35/25", kRectangular11},
    {"40/15", kRectangular12},
    {"40/20", kRectangular13},
    {"40/25", kRectangular14},
    {"40/30", kRectangular15},
    {"(42)/20", kRectangular16},
    {"(42)/30", kRectangular17},
    {"45/20", kRectangular18},
    {"45/30", kRectangular19},
    {"50/25", kRectangular20},
    {"50/30", kRectangular21},
    {"50/35", kRectangular22},
    {"50/40", kRectangular23},
    {"60/25", kRectangular24},
    {"60/30", kRectangular25},
    {"60/40", kRectangular26},
    {"70/30", kRectangular27},
    {"70/40", kRectangular28},
    {"70/50", kRectangular29},
    {"80/40", kRectangular30},
    {"80/50", kRectangular31},
    {"80/60", kRectangular32},
    {"90/40", kRectangular33},
    {"90/60", kRectangular34},
    {"100/40", kRectangular35},
    {"100/50", kRectangular36},
    {"100/70", kRectangular37},
    {"110/40", kRectangular38},
    {"110/50", kRectangular39},
    {"110/60", kRectangular40},
    {"120/40", kRectangular41},
    {"120/60", kRectangular42},
    {"120/80", kRectangular43},
    {"140/60", kRectangular44},
    {"140/80", kRectangular45},
    {"140/120", kRectangular46},
    {"150/80", kRectangular47},
    {"150/100", kRectangular48},
    {"180/80", kRectangular49},
    {"180/100", kRectangular50},
    {"180/150", kRectangular51},
};

}  // namespace pipes
