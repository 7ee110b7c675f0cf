#include "stock/strip.h"

#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/MainFrm.h"
#include "calc/quantity.h"
#include "platform/text.h"
#include "stock/strip_tables.h"
#include "support/calc_page.h"
#include "support/every_row.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

using platform::U;
using test::kUnchanged;

// There are 37 widths in list order. With the no-selection item in front, list item n is kWidths[n
// - 1], so 200 is item 37.
const std::vector<int> kWidths = {12,  14,  16,  18,  20,  22,  25,  28,  30,  32,  36, 40,  45,
                                  50,  55,  60,  63,  65,  70,  75,  80,  85,  90,  95, 100, 105,
                                  110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200};
// A width offers the first n of these without gaps, so a count is enough to name its last
// thickness: 5 ends at 8, 21 at 45, 22 at 50 and 24 at 60.
const std::vector<int> kThicknesses = {4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 16, 18,
                                       20, 22, 25, 28, 30, 32, 36, 40, 45, 50, 56, 60};

// How many thicknesses of the series each width offers, in width order.
const std::vector<int> kOffered = {5,  5,  9,  9,  11, 12, 13, 14, 14, 15, 15, 18, 19, 20, 20, 21, 22, 22, 21,
                                   21, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24};

// Returns a pointer into the table itself, or nullptr when the pair is not offered, such as 12x9,
// since width 12 stops at 8. Check it before reading.
const calc::TMassRow* Cell(int width, int thickness) {
    for (const calc::TGridRow& row : stock::kStrip) {
        if (std::stoi(row.item) != width) continue;
        for (const calc::TMassRow& cell : row.cells)
            if (std::stoi(cell.item) == thickness) return &cell;
    }
    return nullptr;
}

// ---- The table

TEST(StripTable, EachWidthOffersAPrefixOfTheThicknessSeries) {
    ASSERT_EQ(std::size(stock::kStrip), kWidths.size());
    int pairs = 0;
    for (std::size_t w = 0; w < kWidths.size(); ++w) {
        const calc::TGridRow& row = stock::kStrip[w];
        SCOPED_TRACE(row.item);
        EXPECT_EQ(row.item, std::to_string(kWidths[w]));
        // No count in kOffered exceeds 24, the length of the series, so once the sizes agree
        // kThicknesses[t] stays in range.
        ASSERT_EQ(row.cells.size(), static_cast<std::size_t>(kOffered[w]));
        for (std::size_t t = 0; t < row.cells.size(); ++t)
            EXPECT_EQ(row.cells[t].item, std::to_string(kThicknesses[t]));
        pairs += static_cast<int>(row.cells.size());
    }
    EXPECT_EQ(pairs, 714);
}

// Every pair against the rule in whole numbers: the mass in hundredths is
// (785 W T + 500) / 1000 rounded down, the inverse in hundred-thousandths
// (2e7 + h) / 2h. h / 100 divided in long double is the nearest value to the
// decimal, which is what the literal stores. The exact halves are where binary
// evaluation of W T 0.00785 goes wrong; there must be 71 of them, stored rounded up.
TEST(StripTable, EveryPairIsTheRoundedSteelMassAndItsRoundedReciprocal) {
    int halves = 0;
    for (const calc::TGridRow& row : stock::kStrip) {
        const long long w = std::stoll(row.item);
        for (const calc::TMassRow& cell : row.cells) {
            const long long t = std::stoll(cell.item);
            SCOPED_TRACE(std::string(row.item) + "x" + cell.item);
            // For 12x4 this is (785 * 48 + 500) / 1000 = 38180 / 1000 = 38, stored as 0.38. The
            // division drops the remainder; the added 500 turns that into rounding half up.
            const long long h = (785 * w * t + 500) / 1000;
            // Taken from the rounded mass, not the exact one: h = 38 gives 20000038 / 76 = 263158,
            // so 2.63158, while the reciprocal of 0.3768 would be near 2.654.
            const long long inverse = (20000000 + h) / (2 * h);
            EXPECT_EQ(cell.perUnit, static_cast<long double>(h) / 100.0L);
            EXPECT_EQ(cell.perKg, static_cast<long double>(inverse) / 100000.0L);
            // Within half a hundredth of the steel mass (a hair more for the halves).
            EXPECT_NEAR(cell.perUnit, static_cast<long double>(w * t) * 0.00785L, 0.00501L);
            // 25x20 is such a half: 785 * 500 = 392500 leaves 500, and h becomes 393, stored as
            // 3.93.
            if ((785 * w * t) % 1000 == 500) {
                ++halves;
                // 785 times a product leaves 500 modulo 1000 exactly when the product leaves 100
                // modulo 200, as 500 does.
                EXPECT_EQ((w * t) % 200, 100);
                EXPECT_EQ(h * 1000, 785 * w * t + 500) << "an exact half is rounded up";
            }
        }
    }
    EXPECT_EQ(halves, 71);
}

