#include <QTest>

#include "calc/quantity.h"
#include "app/MainFrm.h"
#include "sections/rails.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"

namespace {

using test::CalcCase;

struct RailPage {
    const char* link;
    const char* list;
    const char* mode;
    const char* quantity;
    const char* result;
    const char* calculate;
    const char* clear;
    const char* labels[4];
    const char* status;
};
// Names the page in test listings instead of dumping its bytes.
void PrintTo(const RailPage& p, std::ostream* os) { *os << p.list; }


const RailPage kRailway{"Железнодорожный", "ComboBox40", "RadioGroup31", "Edit62", "Edit63", "Button63", "Button64",
                        {"Label177", "Label178", "Label179", "Label180"}, "Текущий расчет: Рельсы железнодорожные"};
const RailPage kCrane{"Крановые", "ComboBox41", "RadioGroup32", "Edit64", "Edit65", "Button65", "Button66",
                      {"Label182", "Label183", "Label184", "Label185"}, "Текущий расчет: Рельсы крановые"};

class RailPageTest : public test::MainWindowTest, public ::testing::WithParamInterface<RailPage> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ui->openLink(QString::fromUtf8(GetParam().link));
    }
    QString q(const char* s) const { return QString::fromUtf8(s); }
};

TEST_P(RailPageTest, StartState) {
    const RailPage& p = GetParam();
    EXPECT_EQ(ui->text(q(p.list)), q("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(q(p.list)), -1);
    EXPECT_EQ(ui->text(q(p.quantity)), "1");
    EXPECT_EQ(ui->text(q(p.result)), "");
}

TEST_P(RailPageTest, ChoosingATypeResetsQuantityAndResult) {
    const RailPage& p = GetParam();
    ui->pick(q(p.list), 1);
    ui->type(q(p.quantity), "7");
    ui->click(q(p.calculate));
    EXPECT_NE(ui->text(q(p.result)), "");
    ui->pick(q(p.list), 2);
    EXPECT_EQ(ui->text(q(p.quantity)), "1");
    EXPECT_EQ(ui->text(q(p.result)), "");
}

TEST_P(RailPageTest, ClearSelectsItemZero) {
    const RailPage& p = GetParam();
    ui->pick(q(p.list), 3);
    ui->type(q(p.quantity), "5");
    ui->click(q(p.calculate));
    ui->click(q(p.clear));
    EXPECT_EQ(ui->text(q(p.list)), q("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(q(p.list)), 0);
    EXPECT_EQ(ui->text(q(p.quantity)), "1");
    EXPECT_EQ(ui->text(q(p.result)), "");
    ui->click(q(p.calculate));
    EXPECT_EQ(ui->text(q(p.result)), q("Не выбрано"));
}

TEST_P(RailPageTest, ModeSwitchClearsAndSwapsCaptions) {
    const RailPage& p = GetParam();
    ui->pick(q(p.list), 1);
    ui->type(q(p.quantity), "3");
    ui->click(q(p.calculate));
    ui->choose(q(p.mode), 1);
    test::ExpectQuantityCaptions(*ui, p.labels, 1);
    EXPECT_EQ(ui->text(q(p.list)), q("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(q(p.list)), 0);
    EXPECT_EQ(ui->text(q(p.quantity)), "1");
    EXPECT_EQ(ui->text(q(p.result)), "");
    ui->choose(q(p.mode), 0);
    test::ExpectQuantityCaptions(*ui, p.labels, 0);
}

TEST_P(RailPageTest, StatusTitleOnMouseMove) {
    const RailPage& p = GetParam();
    QWidget* page = form->findChild<QWidget*>(p.link == kRailway.link ? "abcPage32" : "abcPage33");
    ui->hover(page, {2, 2});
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
        ui->openLink(QString::fromUtf8(p.link));
        test::ExpectCalcCase(*ui, {p.mode, p.list, p.quantity, p.calculate, p.result}, pc.c);
    }
}

TEST(RailTables, InverseIsTheRoundedReciprocal) {
    test::ExpectRoundedReciprocals(sections::kRailwayRails);
    test::ExpectRoundedReciprocals(sections::kCraneRails);
}

}  // namespace
