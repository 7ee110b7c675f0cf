// The seamless pipe page as a user drives it: the diameter list rebuilding the
// wall list and switching the footnote, the wall change, Clear, the mode switch,
// Calculate with its warning box, and the keyboard.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/MainFrm.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/modal_guard.h"

namespace {

using platform::U;

constexpr const char* kBracketsFirst = "Размеры труб, взятые в скобки, при проектировании нового";
constexpr const char* kBracketsSecond = "оборудования не применять.";
constexpr const char* kCooperationFirst = "Применяют в договорно-правовых отношениях по экономиче";
constexpr const char* kCooperationSecond = "скому сотрудничеству";
constexpr const char* const kCaptions[4] = {"Label198", "Label199", "Label200", "Label201"};

QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << U(t);
    return out;
}

class SeamlessPageTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ui->openLink(U("Стальные бесшовные"));
    }
    QString text(const char* name) const { return ui->text(U(name)); }
    void pick(const char* list, const char* item) { ui->pick(U(list), U(item)); }
    void pickPair(const char* diameter, const char* wall) {
        pick("ComboBox44", diameter);
        pick("ComboBox45", wall);
    }
    void calculate() { ui->click("Button69"); }
    // A marker in the result field, so that "writes nothing" shows as the marker staying.
    void markResult() { ui->type("Edit69", "old"); }
    void expectNote(const char* first, const char* second) {
        EXPECT_EQ(text("Label123"), U(first));
        EXPECT_EQ(text("Label232"), U(second));
    }
};

TEST_F(SeamlessPageTest, StartState) {
    EXPECT_EQ(text("RadioGroup34"), U("Расчитать"));
    ASSERT_NO_FATAL_FAILURE(test::ExpectMassOrLengthChoices(*ui, "RadioGroup34"));
    test::ExpectQuantityCaptions(*ui, kCaptions, 0);
    EXPECT_EQ(text("Label194"), U("Наружний диаметр"));
    EXPECT_EQ(text("Label196"), U("Толщина стенки"));
    EXPECT_EQ(text("Label195"), U("мм."));
    EXPECT_EQ(text("Label197"), U("мм."));
    for (const char* list : {"ComboBox44", "ComboBox45"}) {
        EXPECT_EQ(text(list), U("Не выбрано")) << list;
        EXPECT_EQ(ui->itemIndex(U(list)), -1) << list;
    }
    const QStringList diameters = ui->items("ComboBox44");
    ASSERT_EQ(diameters.size(), 86);
    EXPECT_EQ(diameters.front(), U("Не выбрано"));
    EXPECT_EQ(diameters.mid(70, 5), Texts({"324", "325", "251", "256", "377"}));
    EXPECT_EQ(diameters.back(), U("(550)"));
    EXPECT_EQ(ui->items("ComboBox45"), Texts({"Не выбрано"}));
    EXPECT_EQ(text("Label49"), U("Примечание:"));
    expectNote(kBracketsFirst, kBracketsSecond);
    EXPECT_EQ(text("Edit68"), "1");
    EXPECT_EQ(text("Edit69"), "");
    EXPECT_EQ(text("GroupBox35"), U("Итоги расчета:"));
    EXPECT_EQ(text("Button69"), U("&Расчитать"));
    EXPECT_EQ(text("Button70"), U("&Очистить"));
    EXPECT_EQ(text("Button77"), U("Отклонения"));
    // The page's own last child, though it stands in the mode group's frame.
    EXPECT_EQ(ui->find<QWidget>("Button77")->parentWidget(), ui->find<QWidget>("abcPage35"));
    EXPECT_EQ(ui->find<QWidget>("abcPage35")->children().constLast(), ui->find<QWidget>("Button77"));
}

TEST_F(SeamlessPageTest, StatusTitleOnMouseMove) {
    ui->hover(ui->find("abcPage35"), {2, 2});
    EXPECT_EQ(ui->statusText(), U("Текущий расчет: Труба стальная бесшовная"));
}