// The pairs of one case have the same product, so they must share both values: 100x56, 140x40 and
// 200x28 all make 5600. In 16x8 the mass 1.0048 is rounded to 1, which makes the inverse exactly
// 1.
TEST(StripTable, TellingPairs) {
    const struct {
        std::vector<std::pair<int, int>> pairs;
        const char* mass;
        const char* inverse;
    } cases[] = {
        {{{12, 4}}, "0.38", "2.63158"},
        {{{12, 8}}, "0.75", "1.33333"},
        {{{16, 4}}, "0.5", "2"},
        {{{16, 8}, {32, 4}}, "1", "1"},
        {{{20, 5}}, "0.79", "1.26582"},
        {{{25, 20}}, "3.93", "0.25445"},
        {{{40, 10}}, "3.14", "0.31847"},
        {{{85, 6}}, "4", "0.25"},
        {{{63, 50}, {70, 45}}, "24.73", "0.04044"},
        {{{100, 56}, {140, 40}, {200, 28}}, "43.96", "0.02275"},
        {{{200, 36}, {120, 60}, {160, 45}, {180, 40}}, "56.52", "0.01769"},
        {{{200, 40}, {160, 50}}, "62.8", "0.01592"},
        {{{200, 60}}, "94.2", "0.01062"},
    };
    for (const auto& c : cases) {
        for (const auto& [w, t] : c.pairs) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(t));
            const calc::TMassRow* cell = Cell(w, t);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->perUnit, test::Decimal(c.mass));
            EXPECT_EQ(cell->perKg, test::Decimal(c.inverse));
        }
    }
}

// Every kind of index pair in both modes, those no user action reaches included:
// no item selected (-1), the no-selection item (0), a row, and one beyond the row.
TEST(StripRule, EveryKindOfIndexPairInBothModes) {
    using pages::Outcome;
    constexpr Outcome N = Outcome::Nothing, S = Outcome::NoSelection, C = Outcome::Compute;
    const int row = 17;  // width 65, 22 thicknesses
    // The last width is item 37, so 38 is one beyond the list, as 23 is one beyond the 22
    // thicknesses below.
    const int firsts[4] = {-1, 0, row, 38};
    const int seconds[4] = {-1, 0, 22, 23};
    // [mode][first][second]
    const Outcome expected[2][4][4] = {
        {{N, S, N, N}, {S, S, S, S}, {N, S, C, N}, {N, S, N, N}},
        {{N, S, N, N}, {S, S, S, S}, {S, S, C, S}, {N, S, N, N}},
    };
    // The mode matters only with a valid width: a thickness index of -1 or beyond the row does
    // nothing in mode 0 but counts as no selection in mode 1. Item 0 in either list is no
    // selection whatever the other index is.
    for (int m = 0; m < 2; ++m)
        for (int f = 0; f < 4; ++f)
            for (int s = 0; s < 4; ++s)
                EXPECT_EQ(stock::StripOutcome(firsts[f], seconds[s], static_cast<calc::TCalcMode>(m)),
                          expected[m][f][s])
                    << "mode " << m << " width " << firsts[f] << " thickness " << seconds[s];
}

// ---- The page

