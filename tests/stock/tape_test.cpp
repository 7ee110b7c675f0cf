/*
 * Checks the steel tape table twice: as data, against the printed listing and the W x T x 0.00785
 * mass formula, and as it behaves on the page. The table tests walk stock::kTape in row order, so
 * the listing and the grouped widths must follow that same order. The page tests drive real
 * controls through the fixture, which opens the page and keeps its control names in r. Much of
 * what they pin is the difference between a list's shown text and its selected index: Calculate
 * works from the index, while Clear and the example change the text and leave the index standing.
 */
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/MainFrm.h"
#include "platform/text.h"
#include "stock/tape.h"
#include "stock/tape_tables.h"
#include "support/calc_page.h"
#include "support/every_row.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"
#include "support/modal_guard.h"
#include "support/page_script.h"

namespace {

using platform::U;
using test::kUnchanged;

// The standard's table, cell by cell: per width, thickness = kg per metre ; metres per kg.
constexpr const char* kListing = R"(
| 20 (1) | 1.2 = 0.188 ; 5.3191, 1.4 = 0.22 ; 4.5454, 1.5 = 0.236 ; 4.236, 1.6 = 0.251 ; 3.984, 1.8 = 0.283 ; 3.5335, 2.0 = 0.314 ; 3.1847, 2.2 = 0.345 ; 2.8985, 2.5 = 0.393 ; 2.5445, 3.0 = 0.471 ; 2.1231, 3.5 = 0.55 ; 1.8181 |
| 22 (2) | 1.2 = 0.207 ; 4.8309, 1.4 = 0.242 ; 4.1322, 1.5 = 0.259 ; 3.861, 1.6 = 0.276 ; 3.6231, 1.8 = 0.311 ; 3.2154, 2.0 = 0.345 ; 2.8985, 2.2 = 0.38 ; 2.6315, 2.5 = 0.432 ; 2.3148, 3.0 = 0.518 ; 1.9305, 3.5 = 0.604 ; 1.6556 |
| 25 (3) | 1.2 = 0.236 ; 4.236, 1.4 = 0.275 ; 3.6363, 1.5 = 0.294 ; 3.401, 1.6 = 0.314 ; 3.1847, 1.8 = 0.353 ; 2.8328, 2.0 = 0.393 ; 2.5445, 2.2 = 0.432 ; 2.3137, 2.5 = 0.491 ; 2.0366, 3.0 = 0.589 ; 1.6977, 3.5 = 0.687 ; 1.4556 |
| 28 (4) | 1.2 = 0.264 ; 3.7878, 1.4 = 0.308 ; 3.2467, 1.5 = 0.327 ; 3.0581, 1.6 = 0.352 ; 2.8409, 1.8 = 0.396 ; 2.5252, 2.0 = 0.44 ; 2.2727, 2.2 = 0.484 ; 2.0661, 2.5 = 0.55 ; 1.8181, 3.0 = 0.659 ; 1.5174, 3.5 = 0.769 ; 1.3 |
| 30 (5) | 1.4 = 0.33 ; 3.03, 1.5 = 0.353 ; 2.8328, 1.6 = 0.377 ; 2.6525, 1.8 = 0.424 ; 2.3584, 2.0 = 0.471 ; 2.1231, 2.2 = 0.518 ; 1.9305, 2.5 = 0.589 ; 1.6977, 3.0 = 0.707 ; 1.4144, 3.5 = 0.824 ; 1.2135 |
| 32 (6) | 1.4 = 0.352 ; 2.84, 1.5 = 0.377 ; 2.652, 1.6 = 0.402 ; 2.4875, 1.8 = 0.452 ; 2.2123, 2.0 = 0.502 ; 1.992, 2.2 = 0.553 ; 1.8083, 2.5 = 0.628 ; 1.5923, 3.0 = 0.754 ; 1.3262, 3.5 = 0.879 ; 1.1376 |
| 36 (7) | 1.4 = 0.396 ; 2.5252, 1.5 = 0.424 ; 2.3584, 1.6 = 0.452 ; 2.2123, 1.8 = 0.509 ; 1.9646, 2.0 = 0.565 ; 1.7699, 2.2 = 0.622 ; 1.6077, 2.5 = 0.707 ; 1.4144, 3.0 = 0.848 ; 1.1792, 3.5 = 0.989 ; 1.011 |
| 40 (8) | 1.4 = 0.44 ; 2.2727, 1.5 = 0.471 ; 2.1231, 1.6 = 0.502 ; 1.992, 1.8 = 0.565 ; 1.7699, 2.0 = 0.628 ; 1.5923, 2.2 = 0.691 ; 1.447, 2.5 = 0.785 ; 1.2738, 3.0 = 0.942 ; 1.061, 3.5 = 1.099 ; 0.909 |
| 45 (9) | 1.4 = 0.495 ; 2.02, 1.5 = 0.53 ; 1.886, 1.6 = 0.565 ; 1.7699, 1.8 = 0.636 ; 1.5723, 2.0 = 0.707 ; 1.4144, 2.2 = 0.777 ; 1.287, 2.5 = 0.883 ; 1.1325, 3.0 = 1.06 ; 0.9433, 3.5 = 1.236 ; 0.809 |
| 50 (10) | 1.4 = 0.55 ; 1.8181, 1.5 = 0.589 ; 1.6977, 1.6 = 0.628 ; 1.5923, 1.8 = 0.707 ; 1.4144, 2.0 = 0.785 ; 1.2738, 2.2 = 0.864 ; 1.1574, 2.5 = 0.981 ; 1.019, 3.0 = 1.178 ; 0.8488, 3.5 = 1.374 ; 0.7278 |
| 60 (11) | 2.0 = 0.942 ; 1.061, 2.2 = 1.036 ; 0.9652, 2.5 = 1.178 ; 0.8488, 3.0 = 1.413 ; 0.7077, 3.5 = 1.649 ; 0.6064 |
| 63 (12) | 2.0 = 0.989 ; 1.011, 2.2 = 1.088 ; 0.9191, 2.5 = 1.236 ; 0.809, 3.0 = 1.484 ; 0.6738, 3.5 = 1.731 ; 0.5777 |
| 65 (13) | 2.0 = 1.021 ; 0.9794, 2.2 = 1.123 ; 0.89, 2.5 = 1.276 ; 0.7836, 3.0 = 1.531 ; 0.6531, 3.5 = 1.786 ; 0.5599 |
| 70 (14) | 2.0 = 1.072 ; 0.9328, 2.2 = 1.209 ; 0.8271, 2.5 = 1.374 ; 0.7278, 3.0 = 1.649 ; 0.606, 3.5 = 1.923 ; 0.52 |
| 75 (15) | 2.0 = 1.178 ; 0.8488, 2.2 = 1.295 ; 0.7722, 2.5 = 1.472 ; 0.6793, 3.0 = 1.766 ; 0.5662, 3.5 = 2.061 ; 0.485 |
| 80 (16) | 2.0 = 1.256 ; 0.796, 2.2 = 1.382 ; 0.7235, 2.5 = 1.57 ; 0.6369, 3.0 = 1.884 ; 0.53, 3.5 = 2.198 ; 0.4549 |
| 85 (17) | 2.0 = 1.334 ; 0.7496, 2.2 = 1.486 ; 0.673, 2.5 = 1.668 ; 0.599, 3.0 = 2.002 ; 0.499, 3.5 = 2.336 ; 0.428 |
| 90 (18) | 2.5 = 1.766 ; 0.566, 3.0 = 2.12 ; 0.471, 3.5 = 2.473 ; 0.4043 |
| 100 (19) | 2.5 = 1.963 ; 0.509, 3.0 = 2.355 ; 0.4246, 3.5 = 2.748 ; 0.3639 |
| 110 (20) | 2.5 = 2.159 ; 0.4631, 3.0 = 2.591 ; 0.3859, 3.5 = 3.022 ; 0.331 |
| 120 (21) | 2.5 = 2.355 ; 0.4246, 3.0 = 2.826 ; 0.3538, 3.5 = 3.297 ; 0.3033 |
| 130 (22) | 2.5 = 2.551 ; 0.392, 3.0 = 3.062 ; 0.3265, 3.5 = 3.572 ; 0.2799 |
| 150 (23) | 2.5 = 2.944 ; 0.3396, 3.0 = 3.533 ; 0.283, 3.5 = 4.121 ; 0.2426 |
| 160 (24) | 2.5 = 3.136 ; 0.3188, 3.0 = 3.768 ; 0.2653, 3.5 = 4.396 ; 0.2274 |
| 170 (25) | 2.5 = 3.332 ; 0.3, 3.0 = 4.004 ; 0.2497, 3.5 = 4.671 ; 0.214 |
| 175 (26) | 2.5 = 3.434 ; 0.2912, 3.0 = 4.121 ; 0.2426, 3.5 = 4.808 ; 0.2079 |
| 190 (27) | 2.5 = 3.724 ; 0.2685, 3.0 = 4.475 ; 0.2234, 3.5 = 5.22 ; 0.1915 |
| 200 (28) | 2.5 = 3.92 ; 0.2551, 3.0 = 4.71 ; 0.2123, 3.5 = 5.495 ; 0.1819, 4.0 = 6.28 ; 0.1592, 4.5 = 7.065 ; 0.1415, 5.0 = 7.85 ; 0.1273 |
| 215 (29) | 3.0 = 5.063 ; 0.1975, 3.5 = 5.907 ; 0.1692, 4.0 = 6.751 ; 0.1481, 4.5 = 7.595 ; 0.1316, 5.0 = 8.439 ; 0.1184 |
| 220 (30) | 3.0 = 5.181 ; 0.193, 3.5 = 6.045 ; 0.1654, 4.0 = 6.908 ; 0.1447, 4.5 = 7.772 ; 0.1286, 5.0 = 8.635 ; 0.1158 |
)";