// Worked figures of the stored table, in both modes, with the comma.
TEST_F(SeamlessPageTest, WorkedFigures) {
    struct Case {
        const char* diameter;
        const char* wall;
        const char* mass;    // of one metre
        const char* length;  // of one kilogram
    };
    const Case cases[] = {
        {"5", "0.3", "0,0348", "28,7356"},     {"16", "4.0", "1,184", "0,8446"},
        {"60", "3.0", "4,22", "0,23697"},      {"165", "15.0", "55,49", "0,01802"},
        {"251", "8.0", "67,67", "0,01478"},    {"20", "2.5", "1,08", "0,92593"},
        {"38", "2.5", "2,19", "0,45662"},      {"35", "2.5", "2", "0,5"},
        {"8", "0.6", "0,11", "9,0909"},        {"18", "2.8", "1,05", "0,9524"},
        {"20", "2.8", "1,19", "0,84034"},      {"6", "1.8", "0,186", "5,3763"},
        {"6", "2.0", "0,197", "5,0761"},       {"63.5", "7.0", "9,75", "0,102564"},
        {"68", "5.5", "8,48", "0,11792"},      {"68", "16.0", "20,52", "0,04873"},
        {"457", "18.0", "194,86", "0,00513"},  {"457", "20.0", "215,54", "0,00464"},
        {"457", "75.0", "706,51", "0,00142"},  {"480", "15.0", "172,01", "0,00581"},
        {"480", "25.0", "280,52", "0,00356"},  {"480", "9.0", "104,54", "0,00957"},
        {"480", "48.0", "511,38", "0,00196"},  {"(465)", "60.0", "599,27", "0,00167"},
        {"(465)", "75.0", "721,35", "0,00139"}, {"21.3", "2.8", "1,22", "0,81967"},
        // The formula's own figure: the listed 677.66 would outweigh the 56 and 60 mm walls.
        {"508", "50.0", "564,71", "0,00177"},
    };
    for (int mode : {0, 1}) {
        ui->choose("RadioGroup34", mode);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.diameter) + " x " + c.wall + " mode " + std::to_string(mode));
            pickPair(c.diameter, c.wall);
            calculate();
            EXPECT_EQ(text("Edit69"), U(mode == 0 ? c.mass : c.length));
        }
    }
}

TEST_F(SeamlessPageTest, QuantitiesMultiplyTheFigure) {
    const test::CalcCase cases[] = {
        {"0.3", 0, "2", "0,0696"}, {"0.3", 0, "0", "0"}, {"0.3", 0, "-1", "-0,0348"},
        {"0.3", 0, " 1,5 ", "0,0522"}, {"0.3", 1, "2", "57,4712"},
    };
    for (const test::CalcCase& c : cases) {
        SCOPED_TRACE(c.quantity);
        ui->choose("RadioGroup34", c.mode);
        pickPair("5", c.item);
        ui->type("Edit68", U(c.quantity));
        calculate();
        EXPECT_EQ(text("Edit69"), U(c.expected));
    }
}

TEST_F(SeamlessPageTest, BadQuantityRaisesOnlyForAPairWithFigures) {
    pickPair("5", "0.3");
    calculate();
    ASSERT_EQ(text("Edit69"), "0,0348");
    for (const char* bad : {"abc", "1.5", ""}) {
        SCOPED_TRACE(bad);
        ui->type("Edit68", U(bad));
        ui->expectBox();
        calculate();
        const auto seen = ui->boxes();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, QString("'%1' is not a valid floating point value.").arg(U(bad)));
        EXPECT_EQ(text("Edit69"), "0,0348");
    }
}

// Calculate for every kind of choice a user can reach; before each press the
// result field gets a marker and the quantity a text that is not a number, so
// any read of it would raise.
TEST_F(SeamlessPageTest, MissingChoicesAndPairsWithoutFigures) {
    enum Act { Pick, PickWall, TypeDiameter, TypeWall };
    struct Step {
        Act act;
        const char* arg;
    };
    struct Row {
        int mode;  // chosen first when it differs, which clears the page
        std::vector<Step> steps;
        const char* result;
        bool warning;
    };
    const Row rows[] = {
        {0, {}, "old", false},  // at start nothing is selected
        {0, {{Pick, "Не выбрано"}}, "Нет выбора", true},
        {1, {}, "Нет выбора", true},  // the switch left both lists at item 0
        {1, {{TypeDiameter, "5"}}, "old", false},
        {0, {{Pick, "457"}}, "old", false},  // a diameter, no wall yet
        {0, {{PickWall, "Нет выбора"}}, "Нет выбора", false},
        {0, {{PickWall, "19.0"}}, "old", false},  // offered, without figures
        {1, {{Pick, "457"}, {PickWall, "19.0"}}, "old", false},
        {1, {{TypeWall, "19"}}, "old", false},
        {1, {{TypeDiameter, "457"}}, "old", false},
    };
    for (const Row& r : rows) {
        std::string trace = "mode " + std::to_string(r.mode);
        if (ui->find<platform::TRadioGroup>("RadioGroup34")->itemIndex() != r.mode) ui->choose("RadioGroup34", r.mode);
        for (const Step& step : r.steps) {
            trace += std::string(" ") + step.arg;
            switch (step.act) {
            case Pick: pick("ComboBox44", step.arg); break;
            case PickWall: pick("ComboBox45", step.arg); break;
            case TypeDiameter: ui->type("ComboBox44", U(step.arg)); break;
            case TypeWall: ui->type("ComboBox45", U(step.arg)); break;
            }
        }
        SCOPED_TRACE(trace);
        ui->type("Edit68", "abc");
        markResult();
        if (r.warning) ui->expectBox();
        calculate();
        EXPECT_EQ(text("Edit69"), U(r.result));
        const auto seen = ui->boxes();
        ASSERT_EQ(seen.size(), r.warning ? 1u : 0u);
        if (!r.warning) continue;
        test::ExpectWarningBox(seen[0]);
        EXPECT_EQ(ui->itemIndex("ComboBox45"), 0);
    }
}

