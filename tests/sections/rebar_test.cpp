#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/MainFrm.h"
#include "calc/quantity.h"
#include "sections/rebar.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"

namespace {

using test::CalcCase;

QString q(const char* s) { return QString::fromUtf8(s); }

class RebarPageTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ui->openLink(q("Арматура"));
    }
    void calculate() { ui->click("Button21"); }
    QString result() const { return ui->text("Edit19"); }
    void expectCaptions(int mode) {
        const char* const labels[4] = {"Label55", "Label56", "Label53", "Label54"};
        test::ExpectQuantityCaptions(*ui, labels, mode);
    }
};

TEST_F(RebarPageTest, StartState) {
    EXPECT_EQ(ui->text("ComboBox11"), q("Не выбрано"));
    EXPECT_EQ(ui->itemIndex("ComboBox11"), -1);
    QStringList items{q("Не выбрано")};
    for (const char* d : {"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "36", "40", "45", "50",
                          "55", "60", "70", "80"})
        items << d;
    EXPECT_EQ(ui->items("ComboBox11"), items);
    EXPECT_EQ(ui->text("Label52"), q("Номинальный диаметр в мм.:"));
    EXPECT_EQ(ui->text("RadioGroup11"), q("Расчитать"));
    ASSERT_NO_FATAL_FAILURE(test::ExpectMassOrLengthChoices(*ui, "RadioGroup11"));
    expectCaptions(0);
    EXPECT_EQ(ui->text("Edit20"), "1");
    EXPECT_EQ(result(), "");
    EXPECT_EQ(ui->text("GroupBox10"), q("Итоги расчета:"));
    EXPECT_EQ(ui->text("Button21"), q("&Расчет"));
    EXPECT_EQ(ui->text("Button22"), q("&Очистить"));
}

TEST_F(RebarPageTest, ListCaptionStaysClearOfTheQuantityColumn) {
    auto* caption = ui->find<QLabel>("Label52");
    ASSERT_NE(caption, nullptr);
    const QRect shown(caption->pos(), caption->sizeHint());
    for (const char* other : {"Label55", "Edit20", "Label56"}) {
        SCOPED_TRACE(other);
        const QRect r = ui->find<QWidget>(other)->geometry();
        EXPECT_FALSE(shown.intersects(r));
        EXPECT_LE(r.right(), ui->find<QWidget>("abcPage11")->width());
    }
    EXPECT_LT(ui->find<QWidget>("Edit20")->geometry().right(), ui->find<QWidget>("Label56")->x());
}

TEST_F(RebarPageTest, TypedDiameterSelectsNothing) {
    ui->pick("ComboBox11", 1);
    ui->type("ComboBox11", "6");
    EXPECT_EQ(ui->itemIndex("ComboBox11"), -1);
    calculate();
    EXPECT_EQ(result(), q("Нет выбора"));
}

TEST_F(RebarPageTest, ChoosingADiameterChangesNothingElse) {
    ui->pick("ComboBox11", q("6"));
    ui->type("Edit20", "10");
    calculate();
    ASSERT_EQ(result(), "2,22");
    ui->pick("ComboBox11", q("8"));
    EXPECT_EQ(ui->text("Edit20"), "10");
    EXPECT_EQ(result(), "2,22");
}

TEST_F(RebarPageTest, ClearShowsNotChosenButKeepsTheDiameter) {
    ui->pick("ComboBox11", q("12"));
    ui->type("Edit20", "5");
    calculate();
    ui->click("Button22");
    EXPECT_EQ(ui->text("ComboBox11"), q("Не выбрано"));
    EXPECT_EQ(ui->itemIndex("ComboBox11"), 4);
    EXPECT_EQ(ui->text("Edit20"), "1");
    EXPECT_EQ(result(), "");
    ui->type("Edit20", "2");
    calculate();
    EXPECT_EQ(result(), "1,776");
}

TEST_F(RebarPageTest, ModeSwitchClearsAndSwapsCaptions) {
    ui->pick("ComboBox11", q("80"));
    ui->type("Edit20", "3");
    calculate();
    ui->choose("RadioGroup11", 1);
    expectCaptions(1);
    EXPECT_EQ(ui->text("ComboBox11"), q("Не выбрано"));
    EXPECT_EQ(ui->itemIndex("ComboBox11"), 20);
    EXPECT_EQ(ui->text("Edit20"), "1");
    EXPECT_EQ(result(), "");
    calculate();
    EXPECT_EQ(result(), "0,02534");
    ui->choose("RadioGroup11", 0);
    expectCaptions(0);
    EXPECT_EQ(result(), "");
}

TEST_F(RebarPageTest, StatusTitleOnMouseMove) {
    ui->hover(form->findChild<QWidget*>("abcPage11"), {2, 2});
    EXPECT_EQ(ui->statusText(), q("Текущий расчет: Арматура"));
}

TEST_F(RebarPageTest, Results) {
    const CalcCase cases[] = {
        {"6", 0, "10", "2,22"},
        {"6", 1, "1", "4,5045"},
        {"80", 1, "1", "0,02534"},
        {"80", 0, "1", "39,46"},
        {"18", 1, "3", "1,5"},
        {"70", 1, "1", "0,0331"},
        {"10", 0, "1,5", "0,9255"},
        {"40", 0, "-2", "-19,74"},
        {"55", 0, "0", "0"},
        {"8", 1, "1E-8", "2,53165E-8"},
    };
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " mode " + std::to_string(c.mode) + " qty " + c.quantity);
        test::ExpectCalcCase(*ui, test::RolesOf(form, "abcPage11"), c);
    }
}

TEST(RebarTable, CountAndItems) {
    EXPECT_EQ(std::size(sections::kReinforcingBars), 20u);
    EXPECT_STREQ(sections::kReinforcingBars[0].item, "6");
    EXPECT_STREQ(sections::kReinforcingBars[19].item, "80");
}

TEST(RebarTable, InverseIsTheRoundedReciprocal) { test::ExpectRoundedReciprocals(sections::kReinforcingBars); }

// The stored mass follows the steel formula: 7850 kg/m³ times the nominal cross
// section, within the three significant figures the table keeps.
TEST(RebarTable, MassMatchesTheSteelFormula) {
    for (const calc::TMassRow& row : sections::kReinforcingBars) {
        SCOPED_TRACE(row.item);
        const double d = std::stod(row.item) / 1000.0;
        const double formula = 7850.0 * 3.14159265358979 * d * d / 4.0;
        EXPECT_NEAR(static_cast<double>(row.perUnit), formula, formula * 0.005);
    }
}

}  // namespace
