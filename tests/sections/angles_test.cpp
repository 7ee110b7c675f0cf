/*
 * Checks the equal, unequal and bent angle grids as data, then the index rule behind each page,
 * then the pages in a driven main window. The grid and rule tests read the tables directly and
 * open no page. The page tests call test::OpenPage, keep the control names it returns in r, and
 * act on them through ui. Item 0 of a list stands for no selection, so list index n means grid
 * entry n - 1, and -1 means nothing is selected. A width is picked before its thickness, because
 * the width fills the thickness list.
 */
#include <QApplication>
#include <QTest>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/MainFrm.h"
#include "pages/calcpage.h"
#include "platform/text.h"
#include "sections/angle_tables.h"
#include "sections/angles.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"
#include "support/page_script.h"

namespace {

using platform::U;

// ---- The tables

// The stored constant as the literal was written: the shortest text that reads
// back to the same long double.
std::string Literal(long double value) {
    // to_chars writes no terminating null, so the string is built from the range buf to end.
    // Without a precision argument it emits round-trip digits: a stored 0.89 comes back as 0.89
    // and not as a long binary expansion.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    EXPECT_EQ(ec, std::errc());
    return std::string(buf, end);
}

// Counts the characters after the point: 1.1236 has size 6 with its point at index 1, giving 6 - 1
// - 1 = 4. A whole number has no point and counts as 0.
int Decimals(const std::string& literal) {
    const auto point = literal.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(literal.size() - point - 1);
}

// What one grid must hold. Entry i of items and of counts describes row i of the grid, so both
// lists need the grid's order and length.
struct GridFacts {
    const char* name;
    calc::TMassGrid grid;
    std::vector<const char*> items;
    std::vector<int> counts;
    // The sum of counts, written out separately as a second check: for the bent grid
    // 1+2+2+2+1+5+4+2+1 = 20.
    int pairs;
};

const GridFacts kGrids[] = {
    {"equal",
     sections::kEqualAngles,
     {"20", "25", "28",  "30",  "32",  "35",  "40",  "45",  "50",  "56",  "60",  "63",  "70", "75",
      "80", "90", "100", "110", "120", "125", "140", "150", "160", "180", "200", "220", "250"},
     {2, 3, 1, 3, 2, 3, 4, 4, 6, 2, 5, 3, 6, 5, 6, 6, 8, 2, 4, 6, 3, 4, 7, 5, 9, 2, 7},
     118},
    {"unequal",
     sections::kUnequalAngles,
     {"25/16",  "30/20",  "32/20",  "40/25",  "40/30",   "45/28",   "50/32",  "56/36",
      "63/40",  "65/50",  "70/45",  "75/60",  "80/50",   "80/60",   "90/56",  "100/63",
      "100/65", "110/70", "125/80", "140/90", "160/100", "180/110", "200/125"},
     {1, 2, 2, 3, 2, 2, 2, 2, 4, 4, 1, 4, 2, 3, 3, 4, 3, 2, 4, 2, 4, 2, 4},
     62},
    {"bent",
     sections::kBentAngles,
     {"36", "40", "50", "60", "70", "80", "100", "120", "160"},
     {1, 2, 2, 2, 1, 5, 4, 2, 1},
     20},
};

TEST(AngleTables, ItemsAndCountsPerFirstKey) {
    for (const GridFacts& g : kGrids) {
        SCOPED_TRACE(g.name);
        // Fatal on a mismatch, because the loop indexes items and counts by grid row and a longer
        // grid would read past their ends.
        ASSERT_EQ(g.grid.size(), g.items.size());
        int pairs = 0;
        for (std::size_t i = 0; i < g.grid.size(); ++i) {
            EXPECT_STREQ(g.grid[i].item, g.items[i]);
            EXPECT_EQ(static_cast<int>(g.grid[i].cells.size()), g.counts[i]) << g.items[i];
            pairs += static_cast<int>(g.grid[i].cells.size());
        }
        EXPECT_EQ(pairs, g.pairs);
        test::ExpectEachItemOnce(g.grid);
    }
}

// Thicker flanges weigh more; a swapped or shifted row breaks the order.
TEST(AngleTables, ThicknessesAndMassesRiseWithinEachRow) {
    for (const GridFacts& g : kGrids) {
        for (const calc::TGridRow& row : g.grid) {
            SCOPED_TRACE(std::string(g.name) + " " + row.item);
            // Starts at 1 so that each cell is compared with the one before it. A row with a
            // single thickness, such as 28, has nothing to compare. The comparisons are strict, so
            // a repeated thickness or mass fails too.
            for (std::size_t t = 1; t < row.cells.size(); ++t) {
                QString prev = U(row.cells[t - 1].item), cur = U(row.cells[t].item);
                EXPECT_LT(prev.replace(',', '.').toDouble(), cur.replace(',', '.').toDouble()) << row.cells[t].item;
                EXPECT_LT(row.cells[t - 1].perUnit, row.cells[t].perUnit) << row.cells[t].item;
            }
        }
    }
}

// The inverse is the reciprocal rounded half up to five decimals, except three
// equal-angle cells kept as stored (within 0.13 percent of it).
TEST(AngleTables, InverseIsTheRoundedReciprocalExceptThreeEqualAngleCells) {
    // Width and thickness as the grid spells them. The list is used twice: as the exceptions of
    // the reciprocal check, and in the loop below, which bounds how far these cells may stray.
    const std::vector<test::CellName> kept = {{"200", "14"}, {"200", "18"}, {"220", "14"}};
    {
        SCOPED_TRACE("equal");
        test::ExpectRoundedReciprocals(sections::kEqualAngles, kept);
    }
    {
        SCOPED_TRACE("unequal");
        test::ExpectRoundedReciprocals(sections::kUnequalAngles);
    }
    {
        SCOPED_TRACE("bent");
        test::ExpectRoundedReciprocals(sections::kBentAngles);
    }
    for (const test::CellName& name : kept) {
        // The null check has to be fatal, since the next statement dereferences cell. It also
        // catches a name in kept that no longer matches the grid.
        const calc::TMassRow* cell = test::FindCell(sections::kEqualAngles, name);
        ASSERT_NE(cell, nullptr);
        // An exact inverse makes the product 1, so the distance from 1 is the relative error, and
        // 0.0013 is the 0.13 percent allowed.
        EXPECT_LT(std::abs(1.0L - cell->perKg * cell->perUnit), 0.0013L) << name.first << "x" << name.second;
    }
    // Masses are written with three decimals at most, inverses with five.
    for (const GridFacts& g : kGrids) {
        for (const calc::TGridRow& row : g.grid) {
            for (const calc::TMassRow& cell : row.cells) {
                SCOPED_TRACE(std::string(g.name) + " " + row.item + "x" + cell.item);
                // The limits below are upper bounds because the shortest text drops trailing
                // zeros. For the mass 0.89 the reciprocal 1.12359... rounds to 1.12360, which is
                // written 1.1236 and has four decimals.
                const std::string mass = Literal(cell.perUnit), inverse = Literal(cell.perKg);
                EXPECT_LE(Decimals(mass), 3) << mass;
                EXPECT_LE(Decimals(inverse), 5) << inverse;
            }
        }
    }
}

// Thickness texts as the lists show them: the equal-angle list writes its
// fractional thicknesses with a comma, the other two with a point.
TEST(AngleTables, FractionalThicknessTexts) {
    // Joins row and thickness texts in grid order for each cell that holds either separator. The
    // lists are compared whole, so a missing, extra or reordered entry fails, and so does a comma
    // where a point is expected.
    auto fractional = [](calc::TMassGrid grid) {
        std::vector<std::string> out;
        for (const calc::TGridRow& row : grid)
            for (const calc::TMassRow& cell : row.cells)
                if (std::string(cell.item).find_first_of(",.") != std::string::npos)
                    out.push_back(std::string(row.item) + "x" + cell.item);
        return out;
    };
    EXPECT_EQ(fractional(sections::kEqualAngles), (std::vector<std::string>{"70x4,5", "80x5,5", "100x6,5"}));
    EXPECT_EQ(fractional(sections::kUnequalAngles), (std::vector<std::string>{"90/56x5.5", "110/70x6.5"}));
    EXPECT_EQ(fractional(sections::kBentAngles), (std::vector<std::string>{"40x2.5"}));
}

// Every pair of first and second index, those no user action reaches included:
// no item selected (-1), the no-selection item (0), a row, and one beyond the row.
TEST(AngleRules, EveryKindOfIndexPair) {
    using pages::Outcome;
    // In the walks further down, Nothing shows as an untouched result field, NoSelection as a
    // message written into it, and Compute as a number.
    constexpr Outcome N = Outcome::Nothing, S = Outcome::NoSelection, C = Outcome::Compute;
    struct Page {
        const char* name;
        calc::TMassGrid grid;
        pages::Rule rule;
        // Counted from 1 like a list index: 25 in the equal grid is the width 200, held in
        // grid[24].
        int row;                 // a first-key row with its thicknesses
        // On the equal page a 0 in either place gives NoSelection, and so does a real width
        // without a usable thickness. On the other two pages NoSelection needs a real first index
        // together with second index 0; apart from the valid pair, the rest gives Nothing.
        Outcome expected[4][4];  // [first][second], each -1, 0, row, beyond
    };
    const Page cases[] = {
        {"equal",
         sections::kEqualAngles,
         pages::rules::PairOrNoSelection,
         25,
         {{N, S, N, N}, {S, S, S, S}, {S, S, C, S}, {N, S, N, N}}},
        {"unequal",
         sections::kUnequalAngles,
         pages::rules::PairOrKeep,
         9,
         {{N, N, N, N}, {N, N, N, N}, {N, S, C, N}, {N, N, N, N}}},
        {"bent",
         sections::kBentAngles,
         pages::rules::PairOrKeep,
         6,
         {{N, N, N, N}, {N, N, N, N}, {N, S, C, N}, {N, N, N, N}}},
    };
    for (const Page& p : cases) {
        const int rows = static_cast<int>(p.grid.size());
        // For the equal grid this gives 27 rows and 9 thicknesses, so firsts is -1, 0, 25, 28 and
        // seconds is -1, 0, 9, 10. Probing the last thickness and the index right after it makes a
        // bound that is off by one visible.
        const int thicknesses = static_cast<int>(p.grid[static_cast<std::size_t>(p.row - 1)].cells.size());
        const int firsts[4] = {-1, 0, p.row, rows + 1};
        const int seconds[4] = {-1, 0, thicknesses, thicknesses + 1};
        for (int f = 0; f < 4; ++f)
            for (int s = 0; s < 4; ++s)
                EXPECT_EQ(p.rule(firsts[f], seconds[s], p.grid), p.expected[f][s])
                    << p.name << " first " << firsts[f] << " second " << seconds[s];
    }
}

// ---- The pages

struct AnglePage {
    const pages::PageDescription* page;
    // A pair and what one metre and one kilogram of it give.
    const char* width;
    // Spelled as the list item is, so the bent page takes 2.5 with a point although the expected
    // results carry a comma.
    const char* thickness;
    // Expected in mode 0, where the quantity is a length and the result a mass. The next field
    // belongs to mode 1, which goes the other way.
    const char* mass;
    const char* length;
};

// The second number is the rounded inverse of the first: 1/0.89 shows as 1,1236, 1/0.91 as 1,0989
// and 1/1.48 as 0,67568.
const AnglePage kEqual{&sections::kEqualAnglePage, "20", "3", "0,89", "1,1236"};
const AnglePage kUnequal{&sections::kUnequalAnglePage, "25/16", "3", "0,91", "1,0989"};
const AnglePage kBent{&sections::kBentAnglePage, "40", "2.5", "1,48", "0,67568"};

// GoogleTest finds this overload through argument-dependent lookup, so it has to stay in the
// namespace of AnglePage. Without it a failing parameter is printed as raw bytes.
void PrintTo(const AnglePage& p, std::ostream* os) { *os << p.page->decl->name; }

// Runs each test body once per page given at the instantiation below. A body starts with its page
// open and r filled in.
class AnglePageTest : public test::MainWindowTest, public ::testing::WithParamInterface<AnglePage> {
protected:
    void SetUp() override {
        // The base step comes first because OpenPage is handed *ui.
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, *GetParam().page);
    }
    QString text(const char* name) const { return ui->text(U(name)); }
    QString text(const QString& name) const { return ui->text(name); }
    void expectLabels(int mode) const { test::ExpectQuantityCaptions(*ui, r, mode); }
    // The width has to come first: picking it replaces the thickness items, so a thickness picked
    // earlier would be missing or lose its selection.
    void choosePair() {
        const AnglePage& p = GetParam();
        ui->pick(r.list, U(p.width));
        ui->pick(r.second, U(p.thickness));
    }
    test::PageRoles r;
};

