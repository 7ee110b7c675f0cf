/*
 * Checks the tables of the five beam series and the page that switches between them. The table
 * test walks kBeamSeries without opening a page. The page tests share a fixture that opens the
 * page and keeps its control names in r, then choose a series through kSeriesGroup and a
 * designation through the list. A series switch rebuilds the list and drops the selection, so the
 * series has to be chosen before the designation. Clear and the mode switch reset the shown texts
 * but keep the selection.
 */
#include <QRadioButton>

#include "platform/controls.h"
#include "sections/beam_series.h"
#include "sections/beam_series_tables.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"
#include "support/page_script.h"

namespace {

using sections::kBeamSeries;

QString q(const char* s) { return QString::fromUtf8(s); }

// The items the list must show for a series. The no-selection entry takes index 0, so table row i
// stands at list index i + 1.
QStringList ListOf(const sections::BeamSeries& series) {
    QStringList items{q("Не выбрано")};
    for (const calc::TMassRow& row : series.table) items << q(row.item);
    return items;
}

// ---- The tables against their own invariants

TEST(BeamSeriesTables, CountsDesignationsAndInverses) {
    struct Expect {
        std::size_t rows;
        char32_t letter;  // the series' letter, Cyrillic
    };
    // One entry per series in the order of kBeamSeries, since both are read with the same index s.
    // A series added to the table needs its row count and letter here.
    const Expect expect[5] = {{29, U'Б'}, {15, U'Ш'}, {4, U'Д'}, {9, U'У'}, {34, U'К'}};
    for (std::size_t s = 0; s < kBeamSeries.size(); ++s) {
        SCOPED_TRACE(kBeamSeries[s].item);
        const calc::TMassTable table = kBeamSeries[s].table;
        EXPECT_EQ(table.size(), expect[s].rows);
        test::ExpectEachItemOnce(table);
        for (const calc::TMassRow& row : table) {
            SCOPED_TRACE(row.item);
            const QString item = q(row.item);
            // Digits, then the series' letter and further capitals, all Cyrillic:
            // a Latin look-alike would never match a typed designation.
            ASSERT_FALSE(item.isEmpty());
            EXPECT_TRUE(item.front().isDigit());
            EXPECT_TRUE(item.toUcs4().contains(expect[s].letter));
            // А to Я is one unbroken block of Cyrillic capitals, so the range leaves out
            // lower-case letters, blanks and Latin. The Latin K (U+004B) fails where the Cyrillic
            // К (U+041A) passes, and the message prints the code point because the two look the
            // same.
            for (char32_t c : item.toUcs4())
                EXPECT_TRUE((c >= U'0' && c <= U'9') || (c >= U'А' && c <= U'Я'))
                    << "code point " << std::hex << static_cast<unsigned>(c);
            EXPECT_GT(row.perUnit, 0.0L);
            // The stored inverse must match the mass of its own row: 20Б1 has 21.3, and 1/21.3 =
            // 0.046948 gives 0.04695.
            test::ExpectRoundedReciprocal(row);
        }
    }
}

// ---- The page

// The series group is the page's own.
const QString kSeriesGroup = QStringLiteral("RadioGroup3");  // the page's own control

class BeamSeriesTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, sections::kBeamSeriesPage);
    }
    void expectLabels(int mode) { test::ExpectQuantityCaptions(*ui, r, mode); }
    // "Нет выбора" is not an item of this list, whose item 0 reads "Не выбрано". Finding it shows
    // that the text was written over the field and not that item 0 was selected. Tests that care
    // about the index check it separately.
    void expectCleared() {
        EXPECT_EQ(ui->text(r.list), q("Нет выбора"));
        EXPECT_EQ(ui->text(r.quantity), "1");
        EXPECT_EQ(ui->text(r.result), "");
    }
    test::PageRoles r;
};

TEST_F(BeamSeriesTest, TypedDesignationWritesNoSelectionText) {
    // Typing into the list drops the pick made before.
    ui->pick(r.list, q("20Б1"));
    ui->type(r.list, q("20"));
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    ui->type(r.quantity, "1");
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), q("Нет выбора"));
}

TEST_F(BeamSeriesTest, Results) {
    struct Case {
        int series;
        test::CalcCase c;
    };
    const Case cases[] = {
        {0, {"20Б1", 0, "1", "21,3"}},       {0, {"20Б1", 1, "1", "0,04695"}}, {0, {"20Б1", 0, "2", "42,6"}},
        {0, {"20Б1", 0, "-2", "-42,6"}},     {0, {"20Б1", 0, "0", "0"}},       {0, {"20Б1", 0, "1,5", "31,95"}},
        {0, {"30Б2", 0, "1", "46,78"}},  // heavier than the next row: used as stored
        {0, {"35Б1", 0, "1", "41,4"}},       {0, {"60Б2", 0, "1", "105,531"}}, {0, {"61Б2А", 1, "1", "0,00875"}},
        {1, {"20Ш1", 0, "1", "30,6"}},  // index 1 again, another series
        {1, {"50Ш2С", 1, "1", "0,00781"}},   {2, {"20Д1А", 0, "1", "26,7"}},   {2, {"25Д3А", 1, "1", "0,02577"}},
        {3, {"31У4А", 0, "1", "32,9"}},      {3, {"36У1А", 0, "1", "32,9"}},   {3, {"31У4А", 1, "1", "0,0304"}},
        {3, {"36У1А", 1, "1", "0,0304"}},    {3, {"61У2А", 0, "10", "931"}},   {4, {"30К3", 0, "1", "105,8"}},
        {4, {"30К4", 1, "1", "0,00945"}},    {4, {"40К5", 1, "1000", "3,44"}}, {4, {"40К9С", 0, "1", "168"}},
        {0, {"40Б1", 1, "-1000", "-17,67"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.c.item) + " mode " + std::to_string(k.c.mode) + " qty " + k.c.quantity);
        // One page serves all cases, so the series must be set first: the item of the case is
        // looked for in the list of the current series. 35Б1, for example, is an item of series 0.
        ui->choose(kSeriesGroup, k.series);
        test::ExpectCalcCase(*ui, r, k.c);
    }
}

