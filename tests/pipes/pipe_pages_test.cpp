// What the six pipe pages' status lines say and what they compute, through the
// pages' own controls (what they show at start is their snapshots).
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <string>

#include "app/MainFrm.h"
#include "pipes/pipe_tables.h"
#include "pipes/pipes.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "support/every_row.h"
#include "support/modal_guard.h"
#include "support/page_script.h"

namespace {

using platform::U;

// ---- Status titles

const pages::PageDescription* const kPipePages[] = {
    &pipes::kWaterGasPipePage, &pipes::kSpiralSeamPipePage,    &pipes::kStraightSeamPipePage,
    &pipes::kCastIronPipePage, &pipes::kSquareProfilePipePage, &pipes::kRectangularProfilePipePage,
};

// The cast-iron page's kind group, which switches its table and its title.
const QString kKinds = QStringLiteral("RadioGroup37");  // the page's own control

class PipeLinks : public test::MainWindowTest {};

// Showing a page empties the status line; its surface writes its title (the
// title each writes is the "status" line of its snapshot).
TEST_F(PipeLinks, EachPageShownEmptiesTheStatusLineAndItsSurfaceWritesItsTitle) {
    for (const pages::PageDescription* page : kPipePages) {
        const test::PageRoles r = test::OpenPage(*ui, form, *page);
        SCOPED_TRACE(r.page.toStdString());
        EXPECT_EQ(ui->statusText(), "") << "showing a page empties the status line";
        ui->hover(ui->find(r.page), {2, 2});
        if (r.statusTitle.isEmpty())  // the cast-iron title follows the kind
            EXPECT_FALSE(ui->statusText().isEmpty());
        else EXPECT_EQ(ui->statusText(), r.statusTitle);
    }
}

// The cast-iron page's surface writes the title of the kind chosen.
TEST_F(PipeLinks, CastIronTitleFollowsTheKind) {
    const char* const titles[] = {"Текущий расчет: Труба чугунная, С раструбным соединением",
                                  "Текущий расчет: Труба чугунная, Канализационная",
                                  "Текущий расчет: Труба чугунная, Фланцевая стыкосварная"};
    for (int kind : {1, 2, 0}) {
        const test::PageRoles r = test::OpenPage(*ui, form, pipes::kCastIronPipePage);
        ui->choose(kKinds, kind);
        EXPECT_EQ(ui->statusText(), U(titles[kind])) << "the switch itself writes it";
        test::OpenPage(*ui, form, pipes::kWaterGasPipePage);
        test::OpenPage(*ui, form, pipes::kCastIronPipePage);
        ASSERT_EQ(ui->statusText(), "");
        ui->hover(ui->find(r.page), {2, 2});
        EXPECT_EQ(ui->statusText(), U(titles[kind]));
    }
}

// ---- Results

const pages::PageDescription* const kWaterGas = &pipes::kWaterGasPipePage;
const pages::PageDescription* const kSpiral = &pipes::kSpiralSeamPipePage;
const pages::PageDescription* const kStraight = &pipes::kStraightSeamPipePage;
const pages::PageDescription* const kCastIron = &pipes::kCastIronPipePage;
const pages::PageDescription* const kSquare = &pipes::kSquareProfilePipePage;
const pages::PageDescription* const kRectangular = &pipes::kRectangularProfilePipePage;

struct ResultCase {
    const pages::PageDescription* page;
    int kind;  // the cast-iron kind, -1 elsewhere
    // Exact item text, not a number: "400" and "400.0" are different items, and the rectangular
    // sizes include "(42)/20" with its brackets.
    const char* first;
    const char* second;
    // Item index in the mode group: 0 gives mass from length, 1 gives length from mass.
    int mode;
    // Typed text with a decimal comma. In mode 0 it is metres. In mode 1 it is multiplied by the
    // stored inverse, which is metres per kilogram for the round pipes and metres per tonne for
    // the two profile pages.
    const char* quantity;
    const char* expected;
};

class PipeResults : public test::MainWindowTest {
protected:
    test::PageRoles choosePair(const ResultCase& c) {
        const test::PageRoles p = test::OpenPage(*ui, form, *c.page);
        if (c.kind >= 0 && ui->find<platform::TRadioGroup>(kKinds)->itemIndex() != c.kind) ui->choose(kKinds, c.kind);
        if (ui->find<platform::TRadioGroup>(p.mode)->itemIndex() != c.mode) ui->choose(p.mode, c.mode);
        ui->pick(p.list, U(c.first));
        ui->pick(p.second, U(c.second));
        ui->type(p.quantity, U(c.quantity));
        return p;
    }
};

TEST_F(PipeResults, OnePairTimesTheQuantity) {
    const ResultCase cases[] = {
        {kWaterGas, -1, "6", "1.8", 0, "1", "0,37"},          {kWaterGas, -1, "6", "1.8", 1, "1", "2,7027"},
        {kWaterGas, -1, "32", "3.2", 1, "1", "0,33003"},      {kWaterGas, -1, "90", "3.5", 1, "1", "0,11848"},
        {kWaterGas, -1, "10", "2.35", 0, "1", "1,1"},         {kWaterGas, -1, "10", "2.8", 0, "1", "0,98"},
        {kWaterGas, -1, "15", "2.35", 0, "1", "1,42"},        {kWaterGas, -1, "15", "2.5", 0, "1", "1,16"},
        {kWaterGas, -1, "150", "5.5", 0, "-2", "-43,26"},     {kSpiral, -1, "159", "3.5", 0, "1", "13,62"},
        {kSpiral, -1, "2520", "25.0", 1, "1000", "0,64"},     {kSpiral, -1, "820", "11.0", 0, "1", "222,7"},
        {kSpiral, -1, "820", "11.0", 1, "1", "0,00449"},      {kSpiral, -1, "2220", "17.0", 0, "1", "937,4"},
        {kSpiral, -1, "2220", "17.0", 1, "1", "0,00107"},     {kSpiral, -1, "159", "4.0", 0, "-1", "-15,52"},
        {kStraight, -1, "51", "3.0", 0, "1", "3,55"},         {kStraight, -1, "51", "3.0", 1, "1", "0,28169"},
        {kStraight, -1, "1420", "20.0", 0, "2", "1380,4"},    {kStraight, -1, "273", "6.5", 0, "1", "39,49"},
        {kStraight, -1, "273", "6.5", 1, "1", "0,02532"},     {kStraight, -1, "60", "10.0", 0, "1", "12,33"},
        {kStraight, -1, "1020", "20.0", 0, "0", "0"},         {kCastIron, 0, "65", "7.4", 0, "1", "39,7"},
        {kCastIron, 0, "400", "13.8", 1, "1000", "1,81"},     {kCastIron, 1, "100.0", "4.5", 0, "2", "25"},
        {kCastIron, 1, "100.0", "4.5", 1, "1", "0,08"},       {kCastIron, 2, "150.0", "9.2", 1, "1", "0,02611"},
        {kCastIron, 0, "400.0", "13.8", 0, "1,5", "828,9"},   {kSquare, -1, "10", "1.0", 0, "2", "0,538"},
        {kSquare, -1, "50", "4.0", 1, "2,5", "449,75"},       {kSquare, -1, "25", "1.0", 1, "1", "1351,4"},
        {kSquare, -1, "180", "14.0", 0, "1", "70,33"},        {kSquare, -1, "180", "14.0", 1, "1", "14,2"},
        {kRectangular, -1, "(42)/20", "2", 0, "1", "1,77"},   {kRectangular, -1, "70/30", "6", 0, "1", "7,8"},
        {kRectangular, -1, "70/30", "6", 1, "1", "128,2"},    {kRectangular, -1, "40/30", "4", 1, "1", "271,7"},
        {kRectangular, -1, "50/30", "4", 1, "1", "232,5"},    {kRectangular, -1, "15/10", "1", 0, "1", "0,348"},
        {kRectangular, -1, "180/150", "12", 0, "1", "57,65"}, {kRectangular, -1, "15/10", "1.5", 0, "1", "0,488"},
        {kRectangular, -1, "15/10", "1.5", 1, "1", "2049,2"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(std::string(c.page->decl->name) + " " + c.first + " x " + c.second + " mode " +
                     std::to_string(c.mode) + " quantity " + c.quantity);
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
        const pages::PageDescription* page;
        bool warns;
        const char* result;
    } cases[] = {
        {kWaterGas, false, "Нет выбора"}, {kSpiral, true, "Нет выбора"}, {kStraight, true, "Нет выбора"},
        {kCastIron, false, "old"},        {kSquare, true, "Нет выбора"}, {kRectangular, true, "Нет выбора"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page->decl->name);
        const test::PageRoles p = test::OpenPage(*ui, form, *c.page);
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
        const pages::PageDescription* page;
        const char* first;
        const char* wall;
    } pages[] = {
        {kWaterGas, "25", "3.2"},   {kSpiral, "426", "7.0"}, {kStraight, "95", "4.5"},
        {kCastIron, "250", "11.0"}, {kSquare, "40", "3.5"},  {kRectangular, "90/60", "5"},
    };
    const struct {
        bool firstTyped;  // the first list left with nothing selected
        Wall wall;
        const char* result;  // "old": nothing written
    } cases[] = {
        {false, NoneSelected, "old"}, {false, NoSelectionItem, "Нет выбора"},
        {true, NoneSelected, "old"},  {true, NoSelectionItem, "old"},
        {true, Chosen, "old"},
    };
    for (const auto& p : pages) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(p.page->decl->name) + (c.firstTyped ? " typed first key" : " first key chosen") +
                         " wall case " + std::to_string(c.wall));
            const test::PageRoles r = test::OpenPage(*ui, form, *p.page);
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
        const pages::PageDescription* page;
        calc::TMassGrid grid;
    } pages[] = {
        {kWaterGas, pipes::kWaterGasPipes},
        {kSpiral, pipes::kSpiralSeamPipes},
        {kStraight, pipes::kStraightSeamPipes},
        // By mass the quantity is one tonne, so the result is the stored metres per tonne.
        {kSquare, pipes::kSquareProfilePipes},
        {kRectangular, pipes::kRectangularProfilePipes},
    };
    for (const auto& p : pages) {
        checkGrid(open(*p.page), p.grid);
    }
}

TEST_F(EveryRow, EveryCastIronKind) {
    const test::PageRoles c = open(*kCastIron);
    auto* kinds = get<platform::TRadioGroup>(kKinds);
    const calc::TMassGrid grids[] = {pipes::kCastIronSocketPipes, pipes::kCastIronSewerPipes,
                                     pipes::kCastIronFlangedPipes};
    // Kind 0 first on the list the window starts with, then on the one its switch builds.
    for (int k : {0, 1, 2, 0}) {
        if (kinds->itemIndex() != k) kinds->item(k)->click();
        checkGrid(c, grids[k]);
    }
}

}  // namespace