// One cell of the listing, still as text: the cell 20x1.2 becomes "20", "1.2", "0.188", "5.3191".
// Width and thickness stay strings because they are compared with the table's item texts, where
// "2.0" and "2" are different.
struct Listed {
    std::string width;
    std::string thickness;
    std::string mass;
    std::string inverse;
};

// Returns the cells in the order the listing prints them, width by width.
// HoldsEveryValueTheStandardLists pairs them with the table by position, so a line moved in the
// listing shows up as a mismatch.
std::vector<Listed> ListedCells() {
    std::vector<Listed> out;
    // The raw string begins with a line break, and the lines begin and end with a bar. Skipping
    // empty parts drops these, leaving the width in columns[0] and the cells in columns[1].
    for (const QString& line : QString::fromUtf8(kListing).split('\n', Qt::SkipEmptyParts)) {
        const QStringList columns = line.split('|', Qt::SkipEmptyParts);
        // Takes the text before the first space, so "20 (1)" gives "20" and the row number is
        // dropped.
        const std::string width = columns[0].trimmed().section(' ', 0, 0).toStdString();
        // A comma can separate the cells because the listing writes its decimals with a point. A
        // decimal comma typed here would cut a number in two.
        for (const QString& cell : columns[1].split(',')) {
            // Splits "1.2 = 0.188 ; 5.3191" at both signs into thickness, mass and inverse. A cell
            // missing one of the signs would leave parts[2] out of range.
            const QStringList parts = cell.split(QRegularExpression("[=;]"));
            out.push_back({width, parts[0].trimmed().toStdString(), parts[1].trimmed().toStdString(),
                           parts[2].trimmed().toStdString()});
        }
    }
    return out;
}