// No quantity is typed here. The test relies on the field holding 1, so both results are the plain
// values for one unit.
TEST_P(AnglePageTest, BothModesOfAPair) {
    const AnglePage& p = GetParam();
    choosePair();
    ui->click(r.calculate);
    EXPECT_EQ(text(r.result), U(p.mass));
    ui->choose(r.mode, 1);
    ui->click(r.calculate);  // the selections survive the switch
    EXPECT_EQ(text(r.result), U(p.length));
}

// Clear and the mode switch reset only the shown texts: the pair chosen before
// still computes, in the mode now selected.
TEST_P(AnglePageTest, ClearAndModeSwitchKeepTheSelections) {
    const AnglePage& p = GetParam();
    choosePair();
    // A quantity other than 1 makes the reset to 1 visible, and the check that the result is not
    // empty does the same for the emptied result field.
    ui->type(r.quantity, "3");
    ui->click(r.calculate);
    ASSERT_NE(text(r.result), "");
    // After a reset the shown text and the selected index disagree on purpose: both lists read "Не
    // выбрано" while their index still points at the chosen item. findText supplies the index to
    // expect, so the check does not depend on where the pair stands.
    auto expectCleared = [&] {
        EXPECT_EQ(text(r.list), U("Не выбрано"));
        EXPECT_EQ(text(r.second), U("Не выбрано"));
        EXPECT_EQ(ui->itemIndex(r.list), ui->find<QComboBox>(r.list)->findText(U(p.width)));
        EXPECT_EQ(ui->itemIndex(r.second), ui->find<QComboBox>(r.second)->findText(U(p.thickness)));
        EXPECT_EQ(text(r.quantity), "1");
        EXPECT_EQ(text(r.result), "");
    };
    ui->click(r.clear);
    expectCleared();
    expectLabels(0);
    // No pick is made before this click. The number can only come from the kept indexes, and it is
    // the value for one unit because the quantity went back to 1.
    ui->click(r.calculate);
    EXPECT_EQ(text(r.result), U(p.mass));

    ui->choose(r.mode, 1);
    expectCleared();
    expectLabels(1);
    ui->click(r.calculate);
    EXPECT_EQ(text(r.result), U(p.length));

    ui->choose(r.mode, 0);
    expectCleared();
    expectLabels(0);
}

