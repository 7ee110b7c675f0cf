/*
 * Checks the nail grid from its stored rows to the text in the result box. The table tests read
 * stock::kNails directly, and the rule test feeds index pairs to the outcome function with no
 * window open. The page tests share a fixture that opens the nail page and addresses its controls
 * through the PageRoles it got back. There a pick in the diameter list rebuilds the length list,
 * so a diameter has to be picked before a length, and the indexes chosen outlive the texts that
 * Clear resets.
 */
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "app/MainFrm.h"
#include "pages/calcpage.h"
#include "platform/text.h"
#include "stock/nails.h"
#include "stock/nails_tables.h"
#include "support/calc_page.h"
#include "support/every_row.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"
#include "support/page_script.h"

namespace {

using platform::U;
using test::kUnchanged;

// ---- The table

TEST(NailsTable, DiametersAndTheLengthsMadeInEach) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> expected = {
        {"1,2", {"20", "25"}},   {"1,4", {"25", "32", "40"}},
        {"1,6", {"25", "40"}},   {"1,8", {"32", "40", "50", "60"}},
        {"2,0", {"40", "50"}},   {"2,5", {"50", "60"}},
        {"3,0", {"70", "80"}},   {"3,5", {"90"}},
        {"4,0", {"100", "120"}}, {"5,0", {"120", "150"}},
        {"6,0", {"150", "200"}}, {"8,0", {"250"}},
    };
    // The loop indexes both lists with d, so their sizes must agree first; the cell counts are
    // asserted for the same reason.
    ASSERT_EQ(std::size(stock::kNails), expected.size());
    std::size_t cells = 0;
    for (std::size_t d = 0; d < expected.size(); ++d) {
        const calc::TGridRow& row = stock::kNails[d];
        SCOPED_TRACE(row.item);
        EXPECT_STREQ(row.item, expected[d].first);
        ASSERT_EQ(row.cells.size(), expected[d].second.size());
        for (std::size_t l = 0; l < row.cells.size(); ++l) EXPECT_STREQ(row.cells[l].item, expected[d].second[l]);
        cells += row.cells.size();
    }
    EXPECT_EQ(cells, 25u);
}

// Nails per kilogram is the reciprocal of the mass rounded half up to two
// decimals; within a diameter longer nails weigh more.
TEST(NailsTable, InverseIsTheReciprocalRoundedToHundredths) {
    for (const calc::TGridRow& row : stock::kNails) {
        // Starts again for each diameter; beginning at 0 also requires the first mass to be above
        // zero.
        long double previous = 0;
        for (const calc::TMassRow& cell : row.cells) {
            SCOPED_TRACE(std::string(row.item) + "x" + cell.item);
            // "1,2" by 20: 1 / 0.000183 = 5464.4809, stored as 5464.48.
            EXPECT_EQ(cell.perKg, test::RoundedReciprocal(cell.perUnit, 2));
            EXPECT_GT(cell.perUnit, previous);
            previous = cell.perUnit;
        }
    }
}

// The rule the nail and tin-plate pages share, over every kind of index pair:
// no item selected (-1), the no-selection item (0), a row, and one beyond the row.
TEST(NailsRule, EveryKindOfIndexPair) {
    using pages::Outcome;
    constexpr Outcome N = Outcome::Nothing, S = Outcome::NoSelection, C = Outcome::Compute;
    // 13 is one past the twelve diameters. With four lengths, 4 is the last valid length index and
    // 5 the first beyond it.
    const int firsts[4] = {-1, 0, 4, 13};  // "1,8" offers four lengths
    const int seconds[4] = {-1, 0, 4, 5};
    // A row for each diameter index, a column for each length index. Only a real diameter leads
    // anywhere: with it a real length computes and the other three length indexes report no
    // selection.
    const Outcome expected[4][4] = {{N, N, N, N}, {N, N, N, N}, {S, S, C, S}, {N, N, N, N}};
    for (int f = 0; f < 4; ++f)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(pages::rules::PairOrNoSelectionForAFirstKey(firsts[f], seconds[s], stock::kNails), expected[f][s])
                << "diameter " << firsts[f] << " length " << seconds[s];
}

// ---- The page

class NailsPage : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, stock::kNailsPage);
    }
    QString text(const QString& name) const { return ui->text(name); }
    void calculate() { ui->click(r.calculate); }
    // Looks at the shown texts only. A list can read "Не выбрано" here while its index still
    // points at the item picked.
    void expectCleared() {
        for (const QString& list : {r.list, r.second}) EXPECT_EQ(text(list), U("Не выбрано")) << list.toStdString();
        EXPECT_EQ(text(r.quantity), "1");
        EXPECT_EQ(text(r.result), "");
    }
    test::PageRoles r;
};