class StripPage : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, stock::kStripPage);
    }
    QString text(const char* name) const { return ui->text(U(name)); }
    QString text(const QString& name) const { return ui->text(name); }
    void choosePair(const char* width, const char* thickness) {
        ui->pick(r.list, U(width));
        ui->pick(r.second, U(thickness));
    }
    void calculate() { ui->click(r.calculate); }
    test::PageRoles r;
};

// The result caption has no colon until the first switch back to mass by length.
TEST_F(StripPage, ModeSwitchSetsTheCaptionsThenClears) {
    choosePair("40", "10");
    ui->type(r.quantity, "3");
    calculate();
    ASSERT_EQ(text(r.result), "9,42");
    ui->choose(r.mode, 1);
    test::ExpectQuantityCaptions(*ui, r, 1);
    for (const QString& list : {r.list, r.second}) EXPECT_EQ(text(list), U("Не выбрано")) << list.toStdString();
    EXPECT_EQ(text(r.quantity), "1");
    EXPECT_EQ(text(r.result), "");
    calculate();  // the selections survive the switch
    EXPECT_EQ(text(r.result), "0,31847");
    ui->choose(r.mode, 0);
    test::ExpectQuantityCaptions(*ui, r, 0);
    EXPECT_NE(text(r.resultCaption), r.resultStartCaption);
    calculate();
    EXPECT_EQ(text(r.result), "3,14");
}

TEST_F(StripPage, PickingAWidthRebuildsTheThicknessesThenClears) {
    const struct {
        const char* width;
        int count;
        const char* last;
    } cases[] = {{"12", 5, "8"}, {"70", 21, "45"}, {"65", 22, "50"}, {"80", 24, "60"}, {"200", 24, "60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ui->type(r.quantity, "7");
        ui->find<QLineEdit>(r.result)->setText(U(kUnchanged));
        ui->pick(r.list, U(c.width));
        const QStringList items = ui->items(r.second);
        ASSERT_EQ(items.size(), c.count + 1);
        EXPECT_EQ(items.front(), U("Нет выбора"));
        EXPECT_EQ(items[1], "4");
        EXPECT_EQ(items.back(), U(c.last));
        EXPECT_EQ(ui->itemIndex(r.second), -1);
        // Clear ran after the rebuild: texts reset, the width still selected.
        EXPECT_EQ(text(r.list), U("Не выбрано"));
        EXPECT_EQ(text(r.second), U("Не выбрано"));
        EXPECT_EQ(ui->itemIndex(r.list), ui->find<QComboBox>(r.list)->findText(U(c.width)));
        EXPECT_EQ(text(r.quantity), "1");
        EXPECT_EQ(text(r.result), "");
    }
    // "Не выбрано" leaves the no-selection item alone.
    ui->pick(r.list, 0);
    EXPECT_EQ(ui->items(r.second), QStringList{U("Нет выбора")});
    EXPECT_EQ(ui->itemIndex(r.second), -1);
}

// Typing selects no width and clears the page at every change; the thickness
// list keeps its items and its selection.
TEST_F(StripPage, TypingIntoTheWidthListClearsButRebuildsNothing) {
    choosePair("25", "20");
    ui->type(r.quantity, "2");
    calculate();
    ASSERT_EQ(text(r.result), "7,86");
    const QStringList items = ui->items(r.second);
    ui->type(r.list, "50");
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    EXPECT_EQ(text(r.list), U("Не выбрано"));
    EXPECT_EQ(ui->items(r.second), items);
    EXPECT_EQ(ui->itemIndex(r.second), 13);
    EXPECT_EQ(text(r.quantity), "1");
    EXPECT_EQ(text(r.result), "");
}

TEST_F(StripPage, PickingAThicknessResetsOnlyTheQuantity) {
    choosePair("20", "5");
    calculate();
    ui->type(r.quantity, "4");
    ui->pick(r.second, "6");
    EXPECT_EQ(text(r.quantity), "1");
    EXPECT_EQ(text(r.result), "0,79");
    EXPECT_EQ(text(r.second), "6");
}

// Clear resets the shown texts only: the pair chosen before still computes.
TEST_F(StripPage, ClearKeepsTheSelections) {
    choosePair("200", "28");
    ui->type(r.quantity, "10");
    calculate();
    ASSERT_EQ(text(r.result), "439,6");
    ui->click(r.clear);
    for (const QString& list : {r.list, r.second}) EXPECT_EQ(text(list), U("Не выбрано")) << list.toStdString();
    EXPECT_EQ(text(r.quantity), "1");
    EXPECT_EQ(text(r.result), "");
    calculate();
    EXPECT_EQ(text(r.result), "43,96");
}

// Both lists on their item 0: the question, whose only button is Yes. Only Yes
// goes on; the close box ends Calculate without a word. No quantity is read.
TEST_F(StripPage, NoChoiceQuestionGoesOnOnlyOnYes) {
    ui->pick(r.list, 0);
    ui->pick(r.second, 0);
    const struct {
        test::ModalAnswer::Kind how;
        const char* result;
    } cases[] = {
        {test::ModalAnswer::Button, "Нет выбора"},
        {test::ModalAnswer::Enter, "Нет выбора"},
        {test::ModalAnswer::CloseBox, kUnchanged},
    };
    for (int mode : {0, 1}) {
        ui->choose(r.mode, mode);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(mode) + " answer " + std::to_string(c.how));
            ui->type(r.quantity, "abc");
            ui->find<QLineEdit>(r.result)->setText(U(kUnchanged));
            ui->expectBox({c.how, "&Yes"});
            calculate();
            const auto seen = ui->boxes();
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].title, "Error");
            EXPECT_EQ(seen[0].text, U("У Вас не сделан выбор!"));
            EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
            EXPECT_EQ(seen[0].buttons, QStringList{"&Yes"});
            EXPECT_EQ(text(r.result), U(c.result));
        }
    }
}

