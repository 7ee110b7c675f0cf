/*
 * Runs the same behaviour tests on four beam pages, then checks selected results and the tables
 * behind them. BeamPageTest gets a BeamPage as parameter, opens it in SetUp and compares what the
 * page shows with the table carried in the same parameter. List item 0 stands for no selection, so
 * picking item n means table[n - 1]. The selected index, not the text in the list field, decides
 * what Calculate uses: Clear and a mode switch overwrite the text and keep the index, while typing
 * drops it.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/MainFrm.h"
#include "calc/quantity.h"
#include "platform/locale.h"
#include "sections/beams.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"
#include "support/page_script.h"

namespace {

using test::CalcCase;

QString q(const char* s) { return QString::fromUtf8(s); }

// Ties a page to the table it must show, so the expected values of the shared tests come from the
// table and need no literals per page.
struct BeamPage {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* id;
    const pages::PageDescription* page;
    calc::TMassTable table;
};
// Names the page in test listings instead of dumping its bytes.
void PrintTo(const BeamPage& p, std::ostream* os) { *os << p.page->decl->name; }

const BeamPage kHotRolled{"HotRolled", &sections::kHotRolledBeamPage, sections::kHotRolledBeams};
const BeamPage kParallelFlange{"ParallelFlange", &sections::kParallelFlangeBeamPage, sections::kParallelFlangeBeams};
const BeamPage kAdditional{"Additional", &sections::kAdditionalBeamPage, sections::kAdditionalBeams};
const BeamPage kSpecial{"Special", &sections::kSpecialBeamPage, sections::kSpecialBeams};

// Each body runs once per page listed at the instantiation. SetUp leaves the page open and r
// filled with the names of its controls.
class BeamPageTest : public test::MainWindowTest, public ::testing::WithParamInterface<BeamPage> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, *GetParam().page);
    }
    void calculate() { ui->click(r.calculate); }
    QString result() const { return ui->text(r.result); }
    void expectCaptions(int mode) { test::ExpectQuantityCaptions(*ui, r, mode); }
    test::PageRoles r;
};

TEST_P(BeamPageTest, ListCaptionStaysClearOfTheQuantityCaption) {
    auto* caption = ui->find<QLabel>(r.listLabel);
    ASSERT_NE(caption, nullptr);
    // Uses the caption's position with its sizeHint, the room its text asks for, and not its
    // current geometry. A box that is too narrow therefore cannot hide a collision of the text.
    EXPECT_FALSE(
        QRect(caption->pos(), caption->sizeHint()).intersects(ui->find<QWidget>(r.quantityCaption)->geometry()));
}

TEST_P(BeamPageTest, TypedDesignationSelectsNothing) {
    // A real selection comes first so that typing has something to drop. On the hot-rolled page
    // the typed text equals the item picked here, and even then no item is selected.
    ui->pick(r.list, 1);
    ui->type(r.list, "10");  // the text of "10" on the hot-rolled page; the driver types ASCII only
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    calculate();
    EXPECT_EQ(result(), q("Нет выбора"));
}

TEST_P(BeamPageTest, ChoosingADesignationChangesNothingElse) {
    const BeamPage& p = GetParam();
    ui->pick(r.list, 1);
    ui->type(r.quantity, "7");
    calculate();
    const QString computed = result();
    ASSERT_NE(computed, "");
    // Item 2 shows table[1]. The old result must stay although it belongs to the first row, since
    // a new one is written only by Calculate.
    ui->pick(r.list, 2);
    EXPECT_EQ(ui->text(r.list), q(p.table[1].item));
    EXPECT_EQ(ui->text(r.quantity), "7");
    EXPECT_EQ(result(), computed);
}

TEST_P(BeamPageTest, ClearWritesNoSelectionTextAndKeepsTheChosenRow) {
    const BeamPage& p = GetParam();
    ui->pick(r.list, 3);
    ui->type(r.quantity, "5");
    calculate();
    ui->click(r.clear);
    EXPECT_EQ(ui->text(r.list), q("Нет выбора"));
    EXPECT_EQ(ui->itemIndex(r.list), 3);
    EXPECT_EQ(ui->text(r.quantity), "1");
    EXPECT_EQ(result(), "");
    // Two units of the kept row: item 3 is table[2]. The expected text goes through FormatResult
    // with the form's current separator, so the check does not fix the decimal sign.
    ui->type(r.quantity, "2");
    calculate();
    EXPECT_EQ(result(), QString::fromStdString(calc::FormatResult(2 * p.table[2].perUnit, form->separator->value())));
}

// The counterpart of the test above: with no index to keep, Clear still writes its text, and
// Calculate then answers with the message and not with a number.
TEST_P(BeamPageTest, ClearWithNothingSelectedSelectsNothing) {
    ui->click(r.clear);
    EXPECT_EQ(ui->text(r.list), q("Нет выбора"));
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    calculate();
    EXPECT_EQ(result(), q("Нет выбора"));
}

TEST_P(BeamPageTest, ModeSwitchSetsCaptionsAndClears) {
    const BeamPage& p = GetParam();
    ui->pick(r.list, 1);
    ui->type(r.quantity, "3");
    calculate();
    ui->choose(r.mode, 1);
    expectCaptions(1);
    EXPECT_EQ(ui->text(r.list), q("Нет выбора"));
    EXPECT_EQ(ui->itemIndex(r.list), 1);
    EXPECT_EQ(ui->text(r.quantity), "1");
    EXPECT_EQ(result(), "");
    // The row chosen before the switch still computes, now by mass.
    calculate();
    // Mode 1 shows the stored perKg of the row and not a division made on the spot. The factor is
    // 1 because the switch reset the quantity from 3.
    EXPECT_EQ(result(), QString::fromStdString(calc::FormatResult(p.table[0].perKg, form->separator->value())));
    ui->choose(r.mode, 0);
    expectCaptions(0);
    EXPECT_EQ(result(), "");
}

TEST_P(BeamPageTest, ChosenItemShowsAgainAfterAnotherPage) {
    const BeamPage& p = GetParam();
    ui->pick(r.list, 2);
    ui->click(r.clear);
    ASSERT_EQ(ui->text(r.list), q("Нет выбора"));
    // Picks a page other than the one under test, since reopening the same page would not leave
    // it. On the way back the list text is restored from the kept index 2, which is table[1].
    test::OpenPage(*ui, form, p.page == kHotRolled.page ? *kSpecial.page : *kHotRolled.page);
    test::OpenPage(*ui, form, *p.page);
    EXPECT_EQ(ui->text(r.list), q(p.table[1].item));
    EXPECT_EQ(ui->itemIndex(r.list), 2);
}

INSTANTIATE_TEST_SUITE_P(Beams, BeamPageTest, ::testing::Values(kHotRolled, kParallelFlange, kAdditional, kSpecial),
                         [](const auto& info) { return std::string(info.param.id); });

class BeamResults : public test::MainWindowTest {};

struct PageCase {
    const BeamPage* page;
    CalcCase c;
};

TEST_F(BeamResults, Table) {
    const PageCase cases[] = {
        {&kHotRolled, {"10", 0, "1", "9,46"}},
        {&kHotRolled, {"10", 0, "-1", "-9,46"}},
        {&kHotRolled, {"60", 1, "1000", "9,26"}},
        {&kHotRolled, {"30", 0, "1", "36,5"}},
        {&kHotRolled, {"30а", 0, "1", "36,5"}},
        {&kHotRolled, {"30", 1, "1000", "27,4"}},
        {&kHotRolled, {"30а", 1, "1000", "27,4"}},
        {&kHotRolled, {"33", 1, "1000", "23,7"}},
        {&kHotRolled, {"33", 0, "2,5", "105,5"}},
        {&kHotRolled, {"18а", 0, "0", "0"}},
        {&kParallelFlange, {"100Б41", 0, "2", "629"}},
        {&kParallelFlange, {"10Б1", 1, "1", "0,12346"}},
        {&kParallelFlange, {"12Б1", 1, "1", "0,11494"}},
        {&kParallelFlange, {"14Б1", 1, "1", "0,09524"}},
        {&kParallelFlange, {"14Б2", 1, "1", "0,07752"}},
        {&kParallelFlange, {"14Б2", 0, "1", "12,9"}},
        {&kParallelFlange, {"18Б2", 0, " 1e3 ", "23950"}},
        {&kAdditional, {"24ДБ1", 0, "10", "278"}},
        {&kAdditional, {"24ДБ1", 1, "1", "0,03597"}},
        {&kAdditional, {"50ДШ1", 1, "-1", "-0,00645"}},
        {&kSpecial, {"14С", 0, "3", "50,7"}},
        {&kSpecial, {"14С", 1, "1", "0,05917"}},
        {&kSpecial, {"45М", 0, ",5", "38,8"}},
        {&kSpecial, {"20Са", 1, "1E20", "3,215E18"}},
    };
    for (const PageCase& pc : cases) {
        const BeamPage& p = *pc.page;
        SCOPED_TRACE(std::string(p.page->decl->name) + " " + pc.c.item + " mode " + std::to_string(pc.c.mode) +
                     " qty " + pc.c.quantity);
        // The page is opened anew for each case, as neighbouring cases may belong to different
        // pages and the control names differ with the page.
        test::ExpectCalcCase(*ui, test::OpenPage(*ui, form, *p.page), pc.c);
    }
}

TEST_F(BeamResults, AdditionalSeriesListHasAUnitLabelBesideIt) {
    const test::PageRoles r = test::OpenPage(*ui, form, *kAdditional.page);
    auto* unit = ui->find<QLabel>(r.listUnit);
    ASSERT_NE(unit, nullptr);
    const QRect list = ui->find<QWidget>(r.list)->geometry();
    const QRect quantity = ui->find<QWidget>(r.quantity)->geometry();
    // The label must start right of the list and, by the width its text asks for, end before the
    // quantity field. The last check ties it to the list's height, within a strip 40 pixels wide
    // beside it.
    EXPECT_GT(unit->geometry().left(), list.right());
    EXPECT_LT(unit->geometry().left() + unit->sizeHint().width(), quantity.left());
    EXPECT_TRUE(unit->geometry().intersects(QRect(list.right(), list.top(), 40, list.height())));
}

TEST(BeamTables, CountsAndItems) {
    EXPECT_EQ(std::size(sections::kHotRolledBeams), 23u);
    EXPECT_EQ(std::size(sections::kParallelFlangeBeams), 35u);
    EXPECT_EQ(std::size(sections::kAdditionalBeams), 10u);
    EXPECT_EQ(std::size(sections::kSpecialBeams), 12u);
    // The first and last rows pin the ends of each table, so together with the counts a row added
    // or lost at either end is noticed.
    EXPECT_STREQ(sections::kHotRolledBeams[0].item, "10");
    EXPECT_STREQ(sections::kHotRolledBeams[22].item, "60");
    EXPECT_STREQ(sections::kParallelFlangeBeams[0].item, "10Б1");
    EXPECT_STREQ(sections::kParallelFlangeBeams[34].item, "100Б41");
    EXPECT_STREQ(sections::kAdditionalBeams[0].item, "24ДБ1");
    EXPECT_STREQ(sections::kAdditionalBeams[9].item, "50ДШ1");
    EXPECT_STREQ(sections::kSpecialBeams[0].item, "14С");
    EXPECT_STREQ(sections::kSpecialBeams[11].item, "45М");
    // Designations hold no blanks and no Latin letters (every letter is Cyrillic).
    for (calc::TMassTable table :
         {calc::TMassTable(sections::kHotRolledBeams), calc::TMassTable(sections::kParallelFlangeBeams),
          calc::TMassTable(sections::kAdditionalBeams), calc::TMassTable(sections::kSpecialBeams)}) {
        test::ExpectEachItemOnce(table);
        for (const calc::TMassRow& row : table) {
            SCOPED_TRACE(row.item);
            // Goes through UTF-16 units, which is enough because Cyrillic letters take one unit
            // each. Lower-case letters are allowed here, as in 30а and 20Са. The message prints
            // the code because a Latin letter may look the same.
            for (const QChar c : q(row.item)) {
                EXPECT_TRUE(c.isDigit() || (c.isLetter() && c.script() == QChar::Script_Cyrillic))
                    << static_cast<int>(c.unicode());
            }
        }
    }
}

// No exceptions are passed, so each row has to satisfy the rounding: for the mass 36.5, 1/36.5 =
// 0.027397 gives 0.0274.
TEST(BeamTables, InverseIsTheRoundedReciprocalInEveryRow) {
    test::ExpectRoundedReciprocals(sections::kHotRolledBeams);
    test::ExpectRoundedReciprocals(sections::kParallelFlangeBeams);
    test::ExpectRoundedReciprocals(sections::kAdditionalBeams);
    test::ExpectRoundedReciprocals(sections::kSpecialBeams);
}

TEST(BeamTables, MassesArePositiveAndRepeatOnlyWhereListed) {
    // "30" and "30а" carry the same pair; no other two rows of a page repeat a mass.
    for (calc::TMassTable table :
         {calc::TMassTable(sections::kHotRolledBeams), calc::TMassTable(sections::kParallelFlangeBeams),
          calc::TMassTable(sections::kAdditionalBeams), calc::TMassTable(sections::kSpecialBeams)}) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_GT(table[i].perUnit, 0.0L) << table[i].item;
            // Starting at i + 1 visits each pair once and never compares a row with itself.
            for (std::size_t j = i + 1; j < table.size(); ++j) {
                // Exact comparison works here because equal decimal literals give the same long
                // double. A pair with equal masses passes only as 30 followed by 30а, so their
                // order in the table counts too.
                if (table[i].perUnit != table[j].perUnit) continue;
                EXPECT_STREQ(table[i].item, "30") << table[j].item;
                EXPECT_STREQ(table[j].item, "30а") << table[i].item;
            }
        }
    }
}

}  // namespace
