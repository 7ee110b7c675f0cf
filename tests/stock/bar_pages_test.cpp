// The square, round, bar-stock, hexagon, ball and checkered-sheet pages: missing
// choices, Clear, mode switch, list changes and results, each page described
// once by what makes it differ (what it shows at start is its snapshot).
#include <QLineEdit>
#include <QRadioButton>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/MainFrm.h"
#include "calc/quantity.h"
#include "platform/controls.h"
#include "platform/locale.h"
#include "stock/balls.h"
#include "stock/bar_stock.h"
#include "stock/checkered.h"
#include "stock/hexagon.h"
#include "stock/round_bar.h"
#include "stock/squares.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// What Clear does to the list: writes a text and keeps the selection, or selects item 0.
struct ClearList {
    // True when Clear selects item 0, false when it only writes the text.
    bool index;
    const char* text;
};
// The text is that of item 0, yet the selected row stays, so the next Calculate still uses it.
constexpr ClearList kTextNotChosen{false, "Не выбрано"};
constexpr ClearList kTextNoChoice{false, "Нет выбора"};
// Shows the same text as kTextNotChosen, but the row is really gone; only the index tells the two
// apart.
constexpr ClearList kIndexZero{true, "Не выбрано"};

// What a change of the list's selection or text resets.
enum class OnChange { Nothing, QuantityAndResult, Result };

// What a description does not hold: the page's table and how it behaves.
struct BarPage {
    const char* id;  // for test names
    const pages::PageDescription* page;
    calc::TMassTable table;
    bool nothingSelectedWrites;  // else Calculate keeps the result
    ClearList clearList;
    // Applies to picking an item and to typing into the list alike.
    OnChange onChange;
};
void PrintTo(const BarPage& p, std::ostream* os) { *os << p.id; }

const BarPage kPages[] = {
    {"OrdinarySquare", &stock::kOrdinarySquarePage, stock::kOrdinarySquares, true, kTextNotChosen, OnChange::Result},
    {"CalibratedSquare", &stock::kCalibratedSquarePage, stock::kCalibratedSquares, true, kTextNotChosen,
     OnChange::Nothing},
    {"RoundBar", &stock::kRoundBarPage, stock::kRoundBars, false, kTextNotChosen, OnChange::Nothing},
    {"SquareBarStock", &stock::kSquareBarStockPage, stock::kSquareBarStock, false, kIndexZero,
     OnChange::QuantityAndResult},
    {"RoundBarStock", &stock::kRoundBarStockPage, stock::kRoundBarStock, false, kIndexZero,
     OnChange::QuantityAndResult},
    {"Hexagon", &stock::kHexagonBarPage, stock::kHexagonBars, true, kTextNoChoice, OnChange::Nothing},
    {"Balls", &stock::kBallPage, stock::kBalls, true, kTextNoChoice, OnChange::Nothing},
    {"RhombicSheet", &stock::kRhombicSheetPage, stock::kRhombicSheet, false, kIndexZero, OnChange::Nothing},
    {"LentilSheet", &stock::kLentilSheetPage, stock::kLentilSheet, false, kIndexZero, OnChange::Nothing},
};

class BarPageTest : public test::MainWindowTest, public ::testing::WithParamInterface<BarPage> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, *GetParam().page);
    }
    const BarPage& p() const { return GetParam(); }
    test::PageRoles r;
    QString result() const { return ui->text(r.result); }
    void calculate() { ui->click(r.calculate); }
    // The row's constant for the mode, times one, as the result field shows it.
    QString expected(int index, int mode) const {
        const calc::TMassRow* row = calc::RowAt(p().table, calc::Item(index));
        return QString::fromStdString(
            calc::FormatResult(row->constant(static_cast<calc::TCalcMode>(mode)), form->separator->value()));
    }
    // Picks the row, types the quantity and calculates.
    void compute(int index, const char* quantity) {
        ui->pick(r.list, index);
        ui->type(r.quantity, q(quantity));
        calculate();
    }
    void expectCaptions(int mode) { test::ExpectQuantityCaptions(*ui, r, mode); }
    // The state Clear leaves, for a list whose selection was index.
    void expectCleared(int index) {
        EXPECT_EQ(ui->text(r.list), q(p().clearList.text));
        EXPECT_EQ(ui->itemIndex(r.list), p().clearList.index ? 0 : index);
        EXPECT_EQ(ui->text(r.quantity), "1");
        EXPECT_EQ(result(), "");
    }
    // What Calculate shows after Clear: the row kept by a text reset, or item 0.
    QString afterClear(int index, int mode) const {
        return p().clearList.index ? r.noSelectionText : expected(index, mode);
    }
};

