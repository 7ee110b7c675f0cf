// Kept by hand, guarded by AngleTables.InverseIsTheRoundedReciprocalExceptThreeEqualAngleCells and
// AngleTables.ThicknessesAndMassesRiseWithinEachRow.
#include "sections/angle_tables.h"

namespace sections {

// Each row: thickness, kg per metre, metres per kg.

constexpr calc::TMassRow kEqual20[] = {
    {"3", 0.89L, 1.1236L},
    {"4", 1.15L, 0.86957L},
};
// The third column is 1 / mass rounded to five decimals, with trailing zeros dropped: 1 / 1.78 =
// 0.561798 is written 0.5618. Change both numbers together. The L suffix makes the literals long
// double, so they are not rounded to double first where long double is wider.
constexpr calc::TMassRow kEqual25[] = {
    {"3", 1.12L, 0.89286L},
    {"4", 1.46L, 0.68493L},
    {"5", 1.78L, 0.5618L},
};
// A width with a single thickness still needs its own array, since the grid refers to arrays.
constexpr calc::TMassRow kEqual28[] = {
    {"3", 1.27L, 0.7874L},
};
constexpr calc::TMassRow kEqual30[] = {
    {"3", 1.36L, 0.73529L},
    {"4", 1.78L, 0.5618L},
    {"5", 2.18L, 0.45872L},
};
constexpr calc::TMassRow kEqual32[] = {
    {"3", 1.46L, 0.68493L},
    {"4", 1.91L, 0.52356L},
};
constexpr calc::TMassRow kEqual35[] = {
    {"3", 1.6L, 0.625L},
    {"4", 2.1L, 0.47619L},
    {"5", 2.58L, 0.3876L},
};
constexpr calc::TMassRow kEqual40[] = {
    {"3", 1.85L, 0.54054L},
    {"4", 2.42L, 0.41322L},
    {"5", 2.98L, 0.33557L},
    {"6", 3.52L, 0.28409L},
};
constexpr calc::TMassRow kEqual45[] = {
    {"3", 2.08L, 0.48077L},
    {"4", 2.73L, 0.3663L},
    {"5", 3.37L, 0.29674L},
    {"6", 3.99L, 0.25063L},
};
// The two factors serve opposite conversions: for thickness 5, 10 m weigh 10 * 3.77 = 37.7 kg, and
// 100 kg make 100 * 0.26525 = 26.525 m.
constexpr calc::TMassRow kEqual50[] = {
    {"3", 2.32L, 0.43103L},
    {"4", 3.05L, 0.32787L},
    {"5", 3.77L, 0.26525L},
    {"6", 4.47L, 0.22371L},
    {"7", 5.15L, 0.19417L},
    {"8", 5.82L, 0.17182L},
};
constexpr calc::TMassRow kEqual56[] = {
    {"4", 3.44L, 0.2907L},
    {"5", 4.25L, 0.23529L},
};
constexpr calc::TMassRow kEqual60[] = {
    {"4", 3.71L, 0.26954L},
    {"5", 4.58L, 0.21834L},
    {"6", 5.43L, 0.18416L},
    {"8", 7.1L, 0.14085L},
    {"10", 8.7L, 0.11494L},
};
constexpr calc::TMassRow kEqual63[] = {
    {"4", 3.9L, 0.25641L},
    {"5", 4.81L, 0.2079L},
    {"6", 5.72L, 0.17483L},
};
// Thicknesses are text, not numbers, and the decimal comma in "4,5" is part of that text. The
// equal-flange tables write a comma, the unequal and bent ones a point, so a lookup by text must
// use the spelling of its own table.
constexpr calc::TMassRow kEqual70[] = {
    {"4,5", 4.87L, 0.20534L},
    {"5", 5.38L, 0.18587L},
    {"6", 6.39L, 0.15649L},
    {"7", 7.39L, 0.13532L},
    {"8", 8.37L, 0.11947L},
    {"10", 10.29L, 0.09718L},
};
constexpr calc::TMassRow kEqual75[] = {
    {"5", 5.8L, 0.17241L},
    {"6", 6.89L, 0.14514L},
    {"7", 7.96L, 0.12563L},
    {"8", 9.02L, 0.11086L},
    {"9", 10.07L, 0.0993L},
};
constexpr calc::TMassRow kEqual80[] = {
    {"5,5", 6.78L, 0.14749L},
    {"6", 7.36L, 0.13587L},
    {"7", 8.91L, 0.11223L},
    {"8", 9.65L, 0.10363L},
    {"10", 11.88L, 0.08418L},
    {"12", 14.05L, 0.07117L},
};
constexpr calc::TMassRow kEqual90[] = {
    {"6", 8.33L, 0.12005L},
    {"7", 9.64L, 0.10373L},
    {"8", 10.93L, 0.09149L},
    {"9", 12.2L, 0.08197L},
    {"10", 13.48L, 0.07418L},
    {"12", 15.96L, 0.06266L},
};
// Rows run from thin to thick, and the masses must rise with them. A new thickness goes in at its
// place by value, not at the end: "6,5" stands before "7", and "15" between "14" and "16".
constexpr calc::TMassRow kEqual100[] = {
    {"6,5", 10.06L, 0.0994L},
    {"7", 10.79L, 0.09268L},
    {"8", 12.25L, 0.08163L},
    {"10", 15.1L, 0.06623L},
    {"12", 17.9L, 0.05587L},
    {"14", 20.63L, 0.04847L},
    {"15", 21.97L, 0.04552L},
    {"16", 23.3L, 0.04292L},
};
constexpr calc::TMassRow kEqual110[] = {
    {"7", 11.89L, 0.0841L},
    {"8", 13.5L, 0.07407L},
};
constexpr calc::TMassRow kEqual120[] = {
    {"8", 14.76L, 0.06775L},
    {"10", 18.24L, 0.05482L},
    {"12", 21.67L, 0.04615L},
    {"15", 26.68L, 0.03748L},
};
constexpr calc::TMassRow kEqual125[] = {
    {"8", 15.46L, 0.06468L},
    {"9", 17.3L, 0.0578L},
    {"10", 19.1L, 0.05236L},
    {"12", 22.68L, 0.04409L},
    {"14", 26.2L, 0.03817L},
    {"16", 29.65L, 0.03373L},
};
constexpr calc::TMassRow kEqual140[] = {
    {"9", 19.41L, 0.05152L},
    {"10", 21.45L, 0.04662L},
    {"12", 25.5L, 0.03922L},
};
constexpr calc::TMassRow kEqual150[] = {
    {"10", 23.02L, 0.04344L},
    {"12", 27.39L, 0.03651L},
    {"15", 33.82L, 0.02957L},
    {"18", 40.11L, 0.02493L},
};
constexpr calc::TMassRow kEqual160[] = {
    {"10", 24.67L, 0.04054L},
    {"11", 27.02L, 0.03701L},
    {"12", 28.35L, 0.03527L},
    {"14", 33.97L, 0.02944L},
    {"16", 38.52L, 0.02596L},
    {"18", 43.01L, 0.02325L},
    {"20", 47.44L, 0.02108L},
};
constexpr calc::TMassRow kEqual180[] = {
    {"11", 30.47L, 0.03282L},
    {"12", 33.12L, 0.03019L},
    {"15", 40.96L, 0.02441L},
    {"18", 48.66L, 0.02055L},
    {"20", 53.72L, 0.01862L},
};
// Two of the three cells exempt from the reciprocal rule are here: thickness 14 has 0.02336 where
// 1 / 42.86 rounds to 0.02333, and 18 has 0.01838 where 1 / 54.43 rounds to 0.01837. For 1000 kg
// at thickness 14 the table gives 23.36 m, and division by the mass 23.33 m.
constexpr calc::TMassRow kEqual200[] = {
    {"12", 36.97L, 0.02705L},
    {"13", 39.92L, 0.02505L},
    {"14", 42.86L, 0.02336L},
    {"16", 48.65L, 0.02055L},
    {"18", 54.43L, 0.01838L},
    {"20", 60.08L, 0.01664L},
    {"24", 71.26L, 0.01403L},
    {"25", 74.02L, 0.01351L},
    {"30", 87.56L, 0.01142L},
};
// Thickness 14 is the third exempt cell: 0.0211 where 1 / 47.42 rounds to 0.02109.
constexpr calc::TMassRow kEqual220[] = {
    {"14", 47.42L, 0.0211L},
    {"16", 53.83L, 0.01858L},
};
// Five fixed decimals leave heavy sections fewer significant digits. At thickness 30, 0.00897 has
// three, so 1000 kg give 8.97 m, while dividing by 111.44 gives 8.973 m.
constexpr calc::TMassRow kEqual250[] = {
    {"16", 61.55L, 0.01625L},
    {"18", 68.86L, 0.01452L},
    {"20", 76.11L, 0.01314L},
    {"22", 83.31L, 0.012L},
    {"25", 93.97L, 0.01064L},
    {"28", 104.5L, 0.00957L},
    {"30", 111.44L, 0.00897L},
};

// The bound repeats the one in the header and has to change with it: too many rows do not compile,
// but too few would leave empty rows at the end without an error. The header must stay included,
// because its extern declaration gives this constexpr array external linkage; without it the name
// would be local to this file.
constexpr calc::TGridRow kEqualAngles[27] = {
    {"20", kEqual20},
    {"25", kEqual25},
    {"28", kEqual28},
    {"30", kEqual30},
    {"32", kEqual32},
    {"35", kEqual35},
    {"40", kEqual40},
    {"45", kEqual45},
    {"50", kEqual50},
    {"56", kEqual56},
    {"60", kEqual60},
    {"63", kEqual63},
    {"70", kEqual70},
    {"75", kEqual75},
    {"80", kEqual80},
    {"90", kEqual90},
    {"100", kEqual100},
    {"110", kEqual110},
    {"120", kEqual120},
    {"125", kEqual125},
    {"140", kEqual140},
    {"150", kEqual150},
    {"160", kEqual160},
    {"180", kEqual180},
    {"200", kEqual200},
    {"220", kEqual220},
    {"250", kEqual250},
};

constexpr calc::TMassRow kUnequal25x16[] = {
    {"3", 0.91L, 1.0989L},
};
// The same masses as kEqual25 at thicknesses 3 and 4: the flanges add up to 50 in both, and so
// does the metal in the section, apart from the roundings.
constexpr calc::TMassRow kUnequal30x20[] = {
    {"3", 1.12L, 0.89286L},
    {"4", 1.46L, 0.68493L},
};
constexpr calc::TMassRow kUnequal32x20[] = {
    {"3", 1.17L, 0.8547L},
    {"4", 1.52L, 0.65789L},
};
constexpr calc::TMassRow kUnequal40x25[] = {
    {"3", 1.48L, 0.67568L},
    {"4", 1.94L, 0.51546L},
    {"5", 2.37L, 0.42194L},
};
constexpr calc::TMassRow kUnequal40x30[] = {
    {"4", 2.26L, 0.44248L},
    {"5", 2.46L, 0.4065L},
};
constexpr calc::TMassRow kUnequal45x28[] = {
    {"3", 1.68L, 0.59524L},
    {"4", 2.2L, 0.45455L},
};
constexpr calc::TMassRow kUnequal50x32[] = {
    {"3", 1.9L, 0.52632L},
    {"4", 2.4L, 0.41667L},
};
constexpr calc::TMassRow kUnequal56x36[] = {
    {"4", 2.81L, 0.35587L},
    {"5", 3.46L, 0.28902L},
};
constexpr calc::TMassRow kUnequal63x40[] = {
    {"4", 3.17L, 0.31546L},
    {"5", 3.91L, 0.25575L},
    {"6", 4.63L, 0.21598L},
    {"8", 6.03L, 0.16584L},
};
constexpr calc::TMassRow kUnequal65x50[] = {
    {"5", 4.36L, 0.22936L},
    {"6", 5.18L, 0.19305L},
    {"7", 5.98L, 0.16722L},
    {"8", 6.77L, 0.14771L},
};
constexpr calc::TMassRow kUnequal70x45[] = {
    {"5", 4.39L, 0.22779L},
};
constexpr calc::TMassRow kUnequal75x60[] = {
    {"5", 4.79L, 0.20877L},
    {"6", 5.69L, 0.17575L},
    {"7", 6.57L, 0.15221L},
    {"8", 7.43L, 0.13459L},
};
constexpr calc::TMassRow kUnequal80x50[] = {
    {"5", 4.49L, 0.22272L},
    {"6", 5.92L, 0.16892L},
};
// Matches kEqual70 at 6, 7 and 8, as both pairs of flanges add up to 140. A correction to one of
// these tables is a reason to look at the other.
constexpr calc::TMassRow kUnequal80x60[] = {
    {"6", 6.39L, 0.15649L},
    {"7", 7.39L, 0.13532L},
    {"8", 8.37L, 0.11947L},
};
// A decimal point here, unlike the comma in the equal-flange tables.
constexpr calc::TMassRow kUnequal90x56[] = {
    {"5.5", 6.17L, 0.16207L},
    {"6", 6.7L, 0.14925L},
    {"8", 8.77L, 0.11403L},
};
constexpr calc::TMassRow kUnequal100x63[] = {
    {"6", 7.53L, 0.1328L},
    {"7", 8.7L, 0.11494L},
    {"8", 9.87L, 0.10132L},
    {"10", 12.14L, 0.08237L},
};
constexpr calc::TMassRow kUnequal100x65[] = {
    {"7", 8.81L, 0.11351L},
    {"8", 9.99L, 0.1001L},
    {"10", 12.3L, 0.0813L},
};
constexpr calc::TMassRow kUnequal110x70[] = {
    {"6.5", 8.98L, 0.11136L},
    {"8", 10.93L, 0.09149L},
};
constexpr calc::TMassRow kUnequal125x80[] = {
    {"7", 11.04L, 0.09058L},
    {"8", 12.53L, 0.07981L},
    {"10", 15.47L, 0.06464L},
    {"12", 18.34L, 0.05453L},
};
constexpr calc::TMassRow kUnequal140x90[] = {
    {"8", 14.13L, 0.07077L},
    {"10", 17.46L, 0.05727L},
};
constexpr calc::TMassRow kUnequal160x100[] = {
    {"9", 17.96L, 0.05568L},
    {"10", 19.85L, 0.05038L},
    {"12", 23.58L, 0.04241L},
    {"14", 27.26L, 0.03668L},
};
constexpr calc::TMassRow kUnequal180x110[] = {
    {"10", 22.2L, 0.04505L},
    {"12", 26.4L, 0.03788L},
};
constexpr calc::TMassRow kUnequal200x125[] = {
    {"11", 27.37L, 0.03654L},
    {"12", 29.74L, 0.03362L},
    {"14", 34.43L, 0.02904L},
    {"16", 39.07L, 0.0256L},
};

// Keys put the larger flange first, with a slash, while the array names use an x. Rows are ordered
// by the larger flange and then by the smaller, so 40/25 comes before 40/30 and 100/63 before
// 100/65.
constexpr calc::TGridRow kUnequalAngles[23] = {
    {"25/16", kUnequal25x16},
    {"30/20", kUnequal30x20},
    {"32/20", kUnequal32x20},
    {"40/25", kUnequal40x25},
    {"40/30", kUnequal40x30},
    {"45/28", kUnequal45x28},
    {"50/32", kUnequal50x32},
    {"56/36", kUnequal56x36},
    {"63/40", kUnequal63x40},
    {"65/50", kUnequal65x50},
    {"70/45", kUnequal70x45},
    {"75/60", kUnequal75x60},
    {"80/50", kUnequal80x50},
    {"80/60", kUnequal80x60},
    {"90/56", kUnequal90x56},
    {"100/63", kUnequal100x63},
    {"100/65", kUnequal100x65},
    {"110/70", kUnequal110x70},
    {"125/80", kUnequal125x80},
    {"140/90", kUnequal140x90},
    {"160/100", kUnequal160x100},
    {"180/110", kUnequal180x110},
    {"200/125", kUnequal200x125},
};

// Bent angles need tables of their own: wherever a width and thickness also occur among the equal
// angles, the bent one is lighter, as with 50 by 3 at 2.23 against 2.32 kg per metre.
constexpr calc::TMassRow kBent36[] = {
    {"3", 1.57L, 0.63694L},
};
constexpr calc::TMassRow kBent40[] = {
    {"2.5", 1.48L, 0.67568L},
    {"3", 1.76L, 0.56818L},
};
constexpr calc::TMassRow kBent50[] = {
    {"3", 2.23L, 0.44843L},
    {"4", 2.9L, 0.34483L},
};
constexpr calc::TMassRow kBent60[] = {
    {"3", 2.7L, 0.37037L},
    {"4", 3.53L, 0.28329L},
};
constexpr calc::TMassRow kBent70[] = {
    {"4", 4.16L, 0.24038L},
};
// Thicknesses 6 and 7 also occur in kEqual80, with 7.36 and 8.91 kg against 7.01 and 8.11 here, so
// rows cannot be copied between the two.
constexpr calc::TMassRow kBent80[] = {
    {"3", 3.64L, 0.27473L},
    {"4", 4.79L, 0.20877L},
    {"5", 5.93L, 0.16863L},
    {"6", 7.01L, 0.14265L},
    {"7", 8.11L, 0.1233L},
};
constexpr calc::TMassRow kBent100[] = {
    {"4", 6.04L, 0.16556L},
    {"5", 7.5L, 0.13333L},
    {"6", 8.87L, 0.11274L},
    {"7", 10.31L, 0.09699L},
};
constexpr calc::TMassRow kBent120[] = {
    {"5", 9.07L, 0.11025L},
    {"6", 10.82L, 0.09242L},
};
constexpr calc::TMassRow kBent160[] = {
    {"4", 9.76L, 0.10246L},
};

// Being constexpr, the grid is filled before any run-time initialisation, so page declarations in
// other files can refer to it whatever order those files are initialised in. The row arrays have
// to be defined above it.
constexpr calc::TGridRow kBentAngles[9] = {
    {"36", kBent36},
    {"40", kBent40},
    {"50", kBent50},
    {"60", kBent60},
    {"70", kBent70},
    {"80", kBent80},
    {"100", kBent100},
    {"120", kBent120},
    {"160", kBent160},
};

}  // namespace sections