TEST_F(SeamlessPageTest, DiameterChangeRebuildsTheWallListAndKeepsTheQuantity) {
    ui->type("Edit68", "7");
    markResult();
    pick("ComboBox44", "20");
    const QStringList walls20 = Texts({"Нет выбора", "2.5", "2.6*", "2.8", "3.0", "3.2*", "3.5", "4.0"});
    EXPECT_EQ(ui->items("ComboBox45"), walls20);
    // The first rebuild keeps the text of the list's only item at start.
    EXPECT_EQ(text("ComboBox45"), U("Не выбрано"));
    EXPECT_EQ(ui->itemIndex("ComboBox45"), -1);
    EXPECT_EQ(text("Edit68"), "7");
    EXPECT_EQ(text("Edit69"), "");
    expectNote(kCooperationFirst, kCooperationSecond);

    pick("ComboBox44", "530");
    EXPECT_EQ(text("ComboBox45"), U("Нет выбора"));
    EXPECT_EQ(ui->items("ComboBox45"),
              Texts({"Нет выбора", "9.0", "9.5", "10.0", "11.0", "12.0", "13.0", "14.0", "15.0", "25.0", "26.0",
                     "28.0", "30.0", "32.0", "34.0", "35.0", "36.0", "38.0", "40.0", "42.0", "45.0", "48.0", "50.0",
                     "56.0", "60.0", "63.0", "65.0", "70.0", "75.0"}));
    const QStringList walls530 = ui->items("ComboBox45");
    pick("ComboBox44", "(550)");
    EXPECT_EQ(ui->items("ComboBox45"), walls530);

    pick("ComboBox44", "25");
    const QStringList walls25 = ui->items("ComboBox45");
    EXPECT_EQ(walls25.size(), 16);
    EXPECT_TRUE(walls25.contains(U("(6.5)")) && walls25.contains(U("(7.5)")));
    expectNote(kBracketsFirst, kBracketsSecond);
    pick("ComboBox44", "26.9");
    EXPECT_EQ(ui->items("ComboBox45"), walls25);
    expectNote(kCooperationFirst, kCooperationSecond);

    pick("ComboBox44", "251");
    EXPECT_EQ(ui->items("ComboBox45").size(), 38);
    EXPECT_TRUE(ui->items("ComboBox45").contains(U("8.5")));
    pick("ComboBox44", "256");
    EXPECT_EQ(ui->items("ComboBox45").size(), 37);
    EXPECT_FALSE(ui->items("ComboBox45").contains(U("8.5")));

    pick("ComboBox44", "Не выбрано");
    EXPECT_EQ(ui->items("ComboBox45"), Texts({"Нет выбора"}));
    expectNote(kBracketsFirst, kBracketsSecond);
    EXPECT_EQ(text("Edit68"), "7");
}

// Text typed into the diameter list selects nothing: the brackets note, the wall
// list at its item 0 with its items kept, the result emptied.
TEST_F(SeamlessPageTest, TypedDiameterKeepsTheWallItems) {
    pickPair("20", "2.8");
    ui->type("Edit68", "3");
    calculate();
    ASSERT_EQ(text("Edit69"), "3,57");
    ui->type("ComboBox44", "20");
    EXPECT_EQ(ui->itemIndex("ComboBox44"), -1);
    expectNote(kBracketsFirst, kBracketsSecond);
    EXPECT_EQ(text("Edit69"), "");
    EXPECT_EQ(text("Edit68"), "3");
    EXPECT_EQ(ui->itemIndex("ComboBox45"), 0);
    EXPECT_EQ(text("ComboBox45"), U("Нет выбора"));
    EXPECT_EQ(ui->items("ComboBox45").size(), 8);
}

