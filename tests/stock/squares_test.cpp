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

// The roles' names come from the page's declaration; these are the rest.
struct SquarePage {
    const char* id;
    const char* page;
    calc::TMassTable table;
    const char* heading;
    const char* note;
    bool clearResetsNote;
};
void PrintTo(const SquarePage& p, std::ostream* os) { *os << p.id; }

const SquarePage kOrdinaryPage{"Ordinary", "abcPage25", stock::kOrdinarySquares, "Label134", "Label135", true};
const SquarePage kCalibratedPage{"Calibrated", "abcPage26", stock::kCalibratedSquares, "Label151", "Label150", false};

class SquareNote : public test::MainWindowTest, public ::testing::WithParamInterface<SquarePage> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, GetParam().page);
    }
    const SquarePage& p() const { return GetParam(); }
    test::PageRoles r;
    QString note() const { return ui->text(q(p().note)); }
};

TEST_P(SquareNote, RedUnderlinedHeadingWithTheNoteBesideIt) {
    auto* heading = ui->find<QLabel>(q(p().heading));
    auto* note = ui->find<QLabel>(q(p().note));
    ASSERT_TRUE(heading && note);
    EXPECT_EQ(heading->text(), q("Примечание:"));
    EXPECT_TRUE(heading->font().underline());
    EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(note->font().underline());
    EXPECT_NE(note->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(note->text(), q(kNoChoice));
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
    auto* note = ui->find<QLabel>(q(p().note));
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
        ui->pick(test::OpenPage(*ui, form, c.page->page).list, q(c.item));
        EXPECT_EQ(ui->text(q(c.page->note)), q(c.note));
    }
}

}  // namespace
