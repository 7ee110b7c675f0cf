// The precision note of the two square pages: set by a pick, kept by typing, and
// reset by Clear on the ordinary page only.
#include <QLabel>

#include "app/MainFrm.h"
#include "stock/squares.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

const char* const kIncreased = "Квадрат повышенной точности";
const char* const kOrdinary = "Квадрат обычной точности";
const char* const kNoChoice = "Не сделан выбор";

struct SquarePage {
    const char* id;
    const pages::PageDescription* page;
    calc::TMassTable table;
    // True where Clear and a mode switch put the note back to "Не сделан выбор"; false where both
    // leave the last picked class standing.
    bool clearResetsNote;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SquarePage; without it a failing parameter would print as raw bytes.
void PrintTo(const SquarePage& p, std::ostream* os) { *os << p.id; }

const SquarePage kOrdinaryPage{"Ordinary", &stock::kOrdinarySquarePage, stock::kOrdinarySquares, true};
const SquarePage kCalibratedPage{"Calibrated", &stock::kCalibratedSquarePage, stock::kCalibratedSquares, false};

// The page's own labels: the heading in red, and the note beside it.
QString Heading(const test::PageRoles& r) { return r.labelOf(pages::Ink::RedUnderlined); }
QString Note(const test::PageRoles& r) { return r.labelOf(pages::Ink::Plain); }

class SquareNote : public test::MainWindowTest, public ::testing::WithParamInterface<SquarePage> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, *GetParam().page);
    }
    const SquarePage& p() const { return GetParam(); }
    test::PageRoles r;
    QString note() const { return ui->text(Note(r)); }
};

TEST_P(SquareNote, NoteBesideItsHeadingBetweenTheListAndTheResult) {
    auto* heading = ui->find<QLabel>(Heading(r));
    auto* note = ui->find<QLabel>(Note(r));
    ASSERT_TRUE(heading && note);
    EXPECT_EQ(note->y(), heading->y());
    EXPECT_GT(note->x(), heading->geometry().right());
    // Under the list, over the result frame.
    EXPECT_GT(heading->y(), ui->find<QWidget>(r.list)->geometry().bottom());
    EXPECT_LT(heading->geometry().bottom(), ui->find<QWidget>(r.result)->parentWidget()->y());
}

// Every index, item 0 included: the starred sizes are of increased precision.
TEST_P(SquareNote, PickSetsThePrecisionClassOfEverySize) {
    for (int i = 0; i <= static_cast<int>(p().table.size()); ++i) {
        ui->pick(r.list, i);
        const QString item = ui->text(r.list);
        SCOPED_TRACE(item.toStdString());
        EXPECT_EQ(note(), q(item.endsWith('*') ? kIncreased : kOrdinary));
    }
    // The longer class still fits the page.
    ui->pick(r.list, q("31*"));
    auto* note = ui->find<QLabel>(Note(r));
    EXPECT_GE(note->width(), note->fontMetrics().horizontalAdvance(note->text()));
    EXPECT_LT(note->geometry().right(), note->parentWidget()->width());
}

TEST_P(SquareNote, TypingIntoTheListKeepsTheNote) {
    ui->pick(r.list, 2);
    const QString picked = note();
    ui->type(r.list, "35*");
    EXPECT_EQ(ui->itemIndex(r.list), -1);
    EXPECT_EQ(note(), picked);
}

TEST_P(SquareNote, ClearAndModeSwitch) {
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        ui->pick(r.list, 2);
        const QString picked = note();
        ui->choose(r.mode, mode);
        EXPECT_EQ(note(), p().clearResetsNote ? q(kNoChoice) : picked);
        ui->pick(r.list, 2);
        ui->click(r.clear);
        EXPECT_EQ(note(), p().clearResetsNote ? q(kNoChoice) : picked);
        // Calculate leaves the note alone.
        ui->click(r.calculate);
        EXPECT_EQ(note(), p().clearResetsNote ? q(kNoChoice) : picked);
    }
}

// The page id ends the test name, as in Squares/SquareNote.ClearAndModeSwitch/Ordinary. GoogleTest
// wants these suffixes unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Squares, SquareNote, ::testing::Values(kOrdinaryPage, kCalibratedPage),
                         [](const auto& info) { return std::string(info.param.id); });

class SquarePages : public test::MainWindowTest {};

// The ordinary page's "6,3*" is of increased precision, the calibrated "6,3" of
// ordinary precision; "35" is the other way round.
TEST_F(SquarePages, TwinSizesOfDifferentPrecision) {
    const struct {
        const SquarePage* page;
        const char* item;
        const char* note;
    } cases[] = {
        {&kOrdinaryPage, "6,3*", kIncreased},
        {&kCalibratedPage, "6,3", kOrdinary},
        {&kOrdinaryPage, "35", kOrdinary},
        {&kCalibratedPage, "35*", kIncreased},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const test::PageRoles r = test::OpenPage(*ui, form, *c.page->page);
        ui->pick(r.list, q(c.item));
        EXPECT_EQ(ui->text(Note(r)), q(c.note));
    }
}

}  // namespace