TEST_F(SeamlessPageTest, WallPickedOrTypedResetsQuantityAndResult) {
    pickPair("60", "3.0");
    for (int how : {0, 1}) {
        SCOPED_TRACE(how == 0 ? "picked" : "typed");
        ui->type("Edit68", "5");
        calculate();
        ASSERT_EQ(text("Edit69"), "21,1");
        if (how == 0) pick("ComboBox45", "3.0");
        else ui->type("ComboBox45", "3.5");
        EXPECT_EQ(text("Edit68"), "1");
        EXPECT_EQ(text("Edit69"), "");
        if (how == 1) pick("ComboBox45", "3.0");
    }
}

TEST_F(SeamlessPageTest, ClearBlanksTheFootnoteAndKeepsTheWallsOfTheLastDiameter) {
    pickPair("60", "4.0");
    ui->type("Edit68", "4");
    calculate();
    ASSERT_NE(text("Edit69"), "");
    const QStringList walls60 = ui->items("ComboBox45");
    ui->click("Button70");
    expectNote("", "");
    EXPECT_EQ(text("Label49"), U("Примечание:"));
    EXPECT_EQ(text("ComboBox44"), U("Не выбрано"));
    EXPECT_EQ(ui->itemIndex("ComboBox44"), 0);
    EXPECT_EQ(text("ComboBox45"), U("Нет выбора"));
    EXPECT_EQ(ui->itemIndex("ComboBox45"), 0);
    EXPECT_EQ(ui->items("ComboBox45"), walls60);
    EXPECT_EQ(text("Edit68"), "1");
    EXPECT_EQ(text("Edit69"), "");
    ui->expectBox();
    calculate();
    EXPECT_EQ(text("Edit69"), U("Нет выбора"));
    EXPECT_EQ(ui->boxes().size(), 1u);
}

TEST_F(SeamlessPageTest, ClearBeforeAnyDiameterShowsTheWallListsOwnItem) {
    ui->click("Button70");
    EXPECT_EQ(text("ComboBox45"), U("Не выбрано"));
    EXPECT_EQ(ui->itemIndex("ComboBox45"), 0);
    expectNote("", "");
}

TEST_F(SeamlessPageTest, ModeSwitchClearsThenSetsTheCaptions) {
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        pickPair("76", "5.0");
        ui->type("Edit68", "2");
        calculate();
        ASSERT_NE(text("Edit69"), "");
        ui->choose("RadioGroup34", mode);
        test::ExpectQuantityCaptions(*ui, kCaptions, mode);
        expectNote("", "");
        EXPECT_EQ(ui->itemIndex("ComboBox44"), 0);
        EXPECT_EQ(ui->itemIndex("ComboBox45"), 0);
        EXPECT_EQ(text("Edit68"), "1");
        EXPECT_EQ(text("Edit69"), "");
    }
}

// The notes, as long as they are, stay on the page.
TEST_F(SeamlessPageTest, BothFootnotesFitThePage) {
    auto* page = ui->find("abcPage35");
    for (const char* diameter : {"25", "26.9"}) {
        pick("ComboBox44", diameter);
        for (const char* name : {"Label123", "Label232"}) {
            auto* label = ui->find<QLabel>(U(name));
            SCOPED_TRACE(std::string(diameter) + " " + name);
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_TRUE(page->rect().contains(label->geometry()));
        }
    }
}

TEST_F(SeamlessPageTest, TabVisitsThePageInItsOrderEndingAtTolerances) {
    ui->find("ComboBox44")->setFocus(Qt::TabFocusReason);
    std::vector<QString> visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        // An editable list takes the focus in its text box.
        if (w && qobject_cast<QLineEdit*>(w) && w->parentWidget() && w->objectName().isEmpty())
            w = w->parentWidget();
        visited.push_back(w ? w->objectName() : QString());
    }
    EXPECT_EQ(visited, (std::vector<QString>{"ComboBox45", "Edit68", "Edit69", "Button69", "Button70", "Button77"}));
}

}  // namespace