// Typing a size selects nothing; the list's change handler runs as for a pick, and
// Calculate then takes the page's no-selection path.
TEST_P(BarPageTest, TypedSizeSelectsNothing) {
    compute(1, "2");
    const QString before = result();
    ASSERT_FALSE(before.isEmpty());
    ui->type(r.list, q(calc::RowAt(p().table, 2)->item));
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    const bool resetsResult = p().onChange != OnChange::Nothing;
    EXPECT_EQ(ui->text(r.quantity), p().onChange == OnChange::QuantityAndResult ? "1" : "2");
    EXPECT_EQ(result(), resetsResult ? QString() : before);
    ui->type(r.quantity, "abc");
    calculate();
    EXPECT_EQ(result(), p().nothingSelectedWrites ? r.noSelectionText : resetsResult ? QString() : before);
}

TEST_P(BarPageTest, PickingAnotherSize) {
    compute(1, "7");
    const QString before = result();
    ASSERT_FALSE(before.isEmpty());
    ui->pick(r.list, 2);
    switch (p().onChange) {
    case OnChange::Nothing:
        EXPECT_EQ(ui->text(r.quantity), "7");
        EXPECT_EQ(result(), before);
        break;
    case OnChange::QuantityAndResult:
        EXPECT_EQ(ui->text(r.quantity), "1");
        EXPECT_EQ(result(), "");
        break;
    case OnChange::Result:
        EXPECT_EQ(ui->text(r.quantity), "7");
        EXPECT_EQ(result(), "");
        break;
    }
}

TEST_P(BarPageTest, Clear) {
    const int last = static_cast<int>(p().table.size());
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        ui->choose(r.mode, mode);
        compute(last, "2");
        ASSERT_FALSE(result().isEmpty());
        ui->click(r.clear);
        expectCleared(last);
        expectCaptions(mode);
        calculate();
        EXPECT_EQ(result(), afterClear(last, mode));
    }
}

TEST_P(BarPageTest, ModeSwitchClearsAndSetsTheCaptionsOfTheNewMode) {
    compute(3, "3");
    ASSERT_FALSE(result().isEmpty());
    ui->choose(r.mode, 1);
    expectCaptions(1);
    expectCleared(3);
    calculate();
    EXPECT_EQ(result(), afterClear(3, 1));
    ui->choose(r.mode, 0);
    expectCaptions(0);
    expectCleared(3);
    calculate();
    EXPECT_EQ(result(), afterClear(3, 0));
}

INSTANTIATE_TEST_SUITE_P(Bars, BarPageTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.id); });

// ---- Results through the pages' controls

const BarPage& Page(const char* id) {
    // Returns a reference into kPages, so it stays valid for the whole run.
    for (const BarPage& p : kPages)
        if (std::string_view(p.id) == id) return p;
    // A misspelt id in a case thus fails the test with that id as the message, instead of testing
    // some other page.
    throw std::logic_error(id);
}

class BarResults : public test::MainWindowTest {};