// The nine masses the table holds apart from W x T x 0.00785.
const std::vector<test::CellName> kKeptMasses = {{"28", "1.5"},  {"70", "2.0"},  {"85", "2.0"},
                                                 {"85", "2.2"},  {"85", "3.5"},  {"160", "2.5"},
                                                 {"170", "2.5"}, {"190", "2.5"}, {"200", "2.5"}};

// Compares addresses, not values, so the argument must be a reference to the cell inside
// stock::kTape. A copy of the cell would not be recognised and would be held to the formula.
bool Kept(const calc::TMassRow& cell) {
    for (const test::CellName& name : kKeptMasses)
        if (test::FindCell(stock::kTape, name) == &cell) return true;
    return false;
}

// ---- The table

TEST(TapeTable, WidthsAndTheThicknessesOfEach) {
    // Neighbouring widths with the same thicknesses share a group. The cells add up as 4x10 + 6x9
    // + 7x5 + 10x3 + 1x6 + 2x5 = 175, the total checked at the end.
    const struct {
        std::vector<const char*> widths;
        std::vector<const char*> thicknesses;
    } groups[] = {
        {{"20", "22", "25", "28"}, {"1.2", "1.4", "1.5", "1.6", "1.8", "2.0", "2.2", "2.5", "3.0", "3.5"}},
        {{"30", "32", "36", "40", "45", "50"}, {"1.4", "1.5", "1.6", "1.8", "2.0", "2.2", "2.5", "3.0", "3.5"}},
        {{"60", "63", "65", "70", "75", "80", "85"}, {"2.0", "2.2", "2.5", "3.0", "3.5"}},
        {{"90", "100", "110", "120", "130", "150", "160", "170", "175", "190"}, {"2.5", "3.0", "3.5"}},
        {{"200"}, {"2.5", "3.0", "3.5", "4.0", "4.5", "5.0"}},
        {{"215", "220"}, {"3.0", "3.5", "4.0", "4.5", "5.0"}},
    };
    std::size_t w = 0, cells = 0;
    for (const auto& group : groups) {
        for (const char* width : group.widths) {
            // Stops the test before w runs past the table. The matching check after the loops
            // catches the opposite case, a table with more widths than the groups name.
            ASSERT_LT(w, std::size(stock::kTape));
            const calc::TGridRow& row = stock::kTape[w++];
            SCOPED_TRACE(width);
            EXPECT_STREQ(row.item, width);
            // Has to be fatal: the loop below indexes group.thicknesses by the row's own length.
            ASSERT_EQ(row.cells.size(), group.thicknesses.size());
            for (std::size_t t = 0; t < row.cells.size(); ++t) EXPECT_STREQ(row.cells[t].item, group.thicknesses[t]);
            cells += row.cells.size();
        }
    }
    EXPECT_EQ(w, std::size(stock::kTape));
    EXPECT_EQ(cells, 175u);
}