// Turns the position in the Values list into a test name, so names must keep the order equal,
// unequal, bent. A page added there needs an entry here too.
std::string PageName(const ::testing::TestParamInfo<AnglePage>& info) {
    const char* const names[] = {"Equal", "Unequal", "Bent"};
    return names[info.index];
}
INSTANTIATE_TEST_SUITE_P(Angles, AnglePageTest, ::testing::Values(kEqual, kUnequal, kBent), PageName);

// ---- Calculate over the index pairs a user can reach, one walk per page.
// Before each Calculate the result field gets a marker, so that "writes nothing"
// shows as the marker staying.

using test::PickFirst;
using test::PickSecond;
using test::TypeFirst;

// One stop of a walk: the steps to take, the two list indexes they must lead to, and the result
// text after Calculate. The steps continue from the row before, so rows cannot be reordered or
// dropped on their own.
struct WalkRow {
    std::vector<test::Act> steps;
    int first;
    int second;
    const char* result;
};

class AngleWalk : public test::MainWindowTest {
protected:
    void walk(const AnglePage& p, const std::vector<WalkRow>& rows) {
        // Opened once for the whole walk, which is why selections carry over from row to row. A
        // row with no steps tests the page as it was opened.
        const test::PageRoles r = test::OpenPage(*ui, form, *p.page);
        for (const WalkRow& row : rows) {
            std::string trace;
            for (const test::Act& s : row.steps) {
                trace += std::string(" ") + (s.control == test::role::List ? "first " : "second ") + s.arg;
                test::Perform(*ui, r, s);
            }
            SCOPED_TRACE(trace.empty() ? std::string("start") : trace);
            // The indexes are checked before Calculate and stop the walk on a mismatch, since the
            // result and the rows after it would then describe another state.
            ASSERT_EQ(ui->itemIndex(r.list), row.first);
            ASSERT_EQ(ui->itemIndex(r.second), row.second);
            // The marker replaces the result of the previous row. Without it, a Calculate that
            // writes nothing could not be told from one that writes the same text again.
            ui->type(r.result, "old");
            ui->click(r.calculate);
            EXPECT_EQ(ui->text(r.result), U(row.result));
        }
    }
};

