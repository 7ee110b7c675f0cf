/*
 * Runs the railway and crane rail pages through the same interaction tests, then checks sample
 * results and the tables behind them. On these pages picking another type resets the quantity and
 * result, and both Clear and a mode switch move the list to item 0, so a Calculate straight
 * afterwards has no rail to work with. The table tests need no window.
 */
#include <QTest>

#include "app/MainFrm.h"
#include "calc/quantity.h"
#include "sections/rails.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"
#include "support/page_script.h"

namespace {

using test::CalcCase;

using sections::kCraneRailPage;
using sections::kRailwayRailPage;

// Names the page in test listings instead of dumping its bytes.
struct RailPage {
    // The pointer is wrapped in a local type so that gtest finds the PrintTo below by
    // argument-dependent lookup; a bare pointer would be printed as an address.
    const pages::PageDescription* page;
};
void PrintTo(const RailPage& p, std::ostream* os) { *os << p.page->decl->name; }

class RailPageTest : public test::MainWindowTest, public ::testing::WithParamInterface<RailPage> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, *GetParam().page);
    }
    QString q(const char* s) const { return QString::fromUtf8(s); }
    test::PageRoles r;
};

TEST_P(RailPageTest, ChoosingATypeResetsQuantityAndResult) {
    ui->pick(r.list, 1);
    // 7 differs from the default of 1, so the reset caused by the second pick can be seen.
    ui->type(r.quantity, "7");
    ui->click(r.calculate);
    EXPECT_NE(ui->text(r.result), "");
    ui->pick(r.list, 2);
    EXPECT_EQ(ui->text(r.quantity), "1");
    EXPECT_EQ(ui->text(r.result), "");
}

TEST_P(RailPageTest, ClearSelectsItemZero) {
    ui->pick(r.list, 3);
    ui->type(r.quantity, "5");
    ui->click(r.calculate);
    ui->click(r.clear);
    EXPECT_EQ(ui->text(r.list), q("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(r.list), 0);
    EXPECT_EQ(ui->text(r.quantity), "1");
    EXPECT_EQ(ui->text(r.result), "");
    // Item 0 is a real selection but no rail, so Calculate writes its "not chosen" text into the
    // result instead of a number.
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), q("Не выбрано"));
}

TEST_P(RailPageTest, ModeSwitchClearsAndSwapsCaptions) {
    ui->pick(r.list, 1);
    ui->type(r.quantity, "3");
    ui->click(r.calculate);
    ui->choose(r.mode, 1);
    test::ExpectQuantityCaptions(*ui, r, 1);
    EXPECT_EQ(ui->text(r.list), q("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(r.list), 0);
    EXPECT_EQ(ui->text(r.quantity), "1");
    EXPECT_EQ(ui->text(r.result), "");
    // The way back is tested as well, so captions that change in one direction alone would fail.
    ui->choose(r.mode, 0);
    test::ExpectQuantityCaptions(*ui, r, 0);
}

// Names come from the position in Values, so reordering or adding pages means changing this lambda
// too.
INSTANTIATE_TEST_SUITE_P(Rails, RailPageTest, ::testing::Values(RailPage{&kRailwayRailPage}, RailPage{&kCraneRailPage}),
                         [](const auto& info) { return info.index == 0 ? "Railway" : "Crane"; });

struct PageCase {
    const pages::PageDescription* page;
    CalcCase c;
};

class RailResults : public test::MainWindowTest {};

TEST_F(RailResults, Table) {
    // The long quantity tests rounding for display: 200000000000250 * 8.42 is 1684000000002105,
    // sixteen digits, and the field shows fifteen, with the final 5 rounded up to give ...211E15.
    // The last case has blanks around an exponent: 2000 * 113.47 = 226940.
    const PageCase cases[] = {
        {&kRailwayRailPage, {"Р-8", 0, "1", "8,42"}},
        {&kRailwayRailPage, {"Р-8", 1, "1", "0,11876"}},
        {&kRailwayRailPage, {"Р-8", 0, "1,5", "12,63"}},
        {&kRailwayRailPage, {"Р-8", 0, "200000000000250", "1,68400000000211E15"}},
        {&kRailwayRailPage, {"Р-75", 1, "-1000", "-13,44"}},
        {&kRailwayRailPage, {"Р-43", 0, "0", "0"}},
        {&kCraneRailPage, {"КР140", 0, "-1", "-141,7"}},
        {&kCraneRailPage, {"КР70", 1, "1", "0,02169"}},
        {&kCraneRailPage, {"КР120", 0, " 2e3 ", "226940"}},
    };
    for (const PageCase& pc : cases) {
        SCOPED_TRACE(std::string(pc.c.item) + " mode " + std::to_string(pc.c.mode) + " qty " + pc.c.quantity);
        test::ExpectCalcCase(*ui, test::OpenPage(*ui, form, *pc.page), pc.c);
    }
}

TEST(RailTables, InverseIsTheRoundedReciprocalAndEachTypeIsListedOnce) {
    // Converting both arrays to TMassTable gives the braced list a single element type, which the
    // loop needs.
    for (calc::TMassTable table :
         {calc::TMassTable(sections::kRailwayRails), calc::TMassTable(sections::kCraneRails)}) {
        test::ExpectRoundedReciprocals(table);
        test::ExpectEachItemOnce(table);
    }
}

}  // namespace
