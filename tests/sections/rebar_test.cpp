/*
 * Exercises the reinforcing bar page and checks its table against the reciprocal rule and the
 * steel formula. On this page the row selection, quantity and result are largely independent: a
 * new pick leaves the old result standing until Calculate, and Clear or a mode switch hides the
 * chosen diameter behind a text without deselecting it. The fixture opens the page before a test
 * body runs, and the helpers act on the control names in r.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/MainFrm.h"
#include "calc/quantity.h"
#include "sections/rebar.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"
#include "support/page_script.h"

namespace {

using test::CalcCase;

QString q(const char* s) { return QString::fromUtf8(s); }

class RebarPageTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, sections::kReinforcingBarPage);
    }
    void calculate() { ui->click(r.calculate); }
    QString result() const { return ui->text(r.result); }
    void expectCaptions(int mode) { test::ExpectQuantityCaptions(*ui, r, mode); }
    test::PageRoles r;
};

TEST_F(RebarPageTest, ListCaptionStaysClearOfTheQuantityColumn) {
    auto* caption = ui->find<QLabel>(r.listLabel);
    ASSERT_NE(caption, nullptr);
    // sizeHint is the room the caption's text asks for, not the size the label was given, so text
    // too long for its label is caught as well. Positions are relative to the parent, which means
    // these comparisons rely on the controls sharing one.
    const QRect shown(caption->pos(), caption->sizeHint());
    for (const QString& other : {r.quantityCaption, r.quantity, r.quantityUnit}) {
        SCOPED_TRACE(other.toStdString());
        const QRect g = ui->find<QWidget>(other)->geometry();
        EXPECT_FALSE(shown.intersects(g));
        EXPECT_LE(g.right(), ui->find<QWidget>(r.page)->width());
    }
    EXPECT_LT(ui->find<QWidget>(r.quantity)->geometry().right(), ui->find<QWidget>(r.quantityUnit)->x());
}

TEST_F(RebarPageTest, TypedDiameterSelectsNothing) {
    ui->pick(r.list, 1);
    // "6" is also a diameter in the list, but typing it must not count as choosing it.
    ui->type(r.list, "6");
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    calculate();
    EXPECT_EQ(result(), q("Нет выбора"));
}

TEST_F(RebarPageTest, ChoosingADiameterChangesNothingElse) {
    ui->pick(r.list, q("6"));
    ui->type(r.quantity, "10");
    calculate();
    ASSERT_EQ(result(), "2,22");
    ui->pick(r.list, q("8"));
    // The old figure stays although another bar is now selected: 2.22 is 10 * 0.222 for diameter
    // 6, and it remains until the next Calculate.
    EXPECT_EQ(ui->text(r.quantity), "10");
    EXPECT_EQ(result(), "2,22");
}

TEST_F(RebarPageTest, ClearShowsNotChosenButKeepsTheDiameter) {
    ui->pick(r.list, q("12"));
    ui->type(r.quantity, "5");
    calculate();
    ui->click(r.clear);
    EXPECT_EQ(ui->text(r.list), q("Не выбрано"));
    // The diameter 12 is still selected behind the text. Calculate proves it below: 2 * 0.888 =
    // 1.776.
    EXPECT_EQ(ui->itemIndex(r.list), 4);
    EXPECT_EQ(ui->text(r.quantity), "1");
    EXPECT_EQ(result(), "");
    ui->type(r.quantity, "2");
    calculate();
    EXPECT_EQ(result(), "1,776");
}

TEST_F(RebarPageTest, ModeSwitchClearsAndSwapsCaptions) {
    ui->pick(r.list, q("80"));
    ui->type(r.quantity, "3");
    calculate();
    ui->choose(r.mode, 1);
    expectCaptions(1);
    EXPECT_EQ(ui->text(r.list), q("Не выбрано"));
    // "80" is row 19 of the table, and the entry ahead of the rows moves it to list index 20.
    EXPECT_EQ(ui->itemIndex(r.list), 20);
    EXPECT_EQ(ui->text(r.quantity), "1");
    EXPECT_EQ(result(), "");
    calculate();
    EXPECT_EQ(result(), "0,02534");
    ui->choose(r.mode, 0);
    expectCaptions(0);
    // Returning to mode 0 clears the result again and does not recalculate it.
    EXPECT_EQ(result(), "");
}

TEST_F(RebarPageTest, Results) {
    // Mode 1 uses the stored inverse, so 3 of diameter 18 gives 3 * 0.5 = 1.5. The 1E-8 case makes
    // the result small enough to be shown with an exponent. The page stays open throughout, so a
    // case must not depend on what the previous one left behind.
    const CalcCase cases[] = {
        {"6", 0, "10", "2,22"}, {"6", 1, "1", "4,5045"},        {"80", 1, "1", "0,02534"},  {"80", 0, "1", "39,46"},
        {"18", 1, "3", "1,5"},  {"70", 1, "1", "0,0331"},       {"10", 0, "1,5", "0,9255"}, {"40", 0, "-2", "-19,74"},
        {"55", 0, "0", "0"},    {"8", 1, "1E-8", "2,53165E-8"},
    };
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " mode " + std::to_string(c.mode) + " qty " + c.quantity);
        test::ExpectCalcCase(*ui, r, c);
    }
}

TEST(RebarTable, CountAndItems) {
    // Index 19 below is valid only while the table has 20 rows; the first and last items pin both
    // ends of the order that the list indexes above depend on.
    EXPECT_EQ(std::size(sections::kReinforcingBars), 20u);
    EXPECT_STREQ(sections::kReinforcingBars[0].item, "6");
    EXPECT_STREQ(sections::kReinforcingBars[19].item, "80");
    test::ExpectEachItemOnce(sections::kReinforcingBars);
}

// For example, 1 / 0.222 = 4.504504... must be stored as 4.50450, which the page shows as
// "4,5045".
TEST(RebarTable, InverseIsTheRoundedReciprocal) { test::ExpectRoundedReciprocals(sections::kReinforcingBars); }

// The stored mass follows the steel formula: 7850 kg/m³ times the nominal cross
// section, within the three significant figures the table keeps.
TEST(RebarTable, MassMatchesTheSteelFormula) {
    for (const calc::TMassRow& row : sections::kReinforcingBars) {
        SCOPED_TRACE(row.item);
        // The item text is a bare diameter in millimetres, which lets stod read it; dividing by
        // 1000 gives metres. For "6" the formula yields about 0.22195, against the stored 0.222.
        const double d = std::stod(row.item) / 1000.0;
        const double formula = 7850.0 * 3.14159265358979 * d * d / 4.0;
        // Half a percent is the most that rounding to three significant figures can shift a value:
        // half a unit in the last place of 1.00.
        EXPECT_NEAR(static_cast<double>(row.perUnit), formula, formula * 0.005);
    }
}

}  // namespace