TEST_F(BarResults, Table) {
    const struct {
        const char* page;
        test::CalcCase c;
    } cases[] = {
        {"OrdinarySquare", {"6", 0, "1", "0,28"}},
        {"OrdinarySquare", {"6", 1, "1", "3,53357"}},
        {"OrdinarySquare", {"130", 0, "1", "132,67"}},
        {"OrdinarySquare", {"130", 1, "1", "0,00754"}},
        {"OrdinarySquare", {"6,3*", 0, "-2", "-0,62"}},
        {"CalibratedSquare", {"6", 0, "1", "0,283"}},
        {"CalibratedSquare", {"6", 1, "1", "3,53357"}},
        {"CalibratedSquare", {"100", 0, "1", "78,5"}},
        {"CalibratedSquare", {"100", 1, "1", "0,01274"}},
        {"RoundBar", {"5 ", 0, "1", "0,154"}},
        {"RoundBar", {"5 ", 1, "1", "6,49351"}},
        {"RoundBar", {"18", 0, "3", "6"}},
        {"RoundBar", {"18", 1, "1", "0,5"}},
        {"RoundBar", {"270", 0, "1", "449,22"}},
        {"RoundBar", {"270", 1, "1", "0,00223"}},
        {"RoundBar", {"63", 0, "1", "24,47"}},
        {"RoundBar", {"62", 1, "1", "0,04216"}},
        {"RoundBar", {"40", 0, "0", "0"}},
        {"RoundBar", {"40", 0, "-1,5", "-14,79"}},
        {"SquareBarStock", {"30", 0, "1", "7,07"}},
        {"SquareBarStock", {"200", 1, "1000", "3,18"}},
        {"RoundBarStock", {"18", 1, "4", "2"}},
        {"RoundBarStock", {"270", 0, "1", "449,23"}},
        {"RoundBarStock", {"5", 0, "-2", "-0,308"}},
        {"Hexagon", {"8", 0, "1", "0,435"}},
        {"Hexagon", {"100", 1, "1000", "14,71"}},
        {"Hexagon", {"60", 0, "2", "49"}},
        {"Hexagon", {"21", 1, "1", "0,33333"}},
        {"Hexagon", {"10", 0, "-2", "-1,36"}},
        {"Balls", {"15", 0, "100", "1,4"}},
        {"Balls", {"15", 1, "1", "71,42857"}},
        {"Balls", {"125", 1, "1", "0,12453"}},
        {"Balls", {"31,5", 0, " 1e3 ", "128"}},
        {"RhombicSheet", {"2,5", 0, "1", "21"}},
        {"RhombicSheet", {"2,5", 1, "1", "0,04762"}},
        {"RhombicSheet", {"6,0", 0, "2", "100"}},
        {"RhombicSheet", {"6,0", 1, "2", "0,04"}},
        {"RhombicSheet", {"8,0", 0, "-1", "-66"}},
        {"LentilSheet", {"12,0", 0, "1", "96,8"}},
        {"LentilSheet", {"12,0", 1, "1", "0,01033"}},
    };
    for (const auto& pc : cases) {
        const BarPage& p = Page(pc.page);
        SCOPED_TRACE(std::string(p.id) + " " + pc.c.item + " mode " + std::to_string(pc.c.mode) + " qty " +
                     pc.c.quantity);
        test::ExpectCalcCase(*ui, test::OpenPage(*ui, form, *p.page), pc.c);
    }
}

// The user may type into an editable result; the next Calculate, Clear or mode
// switch writes over it, except a Calculate with nothing selected on the pages
// that then keep the result.
TEST_F(BarResults, TypedResultIsOverwritten) {
    for (const BarPage& p : kPages) {
        const test::PageRoles r = test::RolesOf(*p.page);
        if (r.resultReadOnly) continue;
        SCOPED_TRACE(p.id);
        test::OpenPage(*ui, form, *p.page);
        ui->type(r.result, "typed");
        ui->click(r.calculate);
        EXPECT_EQ(ui->text(r.result), p.nothingSelectedWrites ? r.noSelectionText : q("typed"));
        ui->type(r.result, "typed");
        ui->click(r.clear);
        EXPECT_EQ(ui->text(r.result), "");
        ui->type(r.result, "typed");
        ui->choose(r.mode, 1);
        EXPECT_EQ(ui->text(r.result), "");
        ui->choose(r.mode, 0);
    }
}

}  // namespace