TEST_F(BeamSeriesTest, SeriesSwitchRebuildsTheListClearsAndSetsTheStatus) {
    ui->choose(r.mode, 1);
    // The page opens with series 0, so each entry differs from the one before and each step is a
    // real switch. Ending on 4 leaves the list that holds 40К5, which is picked after the loop.
    const int order[] = {1, 2, 3, 4, 0, 4};
    for (int s : order) {
        const sections::BeamSeries& series = kBeamSeries[static_cast<std::size_t>(s)];
        SCOPED_TRACE(series.item);
        // Gives the switch something to clear: a selected row, a quantity other than 1 and a
        // computed result. The fatal check makes sure the row was really selected.
        ui->pick(r.list, 1);
        ui->type(r.quantity, "7");
        ui->click(r.calculate);
        ASSERT_NE(ui->text(r.result), q("Нет выбора"));

        ui->choose(kSeriesGroup, s);
        EXPECT_EQ(ui->statusText(), q(series.statusTitle));
        EXPECT_EQ(ui->items(r.list), ListOf(series));
        EXPECT_EQ(ui->itemIndex(r.list), -1);
        expectCleared();
        // The mode and its labels stay.
        EXPECT_EQ(ui->find<platform::TRadioGroup>(r.mode)->itemIndex(), 1);
        expectLabels(1);
        // Nothing is selected until a designation of the new series is picked.
        ui->click(r.calculate);
        EXPECT_EQ(ui->text(r.result), q("Нет выбора"));

        // Moving the pointer over a bare corner of the page must not replace the title of the
        // chosen series in the status bar.
        ui->hover(ui->find(r.page), {2, 2});
        EXPECT_EQ(ui->statusText(), q(series.statusTitle));
    }
    // The quantity went back to 1 in the last switch and mode 1 is still set, so the stored
    // inverse appears unscaled.
    ui->pick(r.list, q("40К5"));
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), q("0,00344"));
}

// Index 6 is table row 5, as item 0 is the no-selection entry. The numbers follow one row all
// through: 3 * 41.4 = 124.2 before the reset, 41,4 after it, and 1/41.4 = 0.02415 in mode 1.
TEST_F(BeamSeriesTest, ClearAndModeSwitchKeepTheChosenDesignation) {
    ui->pick(r.list, q("35Б1"));
    ui->type(r.quantity, "3");
    ui->click(r.calculate);
    ASSERT_EQ(ui->text(r.result), q("124,2"));

    ui->click(r.clear);
    expectCleared();
    EXPECT_EQ(ui->itemIndex(r.list), 6);
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), q("41,4"));

    ui->choose(r.mode, 1);
    expectLabels(1);
    expectCleared();
    // Unlike a series switch, a mode switch leaves the items alone, which is why the kept index
    // still means the same designation.
    EXPECT_EQ(ui->items(r.list), ListOf(kBeamSeries[0]));
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), q("0,02415"));

    ui->choose(r.mode, 0);
    expectLabels(0);
    expectCleared();
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), q("41,4"));
}

TEST_F(BeamSeriesTest, SeriesGroupTopLeftModeGroupRightNothingOverlaps) {
    QWidget* page = ui->find(r.page);
    auto* series = ui->find<platform::TRadioGroup>(kSeriesGroup);
    auto* mode = ui->find<platform::TRadioGroup>(r.mode);
    ASSERT_TRUE(page && series && mode);
    EXPECT_EQ(series->y(), mode->y());
    // right() is the last pixel column inside the group, so a mode group that starts directly
    // after it passes.
    EXPECT_LT(series->geometry().right(), mode->x());
    const QRect inside = page->rect();
    // Direct children share the page's coordinates, so their rectangles can be compared. Radio
    // buttons nested in a group would lie inside it and count as overlaps.
    QList<QWidget*> children = page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* a : children) {
        EXPECT_TRUE(inside.contains(a->geometry())) << a->objectName().toStdString();
        for (QWidget* b : children) {
            // Skips a control paired with itself and pairs in which one side has no name. Unnamed
            // children must still lie inside the page.
            if (a == b || a->objectName().isEmpty() || b->objectName().isEmpty()) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
        }
    }
    // Every series item shows its whole text.
    for (int i = 0; i < series->count(); ++i) {
        QRadioButton* item = series->item(i);
        // sizeHint is the room the button asks for with its text, so a narrower button would cut
        // the text off. bottom() is top + height - 1, hence the strict comparison with the group's
        // height.
        EXPECT_GE(item->width(), item->sizeHint().width()) << item->text().toStdString();
        EXPECT_LT(item->geometry().bottom(), series->height()) << item->text().toStdString();
    }
}

}  // namespace