TEST(TapeTable, HoldsEveryValueTheStandardLists) {
    const std::vector<Listed> listed = ListedCells();
    // Guards the parsing as well as the table, since a listing line lost or split wrongly changes
    // this count before values are compared.
    ASSERT_EQ(listed.size(), 175u);
    std::size_t i = 0;
    for (const calc::TGridRow& row : stock::kTape) {
        for (const calc::TMassRow& cell : row.cells) {
            ASSERT_LT(i, listed.size());
            // The index runs on across the rows, so one cell too many or too few in a row shifts
            // the pairs after it. The width and thickness checks below then fail along with the
            // values.
            const Listed& l = listed[i++];
            SCOPED_TRACE(l.width + "x" + l.thickness);
            EXPECT_EQ(row.item, l.width);
            EXPECT_EQ(cell.item, l.thickness);
            EXPECT_EQ(cell.perUnit, test::Decimal(l.mass));
            EXPECT_EQ(cell.perKg, test::Decimal(l.inverse));
        }
    }
}

// The mass is the steel mass W x T x 0.00785 rounded half up to grams, except
// nine cells kept as stored, up to 2.5 percent off it. The inverse is within
// 0.15 percent of the reciprocal, mostly below it (cut rather than rounded).
TEST(TapeTable, MassesFollowTheSteelFormulaExceptNineCells) {
    int kept = 0;
    for (const calc::TGridRow& row : stock::kTape) {
        const long long width = std::stoll(row.item);
        for (const calc::TMassRow& cell : row.cells) {
            SCOPED_TRACE(std::string(row.item) + "x" + cell.item);
            // Rounds instead of truncating, because a decimal such as 1.4 has no exact binary form
            // and its product with 10 may fall just under the whole number.
            const long long tenths = std::llround(std::stod(cell.item) * 10);
            // Integer arithmetic keeps the half exact. For 20x1.2 it is 785 x 20 x 12 = 188400,
            // plus 500, over 1000 = 188 grams. For 20x1.5 it is 235500, exactly half, and the
            // added 500 lifts it to 236.
            const long long grams = (785 * width * tenths + 500) / 1000;  // per metre, half up
            const long double steel = static_cast<long double>(width * tenths) * 0.000785L;
            if (Kept(cell)) {
                ++kept;
                // A kept cell must really differ from the formula, so a name left in kKeptMasses
                // after its value was changed to the computed one fails here. The widest gap is
                // 70x2.0: 1.072 against 1.099, about 2.46 percent.
                EXPECT_NE(cell.perUnit, static_cast<long double>(grams) / 1000.0L);
                EXPECT_LT(std::abs(cell.perUnit / steel - 1), 0.025L);
            } else {
                EXPECT_EQ(cell.perUnit, static_cast<long double>(grams) / 1000.0L);
            }
            const long double product = cell.perUnit * cell.perKg;
            // The limits sit close to the data. 90x3.0 gives 2.12 x 0.471 = 0.99852 and 110x3.5
            // gives 3.022 x 0.331 = 1.00028.
            EXPECT_GT(product, 0.9985L);
            EXPECT_LT(product, 1.0003L);
        }
    }
    // A name in kKeptMasses that matches no cell would otherwise go unnoticed; here it leaves the
    // count short.
    EXPECT_EQ(kept, 9);
}

