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
#include "pipes/seamless/seamless.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/modal_guard.h"
#include "support/page_script.h"

namespace {

using platform::U;

constexpr const char* kBracketsFirst = "Размеры труб, взятые в скобки, при проектировании нового";
constexpr const char* kBracketsSecond = "оборудования не применять.";
constexpr const char* kCooperationFirst = "Применяют в договорно-правовых отношениях по экономиче";
constexpr const char* kCooperationSecond = "скому сотрудничеству";
// The page's own button to the tolerances, which no page role names.
const QString kTolerances = QStringLiteral("Button77");

// Builds a list that compares directly with what ui->items() returns, order included.
QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << U(t);
    return out;
}

class SeamlessPageTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, pipes::seamless::kSeamlessPipePage);
        noteFirst = r.labelWith(U(kBracketsFirst));
        noteSecond = r.labelWith(U(kBracketsSecond));
    }
    QString text(const QString& name) const { return ui->text(name); }
    void pick(const QString& list, const char* item) { ui->pick(list, U(item)); }
    void pickPair(const char* diameter, const char* wall) {
        pick(r.list, diameter);
        pick(r.second, wall);
    }
    void calculate() { ui->click(r.calculate); }
    // A marker in the result field, so that "writes nothing" shows as the marker staying.
    void markResult() { ui->type(r.result, "old"); }
    void expectNote(const char* first, const char* second) {
        EXPECT_EQ(text(noteFirst), U(first));
        EXPECT_EQ(text(noteSecond), U(second));
    }
    test::PageRoles r;
    QString noteFirst;  // the footnote's two lines
    QString noteSecond;
};

// The tolerance button stands in the mode group's frame but is the page's own
// last child, drawn over the frame.
TEST_F(SeamlessPageTest, TolerancesButtonIsThePagesLastChild) {
    EXPECT_EQ(ui->find<QWidget>(kTolerances)->parentWidget(), ui->find<QWidget>(r.page));
    EXPECT_EQ(ui->find<QWidget>(r.page)->children().constLast(), ui->find<QWidget>(kTolerances));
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
        {"5", "0.3", "0,0348", "28,7356"},
        {"16", "4.0", "1,184", "0,8446"},
        {"60", "3.0", "4,22", "0,23697"},
        {"165", "15.0", "55,49", "0,01802"},
        {"251", "8.0", "67,67", "0,01478"},
        {"20", "2.5", "1,08", "0,92593"},
        {"38", "2.5", "2,19", "0,45662"},
        {"35", "2.5", "2", "0,5"},
        {"8", "0.6", "0,11", "9,0909"},
        {"18", "2.8", "1,05", "0,9524"},
        {"20", "2.8", "1,19", "0,84034"},
        {"6", "1.8", "0,186", "5,3763"},
        {"6", "2.0", "0,197", "5,0761"},
        {"63.5", "7.0", "9,75", "0,102564"},
        {"68", "5.5", "8,48", "0,11792"},
        {"68", "16.0", "20,52", "0,04873"},
        {"457", "18.0", "194,86", "0,00513"},
        {"457", "20.0", "215,54", "0,00464"},
        {"457", "75.0", "706,51", "0,00142"},
        {"480", "15.0", "172,01", "0,00581"},
        {"480", "25.0", "280,52", "0,00356"},
        {"480", "9.0", "104,54", "0,00957"},
        {"480", "48.0", "511,38", "0,00196"},
        {"(465)", "60.0", "599,27", "0,00167"},
        {"(465)", "75.0", "721,35", "0,00139"},
        {"21.3", "2.8", "1,22", "0,81967"},
        // The formula's own figure: the listed 677.66 would outweigh the 56 and 60 mm walls.
        {"508", "50.0", "564,71", "0,00177"},
    };
    for (int mode : {0, 1}) {
        ui->choose(r.mode, mode);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.diameter) + " x " + c.wall + " mode " + std::to_string(mode));
            pickPair(c.diameter, c.wall);
            calculate();
            EXPECT_EQ(text(r.result), U(mode == 0 ? c.mass : c.length));
        }
    }
}