TEST_F(StripPage, Results) {
    test::ExpectPairResults(*ui, r,
                            {
                                {"12", "4", 0, "1", "0,38"},
                                {"12", "4", 1, "1", "2,63158"},
                                {"20", "5", 0, "1", "0,79"},
                                {"25", "20", 0, "1", "3,93"},
                                {"200", "28", 0, "1", "43,96"},
                                {"200", "28", 1, "1", "0,02275"},
                                {"200", "40", 0, "1", "62,8"},
                                {"200", "40", 1, "1", "0,01592"},
                                {"200", "60", 0, "2,5", "235,5"},
                                {"85", "6", 1, "-4", "-1"},
                                {"16", "8", 0, " 1e3 ", "1000"},
                                {"40", "10", 0, "0", "0"},
                                {"200", "60", 1, "1E20", "1,062E18"},
                            });
}

// The reachable pairs of the Calculate table; the no-choice pair has its own test.
TEST_F(StripPage, CalculateOverTheReachableIndexPairs) {
    const test::Act noWidth = test::PickFirst("Не выбрано"), noThickness = test::PickSecond("Нет выбора");
    test::Walk(*ui, form, stock::kStripPage,
               {
                   {{}, -1, -1, {kUnchanged, kUnchanged}},
                   {{noWidth}, 0, -1, {"Нет выбора", "Нет выбора"}},
                   {{test::PickFirst("12")}, 1, -1, {kUnchanged, "Нет выбора"}},
                   {{noThickness}, 1, 0, {"Нет выбора", "Нет выбора"}},
                   {{test::PickSecond("4")}, 1, 1, {"0,38", "2,63158"}},
                   {{test::TypeFirst("1")}, -1, 1, {kUnchanged, kUnchanged}},
                   {{test::PickFirst("36"), noThickness, test::TypeFirst("x")}, -1, 0, {"Нет выбора", "Нет выбора"}},
                   {{test::PickFirst("200"), test::PickSecond("60"), noWidth}, 0, -1, {"Нет выбора", "Нет выбора"}},
               });
}

}  // namespace

namespace test {

TEST_F(EveryRow, StripPage) {
    const test::PageRoles c = open(stock::kStripPage);
    checkGrid(c, stock::kStrip);
}

}  // namespace test
