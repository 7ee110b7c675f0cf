// The seamless pipe grid against its own rules: the wall runs and their
// departures, the counts, the steel pipe formula and the inverse rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "pipes/seamless/seamless_table.h"
#include "support/mass_table_checks.h"

namespace {

using pipes::seamless::DiameterAt;
using pipes::seamless::kSeamlessPipes;
using pipes::seamless::TDiameterRow;
using pipes::seamless::TOfferedWall;

// The wall series every list is a run of.
const std::vector<std::string> kSeries = {
    "0.3",  "0.4",  "0.5",  "0.6",  "0.8",  "1.0",  "1.2",  "1.4",  "1.5",  "1.6",  "1.8",  "2.0",  "2.2",
    "2.5",  "2.6",  "2.8",  "3.0",  "3.2",  "3.5",  "4.0",  "4.5",  "5.0",  "5.5",  "6.0",  "6.5",  "7.0",
    "7.5",  "8.0",  "8.5",  "9.0",  "9.5",  "10.0", "11.0", "12.0", "13.0", "14.0", "15.0", "16.0", "17.0",
    "18.0", "19.0", "20.0", "22.0", "24.0", "25.0", "26.0", "28.0", "30.0", "32.0", "34.0", "35.0", "36.0",
    "38.0", "40.0", "42.0", "45.0", "48.0", "50.0", "56.0", "60.0", "63.0", "65.0", "70.0", "75.0"};

// A list text without its marks: "(465)" is 465, "2.6*" is 2.6.
std::string Plain(const char* text) {
    std::string s;
    // Drops the marks wherever they stand and keeps all else, trailing zeros included, so the
    // result can be matched as text: "10.0" finds its entry in kSeries, while "10" would not.
    for (const char* c = text; *c; ++c)
        if (*c != '(' && *c != ')' && *c != '*') s += *c;
    return s;
}

// The marks must go first, because std::stold throws on a text that starts with "(". It also
// throws when no number is left, as for an empty text.
long double Number(const char* text) { return std::stold(Plain(text)); }

// One expected wall list, shared by a stretch of neighbouring diameters. The list is every kSeries
// entry from `from` to `to`, both included, less the entries in `without`.
struct WallRun {
    // Both ends are included and count from 1, as DiameterAt does.
    int first, last;  // diameter list indexes
    const char* from;
    const char* to;
    // The length after `without` is taken out: 0.3 to 3.5 spans 19 entries of the series, and
    // dropping 2.6 leaves 18.
    int count;
    // Plain texts, spelled as in kSeries. An entry that matches nothing between `from` and `to`
    // has no effect.
    std::set<std::string> without;
    std::set<std::string> marked;  // the texts written with a mark
};

// The runs follow each other without gap or overlap from 1 to 85. Rows 72 and 73 have the same
// ends but need a run each, since only the second lacks 8.5.
const WallRun kRuns[] = {
    {1, 1, "0.3", "1.5", 9, {}, {}},
    {2, 2, "0.3", "2.0", 12, {}, {}},
    {3, 5, "0.3", "2.5", 14, {}, {}},
    {6, 8, "0.3", "3.5", 18, {"2.6"}, {}},
    {9, 11, "0.3", "4.0", 19, {"2.6"}, {}},
    {12, 15, "0.3", "5.0", 21, {"2.6"}, {}},
    {16, 18, "2.5", "4.0", 7, {}, {"2.6*", "3.2*"}},
    {19, 20, "2.5", "8.0", 15, {}, {"2.6*", "3.2*", "(6.5)", "(7.5)"}},
    {21, 28, "2.5", "8.0", 15, {}, {}},
    {29, 34, "2.5", "10.0", 19, {}, {}},
    {35, 35, "3.0", "10.0", 16, {}, {}},
    {36, 36, "3.0", "11.0", 17, {}, {}},
    {37, 37, "3.0", "13.0", 19, {}, {}},
    {38, 40, "3.0", "14.0", 20, {}, {}},
    {41, 42, "3.0", "16.0", 22, {}, {}},
    {43, 44, "3.0", "19.0", 25, {}, {}},
    {45, 46, "3.5", "19.0", 23, {}, {}},
    {47, 49, "3.5", "24.0", 26, {}, {}},
    {50, 50, "4.0", "24.0", 25, {}, {}},
    {51, 53, "4.0", "28.0", 28, {}, {}},
    {54, 54, "4.0", "30.0", 29, {}, {}},
    {55, 55, "4.0", "32.0", 30, {}, {}},
    {56, 59, "4.5", "36.0", 32, {}, {}},
    {60, 60, "5.0", "36.0", 31, {}, {}},
    {61, 64, "5.0", "45.0", 35, {}, {}},
    {65, 66, "6.0", "50.0", 35, {}, {}},
    {67, 68, "6.5", "50.0", 34, {}, {}},
    {69, 71, "7.5", "75.0", 38, {}, {}},
    {72, 72, "8.0", "75.0", 37, {}, {}},
    {73, 73, "8.0", "75.0", 36, {"8.5"}, {}},
    {74, 82, "9.0", "75.0", 35, {}, {}},
    {83, 83, "9.0", "75.0", 34, {"19.0"}, {}},
    {84, 85, "9.0", "75.0", 28, {"16.0", "17.0", "18.0", "19.0", "20.0", "22.0", "24.0"}, {}},
};

TEST(SeamlessTable, DiametersWhereTheListHasThem) {
    ASSERT_EQ(std::size(kSeamlessPipes), 85u);
    // The spots include both sides of the 20 mm border (15 and 16), where the rounding rules
    // change, and the two rows that weigh as another diameter (72 and 73).
    const std::map<int, const char*> spots = {{1, "5"},      {15, "19"},  {16, "20"},   {17, "21.3"}, {39, "60.3"},
                                              {70, "324"},   {71, "325"}, {72, "251"},  {73, "256"},  {74, "377"},
                                              {80, "(465)"}, {83, "508"}, {85, "(550)"}};
    for (const auto& [k, item] : spots) EXPECT_STREQ(DiameterAt(k)->item, item) << k;
    // Positions start at 1, so 0 is already outside, as is 86 just past the last row.
    EXPECT_EQ(DiameterAt(0), nullptr);
    EXPECT_EQ(DiameterAt(86), nullptr);
    EXPECT_EQ(DiameterAt(-1), nullptr);
}

TEST(SeamlessTable, EachWallListIsARunOfTheSeriesWithItsDepartures) {
    int covered = 0, offered = 0;
    for (const WallRun& run : kRuns) {
        const auto from = std::find(kSeries.begin(), kSeries.end(), run.from);
        const auto to = std::find(kSeries.begin(), kSeries.end(), run.to);
        // A run end misspelled in kRuns stops the test here; otherwise the loop below would step
        // from or to the end of the series.
        ASSERT_TRUE(from != kSeries.end() && to != kSeries.end());
        for (int k = run.first; k <= run.last; ++k, ++covered) {
            const TDiameterRow& row = *DiameterAt(k);
            SCOPED_TRACE(row.item);
            std::vector<std::string> expected;
            // `to` is itself an offered wall, hence <= and not the usual != of an end iterator.
            for (auto w = from; w <= to; ++w)
                if (!run.without.count(*w)) expected.push_back(*w);
            std::vector<std::string> plain;
            std::set<std::string> marked;
            for (const TOfferedWall& wall : row.walls) {
                plain.push_back(Plain(wall.item));
                // Only texts that Plain changes are collected, so a list without marks must give
                // an empty set. Marks are compared apart from the order, which `plain` has already
                // fixed.
                if (Plain(wall.item) != wall.item) marked.insert(wall.item);
            }
            EXPECT_EQ(plain, expected);
            EXPECT_EQ(static_cast<int>(row.walls.size()), run.count);
            EXPECT_EQ(marked, run.marked);
            offered += static_cast<int>(row.walls.size());
        }
    }
    // Lengthening or dropping a single run moves this off 85, so a diameter cannot slip out of the
    // check unnoticed.
    EXPECT_EQ(covered, 85);
    EXPECT_EQ(offered, 2070);
}

TEST(SeamlessTable, NineteenOfferedPairsHoldNoValues) {
    std::set<std::pair<std::string, std::string>> without;
    int valued = 0;
    for (const TDiameterRow& row : kSeamlessPipes)
        for (const TOfferedWall& wall : row.walls) {
            // An offered wall may have no values; every reader of `values` has to test it first.
            if (wall.values) {
                ++valued;
                EXPECT_STREQ(wall.values->item, wall.item);
            } else {
                without.insert({row.item, wall.item});
            }
        }
    // The pairs use the texts as written, brackets included, so "(465)" must not be shortened to
    // 465. They add up to 1 + 4 + 2 * 7 = 19, which is 2070 offered less 2051 valued.
    std::set<std::pair<std::string, std::string>> expected = {{"457", "19.0"}};
    for (const char* wall : {"16.0", "17.0", "18.0", "19.0"}) expected.insert({"(465)", wall});
    for (const char* d : {"480", "500"})
        for (const char* wall : {"16.0", "17.0", "18.0", "19.0", "20.0", "22.0", "24.0"}) expected.insert({d, wall});
    EXPECT_EQ(without, expected);
    EXPECT_EQ(valued, 2051);
}

// x = pi * 7.85 / 1000 * s * (D - s); the rows "251" and "256" weigh as 351 and 356.
long double SteelPipeMass(const TDiameterRow& row, const TOfferedWall& wall) {
    // A std::string, so that == below compares characters and not pointers.
    const std::string d = row.item;
    const long double diameter = d == "251" ? 351.0L : d == "256" ? 356.0L : Number(row.item);
    // For example, diameter 20 with wall 2.5 gives 0.0246615 * 2.5 * 17.5, about 1.079.
    const long double s = Number(wall.item);
    return std::numbers::pi_v<long double> * 7.85L / 1000.0L * s * (diameter - s);
}

// Within 1.5 percent of the formula, all but two listed cells within 5; and a
// thicker wall always weighs more, which a shifted or mistyped figure breaks.
TEST(SeamlessTable, MassesFollowTheSteelPipeFormula) {
    const std::set<std::pair<std::string, std::string>> far = {{"21.3", "2.8"}, {"26.9", "8.0"}};
    for (const TDiameterRow& row : kSeamlessPipes) {
        long double previous = 0;
        for (const TOfferedWall& wall : row.walls) {
            // `previous` survives the skip, so across the gap in row "480" the mass at 25.0 is
            // compared with the one at 15.0.
            if (!wall.values) continue;
            SCOPED_TRACE(std::string(row.item) + " x " + wall.item);
            const long double x = SteelPipeMass(row, wall);
            const long double off = std::abs(wall.values->perUnit - x) / x;
            EXPECT_LT(off, far.count({row.item, wall.item}) ? 0.05L : 0.015L);
            // This relies on walls in ascending order and below half the diameter, since s * (D -
            // s) grows only up to D / 2.
            EXPECT_GT(wall.values->perUnit, previous);
            previous = wall.values->perUnit;
        }
    }
}

// The written figures: below 20 mm three significant digits under 1 kg and three
// decimals from 1 kg on, with an inverse of four decimals; from 20 mm two decimals
// and an inverse of five. Only six rows keep inverses of their own, close to it.
bool HasAtMostDecimals(long double value, int decimals) {
    long double scaled = value;
    for (int i = 0; i < decimals; ++i) scaled *= 10.0L;
    // Scaling by ten leaves binary rounding residue, so the distance to a whole number gets a
    // small tolerance that grows with the value. With three decimals 1.079 becomes 1079 and
    // passes; 1.0789 becomes 1078.9 and fails.
    return std::abs(scaled - std::round(scaled)) < 1e-9L * std::max(1.0L, scaled);
}

int SignificantDecimals(long double value, int digits) {
    // The value must be above zero. For 0.0348 the logarithm is about -1.46, floor gives -2, and
    // three digits need 3 - 1 + 2 = 4 decimals; plain truncation would give -1 and one decimal too
    // few.
    return digits - 1 - static_cast<int>(std::floor(std::log10(value)));
}

TEST(SeamlessTable, FiguresRoundedAsTheirSizeWritesThem) {
    // Per diameter, the number of cells whose inverse differs from the rounded reciprocal of the
    // mass.
    const std::map<std::string, int> ownInverses = {{"63.5", 18}, {"70", 13},  {"73", 21},
                                                    {"76", 2},    {"82.5", 1}, {"480", 1}};
    std::map<std::string, int> kept;
    for (int k = 1; k <= 85; ++k) {
        const TDiameterRow& row = *DiameterAt(k);
        const bool small = Number(row.item) < 20;
        EXPECT_EQ(small, k <= 15) << row.item;
        for (const TOfferedWall& wall : row.walls) {
            if (!wall.values) continue;
            SCOPED_TRACE(std::string(row.item) + " x " + wall.item);
            const long double mass = wall.values->perUnit, inverse = wall.values->perKg;
            const int massDecimals = !small ? 2 : mass < 1 ? SignificantDecimals(mass, 3) : 3;
            EXPECT_TRUE(HasAtMostDecimals(mass, massDecimals)) << static_cast<double>(mass);
            const int inverseDecimals = small ? 4 : 5;
            if (inverse == test::RoundedReciprocal(mass, inverseDecimals)) continue;
            ++kept[row.item];
            // Such an inverse must still bring the product with the mass within 0.0005 of 1: for a
            // mass of 5, 0.19995 passes and 0.1998 does not.
            EXPECT_LT(std::abs(1.0L - inverse * mass), 0.0005L) << static_cast<double>(inverse);
        }
    }
    // A row enters `kept` only at its first differing inverse, so the comparison fails for an
    // unlisted row as well as for a changed count.
    EXPECT_EQ(kept, ownInverses);
}

}  // namespace
