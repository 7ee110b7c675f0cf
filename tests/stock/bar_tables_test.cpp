// The bar, ball and checkered-sheet tables against their own invariants: counts and
// item texts, the inverse rule with the rows that keep another inverse, the
// bar-stock rule, and the steel mass formula with the rows that depart from it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "stock/balls.h"
#include "stock/bar_stock.h"
#include "stock/checkered.h"
#include "stock/hexagon.h"
#include "stock/round_bar.h"
#include "stock/squares.h"
#include "support/mass_table_checks.h"

namespace {

using calc::TMassRow;
using calc::TMassTable;

// Matches on the whole text, so "6,3" does not match "6,3*". An empty list matches no row, which
// is how a table without exceptions has the rule applied to all its rows.
bool Named(const TMassRow& row, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (name == row.item) return true;
    return false;
}

// Finds the first row whose text is exactly the given one, trailing blank or star included: "5"
// does not find the round bar item "5 ". Some callers use the call for its failure report alone.
const TMassRow& Row(TMassTable table, const char* item) {
    for (const TMassRow& row : table)
        if (std::strcmp(row.item, item) == 0) return row;
    // The failure is not fatal, so a row still has to be returned; later checks on the first row
    // may then fail too. The table must not be empty.
    ADD_FAILURE() << "no row " << item;
    return table.front();
}

// The size a list text names, in millimetres: a decimal comma, maybe a trailing
// precision star or blank.
double Size(const char* item) {
    std::string text(item);
    while (!text.empty() && (text.back() == '*' || text.back() == ' ')) text.pop_back();
    // std::stod stops at the first character it cannot read, so where the decimal mark is a point,
    // "31,5" with its comma would come out as 31.
    for (char& c : text)
        if (c == ',') c = '.';
    return std::stod(text);
}

// ---- Counts and item texts

TEST(BarTables, CountsAndEndItems) {
    const struct {
        const char* name;
        TMassTable table;
        std::size_t count;
        const char* first;
        const char* last;
    } tables[] = {
        {"ordinary square", stock::kOrdinarySquares, 63, "6", "130"},
        {"calibrated square", stock::kCalibratedSquares, 64, "3", "100"},
        {"round bar", stock::kRoundBars, 100, "5 ", "270"},
        {"square bar stock", stock::kSquareBarStock, 65, "6", "200"},
        {"round bar stock", stock::kRoundBarStock, 99, "5", "270"},
        {"hexagon", stock::kHexagonBars, 41, "8", "100"},
        {"balls", stock::kBalls, 13, "15", "125"},
        {"rhombic sheet", stock::kRhombicSheet, 8, "2,5", "12,0"},
        {"lentil sheet", stock::kLentilSheet, 8, "2,5", "12,0"},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        // front() and back() need a row, so a wrong count ends the test here. That also leaves the
        // tables after it unchecked.
        ASSERT_EQ(t.table.size(), t.count);
        EXPECT_STREQ(t.table.front().item, t.first);
        EXPECT_STREQ(t.table.back().item, t.last);
        test::ExpectEachItemOnce(t.table);
    }
}

// Indexes count from 1, as in a page's list, where 0 is the no-selection item: 100 is the last of
// the 100 round bars.
TEST(BarTables, ItemsAtTheirListIndexes) {
    const struct {
        TMassTable table;
        std::size_t index;
        const char* item;
    } anchors[] = {
        {stock::kRoundBars, 1, "5 "},      {stock::kRoundBars, 48, "50"},      {stock::kRoundBars, 57, "63"},
        {stock::kRoundBars, 73, "100"},    {stock::kRoundBars, 93, "200"},     {stock::kRoundBars, 100, "270"},
        {stock::kSquareBarStock, 6, "11"}, {stock::kSquareBarStock, 25, "30"}, {stock::kSquareBarStock, 48, "93"},
        {stock::kRoundBarStock, 12, "13"}, {stock::kRoundBarStock, 17, "18"},  {stock::kRoundBarStock, 72, "100"},
        {stock::kBalls, 4, "31,5"},        {stock::kBalls, 5, "41,5"},         {stock::kHexagonBars, 27, "47"},
    };
    for (const auto& a : anchors) {
        const TMassRow* row = calc::RowAt(a.table, a.index);
        ASSERT_NE(row, nullptr) << a.item;
        EXPECT_STREQ(row->item, a.item) << "index " << a.index;
    }
    // The round bar stock list has no "85", unlike the round bar page's list.
    for (const TMassRow& row : stock::kRoundBarStock) EXPECT_STRNE(row.item, "85");
    EXPECT_STREQ(Row(stock::kRoundBars, "85").item, "85");
}

TEST(BarTables, OnlyTheFirstRoundBarItemHasATrailingBlank) {
    for (const TMassRow& row : stock::kRoundBars) {
        const std::size_t n = std::strlen(row.item);
        // Compares two truths, so it fails both when the first item loses its blank and when
        // another item gains one. The loop variable is a reference, so its address is that of the
        // table row.
        EXPECT_EQ(row.item[n - 1] == ' ', &row == &stock::kRoundBars[0]) << '"' << row.item << '"';
    }
}

TEST(BarTables, SheetAndBallItems) {
    const std::vector<std::string> thicknesses{"2,5", "3,0", "4,0", "5,0", "6,0", "8,0", "10,0", "12,0"};
    for (TMassTable table : {TMassTable(stock::kRhombicSheet), TMassTable(stock::kLentilSheet)}) {
        std::vector<std::string> items;
        for (const TMassRow& row : table) items.emplace_back(row.item);
        EXPECT_EQ(items, thicknesses);
    }
    std::vector<std::string> balls;
    for (const TMassRow& row : stock::kBalls) balls.emplace_back(row.item);
    EXPECT_EQ(balls, (std::vector<std::string>{"15", "20", "25", "31,5", "41,5", "52", "62", "73", "83", "94", "104",
                                               "114", "125"}));
}

// The increased-precision sizes are the starred items, at exactly these indexes.
TEST(BarTables, StarredSquareSizes) {
    const struct {
        TMassTable table;
        std::vector<int> starred;
    } pages[] = {
        {stock::kOrdinarySquares, {2, 27, 29, 33, 35, 37, 45}},
        {stock::kCalibratedSquares, {26, 34, 36, 38, 40, 42, 53, 62}},
    };
    for (const auto& p : pages) {
        std::vector<int> found;
        for (int i = 1; i <= static_cast<int>(p.table.size()); ++i) {
            const char* item = calc::RowAt(p.table, calc::Item(i))->item;
            if (item[std::strlen(item) - 1] == '*') found.push_back(i);
        }
        // Indexes were collected in rising order, so comparing whole lists catches a missing star
        // as well as an extra one.
        EXPECT_EQ(found, p.starred);
    }
    EXPECT_STREQ(Row(stock::kOrdinarySquares, "6,3*").item, "6,3*");
    EXPECT_STREQ(Row(stock::kCalibratedSquares, "6,3").item, "6,3");
    EXPECT_STREQ(Row(stock::kOrdinarySquares, "35").item, "35");
    EXPECT_STREQ(Row(stock::kCalibratedSquares, "35*").item, "35*");
}

// ---- The inverse rule

TEST(BarTables, InverseIsTheRoundedReciprocal) {
    for (TMassTable table :
         {TMassTable(stock::kHexagonBars), TMassTable(stock::kBalls), TMassTable(stock::kRhombicSheet),
          TMassTable(stock::kLentilSheet), TMassTable(stock::kSquareBarStock), TMassTable(stock::kRoundBarStock)})
        test::ExpectRoundedReciprocals(table);
}

// Rows that keep another inverse than their own rounded reciprocal.
void ExpectReciprocalsExcept(TMassTable table, const std::vector<std::string>& kept) {
    // Only the lookup matters here: a name that no row carries is reported, where the loop below
    // would pass over it in silence.
    for (const std::string& name : kept) Row(table, name.c_str());
    for (const TMassRow& row : table) {
        SCOPED_TRACE(row.item);
        // Exceptions are held to being exceptions: should a listed row come to equal its rounded
        // reciprocal, the test fails until the name leaves the list.
        if (Named(row, kept))
            EXPECT_NE(row.perKg, test::RoundedReciprocal(row.perUnit))
                << "kept as stored; differs from the rounded reciprocal";
        else test::ExpectRoundedReciprocal(row);
    }
}

TEST(BarTables, RoundBarKeepsTheListedInversesOf62And72) {
    ExpectReciprocalsExcept(stock::kRoundBars, {"62", "72"});
    // The L suffix matters: perKg is compared exactly, and 0.04216 as a double can be a different
    // value from the long double one.
    EXPECT_EQ(Row(stock::kRoundBars, "62").perKg, 0.04216L);
    EXPECT_EQ(Row(stock::kRoundBars, "72").perKg, 0.03126L);
}

// The ordinary rows "6" to "10" carry the inverse of the three-decimal mass that
// the calibrated page lists for the same side.
TEST(BarTables, OrdinarySmallSquaresCarryTheCalibratedInverse) {
    const std::vector<std::string> small{"6", "6,3*", "7", "8", "9", "10"};
    ExpectReciprocalsExcept(stock::kOrdinarySquares, small);
    for (const std::string& item : small) {
        SCOPED_TRACE(item);
        std::string side = item;
        // The ordinary page stars this size and the calibrated page does not, so "6,3*" is looked
        // up there as "6,3".
        if (side.back() == '*') side.pop_back();
        const TMassRow& calibrated = Row(stock::kCalibratedSquares, side.c_str());
        EXPECT_EQ(Row(stock::kOrdinarySquares, item.c_str()).perKg, test::RoundedReciprocal(calibrated.perUnit));
        // Rounding to two decimals moves a mass by at most 0.005; the rest of the tolerance
        // absorbs binary error. For "6" the inverse shows the finer mass: 1 / 0.283 is 3.53357,
        // while 1 / 0.28 would be 3.57143.
        EXPECT_NEAR(static_cast<double>(Row(stock::kOrdinarySquares, item.c_str()).perUnit),
                    static_cast<double>(calibrated.perUnit), 0.0051);
    }
    EXPECT_EQ(Row(stock::kOrdinarySquares, "6").perUnit, 0.28L);
    EXPECT_EQ(Row(stock::kOrdinarySquares, "6").perKg, 3.53357L);
}

// The calibrated "3" and "3,5" hold the reciprocal to three decimals only.
TEST(BarTables, CalibratedThreeAndThreeAndAHalfHaveThreeDecimals) {
    const std::vector<std::string> short_{"3", "3,5"};
    ExpectReciprocalsExcept(stock::kCalibratedSquares, short_);
    for (const std::string& item : short_) {
        const TMassRow& row = Row(stock::kCalibratedSquares, item.c_str());
        EXPECT_EQ(row.perKg, test::RoundedReciprocal(row.perUnit, 3)) << item;
    }
}

TEST(BarTables, MassRisesAndInverseFallsFromRowToRow) {
    for (TMassTable table :
         {TMassTable(stock::kOrdinarySquares), TMassTable(stock::kCalibratedSquares), TMassTable(stock::kRoundBars),
          TMassTable(stock::kSquareBarStock), TMassTable(stock::kRoundBarStock), TMassTable(stock::kHexagonBars),
          TMassTable(stock::kBalls), TMassTable(stock::kRhombicSheet), TMassTable(stock::kLentilSheet)}) {
        // Starts at 1 since each row is compared with the one before. Both comparisons are strict,
        // so two heavy neighbours whose inverses round to the same five decimals would fail as
        // well.
        for (std::size_t i = 1; i < table.size(); ++i) {
            SCOPED_TRACE(table[i].item);
            EXPECT_LT(table[i - 1].perUnit, table[i].perUnit);
            EXPECT_GT(table[i - 1].perKg, table[i].perKg);
        }
    }
}

// ---- The bar-stock rule, worked again here in exact integers

// A size in tenths of a millimetre.
std::int64_t Tenths(const char* item) { return std::llround(Size(item) * 10); }

// The exact mass per metre as num / den kilograms.
struct Exact {
    // Not reduced to lowest terms. den is positive, so num < den means a mass below one kilogram.
    std::int64_t num, den;
};
// For "6", t is 60: 3600 × 785 = 2826000 over 10000000, or 0.2826 kg.
Exact SquareMass(std::int64_t t) { return {t * t * 785, 100LL * 100000}; }                 // (t/10)² × 0.00785
// The denominator is 4000000000, too large for a 32-bit int, so the leading 100LL is what keeps
// the product in 64 bits. For "5", t is 50 and the mass is 616225000 / 4000000000 = 0.15405625 kg.
Exact RoundMass(std::int64_t t) { return {t * t * 314 * 785, 100LL * 100 * 4 * 100000}; }  // × 3.14 / 4

// Half up to 3 decimals below 1 and to 2 otherwise: the rounded mass is n / 10^decimals.
struct Rounded {
    std::int64_t n;
    int decimals;
    bool tie;
};
Rounded RoundMassRule(Exact m) {
    // The unrounded mass picks the precision: side 11 gives 0.94985, which takes three decimals
    // and becomes 0.950, and side 12 gives 1.1304, which takes two and becomes 1.13.
    const int decimals = m.num < m.den ? 3 : 2;
    const std::int64_t scaled = m.num * (decimals == 3 ? 1000 : 100);
    // Adding half the divisor before the truncating division rounds half up, which holds for
    // masses that are not negative. Side 30 weighs 7.065 kg: scaled / den is 706.5, the quotient
    // is 707, and the remainder equals den, which marks a tie.
    return {(2 * scaled + m.den) / (2 * m.den), decimals, (2 * scaled) % (2 * m.den) == m.den};
}

// Appends tie items to ties in table order and never clears it, so the caller passes an empty
// vector for each table.
void ExpectBarStockRule(TMassTable table, Exact (*mass)(std::int64_t), std::vector<std::string>& ties) {
    for (const TMassRow& row : table) {
        SCOPED_TRACE(row.item);
        const Rounded k = RoundMassRule(mass(Tenths(row.item)));
        // Both operands are exact, so the long double quotient is the value nearest the decimal,
        // the same one a literal such as 0.283L holds. That is why the exact comparison below can
        // succeed.
        const long double stored = static_cast<long double>(k.n) / (k.decimals == 3 ? 1000.0L : 100.0L);
        EXPECT_EQ(row.perUnit, stored);
        // The inverse comes from the rounded mass: for "6" that is 1 / 0.283 = 3.53357, not 1 /
        // 0.2826 = 3.53857.
        EXPECT_EQ(row.perKg, test::RoundedReciprocal(stored));
        if (k.tie) ties.emplace_back(row.item);
    }
}

TEST(BarStockTables, EveryRowFollowsTheRule) {
    std::vector<std::string> squareTies, roundTies;
    // Odd multiples of 10 from 30 up tie, since their third decimal is a 5 with nothing after it;
    // 10 itself gives 0.785, which keeps all three decimals.
    ExpectBarStockRule(stock::kSquareBarStock, SquareMass, squareTies);
    ExpectBarStockRule(stock::kRoundBarStock, RoundMass, roundTies);
    // The exact ties, which binary floating point would round down.
    EXPECT_EQ(squareTies, (std::vector<std::string>{"30", "50", "70", "90", "110", "130", "150", "170", "190"}));
    EXPECT_TRUE(roundTies.empty());
}

// The literals here do not pass through RoundMassRule, so a mistake made alike in the rule and in
// a table would still show. For round "18", 1.996569 rounds to 2.00 and the inverse is 0.5.
TEST(BarStockTables, ListedRows) {
    const struct {
        TMassTable table;
        std::size_t index;
        const char* item;
        long double perUnit;
        long double perKg;
    } rows[] = {
        {stock::kSquareBarStock, 1, "6", 0.283L, 3.53357L},   {stock::kSquareBarStock, 6, "11", 0.95L, 1.05263L},
        {stock::kSquareBarStock, 7, "12", 1.13L, 0.88496L},   {stock::kSquareBarStock, 25, "30", 7.07L, 0.14144L},
        {stock::kSquareBarStock, 48, "93", 67.89L, 0.01473L}, {stock::kSquareBarStock, 65, "200", 314.0L, 0.00318L},
        {stock::kRoundBarStock, 1, "5", 0.154L, 6.49351L},    {stock::kRoundBarStock, 2, "5,5", 0.186L, 5.37634L},
        {stock::kRoundBarStock, 12, "13", 1.04L, 0.96154L},   {stock::kRoundBarStock, 17, "18", 2.0L, 0.5L},
        {stock::kRoundBarStock, 72, "100", 61.62L, 0.01623L}, {stock::kRoundBarStock, 99, "270", 449.23L, 0.00223L},
    };
    for (const auto& r : rows) {
        const TMassRow* row = calc::RowAt(r.table, r.index);
        ASSERT_NE(row, nullptr) << r.item;
        SCOPED_TRACE(row->item);
        EXPECT_STREQ(row->item, r.item);
        EXPECT_EQ(row->perUnit, r.perUnit);
        EXPECT_EQ(row->perKg, r.perKg);
    }
}

// The bar-stock tables are their own: like sizes on the square and round pages
// hold other values, and stay so.
TEST(BarStockTables, DifferFromTheirTwinsWhereListed) {
    const struct {
        TMassTable stock, twin;
        const char* item;
        const char* twinItem;
    } pairs[] = {
        {stock::kSquareBarStock, stock::kOrdinarySquares, "93", "93"},
        {stock::kSquareBarStock, stock::kOrdinarySquares, "38", "38"},
        {stock::kSquareBarStock, stock::kCalibratedSquares, "36", "36"},
        {stock::kRoundBarStock, stock::kRoundBars, "12", "12"},
        {stock::kRoundBarStock, stock::kRoundBars, "100", "100"},
        {stock::kRoundBarStock, stock::kRoundBars, "270", "270"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.item);
        EXPECT_NE(Row(p.stock, p.item).perUnit, Row(p.twin, p.twinItem).perUnit);
    }
    // By the rule 270 weighs 449.228025 kg, hence 449.23 in the stock table, while the round bar
    // page keeps 449.22.
    EXPECT_EQ(Row(stock::kRoundBars, "270").perUnit, 449.22L);
    EXPECT_EQ(Row(stock::kRoundBarStock, "270").perUnit, 449.23L);
}

// ---- The steel mass formula

// Kilograms per metre (or per ball) of steel at 7850 kg/m³ for a size in millimetres.
double SquareSection(double a) { return 7850e-6 * a * a; }
// Full pi here, against 3.14 in RoundMass: for 100 this gives about 61.654 where the bar stock
// holds 61.62, a gap the tolerance below takes in.
double RoundSection(double d) { return 7850e-6 * std::numbers::pi * d * d / 4; }
// 0.866 is √3 / 2 rounded: a hexagon measuring d across its flats has the area √3 / 2 × d².
double HexagonSection(double d) { return 7850e-6 * 0.866 * d * d; }
double BallVolume(double d) { return 7850e-9 * std::numbers::pi * d * d * d / 6; }

// Within half a unit of the second decimal and 0.35 %: room for the rounding the
// tables do, none for a slipped digit.
bool NearFormula(const TMassRow& row, double (*formula)(double)) {
    const double expected = formula(Size(row.item));
    // The fixed part decides for light rows and the relative part for heavy ones: at 78.5 kg, side
    // 100, the allowance is 0.0055 + 0.27475 = 0.28025 kg.
    return std::abs(static_cast<double>(row.perUnit) - expected) <= 0.0055 + 0.0035 * expected;
}

TEST(BarTables, MassMatchesTheSteelFormulaSaveTheKnownDepartures) {
    const struct {
        const char* name;
        TMassTable table;
        double (*formula)(double);
        std::vector<std::string> departures;  // kept as stored
    } tables[] = {
        {"ordinary square", stock::kOrdinarySquares, SquareSection, {"38"}},
        {"calibrated square", stock::kCalibratedSquares, SquareSection, {"38"}},
        {"round bar", stock::kRoundBars, RoundSection, {"54"}},
        {"square bar stock", stock::kSquareBarStock, SquareSection, {}},
        {"round bar stock", stock::kRoundBarStock, RoundSection, {}},
        {"hexagon", stock::kHexagonBars, HexagonSection, {"47"}},
        {"balls", stock::kBalls, BallVolume, {}},
    };
    for (const auto& t : tables) {
        for (const std::string& name : t.departures) Row(t.table, name.c_str());
        for (const TMassRow& row : t.table) {
            SCOPED_TRACE(std::string(t.name) + " " + row.item);
            // Works both ways: an unlisted row must be near the formula and a listed departure
            // must be off it, so a departure that comes to fit has to leave its list.
            EXPECT_EQ(NearFormula(row, t.formula), !Named(row, t.departures))
                << "mass " << static_cast<double>(row.perUnit) << ", formula " << t.formula(Size(row.item));
        }
    }
}

}  // namespace
