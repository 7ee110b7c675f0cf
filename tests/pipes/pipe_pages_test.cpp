// What the six pipe pages show at start, what their links and status lines say,
// and what they compute, through the pages' own controls.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <string>

#include "app/MainFrm.h"
#include "support/page_script.h"
#include "pipes/pipe_tables.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "support/every_row.h"
#include "support/modal_guard.h"

namespace {

using platform::U;
using test::PageScript;
using namespace test::script;

// ---- Start state: every text as the page first shows it

TEST_F(PageScript, WaterGasStartState) {
    run("Водогазопроводные",
        {{{},
          {Text("RadioGroup33", "Расчитать"), Text("RadioGroup33_Item0", "Массу по длине"),
           Text("RadioGroup33_Item1", "Длину по массе"), Text("CheckBox1", "Не изменять исходные данные расчета"),
           Checked("CheckBox1", false), Enabled("CheckBox1", true), Text("Label186", "Условный проход"),
           Text("ComboBox43", "Не выбрано"), Index("ComboBox43", "-1"),
           Items("ComboBox43", "Не выбрано|6|8|10|15|20|25|32|40|50|65|80|90|100|125|150"), Text("Label187", "мм."),
           Text("Label188", "Толщина стенки"), Text("ComboBox42", "Не выбрано"), Index("ComboBox42", "-1"),
           Items("ComboBox42", "Не выбрано"), Text("Label189", "мм."), Text("Label226", "Наружний диаметр"),
           Text("Label228", "0"), Text("Label227", "мм."), Text("Label190", "Длина:"), Text("Edit66", "1"),
           Text("Label191", "метры"), Text("GroupBox34", "Итоги расчета:"), Text("Label192", "Масса:"),
           Text("Edit67", ""), Text("Label193", "килограммы"), Text("Button67", "&Расчитать"),
           Text("Button68", "&Очистить")}}});
}

TEST_F(PageScript, SpiralSeamStartState) {
    run("Электросварные со спиральным швом",
        {{{},
          {Text("RadioGroup35", "Расчитать"), Text("RadioGroup35_Item0", "Массу по длине"),
           Text("RadioGroup35_Item1", "Длину по массе"), Text("Label202", "Наружний диаметр"),
           Text("ComboBox46", "Не выбрано"), Index("ComboBox46", "-1"), Count("ComboBox46", "22"),
           Text("Label204", "мм."), Text("Label203", "Толщина стенки"), Text("ComboBox47", "Не выбрано"),
           Index("ComboBox47", "-1"), Items("ComboBox47", "Не выбрано"), Text("Label205", "мм."),
           Text("Label206", "Длина:"), Text("Edit70", "1"), Text("Label207", "метры"),
           Text("GroupBox36", "Итоги расчета:"), Text("Label208", "Масса:"), Text("Edit71", ""),
           Text("Label209", "килограммы"), Text("CheckBox2", "Не изменять условия расчета"),
           Checked("CheckBox2", false), Enabled("CheckBox2", true), Text("Button71", "&Расчитать"),
           Text("Button72", "&Очистить")}}});
}

TEST_F(PageScript, StraightSeamStartState) {
    run("Электросварные прямошовные",
        {{{},
          {Text("RadioGroup36", "Расчитать"), Text("RadioGroup36_Item0", "Массу по длине"),
           Text("RadioGroup36_Item1", "Длину по массе"), Text("Label216", "Наружний диаметр"),
           Text("ComboBox48", "Не выбрано"), Index("ComboBox48", "-1"),
           Items("ComboBox48", "Не выбрано|51|57|60|76|89|95|108|114|127|133|159|219|273|325|426|530|630|720|820|"
                               "920|1020|1220|1420"),
           Text("Label214", "мм."), Text("Label217", "Толщина стенки"), Text("ComboBox49", "Не выбрано"),
           Index("ComboBox49", "-1"), Items("ComboBox49", "Не выбрано"), Text("Label215", "мм."),
           Text("Label213", "Длина:"), Text("Edit73", "1"), Text("Label212", "метры"),
           Text("GroupBox37", "Итоги расчета:"), Text("Label210", "Масса:"), Text("Edit72", ""),
           Text("Label211", "килограммы"), Text("Button74", "&Расчитать"), Text("Button73", "&Очистить")}}});
}

TEST_F(PageScript, CastIronStartState) {
    run("Чугунные",
        {{{},
          {Text("RadioGroup37", "Труба чугунная"), Text("RadioGroup37_Item0", "С раструбным соединением"),
           Text("RadioGroup37_Item1", "Канализационная"), Text("RadioGroup37_Item2", "Фланцевая стыкосварная"),
           Text("RadioGroup38", "Расчитать"), Text("RadioGroup38_Item0", "Массу по длине"),
           Text("RadioGroup38_Item1", "Длину по массе"), Text("Label218", "Условный проход"),
           Text("ComboBox50", "Не выбрано"), Index("ComboBox50", "-1"),
           Items("ComboBox50", "Не выбрано|65|100|150|200|250|300|400"), Text("Label219", "мм."),
           Text("Label220", "Толщина стенки"), Text("ComboBox51", "Не выбрано"), Index("ComboBox51", "-1"),
           Count("ComboBox51", "0"), Text("Label221", "мм."), Text("Label229", "Наружний диаметр"),
           Text("Label231", "0.0"), Text("Label230", "мм."), Visible("Label229", true), Visible("Label231", true),
           Visible("Label230", true), Text("Label222", "Длина:"), Text("Edit74", "1"), Text("Label223", "метры"),
           Text("GroupBox38", "Итоги расчета:"), Text("Label224", "Масса:"), Text("Edit75", ""),
           Text("Label225", "килограммы"), Text("Button75", "&Расчитать"), Text("Button76", "&Очистить")}}});
}

TEST_F(PageScript, ProfileStartStates) {
    run("Квадратные",
        {{{},
          {Text("RadioGroup40", "Условия расчета"), Text("RadioGroup40_Item0", "Расчет массы по длине"),
           Text("RadioGroup40_Item1", "Расчет длины по массе"), Text("Label233", "Наружний размер,мм"),
           Text("ComboBox54", "Не выбрано"), Index("ComboBox54", "-1"),
           Items("ComboBox54", "Не выбрано|10|15|20|25|30|35|40|42|45|50|60|70|80|90|100|110|120|140|150|180"),
           Text("Label234", "Толщина стенки, мм"), Text("ComboBox55", "Не выбрано"), Index("ComboBox55", "-1"),
           Count("ComboBox55", "0"), Text("Label239", "Длина, в метрах"), Text("Edit78", "1"),
           Text("GroupBox40", "Итоги расчета"), Text("Label240", "Масса, в килограммах"), Text("Edit79", ""),
           Text("BUScrollingLabel2", "Трубы профильные стальные квадратные. ГОСТ 8639-82   "),
           Visible("BUScrollingLabel2", false), Visible("SpeedButton1", false), Text("Button79", "Расчитать"),
           Text("Button80", "Очистить")}}});
    run("Прямоугольные",
        {{{},
          {Text("RadioGroup41", "Условия расчета"), Text("RadioGroup41_Item0", "Расчет массы по длине"),
           Text("RadioGroup41_Item1", "Расчет длины по массе"), Text("Label246", "Наружние размеры,мм"),
           Text("ComboBox56", "Не выбрано"), Index("ComboBox56", "-1"), Count("ComboBox56", "52"),
           Text("Label247", "Толщина стенки, мм"), Text("ComboBox57", "Не выбрано"), Index("ComboBox57", "-1"),
           Count("ComboBox57", "0"), Text("Label248", "Длина, в метрах"), Text("Edit80", "1"),
           Text("GroupBox41", "Итоги расчета"), Text("Label249", "Масса, в килограммах"), Text("Edit81", ""),
           Text("BUScrollingLabel1", "Трубы профильные стальные прямоугольные. ГОСТ 8645-68   "),
           Visible("BUScrollingLabel1", false), Visible("SpeedButton2", false), Text("Button81", "Расчитать"),
           Text("Button82", "Очистить")}}});
}

// ---- Links and status titles

struct PipeLink {
    const char* category;
    const char* link;
    const char* page;
    const char* status;
};

const PipeLink kLinks[] = {
    {"Труба", "Водогазопроводные", "abcPage34", "Текущий расчет: Труба водогазопроводная"},
    {"Труба", "Электросварные со спиральным швом", "abcPage36", "Текущий расчет: Труба электросварная со спиральным швом"},
    {"Труба", "Электросварные прямошовные", "abcPage37", "Текущий расчет: Труба элетросварная прямошовная"},
    {"Труба", "Чугунные", "abcPage38", "Текущий расчет: Труба чугунная, С раструбным соединением"},
    {"Трубы стальные профильные", "Квадратные", "abcPage40",
     "Текущий расчет: Трубы профильные стальные квадратные. ГОСТ 8639-82   "},
    {"Трубы стальные профильные", "Прямоугольные", "abcPage41",
     "Текущий расчет: Трубы профильные стальные прямоугольные. ГОСТ 8645-68"},
};

class PipeLinks : public test::MainWindowTest {};

TEST_F(PipeLinks, EachLinkShowsItsPageWhoseSurfaceWritesItsTitle) {
    for (const PipeLink& l : kLinks) {
        SCOPED_TRACE(l.link);
        ui->openCategory(U(l.category));
        ui->openLink(U(l.link));
        EXPECT_EQ(form->abcAnimationFrame1->activePage()->objectName(), l.page);
        EXPECT_EQ(ui->statusText(), "") << "showing a page empties the status line";
        ui->hover(ui->find(U(l.page)), {2, 2});
        EXPECT_EQ(ui->statusText(), U(l.status));
    }
}

// The cast-iron page's surface writes the title of the kind chosen.
TEST_F(PipeLinks, CastIronTitleFollowsTheKind) {
    const char* const titles[] = {"Текущий расчет: Труба чугунная, С раструбным соединением",
                                  "Текущий расчет: Труба чугунная, Канализационная",
                                  "Текущий расчет: Труба чугунная, Фланцевая стыкосварная"};
    for (int kind : {1, 2, 0}) {
        ui->openLink(U("Чугунные"));
        ui->choose("RadioGroup37", kind);
        EXPECT_EQ(ui->statusText(), U(titles[kind])) << "the switch itself writes it";
        ui->openLink(U("Водогазопроводные"));
        ui->openLink(U("Чугунные"));
        ASSERT_EQ(ui->statusText(), "");
        ui->hover(ui->find(U("abcPage38")), {2, 2});
        EXPECT_EQ(ui->statusText(), U(titles[kind]));
    }
}

// ---- Results

// A page's link; the names of its roles come from its declaration.
struct Controls {
    const char* link;
    const char* page;
};

const Controls kWaterGas{"Водогазопроводные", "abcPage34"};
const Controls kSpiral{"Электросварные со спиральным швом", "abcPage36"};
const Controls kStraight{"Электросварные прямошовные", "abcPage37"};
const Controls kCastIron{"Чугунные", "abcPage38"};
const Controls kSquare{"Квадратные", "abcPage40"};
const Controls kRectangular{"Прямоугольные", "abcPage41"};

struct ResultCase {
    const Controls* page;
    int kind;  // the cast-iron kind, -1 elsewhere
    const char* first;
    const char* second;
    int mode;
    const char* quantity;
    const char* expected;
};

class PipeResults : public test::MainWindowTest {
protected:
    test::PageRoles choosePair(const ResultCase& c) {
        const test::PageRoles p = test::OpenPage(*ui, form, c.page->page);
        if (c.kind >= 0 && ui->find<platform::TRadioGroup>("RadioGroup37")->itemIndex() != c.kind)
            ui->choose("RadioGroup37", c.kind);
        if (ui->find<platform::TRadioGroup>(p.mode)->itemIndex() != c.mode) ui->choose(p.mode, c.mode);
        ui->pick(p.list, U(c.first));
        ui->pick(p.second, U(c.second));
        ui->type(p.quantity, U(c.quantity));
        return p;
    }
};

TEST_F(PipeResults, OnePairTimesTheQuantity) {
    const ResultCase cases[] = {
        {&kWaterGas, -1, "6", "1.8", 0, "1", "0,37"},
        {&kWaterGas, -1, "6", "1.8", 1, "1", "2,7027"},
        {&kWaterGas, -1, "32", "3.2", 1, "1", "0,33003"},
        {&kWaterGas, -1, "90", "3.5", 1, "1", "0,11848"},
        {&kWaterGas, -1, "10", "2.35", 0, "1", "1,1"},
        {&kWaterGas, -1, "10", "2.8", 0, "1", "0,98"},
        {&kWaterGas, -1, "15", "2.35", 0, "1", "1,42"},
        {&kWaterGas, -1, "15", "2.5", 0, "1", "1,16"},
        {&kWaterGas, -1, "150", "5.5", 0, "-2", "-43,26"},
        {&kSpiral, -1, "159", "3.5", 0, "1", "13,62"},
        {&kSpiral, -1, "2520", "25.0", 1, "1000", "0,64"},
        {&kSpiral, -1, "820", "11.0", 0, "1", "222,7"},
        {&kSpiral, -1, "820", "11.0", 1, "1", "0,00449"},
        {&kSpiral, -1, "2220", "17.0", 0, "1", "937,4"},
        {&kSpiral, -1, "2220", "17.0", 1, "1", "0,00107"},
        {&kSpiral, -1, "159", "4.0", 0, "-1", "-15,52"},
        {&kStraight, -1, "51", "3.0", 0, "1", "3,55"},
        {&kStraight, -1, "51", "3.0", 1, "1", "0,28169"},
        {&kStraight, -1, "1420", "20.0", 0, "2", "1380,4"},
        {&kStraight, -1, "273", "6.5", 0, "1", "39,49"},
        {&kStraight, -1, "273", "6.5", 1, "1", "0,02532"},
        {&kStraight, -1, "60", "10.0", 0, "1", "12,33"},
        {&kStraight, -1, "1020", "20.0", 0, "0", "0"},
        {&kCastIron, 0, "65", "7.4", 0, "1", "39,7"},
        {&kCastIron, 0, "400", "13.8", 1, "1000", "1,81"},
        {&kCastIron, 1, "100.0", "4.5", 0, "2", "25"},
        {&kCastIron, 1, "100.0", "4.5", 1, "1", "0,08"},
        {&kCastIron, 2, "150.0", "9.2", 1, "1", "0,02611"},
        {&kCastIron, 0, "400.0", "13.8", 0, "1,5", "828,9"},
        {&kSquare, -1, "10", "1.0", 0, "2", "0,538"},
        {&kSquare, -1, "50", "4.0", 1, "2,5", "449,75"},
        {&kSquare, -1, "25", "1.0", 1, "1", "1351,4"},
        {&kSquare, -1, "180", "14.0", 0, "1", "70,33"},
        {&kSquare, -1, "180", "14.0", 1, "1", "14,2"},
        {&kRectangular, -1, "(42)/20", "2", 0, "1", "1,77"},
        {&kRectangular, -1, "70/30", "6", 0, "1", "7,8"},
        {&kRectangular, -1, "70/30", "6", 1, "1", "128,2"},
        {&kRectangular, -1, "40/30", "4", 1, "1", "271,7"},
        {&kRectangular, -1, "50/30", "4", 1, "1", "232,5"},
        {&kRectangular, -1, "15/10", "1", 0, "1", "0,348"},
        {&kRectangular, -1, "180/150", "12", 0, "1", "57,65"},
        {&kRectangular, -1, "15/10", "1.5", 0, "1", "0,488"},
        {&kRectangular, -1, "15/10", "1.5", 1, "1", "2049,2"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(std::string(c.page->link) + " " + c.first + " x " + c.second + " mode " + std::to_string(c.mode) +
                     " quantity " + c.quantity);
        const test::PageRoles p = choosePair(c);
        ui->click(p.calculate);
        EXPECT_EQ(ui->text(p.result), U(c.expected));
    }
}

// With the first list at its item 0 the welded and profile pages write their text
// and then show the warning box, the text already in place; the water-gas page
// writes it without a box, and the cast-iron page does nothing at all.
TEST_F(PipeResults, FirstListAtItemZero) {
    const struct {
        const Controls* page;
        bool warns;
        const char* result;
    } cases[] = {
        {&kWaterGas, false, "Нет выбора"}, {&kSpiral, true, "Нет выбора"}, {&kStraight, true, "Нет выбора"},
        {&kCastIron, false, "old"},        {&kSquare, true, "Нет выбора"}, {&kRectangular, true, "Нет выбора"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page->link);
        const test::PageRoles p = test::OpenPage(*ui, form, c.page->page);
        ui->click(p.clear);
        ASSERT_EQ(ui->itemIndex(p.list), 0);
        test::ExpectCalculateWithoutAProduct(*ui, p, U(c.result), c.warns);
    }
}

// A choice short of a pair writes no product, so it never reads the quantity: a
// text that is not a number raises no error there. A list is left with nothing
// selected by typing into it, or, for the walls, by a new first key.
TEST_F(PipeResults, ChoicesShortOfAPairNeverReadTheQuantity) {
    enum Wall { NoneSelected, NoSelectionItem, Chosen };
    const struct {
        const Controls* page;
        const char* first;
        const char* wall;
    } pages[] = {
        {&kWaterGas, "25", "3.2"}, {&kSpiral, "426", "7.0"},     {&kStraight, "95", "4.5"},
        {&kCastIron, "250", "11.0"}, {&kSquare, "40", "3.5"},   {&kRectangular, "90/60", "5"},
    };
    const struct {
        bool firstTyped;  // the first list left with nothing selected
        Wall wall;
        const char* result;  // "old": nothing written
    } cases[] = {
        {false, NoneSelected, "old"},
        {false, NoSelectionItem, "Нет выбора"},
        {true, NoneSelected, "old"},
        {true, NoSelectionItem, "old"},
        {true, Chosen, "old"},
    };
    for (const auto& p : pages) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(p.page->link) + (c.firstTyped ? " typed first key" : " first key chosen") +
                         " wall case " + std::to_string(c.wall));
            const test::PageRoles r = test::OpenPage(*ui, form, p.page->page);
            ui->pick(r.list, U(p.first));
            if (c.wall == NoSelectionItem) ui->pick(r.second, U("Нет выбора"));
            if (c.wall == Chosen) ui->pick(r.second, U(p.wall));
            if (c.firstTyped) ui->type(r.list, U(p.first));
            if (c.firstTyped) {
                ASSERT_EQ(ui->itemIndex(r.list), -1);
            }
            ui->type(r.quantity, "abc");
            ui->type(r.result, "old");
            ui->click(r.calculate);  // any box would fail the test
            EXPECT_EQ(ui->text(r.result), U(c.result));
        }
    }
}