// ---- The page

// The designation example, a label of the page's own.
const QString kExample = QStringLiteral("Label244");  // the page's own control

class TapePage : public test::MainWindowTest {
protected:
    // The order matters: OpenPage takes the inherited ui and form, so the base SetUp goes first,
    // and labelOf needs the roles that OpenPage returns. The note is found by its ink, not by a
    // control name.
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, stock::kTapePage);
        locked = r.labelOf(pages::Ink::BlueUnderlined);
    }
    QString text(const QString& name) const { return ui->text(name); }
    void calculate() { ui->click(r.calculate); }
    // The width goes first because picking one rebuilds the thickness items and drops the
    // thickness selection. In the other order the chosen thickness would be lost.
    void choosePair(const char* width, const char* thickness) {
        ui->pick(r.list, U(width));
        ui->pick(r.second, U(thickness));
    }
    // Sends a real mouse click to the label, then runs the pending events so that their effects
    // are in place before the caller checks the page.
    void clickExample() {
        QTest::mouseClick(ui->find<QWidget>(kExample), Qt::LeftButton);
        QApplication::processEvents();
    }
    void expectCaptions(int mode) { test::ExpectQuantityCaptions(*ui, r, mode); }
    // The state after Clear as far as it can be seen. It checks the lists' texts and not their
    // indexes, so it holds both on a fresh page and on one whose selections still stand behind "Не
    // выбрано".
    void expectReady() {
        EXPECT_TRUE(ui->find<QWidget>(r.calculate)->isEnabled());
        EXPECT_FALSE(ui->find<QWidget>(locked)->isVisible());
        for (const QString& list : {r.list, r.second}) EXPECT_EQ(text(list), U("Не выбрано")) << list.toStdString();
        EXPECT_EQ(text(r.quantity), "1");
        EXPECT_EQ(text(r.result), "");
    }
    test::PageRoles r;
    QString locked;  // the note that Calculate is locked
};

// The example's hint shows as a tooltip and, while the mouse rests on it, in the
// status line; moves over it do not bring the page's status text back.
TEST_F(TapePage, ExampleHintInTooltipAndStatusLine) {
    auto* example = ui->find<QWidget>(kExample);
    EXPECT_EQ(example->cursor().shape(), Qt::PointingHandCursor);
    // Starts from a bare corner of the page, so that the next hover really enters the example.
    ui->hover(ui->find(r.page), {2, 2});
    ui->hover(example);
    EXPECT_EQ(ui->statusText(), U("Расшифровать обозначения"));
    // Sends the tooltip event directly, so the test does not depend on the delay before a tooltip
    // appears.
    QHelpEvent help(QEvent::ToolTip, example->rect().center(), example->mapToGlobal(example->rect().center()));
    QApplication::sendEvent(example, &help);
    EXPECT_EQ(QToolTip::text(), U("Расшифровать обозначения"));
    QToolTip::hideText();
    // Moving to another control empties the status line but does not restore the page's title;
    // that takes the move back onto the page itself, checked last.
    ui->hover(ui->find(r.list));
    EXPECT_EQ(ui->statusText(), "") << "leaving the example takes its hint away";
    ui->hover(ui->find(r.page), {2, 2});
    EXPECT_EQ(ui->statusText(), r.statusTitle);
}

