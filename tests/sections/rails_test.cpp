#include <QTest>

#include "calc/quantity.h"
#include "app/MainFrm.h"
#include "sections/rails.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/page_script.h"
#include "support/mass_table_checks.h"

namespace {

using test::CalcCase;

// The roles' names come from the page's declaration; these are the rest.
struct RailPage {
    const char* page;
    const char* labels[4];
    const char* status;
};
// Names the page in test listings instead of dumping its bytes.
void PrintTo(const RailPage& p, std::ostream* os) { *os << p.page; }

const RailPage kRailway{"abcPage32", {"Label177", "Label178", "Label179", "Label180"},
                        "Текущий расчет: Рельсы железнодорожные"};
const RailPage kCrane{"abcPage33", {"Label182", "Label183", "Label184", "Label185"}, "Текущий расчет: Рельсы крановые"};

class RailPageTest : public test::MainWindowTest, public ::testing::WithParamInterface<RailPage> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, GetParam().page);
    }
    QString q(const char* s) const { return QString::fromUtf8(s); }
    test::PageRoles r;
};

TEST_P(RailPageTest, StartState) {
    EXPECT_EQ(ui->text(r.list), q("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    EXPECT_EQ(ui->text(r.quantity), "1");
    EXPECT_EQ(ui->text(r.result), "");
}

TEST_P(RailPageTest, ChoosingATypeResetsQuantityAndResult) {
    ui->pick(r.list, 1);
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
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), q("Не выбрано"));
}

TEST_P(RailPageTest, ModeSwitchClearsAndSwapsCaptions) {
    const RailPage& p = GetParam();
    ui->pick(r.list, 1);
    ui->type(r.quantity, "3");
    ui->click(r.calculate);
    ui->choose(r.mode, 1);
    test::ExpectQuantityCaptions(*ui, p.labels, 1);
    EXPECT_EQ(ui->text(r.list), q("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(r.list), 0);
    EXPECT_EQ(ui->text(r.quantity), "1");
    EXPECT_EQ(ui->text(r.result), "");
    ui->choose(r.mode, 0);
    test::ExpectQuantityCaptions(*ui, p.labels, 0);
}

TEST_P(RailPageTest, StatusTitleOnMouseMove) {
    const RailPage& p = GetParam();
    ui->hover(form->findChild<QWidget*>(p.page), {2, 2});
    EXPECT_EQ(ui->statusText(), q(p.status));
}

INSTANTIATE_TEST_SUITE_P(Rails, RailPageTest, ::testing::Values(kRailway, kCrane),
                         [](const auto& info) { return info.index == 0 ? "Railway" : "Crane"; });

struct PageCase {
    const RailPage* page;
    CalcCase c;
};

class RailResults : public test::MainWindowTest {};

TEST_F(RailResults, Table) {
    const PageCase cases[] = {
        {&kRailway, {"Р-8", 0, "1", "8,42"}},
        {&kRailway, {"Р-8", 1, "1", "0,11876"}},
        {&kRailway, {"Р-8", 0, "1,5", "12,63"}},
        {&kRailway, {"Р-8", 0, "200000000000250", "1,68400000000211E15"}},
        {&kRailway, {"Р-75", 1, "-1000", "-13,44"}},
        {&kRailway, {"Р-43", 0, "0", "0"}},
        {&kCrane, {"КР140", 0, "-1", "-141,7"}},
        {&kCrane, {"КР70", 1, "1", "0,02169"}},
        {&kCrane, {"КР120", 0, " 2e3 ", "226940"}},
    };
    for (const PageCase& pc : cases) {
        SCOPED_TRACE(std::string(pc.c.item) + " mode " + std::to_string(pc.c.mode) + " qty " + pc.c.quantity);
        const RailPage& p = *pc.page;
        test::ExpectCalcCase(*ui, test::OpenPage(*ui, form, p.page), pc.c);
    }
}

TEST(RailTables, InverseIsTheRoundedReciprocal) {
    test::ExpectRoundedReciprocals(sections::kRailwayRails);
    test::ExpectRoundedReciprocals(sections::kCraneRails);
}

}  // namespace
