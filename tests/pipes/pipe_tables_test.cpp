// The pipe grids against what they must hold: counts and item texts, the stored
// inverse as the rounded reciprocal, and the steel mass of a pipe of that size.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "pipes/pipe_tables.h"
#include "support/mass_table_checks.h"

namespace {

using test::CellName;
using test::FindCell;

// ---- Exact decimals

// A stored constant as its literal was written: the shortest text that reads back
// to the same long double, as an integer of units of 10^-scale.
struct Decimal {
    long long units;
    int scale;
};

Decimal Exact(long double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    EXPECT_EQ(ec, std::errc());
    const std::string text(buf, end);
    const auto point = text.find('.');
    Decimal d{0, point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1)};
    for (char c : text)
        if (c != '.') d.units = d.units * 10 + (c - '0');
    return d;
}

long long Pow10(int n) {
    long long p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// numerator / mass, rounded half up to `decimals`, in units of 10^-decimals.
long long RoundedQuotient(long long numerator, long double mass, int decimals) {
    const Decimal m = Exact(mass);
    const long long n = numerator * Pow10(decimals + m.scale);
    return (2 * n + m.units) / (2 * m.units);
}

long long InUnits(long double value, int decimals) {
    const Decimal d = Exact(value);
    EXPECT_LE(d.scale, decimals) << static_cast<double>(value);
    return d.units * Pow10(decimals - d.scale);
}

// The inverse is numerator / mass rounded half up to `decimals`, but for the cells named.
void ExpectRoundedInverses(calc::TMassGrid grid, long long numerator, int decimals,
                           const std::vector<CellName>& kept = {}) {
    for (const CellName& name : kept) EXPECT_NE(FindCell(grid, name), nullptr) << name.first << " x " << name.second;
    for (const calc::TGridRow& row : grid) {
        for (const calc::TMassRow& cell : row.cells) {
            SCOPED_TRACE(std::string(row.item) + " x " + cell.item);
            bool isKept = false;
            for (const CellName& name : kept) isKept = isKept || FindCell(grid, name) == &cell;
            const long long rounded = RoundedQuotient(numerator, cell.perUnit, decimals);
            if (isKept) EXPECT_NE(InUnits(cell.perKg, decimals), rounded) << "kept as stored";
            else EXPECT_EQ(InUnits(cell.perKg, decimals), rounded);
        }
    }
}

// ---- Shapes

struct GridShape {
    const char* name;
    calc::TMassGrid grid;
    std::vector<const char*> items;
    std::vector<int> walls;  // per first item
    int pairs;
    const char* wallPattern;
};

const GridShape kShapes[] = {
    {"water-gas",
     pipes::kWaterGasPipes,
     {"6", "8", "10", "15", "20", "25", "32", "40", "50", "65", "80", "90", "100", "125", "150"},
     {3, 3, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
     47,
     R"(\d\.\d\d?)"},
    {"spiral seam",
     pipes::kSpiralSeamPipes,
     {"159", "219",  "273",  "325",  "377",  "426",  "480",  "530",  "630",  "720", "820",
      "920", "1020", "1220", "1420", "1620", "1720", "1820", "2020", "2220", "2520"},
     {2, 2, 2, 3, 3, 5, 5, 6, 6, 8, 8, 5, 7, 6, 14, 9, 9, 10, 11, 11, 11},
     143,
     R"(\d+\.\d)"},
    {"straight seam",
     pipes::kStraightSeamPipes,
     {"51",  "57",  "60",  "76",  "89",  "95",  "108", "114", "127",  "133",  "159", "219",
      "273", "325", "426", "530", "630", "720", "820", "920", "1020", "1220", "1420"},
     {11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 9, 8},
     248,
     R"(\d+\.\d)"},
    {"cast iron, socket",
     pipes::kCastIronSocketPipes,
     {"65.0", "100.0", "150.0", "200.0", "250.0", "300.0", "400.0"},
     {1, 1, 1, 1, 1, 1, 1},
     7,
     R"(\d+\.\d)"},
    {"cast iron, sewer", pipes::kCastIronSewerPipes, {"50.0", "100.0", "150.0"}, {1, 1, 1}, 3, R"(\d+\.\d)"},
    {"cast iron, flanged", pipes::kCastIronFlangedPipes, {"100.0", "150.0"}, {1, 1}, 2, R"(\d+\.\d)"},
    {"square profile",
     pipes::kSquareProfilePipes,
     {"10", "15", "20", "25", "30",  "35",  "40",  "42",  "45",  "50",
      "60", "70", "80", "90", "100", "110", "120", "140", "150", "180"},
     {1, 2, 3, 5, 5, 6, 7, 5, 7, 7, 6, 5, 5, 4, 4, 4, 4, 4, 4, 5},
     93,
     R"(\d+\.\d)"},
    // Whole millimetres without a decimal part, halves with a point.
    {"rectangular profile",
     pipes::kRectangularProfilePipes,
     {"15/10",  "20/10",   "20/15",  "25/10",   "25/15",   "30/10",   "30/15",  "30/20",  "35/15",  "35/20",  "35/25",
      "40/15",  "40/20",   "40/25",  "40/30",   "(42)/20", "(42)/30", "45/20",  "45/30",  "50/25",  "50/30",  "50/35",
      "50/40",  "60/25",   "60/30",  "60/40",   "70/30",   "70/40",   "70/50",  "80/40",  "80/50",  "80/60",  "90/40",
      "90/60",  "100/40",  "100/50", "100/70",  "110/40",  "110/50",  "110/60", "120/40", "120/60", "120/80", "140/60",
      "140/80", "140/120", "150/80", "150/100", "180/80",  "180/100", "180/150"},
     {3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4,
      5, 5, 5, 6, 3, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 4, 4},
     231,
     R"(\d+(\.5)?)"},
};

double Number(const char* text) { return std::stod(std::string(text)); }

TEST(PipeTables, ItemsWallCountsAndWallTexts) {
    for (const GridShape& g : kShapes) {
        SCOPED_TRACE(g.name);
        ASSERT_EQ(g.grid.size(), g.items.size());
        ASSERT_EQ(g.walls.size(), g.items.size());
        const std::regex wall(g.wallPattern);
        int pairs = 0;
        for (std::size_t i = 0; i < g.grid.size(); ++i) {
            const calc::TGridRow& row = g.grid[i];
            EXPECT_STREQ(row.item, g.items[i]);
            EXPECT_EQ(static_cast<int>(row.cells.size()), g.walls[i]) << row.item;
            pairs += static_cast<int>(row.cells.size());
            for (std::size_t t = 0; t < row.cells.size(); ++t) {
                EXPECT_TRUE(std::regex_match(row.cells[t].item, wall)) << row.item << " x " << row.cells[t].item;
                // Thicker walls follow thinner ones; a shifted entry breaks the order.
                if (t > 0) {
                    EXPECT_LT(Number(row.cells[t - 1].item), Number(row.cells[t].item)) << row.item;
                }
            }
        }
        EXPECT_EQ(pairs, g.pairs);
        test::ExpectEachItemOnce(g.grid);
    }
}

// Within a row a thicker wall weighs more, but for the two water-gas 2.35 walls,
// which weigh more than the thicker wall after them.
TEST(PipeTables, MassRisesWithTheWallButForTwoWaterGasCells) {
    const std::vector<CellName> heavier = {{"10", "2.35"}, {"15", "2.35"}};
    for (const GridShape& g : kShapes) {
        for (const calc::TGridRow& row : g.grid) {
            for (std::size_t t = 1; t < row.cells.size(); ++t) {
                const calc::TMassRow& before = row.cells[t - 1];
                bool odd = false;
                for (const CellName& name : heavier)
                    odd = odd || (g.grid.data() == pipes::kWaterGasPipes && FindCell(g.grid, name) == &before);
                SCOPED_TRACE(std::string(g.name) + " " + row.item + " x " + before.item);
                if (odd) EXPECT_GT(before.perUnit, row.cells[t].perUnit);
                else EXPECT_LT(before.perUnit, row.cells[t].perUnit);
            }
        }
    }
}

// ---- Inverses

TEST(PipeTables, RoundPipeInverseIsTheReciprocalRoundedToFiveDecimals) {
    for (const GridShape& g : kShapes) {
        if (g.grid.data() == pipes::kSquareProfilePipes || g.grid.data() == pipes::kRectangularProfilePipes) continue;
        SCOPED_TRACE(g.name);
        ExpectRoundedInverses(g.grid, 1, 5);
    }
}

// Metres per tonne: 1000 / mass rounded to one decimal, but for one cell kept as stored.
TEST(PipeTables, ProfilePipeInverseIsMetresPerTonneRoundedToOneDecimal) {
    ExpectRoundedInverses(pipes::kSquareProfilePipes, 1000, 1);
    ExpectRoundedInverses(pipes::kRectangularProfilePipes, 1000, 1, {{"50/30", "4"}});
    const calc::TMassRow* kept = FindCell(pipes::kRectangularProfilePipes, {"50/30", "4"});
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->perUnit, 4.3L);
    EXPECT_EQ(kept->perKg, 232.5L);
}

// ---- The steel mass of a pipe

// kg per metre of a round steel pipe of outer diameter d and wall s, in millimetres.
long double RoundPipeMass(long double d, long double s) {
    return std::numbers::pi_v<long double> * (d - s) * s * 7.85L / 1000;
}

struct RoundCheck {
    const char* name;
    calc::TMassGrid grid;
    const char* const* outerDiameters;  // nullptr: the item is the outer diameter
    long double low, high;              // the band of mass / formula - 1
    std::vector<CellName> outside;      // cells kept as stored outside the band
};

// The water-gas bores name no outer diameter; their read-outs do.
double OuterDiameter(const RoundCheck& c, std::size_t row) {
    if (!c.outerDiameters) return Number(c.grid[row].item);
    std::string text = c.outerDiameters[row];
    text[text.find(',')] = '.';
    return std::stod(text);
}

TEST(PipeTables, RoundPipesWeighWhatTheirSizeWeighs) {
    const RoundCheck checks[] = {
        // 50 x 4.0 holds what a 4.5 wall weighs; the 2.35 walls weigh 29 percent more than they can.
        {"water-gas",
         pipes::kWaterGasPipes,
         pipes::kWaterGasOuterDiameters,
         -0.02L,
         0.02L,
         {{"10", "2.35"}, {"15", "2.35"}, {"50", "4.0"}}},
        // The whole grid runs about 1.5 percent above the formula.
        {"spiral seam", pipes::kSpiralSeamPipes, nullptr, 0.01L, 0.02L, {}},
        // The rule's factor is the formula's to 0.05 percent, and the masses are rounded to
        // hundredths; the 6.5 walls hold what a 6.0 wall weighs.
        {"straight seam",
         pipes::kStraightSeamPipes,
         nullptr,
         -0.002L,
         0.002L,
         {{"273", "6.5"},
          {"325", "6.5"},
          {"426", "6.5"},
          {"530", "6.5"},
          {"630", "6.5"},
          {"720", "6.5"},
          {"820", "6.5"},
          {"920", "6.5"},
          {"1020", "6.5"}}},
    };
    for (const RoundCheck& c : checks) {
        for (const CellName& name : c.outside)
            EXPECT_NE(FindCell(c.grid, name), nullptr) << name.first << " x " << name.second;
        for (std::size_t r = 0; r < c.grid.size(); ++r) {
            const double d = OuterDiameter(c, r);
            for (const calc::TMassRow& cell : c.grid[r].cells) {
                SCOPED_TRACE(std::string(c.name) + " " + c.grid[r].item + " x " + cell.item);
                const long double deviation = cell.perUnit / RoundPipeMass(d, Number(cell.item)) - 1;
                bool kept = false;
                for (const CellName& name : c.outside) kept = kept || FindCell(c.grid, name) == &cell;
                const bool inside = deviation >= c.low && deviation <= c.high;
                EXPECT_EQ(inside, !kept) << "mass " << static_cast<double>(cell.perUnit) << ", off by "
                                         << static_cast<double>(deviation * 100) << " percent";
            }
        }
    }
}

// A profile pipe lies between the rounded-corner form 0.0157 s (A + B - 2.86 s)
// and the sharp-corner form 0.0157 s (A + B - 2 s), within rounding.
TEST(PipeTables, ProfilePipesWeighWhatTheirSizeWeighs) {
    for (calc::TMassGrid grid :
         {calc::TMassGrid(pipes::kSquareProfilePipes), calc::TMassGrid(pipes::kRectangularProfilePipes)}) {
        for (const calc::TGridRow& row : grid) {
            std::string size = row.item;
            std::erase(size, '(');
            std::erase(size, ')');
            const auto slash = size.find('/');
            const double a = std::stod(size.substr(0, slash));
            const double b = slash == std::string::npos ? a : std::stod(size.substr(slash + 1));
            for (const calc::TMassRow& cell : row.cells) {
                SCOPED_TRACE(std::string(row.item) + " x " + cell.item);
                const double s = Number(cell.item);
                const double rounded = 0.0157 * s * (a + b - 2.86 * s), sharp = 0.0157 * s * (a + b - 2 * s);
                const double m = static_cast<double>(cell.perUnit);
                EXPECT_GE(m, rounded * 0.99);
                EXPECT_LE(m, sharp * 1.01);
            }
        }
    }
}

// ---- Straight seam: a grid given by a rule

// 0.02465 (D - s) s rounded half up to hundredths, in hundredths, exactly.
long long StraightSeamMass(const char* diameter, const char* wall) {
    const long long d10 = std::stoll(diameter) * 10;
    const long long s10 = std::llround(Number(wall) * 10);
    const long long n = 2465 * (d10 - s10) * s10;  // the mass in units of 10^-7
    return (2 * n + 100000) / 200000;
}

TEST(PipeTables, StraightSeamFollowsItsRuleButForTheSixAndAHalfWalls) {
    for (const calc::TGridRow& row : pipes::kStraightSeamPipes) {
        for (const calc::TMassRow& cell : row.cells) {
            SCOPED_TRACE(std::string(row.item) + " x " + cell.item);
            const bool kept = std::string(cell.item) == "6.5";
            EXPECT_EQ(InUnits(cell.perUnit, 2), StraightSeamMass(row.item, kept ? "6.0" : cell.item));
        }
    }
    // The listed 6.5 cells, and the pairs that fall exactly on half a hundredth.
    const struct {
        CellName cell;
        long double mass, inverse;
    } listed[] = {
        {{"273", "6.5"}, 39.49L, 0.02532L},    {{"325", "6.5"}, 47.18L, 0.0212L},
        {{"426", "6.5"}, 62.12L, 0.0161L},     {{"530", "6.5"}, 77.5L, 0.0129L},
        {{"630", "6.5"}, 92.29L, 0.01084L},    {{"720", "6.5"}, 105.6L, 0.00947L},
        {{"820", "6.5"}, 120.39L, 0.00831L},   {{"920", "6.5"}, 135.18L, 0.0074L},
        {{"1020", "6.5"}, 149.97L, 0.00667L},  {{"60", "10.0"}, 12.33L, 0.0811L},
        {{"325", "20.0"}, 150.37L, 0.00665L},  {{"720", "10.0"}, 175.02L, 0.00571L},
        {{"820", "10.0"}, 199.67L, 0.00501L},  {{"920", "10.0"}, 224.32L, 0.00446L},
        {{"1020", "10.0"}, 248.97L, 0.00402L}, {{"1220", "10.0"}, 298.27L, 0.00335L},
        {{"1420", "10.0"}, 347.57L, 0.00288L}, {{"51", "3.0"}, 3.55L, 0.28169L},
        {{"51", "10.0"}, 10.11L, 0.09891L},    {{"159", "5.0"}, 18.98L, 0.05269L},
        {{"219", "6.0"}, 31.5L, 0.03175L},     {{"325", "13.0"}, 99.98L, 0.01L},
        {{"1020", "20.0"}, 493.0L, 0.00203L},  {{"1420", "20.0"}, 690.2L, 0.00145L},
    };
    for (const auto& l : listed) {
        const calc::TMassRow* cell = FindCell(pipes::kStraightSeamPipes, l.cell);
        ASSERT_NE(cell, nullptr) << l.cell.first << " x " << l.cell.second;
        EXPECT_EQ(cell->perUnit, l.mass) << l.cell.first << " x " << l.cell.second;
        EXPECT_EQ(cell->perKg, l.inverse) << l.cell.first << " x " << l.cell.second;
    }
}

// ---- Cells that contradicted their rows hold the values the rows and the formula agree on

TEST(PipeTables, MendedCells) {
    const struct {
        calc::TMassGrid grid;
        CellName cell;
        long double mass, inverse;
    } mended[] = {
        {pipes::kSpiralSeamPipes, {"820", "11.0"}, 222.7L, 0.00449L},
        {pipes::kSpiralSeamPipes, {"2220", "17.0"}, 937.4L, 0.00107L},
        {pipes::kRectangularProfilePipes, {"15/10", "1.5"}, 0.488L, 2049.2L},
    };
    for (const auto& m : mended) {
        const calc::TMassRow* cell = FindCell(m.grid, m.cell);
        ASSERT_NE(cell, nullptr) << m.cell.first << " x " << m.cell.second;
        EXPECT_EQ(cell->perUnit, m.mass) << m.cell.first << " x " << m.cell.second;
        EXPECT_EQ(cell->perKg, m.inverse) << m.cell.first << " x " << m.cell.second;
    }
}

// ---- Read-outs

TEST(PipeTables, OuterDiameterReadOuts) {
    const std::vector<std::string> waterGas(pipes::kWaterGasOuterDiameters, std::end(pipes::kWaterGasOuterDiameters));
    EXPECT_EQ(waterGas, (std::vector<std::string>{"10,2", "13,5", "17,0", "21,3", "26,8", "33,5", "42,3", "48,0",
                                                  "60,0", "75,5", "88,5", "101,3", "114,0", "140,0", "165,0"}));
    const std::vector<std::string> socket(pipes::kCastIronSocketOuterDiameters,
                                          std::end(pipes::kCastIronSocketOuterDiameters));
    EXPECT_EQ(socket, (std::vector<std::string>{"81.0", "118.0", "170.0", "222.0", "274.0", "326.0", "429.0"}));
    // An outer diameter leaves room for the bore and two walls.
    for (std::size_t i = 0; i < socket.size(); ++i) {
        const calc::TGridRow& row = pipes::kCastIronSocketPipes[i];
        EXPECT_GT(std::stod(socket[i]), Number(row.item) + 2 * Number(row.cells[0].item)) << row.item;
    }
}

}  // namespace