TEST_F(SeamlessPageTest, QuantitiesMultiplyTheFigure) {
    const test::CalcCase cases[] = {
        {"0.3", 0, "2", "0,0696"},     {"0.3", 0, "0", "0"},       {"0.3", 0, "-1", "-0,0348"},
        {"0.3", 0, " 1,5 ", "0,0522"}, {"0.3", 1, "2", "57,4712"},
    };
    for (const test::CalcCase& c : cases) {
        SCOPED_TRACE(c.quantity);
        ui->choose(r.mode, c.mode);
        pickPair("5", c.item);
        ui->type(r.quantity, U(c.quantity));
        calculate();
        EXPECT_EQ(text(r.result), U(c.expected));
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
    for (const Row& row : rows) {
        std::string trace = "mode " + std::to_string(row.mode);
        if (ui->find<platform::TRadioGroup>(r.mode)->itemIndex() != row.mode) ui->choose(r.mode, row.mode);
        for (const Step& step : row.steps) {
            trace += std::string(" ") + step.arg;
            switch (step.act) {
            case Pick: pick(r.list, step.arg); break;
            case PickWall: pick(r.second, step.arg); break;
            case TypeDiameter: ui->type(r.list, U(step.arg)); break;
            case TypeWall: ui->type(r.second, U(step.arg)); break;
            }
        }
        SCOPED_TRACE(trace);
        ui->type(r.quantity, "abc");
        markResult();
        if (row.warning) ui->expectBox();
        calculate();
        EXPECT_EQ(text(r.result), U(row.result));
        const auto seen = ui->boxes();
        ASSERT_EQ(seen.size(), row.warning ? 1u : 0u);
        if (!row.warning) continue;
        test::ExpectWarningBox(seen[0]);
        EXPECT_EQ(ui->itemIndex(r.second), 0);
    }
}

TEST_F(SeamlessPageTest, DiameterChangeRebuildsTheWallListAndKeepsTheQuantity) {
    ui->type(r.quantity, "7");
    markResult();
    pick(r.list, "20");
    const QStringList walls20 = Texts({"Нет выбора", "2.5", "2.6*", "2.8", "3.0", "3.2*", "3.5", "4.0"});
    EXPECT_EQ(ui->items(r.second), walls20);
    // The first rebuild keeps the text of the list's only item at start.
    EXPECT_EQ(text(r.second), U("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(r.second), -1);
    EXPECT_EQ(text(r.quantity), "7");
    EXPECT_EQ(text(r.result), "");
    expectNote(kCooperationFirst, kCooperationSecond);

    pick(r.list, "530");
    EXPECT_EQ(text(r.second), U("Нет выбора"));
    EXPECT_EQ(ui->items(r.second),
              Texts({"Нет выбора", "9.0",  "9.5",  "10.0", "11.0", "12.0", "13.0", "14.0", "15.0", "25.0",
                     "26.0",       "28.0", "30.0", "32.0", "34.0", "35.0", "36.0", "38.0", "40.0", "42.0",
                     "45.0",       "48.0", "50.0", "56.0", "60.0", "63.0", "65.0", "70.0", "75.0"}));
    const QStringList walls530 = ui->items(r.second);
    pick(r.list, "(550)");
    EXPECT_EQ(ui->items(r.second), walls530);

    pick(r.list, "25");
    const QStringList walls25 = ui->items(r.second);
    EXPECT_EQ(walls25.size(), 16);
    EXPECT_TRUE(walls25.contains(U("(6.5)")) && walls25.contains(U("(7.5)")));
    expectNote(kBracketsFirst, kBracketsSecond);
    pick(r.list, "26.9");
    EXPECT_EQ(ui->items(r.second), walls25);
    expectNote(kCooperationFirst, kCooperationSecond);

    pick(r.list, "251");
    EXPECT_EQ(ui->items(r.second).size(), 38);
    EXPECT_TRUE(ui->items(r.second).contains(U("8.5")));
    pick(r.list, "256");
    EXPECT_EQ(ui->items(r.second).size(), 37);
    EXPECT_FALSE(ui->items(r.second).contains(U("8.5")));

    pick(r.list, "Не выбрано");
    EXPECT_EQ(ui->items(r.second), Texts({"Нет выбора"}));
    expectNote(kBracketsFirst, kBracketsSecond);
    EXPECT_EQ(text(r.quantity), "7");
}

// Text typed into the diameter list selects nothing: the brackets note, the wall
// list at its item 0 with its items kept, the result emptied.
TEST_F(SeamlessPageTest, TypedDiameterKeepsTheWallItems) {
    pickPair("20", "2.8");
    ui->type(r.quantity, "3");
    calculate();
    ASSERT_EQ(text(r.result), "3,57");
    ui->type(r.list, "20");
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    expectNote(kBracketsFirst, kBracketsSecond);
    EXPECT_EQ(text(r.result), "");
    EXPECT_EQ(text(r.quantity), "3");
    EXPECT_EQ(ui->itemIndex(r.second), 0);
    EXPECT_EQ(text(r.second), U("Нет выбора"));
    EXPECT_EQ(ui->items(r.second).size(), 8);
}

TEST_F(SeamlessPageTest, WallPickedOrTypedResetsQuantityAndResult) {
    pickPair("60", "3.0");
    for (int how : {0, 1}) {
        SCOPED_TRACE(how == 0 ? "picked" : "typed");
        ui->type(r.quantity, "5");
        calculate();
        ASSERT_EQ(text(r.result), "21,1");
        if (how == 0) pick(r.second, "3.0");
        else ui->type(r.second, "3.5");
        EXPECT_EQ(text(r.quantity), "1");
        EXPECT_EQ(text(r.result), "");
        if (how == 1) pick(r.second, "3.0");
    }
}

TEST_F(SeamlessPageTest, ClearBlanksTheFootnoteAndKeepsTheWallsOfTheLastDiameter) {
    pickPair("60", "4.0");
    ui->type(r.quantity, "4");
    calculate();
    ASSERT_NE(text(r.result), "");
    const QStringList walls60 = ui->items(r.second);
    ui->click(r.clear);
    expectNote("", "");
    const QString heading = r.labelOf(pages::Ink::RedUnderlined);
    for (const test::PageRoles::Label& l : r.labels)
        if (l.name == heading) {
            EXPECT_EQ(text(heading), l.caption) << "the heading stays";
        }
    EXPECT_EQ(text(r.list), U("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(r.list), 0);
    EXPECT_EQ(text(r.second), U("Нет выбора"));
    EXPECT_EQ(ui->itemIndex(r.second), 0);
    EXPECT_EQ(ui->items(r.second), walls60);
    EXPECT_EQ(text(r.quantity), "1");
    EXPECT_EQ(text(r.result), "");
    ui->expectBox();
    calculate();
    EXPECT_EQ(text(r.result), U("Нет выбора"));
    EXPECT_EQ(ui->boxes().size(), 1u);
}

TEST_F(SeamlessPageTest, ClearBeforeAnyDiameterShowsTheWallListsOwnItem) {
    ui->click(r.clear);
    EXPECT_EQ(text(r.second), U("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(r.second), 0);
    expectNote("", "");
}

TEST_F(SeamlessPageTest, ModeSwitchClearsThenSetsTheCaptions) {
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        pickPair("76", "5.0");
        ui->type(r.quantity, "2");
        calculate();
        ASSERT_NE(text(r.result), "");
        ui->choose(r.mode, mode);
        test::ExpectQuantityCaptions(*ui, r, mode);
        expectNote("", "");
        EXPECT_EQ(ui->itemIndex(r.list), 0);
        EXPECT_EQ(ui->itemIndex(r.second), 0);
        EXPECT_EQ(text(r.quantity), "1");
        EXPECT_EQ(text(r.result), "");
    }
}

// The notes, as long as they are, stay on the page.
TEST_F(SeamlessPageTest, BothFootnotesFitThePage) {
    auto* page = ui->find(r.page);
    for (const char* diameter : {"25", "26.9"}) {
        pick(r.list, diameter);
        for (const QString& name : {noteFirst, noteSecond}) {
            auto* label = ui->find<QLabel>(name);
            SCOPED_TRACE(std::string(diameter) + " " + name.toStdString());
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_TRUE(page->rect().contains(label->geometry()));
        }
    }
}

TEST_F(SeamlessPageTest, TabVisitsThePageInItsOrderEndingAtTolerances) {
    ui->find(r.list)->setFocus(Qt::TabFocusReason);
    std::vector<QString> visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        // An editable list takes the focus in its text box.
        if (w && qobject_cast<QLineEdit*>(w) && w->parentWidget() && w->objectName().isEmpty()) w = w->parentWidget();
        visited.push_back(w ? w->objectName() : QString());
    }
    EXPECT_EQ(visited, (std::vector<QString>{r.second, r.quantity, r.result, r.calculate, r.clear, kTolerances}));
}

}  // namespace