// A thickness index of -1 after a width was picked gives the message here, unlike on the other
// pages. The last two rows type a width, which drops the first index to -1: with thickness index 2
// the marker stays, with thickness index 0 the message is written.
TEST_F(AngleWalk, Equal) {
    walk(kEqual, {
                     {{}, -1, -1, "old"},
                     {{PickFirst("Не выбрано")}, 0, -1, "Нет выбора"},
                     {{PickSecond("Нет выбора")}, 0, 0, "Нет выбора"},
                     {{PickFirst("20")}, 1, -1, "Нет выбора"},
                     {{PickSecond("Нет выбора")}, 1, 0, "Нет выбора"},
                     {{PickSecond("4")}, 1, 2, "1,15"},
                     {{TypeFirst("20")}, -1, 2, "old"},
                     {{PickFirst("25"), PickSecond("Нет выбора"), TypeFirst("25")}, -1, 0, "Нет выбора"},
                 });
}

// The message appears in one row only, a picked size with thickness item 0, and it reads "Не
// выбрано" although that item reads "Нет выбора". With 63/40 the items are the no-selection item,
// 4, 5, 6, 8, so picking 6 gives index 3.
TEST_F(AngleWalk, Unequal) {
    walk(kUnequal, {
                       {{}, -1, -1, "old"},
                       {{PickFirst("Не выбрано")}, 0, -1, "old"},
                       {{PickSecond("Не выбрано")}, 0, 0, "old"},
                       {{PickFirst("63/40")}, 9, -1, "old"},
                       {{PickSecond("Нет выбора")}, 9, 0, "Не выбрано"},
                       {{PickSecond("6")}, 9, 3, "4,63"},
                       {{PickFirst("Не выбрано")}, 0, 3, "old"},
                       {{TypeFirst("63/40")}, -1, 3, "old"},
                       {{PickFirst("25/16"), PickSecond("Нет выбора"), TypeFirst("x")}, -1, 0, "old"},
                   });
}