// A diameter change runs Clear first, then a diameter rebuilds the lengths; item
// 0 and typing keep the lengths there were.
TEST_F(NailsPage, DiameterChangeClearsThenRebuildsTheLengths) {
    const struct {
        const char* diameter;
        QStringList lengths;
    } cases[] = {
        {"1,2", {"20", "25"}},
        {"8,0", {"250"}},
        {"1,8", {"32", "40", "50", "60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        // Quantity and result are filled first, or the reset to "1" and blank could not be told
        // from their earlier state.
        ui->type(r.quantity, "5");
        ui->find<QLineEdit>(r.result)->setText(U(kUnchanged));
        ui->pick(r.list, U(c.diameter));
        EXPECT_EQ(ui->items(r.second), QStringList{U("Нет выбора")} + c.lengths);
        EXPECT_EQ(ui->itemIndex(r.second), -1);
        EXPECT_EQ(ui->itemIndex(r.list), ui->find<QComboBox>(r.list)->findText(U(c.diameter)));
        expectCleared();
    }
    // "1,8" is the last diameter picked, so the lengths are the no-selection item plus four, and
    // "50" has index 3. Both acts below must leave that as it is.
    ui->pick(r.second, "50");
    const std::function<void()> acts[] = {[&] { ui->pick(r.list, 0); }, [&] { ui->type(r.list, "3"); }};
    for (const auto& act : acts) {
        ui->type(r.quantity, "5");
        act();
        EXPECT_EQ(ui->items(r.second).size(), 5);
        EXPECT_EQ(ui->itemIndex(r.second), 3);
        expectCleared();
    }
}

TEST_F(NailsPage, LengthChangeResetsQuantityAndResult) {
    ui->pick(r.list, U("4,0"));
    ui->pick(r.second, "100");
    ui->type(r.quantity, "10");
    calculate();
    ASSERT_EQ(text(r.result), "0,095");
    ui->pick(r.second, "120");
    EXPECT_EQ(text(r.quantity), "1");
    EXPECT_EQ(text(r.result), "");
    EXPECT_EQ(text(r.second), "120");
}

// Clear and the mode switch reset the texts only; the pair chosen before still computes.
TEST_F(NailsPage, ClearAndModeSwitchKeepTheSelections) {
    ui->pick(r.list, U("1,2"));
    ui->pick(r.second, "20");
    ui->type(r.quantity, "1000");
    calculate();
    ASSERT_EQ(text(r.result), "0,183");
    ui->click(r.clear);
    expectCleared();
    // Clear put the quantity back to 1, so the result is the mass of one nail, a thousandth of the
    // one above.
    calculate();
    EXPECT_EQ(text(r.result), "0,000183");

    ui->choose(r.mode, 1);
    expectCleared();
    test::ExpectQuantityCaptions(*ui, r, 1);
    calculate();
    EXPECT_EQ(text(r.result), "5464,48");
    ui->choose(r.mode, 0);
    test::ExpectQuantityCaptions(*ui, r, 0);
    // Going to mode 1 and back does not bring back the result caption the page opened with.
    EXPECT_NE(text(r.resultCaption), r.resultStartCaption);
}

// The quantity multiplies the stored value and the product is not cut to two decimals: 2.5 ×
// 862.07 = 2155.175. A negative quantity and an exponent are accepted.
TEST_F(NailsPage, Results) {
    test::ExpectPairResults(*ui, r,
                            {
                                {"1,2", "20", 0, "1000", "0,183"},
                                {"1,2", "20", 1, "1", "5464,48"},
                                {"8,0", "250", 0, "3", "0,2886"},
                                {"1,8", "60", 1, "2,5", "2155,175"},
                                {"6,0", "200", 0, "-1", "-0,0431"},
                                {"3,5", "90", 1, "1e-3", "0,15152"},
                            });
}

TEST_F(NailsPage, CalculateOverTheReachableIndexPairs) {
    const test::Act noDiameter = test::PickFirst("Не выбрано");
    // Each step starts from the state the one before left, so the order counts: after "25" is
    // picked, going back to no diameter keeps length index 2. The two texts are the results in
    // mode 0 and mode 1.
    test::Walk(
        *ui, form, stock::kNailsPage,
        {
            {{}, -1, -1, {kUnchanged, kUnchanged}},
            {{noDiameter}, 0, -1, {kUnchanged, kUnchanged}},
            {{test::PickFirst("1,2")}, 1, -1, {"Нет выбора", "Нет выбора"}},
            {{test::PickSecond("Нет выбора")}, 1, 0, {"Нет выбора", "Нет выбора"}},
            {{test::PickSecond("25")}, 1, 2, {"0,000219", "4566,21"}},
            {{noDiameter}, 0, 2, {kUnchanged, kUnchanged}},
            {{test::PickFirst("5,0"), test::PickSecond("Нет выбора"), noDiameter}, 0, 0, {kUnchanged, kUnchanged}},
            {{test::TypeFirst("5")}, -1, 0, {kUnchanged, kUnchanged}},
        });
}

}  // namespace

namespace test {

TEST_F(EveryRow, NailsPage) {
    const test::PageRoles c = open(stock::kNailsPage);
    checkGrid(c, stock::kNails);
}

}  // namespace test