// The example writes its sizes into the lists' texts only and locks Calculate;
// only Clear, pressed or run by a mode switch, unlocks it.
TEST_F(TapePage, ExampleLocksCalculateUntilClear) {
    // Selects a pair unlike the example's 50 x 3.5, so text and index can be told apart. Item 0
    // stands for no choice, which makes 200, the 28th width, index 28 and 5.0, its sixth
    // thickness, index 6.
    choosePair("200", "5.0");
    calculate();
    ASSERT_EQ(text(r.result), "7,85");
    const QStringList thicknesses = ui->items(r.second);
    for (int unlock = 0; unlock < 2; ++unlock) {
        SCOPED_TRACE(unlock == 0 ? "Clear" : "mode switch");
        clickExample();
        EXPECT_EQ(text(r.list), "50");
        EXPECT_EQ(text(r.second), "3.5");
        EXPECT_EQ(ui->itemIndex(r.list), 28);
        EXPECT_EQ(ui->itemIndex(r.second), 6);
        // Had the example really selected width 50, the list would have been rebuilt to start at
        // 1.4 instead of 2.5.
        EXPECT_EQ(ui->items(r.second), thicknesses);
        EXPECT_FALSE(ui->find<QWidget>(r.calculate)->isEnabled());
        EXPECT_TRUE(ui->find<QWidget>(locked)->isVisible());
        // The note must not cover either button. geometry() is relative to a widget's parent, so
        // the comparison means something only while the note and the buttons share one parent.
        for (const QString& button : {r.calculate, r.clear})
            EXPECT_FALSE(ui->find<QWidget>(locked)->geometry().intersects(ui->find<QWidget>(button)->geometry()));
        // A press on the disabled button does nothing; neither does a new pair.
        QTest::mouseClick(ui->find<QWidget>(r.calculate), Qt::LeftButton);
        // These picks do change the selections although Calculate stays locked. They are what the
        // calculation after unlocking uses: 0,188 for 20x1.2 in mode 0, and 5,3191 once the switch
        // has set mode 1.
        choosePair("20", "1.2");
        EXPECT_FALSE(ui->find<QWidget>(r.calculate)->isEnabled());
        if (unlock == 0) ui->click(r.clear);
        else ui->choose(r.mode, 1);
        expectReady();
        calculate();  // the selections stand
        EXPECT_EQ(text(r.result), unlock == 0 ? "0,188" : "5,3191");
        // Puts the starting pair back, because the second pass expects indexes 28 and 6 again.
        ui->pick(r.list, U("200"));
        ui->pick(r.second, U("5.0"));
    }
}

// Calculate pressed just before holds the focus; locking it must not pass the
// focus on to the quantity, which would empty it.
TEST_F(TapePage, ExampleTouchesNeitherQuantityNorResult) {
    choosePair("60", "3.5");
    ui->type(r.quantity, "7");
    calculate();
    ASSERT_EQ(text(r.result), "11,543");
    // Without the focus on Calculate the test would prove nothing: Qt moves the focus on when the
    // focused widget is disabled, and the quantity comes next in the tab order.
    ASSERT_EQ(test::FocusedControl(), r.calculate);
    clickExample();
    EXPECT_EQ(text(r.quantity), "7");
    EXPECT_EQ(text(r.result), "11,543");
}

TEST_F(TapePage, QuantityEmptiesOnEveryFocus) {
    choosePair("20", "1.2");
    ui->type(r.quantity, "7");
    ASSERT_EQ(text(r.quantity), "7");
    calculate();
    ASSERT_EQ(text(r.result), "1,316");
    ui->pressKey(r.calculate, Qt::Key_Tab);  // Calculate is followed by the quantity
    EXPECT_EQ(test::FocusedControl(), r.quantity);
    EXPECT_EQ(text(r.quantity), "");
    // Announced before the click, because the box opens while Calculate is still running.
    ui->expectBox();
    calculate();
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "'' is not a valid floating point value.");
    // The failed conversion leaves the earlier result, 7 x 0.188 = 1,316, in place instead of
    // emptying it.
    EXPECT_EQ(text(r.result), "1,316");
    ui->click(r.clear);
    EXPECT_EQ(text(r.quantity), "1");
}