// Here the first list moves the second. "Не выбрано" or typed text selects thickness item 0, hence
// the pairs 0, 0 and -1, 0 with no pick in the second list, while a width leaves -1 after the
// refill.
TEST_F(AngleWalk, Bent) {
    walk(kBent, {
                    {{}, -1, -1, "old"},
                    {{PickFirst("Не выбрано")}, 0, 0, "old"},
                    {{PickFirst("40")}, 2, -1, "old"},
                    {{PickSecond("Нет выбора")}, 2, 0, "Не выбрано"},
                    {{PickSecond("2.5")}, 2, 1, "1,48"},
                    {{TypeFirst("40")}, -1, 0, "old"},
                    {{PickFirst("36")}, 1, -1, "old"},
                    {{PickSecond("3")}, 1, 1, "1,57"},
                    {{PickFirst("Не выбрано")}, 0, 0, "old"},
                });
}

// ---- Results

struct ResultCase {
    const AnglePage* page;
    const char* width;
    const char* thickness;
    int mode;
    const char* quantity;
    const char* expected;
};

// Covers fractions, zero, negative and very large quantities, blanks around the number and
// exponents. Examples: 4.87 * 1.5 = 7.305 for 70x4,5, and 0.1233 * 2E17 = 2.466E16 for the bent
// 80x7.
TEST_F(AngleWalk, Results) {
    const ResultCase cases[] = {
        {&kEqual, "250", "30", 0, "1", "111,44"},
        {&kEqual, "220", "14", 1, "1", "0,0211"},  // an inverse kept as stored
        {&kEqual, "200", "14", 1, "1000", "23,36"},
        {&kEqual, "70", "4,5", 0, "1,5", "7,305"},
        {&kEqual, "100", "6,5", 1, "-2", "-0,1988"},
        {&kEqual, "56", "5", 0, "0", "0"},
        {&kUnequal, "90/56", "5.5", 0, "2", "12,34"},
        {&kUnequal, "200/125", "16", 1, "1000", "25,6"},
        {&kUnequal, "110/70", "6.5", 0, " 1e3 ", "8980"},
        {&kBent, "36", "3", 1, "1", "0,63694"},
        {&kBent, "160", "4", 0, "-1", "-9,76"},
        {&kBent, "80", "7", 1, "200000000000000000", "2,466E16"},
    };
    for (const ResultCase& c : cases) {
        const AnglePage& p = *c.page;
        SCOPED_TRACE(std::string(p.page->decl->name) + " " + c.width + "x" + c.thickness + " mode " +
                     std::to_string(c.mode) + " qty " + c.quantity);
        const test::PageRoles r = test::OpenPage(*ui, form, *p.page);
        // The mode is set before the rest because switching it resets the shown texts and puts the
        // quantity back to 1, which would undo a quantity typed earlier.
        ui->choose(r.mode, c.mode);
        ui->pick(r.list, U(c.width));
        ui->pick(r.second, U(c.thickness));
        ui->type(r.quantity, U(c.quantity));
        ui->click(r.calculate);
        EXPECT_EQ(ui->text(r.result), U(c.expected));
    }
}

