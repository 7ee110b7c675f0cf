#include <QLineEdit>
#include <string>
#include <vector>

#include "app/MainFrm.h"
#include "pages/calcpage.h"
#include "platform/text.h"
#include "stock/nails_tables.h"
#include "support/every_row.h"
#include "support/fixture.h"
#include "support/page_script.h"
#include "support/mass_table_checks.h"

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
        long double previous = 0;
        for (const calc::TMassRow& cell : row.cells) {
            SCOPED_TRACE(std::string(row.item) + "x" + cell.item);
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
    const int firsts[4] = {-1, 0, 4, 13};   // "1,8" offers four lengths
    const int seconds[4] = {-1, 0, 4, 5};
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
        ui->openLink(U("Гвозди строительные"));
    }
    QString text(const char* name) const { return ui->text(U(name)); }
    void calculate() { ui->click("Button56"); }
    void expectCaptions(const char* const (&texts)[4]) {
        const char* const labels[4] = {"Label156", "Label152", "Label153", "Label154"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(text(labels[i]), U(texts[i])) << labels[i];
    }
    void expectCleared() {
        for (const char* list : {"ComboBox35", "ComboBox36"}) EXPECT_EQ(text(list), U("Не выбрано")) << list;
        EXPECT_EQ(text("Edit54"), "1");
        EXPECT_EQ(text("Edit55"), "");
    }
};

TEST_F(NailsPage, StartState) {
    auto* mode = ui->find<platform::TRadioGroup>("RadioGroup27");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(text("RadioGroup27"), U("Расчитать"));
    EXPECT_EQ(mode->itemIndex(), 0);
    EXPECT_EQ(mode->item(0)->text(), U("Массу по количеству"));
    EXPECT_EQ(mode->item(1)->text(), U("Количество по массе"));
    EXPECT_EQ(text("Label155"), U("Диаметр, мм."));
    EXPECT_EQ(text("Label157"), U("Длина, мм"));
    QStringList diameters{U("Не выбрано")};
    for (const calc::TGridRow& row : stock::kNails) diameters << U(row.item);
    EXPECT_EQ(ui->items("ComboBox35"), diameters);
    EXPECT_TRUE(ui->items("ComboBox36").isEmpty());
    for (const char* list : {"ComboBox35", "ComboBox36"}) EXPECT_EQ(ui->itemIndex(U(list)), -1) << list;
    expectCleared();
    EXPECT_TRUE(ui->find<QLineEdit>("Edit55")->isReadOnly());
    EXPECT_EQ(text("GroupBox28"), U("Итоги расчета:"));
    expectCaptions({"Количество:", "штук", "Масса ", "килограммы"});
    EXPECT_EQ(text("Button56"), U("&Расчет"));
    EXPECT_EQ(text("Button57"), U("&Очистить"));
    ui->hover(ui->find("abcPage28"), {2, 2});
    EXPECT_EQ(ui->statusText(), U("Текущий расчет: Гвозди строительные"));
}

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
        ui->type("Edit54", "5");
        ui->find<QLineEdit>("Edit55")->setText(U(kUnchanged));
        ui->pick("ComboBox35", U(c.diameter));
        EXPECT_EQ(ui->items("ComboBox36"), QStringList{U("Нет выбора")} + c.lengths);
        EXPECT_EQ(ui->itemIndex("ComboBox36"), -1);
        EXPECT_EQ(ui->itemIndex("ComboBox35"), ui->find<QComboBox>("ComboBox35")->findText(U(c.diameter)));
        expectCleared();
    }
    ui->pick("ComboBox36", "50");
    for (auto act :
         {+[](test::Driver& d) { d.pick("ComboBox35", 0); }, +[](test::Driver& d) { d.type("ComboBox35", "3"); }}) {
        ui->type("Edit54", "5");
        act(*ui);
        EXPECT_EQ(ui->items("ComboBox36").size(), 5);
        EXPECT_EQ(ui->itemIndex("ComboBox36"), 3);
        expectCleared();
    }
}

TEST_F(NailsPage, LengthChangeResetsQuantityAndResult) {
    ui->pick("ComboBox35", U("4,0"));
    ui->pick("ComboBox36", "100");
    ui->type("Edit54", "10");
    calculate();
    ASSERT_EQ(text("Edit55"), "0,095");
    ui->pick("ComboBox36", "120");
    EXPECT_EQ(text("Edit54"), "1");
    EXPECT_EQ(text("Edit55"), "");
    EXPECT_EQ(text("ComboBox36"), "120");
}

// Clear and the mode switch reset the texts only; the pair chosen before still computes.
TEST_F(NailsPage, ClearAndModeSwitchKeepTheSelections) {
    ui->pick("ComboBox35", U("1,2"));
    ui->pick("ComboBox36", "20");
    ui->type("Edit54", "1000");
    calculate();
    ASSERT_EQ(text("Edit55"), "0,183");
    ui->click("Button57");
    expectCleared();
    calculate();
    EXPECT_EQ(text("Edit55"), "0,000183");

    ui->choose("RadioGroup27", 1);
    expectCleared();
    expectCaptions({"Масса:", "килограммы", "Количество:", "штук"});
    calculate();
    EXPECT_EQ(text("Edit55"), "5464,48");
    ui->choose("RadioGroup27", 0);
    expectCaptions({"Количество:", "штук", "Масса:", "килограммы"});
}

TEST_F(NailsPage, BadQuantityRaisesOnlyForAPair) {
    ui->pick("ComboBox35", U("1,2"));
    ui->pick("ComboBox36", "25");
    calculate();
    ASSERT_EQ(text("Edit55"), "0,000219");
    ui->type("Edit54", "abc");
    ui->expectBox();
    calculate();
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(text("Edit55"), "0,000219");
    ui->pick("ComboBox36", 0);
    ui->type("Edit54", "abc");
    calculate();
    EXPECT_EQ(text("Edit55"), U("Нет выбора"));
}

TEST_F(NailsPage, Results) {
    test::ExpectPairResults(*ui, test::RolesOf(form, "abcPage28"),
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
    test::Walk(
        *ui, form, "abcPage28",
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
    const test::PageRoles c = open("abcPage28");
    checkGrid(c, stock::kNails);
}

}  // namespace test