// Coming back to the window, or out of the field's own context menu, is not
// entering the field: the typed quantity stays.
TEST_F(TapePage, QuantityStaysWhenTheWindowComesBack) {
    ui->type(r.quantity, "7");
    auto* quantity = ui->find<QWidget>(r.quantity);
    ASSERT_TRUE(quantity->hasFocus());
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // The events go straight to the field with the reason set, so only the reason tells them
        // from the Tab move in the test above, which does empty the quantity.
        QFocusEvent out(QEvent::FocusOut, reason), in(QEvent::FocusIn, reason);
        QApplication::sendEvent(quantity, &out);
        QApplication::sendEvent(quantity, &in);
        EXPECT_EQ(text(r.quantity), "7") << reason;
    }
}

TEST_F(TapePage, WidthChangeRebuildsTheThicknessesAndKeepsTheRest) {
    ui->pick(r.list, U("200"));
    // The thickness list's item 0 reads "Нет выбора", while the text shown after a rebuild is "Не
    // выбрано". That text is not an item, and the index is -1.
    EXPECT_EQ(ui->items(r.second), (QStringList{U("Нет выбора"), "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"}));
    EXPECT_EQ(text(r.second), U("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(r.second), -1);
    ui->pick(r.second, "4.5");
    ui->type(r.quantity, "2");
    calculate();
    ASSERT_EQ(text(r.result), "14,13");
    ui->pick(r.list, U("215"));
    EXPECT_EQ(ui->items(r.second), (QStringList{U("Нет выбора"), "3.0", "3.5", "4.0", "4.5", "5.0"}));
    EXPECT_EQ(text(r.quantity), "2");
    // The result still belongs to the old width, 2 x 7.065 for 200x4.5; a width change does not
    // recalculate or empty it.
    EXPECT_EQ(text(r.result), "14,13");
    ui->pick(r.second, "3.0");
    // Two ways to leave the list without a real width: item 0, and typed text that matches no
    // item. Neither rebuilds the thicknesses, so the six items of 215 and the index of 3.0 stay
    // and just the shown text is reset.
    const std::function<void()> acts[] = {[&] { ui->pick(r.list, 0); }, [&] { ui->type(r.list, "9"); }};
    for (const auto& act : acts) {
        act();
        EXPECT_EQ(ui->items(r.second).size(), 6);
        EXPECT_EQ(ui->itemIndex(r.second), 1);
        EXPECT_EQ(text(r.second), U("Не выбрано"));
    }
}

// Clear at start changes nothing; pressed once or twice it resets the texts
// only, the thickness items and both selections staying.
TEST_F(TapePage, ClearResetsTheTextsOnlyAndTwiceIsOnce) {
    ui->click(r.clear);
    expectReady();
    EXPECT_TRUE(ui->items(r.second).isEmpty());
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    choosePair("215", "4.0");
    const QStringList thicknesses = ui->items(r.second);
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        ui->type(r.quantity, "3");
        // Plants a marker before both presses, so an empty result afterwards must come from that
        // press.
        ui->find<QLineEdit>(r.result)->setText(U(kUnchanged));
        ui->click(r.clear);
        expectReady();
        EXPECT_EQ(ui->items(r.second), thicknesses);
        EXPECT_EQ(ui->itemIndex(r.list), 29);
        EXPECT_EQ(ui->itemIndex(r.second), 3);
    }
    // Works without picking again: the standing indexes 29 and 3 mean 215x4.0, and Clear has put
    // the quantity back to 1.
    calculate();
    EXPECT_EQ(text(r.result), "6,751");
}

TEST_F(TapePage, ModeSwitchClearsThenSetsTheTwoCaptions) {
    choosePair("36", "1.4");
    ui->type(r.quantity, "3");
    calculate();
    ASSERT_EQ(text(r.result), "1,188");
    // The switch resets the quantity of 3 to 1 as Clear does, so the next result is the plain
    // inverse 2,5252 and not three times it.
    ui->choose(r.mode, 1);
    expectCaptions(1);
    expectReady();
    calculate();
    EXPECT_EQ(text(r.result), "2,5252");
    ui->choose(r.mode, 0);
    expectCaptions(0);
    expectReady();
}

TEST_F(TapePage, WidthItemZeroShowsTheWarningBox) {
    ui->pick(r.list, U("90"));
    ui->pick(r.second, "3.0");
    ui->pick(r.list, 0);
    // The bad quantity shows the order of the checks. With width item 0 the quantity is not read,
    // so the one box seen is the warning and not a conversion error.
    ui->type(r.quantity, "abc");
    ui->expectBox();
    calculate();
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    test::ExpectWarningBox(seen[0]);
    EXPECT_EQ(text(r.result), U("Нет выбора"));
    // The warning path also moves the thickness selection, from index 2 for 3.0 to item 0.
    EXPECT_EQ(ui->itemIndex(r.second), 0);
    EXPECT_EQ(text(r.second), U("Нет выбора"));
}

// The rows give width, thickness, mode, quantity and expected text. Besides plain cells they cover
// a decimal comma, 1,5 x 1.072 = 1,608, a negative quantity, -2,5 x 0.1286 = -0,3215, and a result
// without decimals, 1000 x 1.486 = 1486.
TEST_F(TapePage, Results) {
    test::ExpectPairResults(*ui, r,
                            {
                                {"20", "1.2", 0, "1", "0,188"},
                                {"20", "1.2", 1, "1", "5,3191"},
                                {"22", "1.2", 0, "1", "0,207"},
                                {"22", "1.2", 1, "1", "4,8309"},
                                {"25", "1.2", 0, "1", "0,236"},
                                {"25", "1.2", 1, "1", "4,236"},
                                {"36", "1.4", 1, "1", "2,5252"},
                                {"28", "1.8", 1, "1", "2,5252"},
                                {"200", "5.0", 0, "1", "7,85"},
                                {"200", "5.0", 1, "1", "0,1273"},
                                {"85", "2.2", 0, "1000", "1486"},
                                {"220", "4.5", 1, "-2,5", "-0,3215"},
                                {"70", "2.0", 0, "1,5", "1,608"},
                            });
}

// The rows build on one another: a row's steps start from the selections the row before left. The
// two numbers are the width and thickness indexes before Calculate, followed by the result in each
// mode and whether the warning box appears. The row for 220 expects thickness index 5, and the
// next one 0, because the warning has reset it in between.
TEST_F(TapePage, CalculateOverTheReachableIndexPairs) {
    const test::Act noWidth = test::PickFirst("Не выбрано");
    test::Walk(
        *ui, form, stock::kTapePage,
        {
            {{}, -1, -1, {kUnchanged, kUnchanged}},
            {{noWidth}, 0, -1, {"Нет выбора", "Нет выбора"}, true},
            {{test::PickFirst("20")}, 1, -1, {kUnchanged, kUnchanged}},
            {{test::PickSecond("Нет выбора")}, 1, 0, {"Нет выбора", "Нет выбора"}},
            {{test::PickSecond("1.2")}, 1, 1, {"0,188", "5,3191"}},
            {{test::TypeFirst("2")}, -1, 1, {kUnchanged, kUnchanged}},
            {{test::PickFirst("220"), test::PickSecond("5.0"), noWidth}, 0, 5, {"Нет выбора", "Нет выбора"}, true},
            {{test::TypeFirst("2")}, -1, 0, {kUnchanged, kUnchanged}},
        });
}

}  // namespace

namespace test {

// Stands in namespace test because TEST_F builds a class name from the fixture's name and so needs
// EveryRow unqualified.
TEST_F(EveryRow, TapePage) {
    const test::PageRoles c = open(stock::kTapePage);
    // Takes its expected values from stock::kTape itself, so it ties the page to the table; that
    // the table is right is for the TapeTable tests to show.
    checkGrid(c, stock::kTape);
}

}  // namespace test