// ---- What each page's first list does to the thickness list

class AngleRefill : public test::MainWindowTest {};

// Every change of the width list, typed or picked, shows "Нет выбора" in the
// thickness list and empties the result; the quantity stays.
TEST_F(AngleRefill, EqualRefillsOnEveryChange) {
    const test::PageRoles r = test::OpenPage(*ui, form, sections::kEqualAnglePage);
    ui->pick(r.list, U("28"));
    EXPECT_EQ(ui->items(r.second), (QStringList{U("Нет выбора"), "3"}));
    EXPECT_EQ(ui->text(r.second), U("Нет выбора"));
    EXPECT_EQ(ui->itemIndex(r.second), -1);

    ui->pick(r.list, U("200"));
    EXPECT_EQ(ui->items(r.second),
              (QStringList{U("Нет выбора"), "12", "13", "14", "16", "18", "20", "24", "25", "30"}));
    ui->pick(r.list, U("70"));
    EXPECT_EQ(ui->items(r.second), (QStringList{U("Нет выбора"), "4,5", "5", "6", "7", "8", "10"}));

    ui->pick(r.second, "7");
    ui->type(r.quantity, "2");
    ui->click(r.calculate);
    ASSERT_EQ(ui->text(r.result), "14,78");
    // Typing: no width selected, the thickness items and selection stay, the text is reset.
    ui->type(r.list, "7");
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    EXPECT_EQ(ui->text(r.second), U("Нет выбора"));
    // Index 4 is still the thickness 7, as the items are the no-selection item, 4,5, 5, 6, 7, 8,
    // 10. These are also the seven items counted next.
    EXPECT_EQ(ui->itemIndex(r.second), 4);
    EXPECT_EQ(ui->items(r.second).size(), 7);
    EXPECT_EQ(ui->text(r.result), "");
    EXPECT_EQ(ui->text(r.quantity), "2");

    ui->pick(r.list, 0);
    EXPECT_EQ(ui->items(r.second), QStringList{U("Нет выбора")});
    EXPECT_EQ(ui->text(r.second), U("Нет выбора"));
    EXPECT_EQ(ui->itemIndex(r.second), -1);
    // The index pair is now 0, -1, which this page's rule answers with the message and not with
    // silence.
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), U("Нет выбора"));
}

// Only a pick from the size list refills; the thickness list keeps showing its
// text, and the quantity and result stay.
TEST_F(AngleRefill, UnequalRefillsOnPickOnly) {
    const test::PageRoles r = test::OpenPage(*ui, form, sections::kUnequalAnglePage);
    ui->pick(r.list, U("25/16"));
    EXPECT_EQ(ui->items(r.second), (QStringList{U("Нет выбора"), "3"}));
    // This page does not rewrite the thickness text on a refill. "Не выбрано" is left over from
    // before, although item 0 of the new list reads "Нет выбора".
    EXPECT_EQ(ui->text(r.second), U("Не выбрано"));
    ui->pick(r.list, U("90/56"));
    EXPECT_EQ(ui->items(r.second), (QStringList{U("Нет выбора"), "5.5", "6", "8"}));
    ui->pick(r.list, U("63/40"));
    EXPECT_EQ(ui->items(r.second), (QStringList{U("Нет выбора"), "4", "5", "6", "8"}));
    ui->pick(r.second, "8");
    ui->type(r.quantity, "2");
    ui->click(r.calculate);
    ASSERT_EQ(ui->text(r.result), "12,06");

    const QStringList items = ui->items(r.second);
    // Both actions run one after the other on the same page, and each must leave the thickness
    // list and the result as the calculation above left them.
    const std::function<void()> acts[] = {[&] { ui->type(r.list, "25/16"); }, [&] { ui->pick(r.list, 0); }};
    for (const auto& act : acts) {
        act();
        EXPECT_EQ(ui->items(r.second), items);
        EXPECT_EQ(ui->itemIndex(r.second), 4);
        EXPECT_EQ(ui->text(r.second), "8");
        EXPECT_EQ(ui->text(r.result), "12,06");
    }

    // A new size still shows the old thickness, with none selected.
    ui->pick(r.list, U("100/65"));
    EXPECT_EQ(ui->text(r.second), "8");
    EXPECT_EQ(ui->itemIndex(r.second), -1);
    EXPECT_EQ(ui->text(r.quantity), "2");
    EXPECT_EQ(ui->text(r.result), "12,06");
    // The field shows 8 but the thickness index is -1, so the rule gives Nothing and the old 12,06
    // stays. The shown text plays no part in the calculation.
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), "12,06");
}