// ---- Every pair of every grid, in both modes

using test::EveryRow;

TEST_F(EveryRow, PipePages) {
    const struct {
        const char* page;
        calc::TMassGrid grid;
    } pages[] = {
        {"abcPage34", pipes::kWaterGasPipes},
        {"abcPage36", pipes::kSpiralSeamPipes},
        {"abcPage37", pipes::kStraightSeamPipes},
        // By mass the quantity is one tonne, so the result is the stored metres per tonne.
        {"abcPage40", pipes::kSquareProfilePipes},
        {"abcPage41", pipes::kRectangularProfilePipes},
    };
    for (const auto& p : pages) {
        checkGrid(open(p.page), p.grid);
    }
}

TEST_F(EveryRow, EveryCastIronKind) {
    const test::PageRoles c = open("abcPage38");
    auto* kinds = get<platform::TRadioGroup>("RadioGroup37");
    const calc::TMassGrid grids[] = {pipes::kCastIronSocketPipes, pipes::kCastIronSewerPipes, pipes::kCastIronFlangedPipes};
    // Kind 0 first on the list the window starts with, then on the one its switch builds.
    for (int k : {0, 1, 2, 0}) {
        if (kinds->itemIndex() != k) kinds->item(k)->click();
        checkGrid(c, grids[k]);
    }
}

}  // namespace