// Every change selects the thickness list's item 0 first, then a width refills it.
TEST_F(AngleRefill, BentSelectsItemZeroThenRefills) {
    const test::PageRoles r = test::OpenPage(*ui, form, sections::kBentAnglePage);
    // Item 0 is selected while the start list is still in place, so its text "Не выбрано" is
    // shown. The refill then replaces the items and drops the selection but keeps that text. The
    // next pick meets the refilled list, whose item 0 reads "Нет выбора".
    ui->pick(r.list, U("80"));
    EXPECT_EQ(ui->items(r.second), (QStringList{U("Нет выбора"), "3", "4", "5", "6", "7"}));
    EXPECT_EQ(ui->text(r.second), U("Не выбрано"));  // the start list's item 0
    EXPECT_EQ(ui->itemIndex(r.second), -1);

    ui->pick(r.list, U("40"));  // nothing selected before
    EXPECT_EQ(ui->items(r.second), (QStringList{U("Нет выбора"), "2.5", "3"}));
    EXPECT_EQ(ui->text(r.second), U("Нет выбора"));

    ui->pick(r.second, "3");
    ui->type(r.quantity, "2");
    ui->click(r.calculate);
    ASSERT_EQ(ui->text(r.result), "3,52");
    ui->pick(r.list, U("100"));  // a thickness selected before
    EXPECT_EQ(ui->text(r.second), U("Нет выбора"));
    EXPECT_EQ(ui->itemIndex(r.second), -1);
    EXPECT_EQ(ui->text(r.quantity), "2");
    EXPECT_EQ(ui->text(r.result), "3,52");

    // Typing or "Не выбрано": item 0 selected, the items stay.
    const std::function<void()> acts[] = {[&] { ui->type(r.list, "1"); }, [&] { ui->pick(r.list, 0); }};
    for (const auto& act : acts) {
        // Picked again in each round so that the action has a selection to move. The 6 is still
        // there because neither action replaces the items of width 100, which are four thicknesses
        // and the no-selection item.
        ui->pick(r.second, "6");
        act();
        EXPECT_EQ(ui->itemIndex(r.second), 0);
        EXPECT_EQ(ui->text(r.second), U("Нет выбора"));
        EXPECT_EQ(ui->items(r.second).size(), 5);
        // The index pair is -1, 0 after typing and 0, 0 after the pick. Both give Nothing on this
        // page, so the earlier 3,52 remains.
        ui->click(r.calculate);
        EXPECT_EQ(ui->text(r.result), "3,52");
    }

    // Item 0 already selected: selecting it again changes nothing, so the text
    // Clear wrote stays.
    ui->click(r.clear);
    ui->pick(r.list, U("120"));
    EXPECT_EQ(ui->text(r.second), U("Не выбрано"));
    EXPECT_EQ(ui->items(r.second), (QStringList{U("Нет выбора"), "5", "6"}));
}

// The thickness list stands right of the width list but comes first in tab order.
TEST_F(AngleRefill, EqualTabOrderPutsThicknessBeforeWidth) {
    const test::PageRoles r = test::OpenPage(*ui, form, sections::kEqualAnglePage);
    ui->pressKey(r.second, Qt::Key_Backtab);
    const QString before = test::FocusedControl();
    // Two landing places are accepted: a control whose name begins with that of the mode group, or
    // the page itself.
    EXPECT_TRUE(before.startsWith(r.mode) || before == r.page) << before.toStdString();
    ui->pressKey(r.second, Qt::Key_Tab);
    EXPECT_EQ(test::FocusedControl(), r.list);
    ui->pressKey(r.list, Qt::Key_Tab);
    EXPECT_EQ(test::FocusedControl(), r.quantity);
}

}  // namespace
