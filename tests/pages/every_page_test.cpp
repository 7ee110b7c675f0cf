// What holds on every calculator page, one table over the pages: Calculate with
// no size chosen, and its errors, which keep the result standing; a bad quantity
// on a two-key page; the declared tab order; and what every page shows, which is
// its committed snapshot. The control names come from each page's own
// declaration; the table holds only what differs from page to page.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainFrm.h"
#include "app/pagelist.h"
#include "pages/calcpage.h"
#include "pipes/pipes.h"
#include "pipes/seamless/seamless.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "sections/angles.h"
#include "sections/beam_series.h"
#include "sections/beams.h"
#include "sections/channels.h"
#include "sections/rails.h"
#include "sections/rebar.h"
#include "stock/balls.h"
#include "stock/bar_stock.h"
#include "stock/checkered.h"
#include "stock/hexagon.h"
#include "stock/nails.h"
#include "stock/round_bar.h"
#include "stock/squares.h"
#include "stock/strip.h"
#include "stock/tape.h"
#include "stock/tinplate.h"
#include "support/fixture.h"
#include "support/modal_guard.h"
#include "support/page_roles.h"
#include "support/page_script.h"
#include "support/snapshot.h"

namespace {

using platform::U;

// A radio item chosen before the case, for a page that switches its table.
struct Variant {
    const char* group = nullptr;
    int item = 0;
};

// What Calculate does with no size chosen: the text it writes (nullptr: the
// result keeps its text), and whether the warning box follows.
struct NoChoice {
    const char* writes = "Нет выбора";
    bool warns = false;
    bool raises = false;  // reads the quantity all the same: the conversion error, the result kept
};
constexpr NoChoice kKeeps{nullptr};
constexpr NoChoice kWarns{"Нет выбора", true};
constexpr NoChoice kNotChosen{"Не выбрано"};
constexpr NoChoice kRaises{nullptr, false, true};

struct PageRow {
    const char* id;  // the case's name in test listings
    const pages::PageDescription* page;
    Variant variant = {};
    int overflowMode = 0;  // the mode whose constant of the last row is above one
    NoChoice nothingSelected = {};
    NoChoice itemZero = {};        // the first list's item 0 picked
    NoChoice secondItemZero = {};  // a first key with the dependent list's item 0, on a two-key page
};
void PrintTo(const PageRow& r, std::ostream* os) { *os << r.id; }

const PageRow kPages[] = {
    {"HotRolledBeams", &sections::kHotRolledBeamPage},
    {"ParallelFlangeBeams", &sections::kParallelFlangeBeamPage},
    {"AdditionalBeams", &sections::kAdditionalBeamPage},
    {"SpecialBeams", &sections::kSpecialBeamPage},
    {"BeamSeries", &sections::kBeamSeriesPage},
    {"RhombicSheet", &stock::kRhombicSheetPage, {}, 0, kKeeps, kNotChosen},
    {"LentilSheet", &stock::kLentilSheetPage, {}, 0, kKeeps, kNotChosen},
    {"SquareBarStock", &stock::kSquareBarStockPage, {}, 0, kKeeps, kNotChosen},
    {"RoundBarStock", &stock::kRoundBarStockPage, {}, 0, kKeeps, kNotChosen},
    {"RailwayRails", &sections::kRailwayRailPage, {}, 0, kKeeps, kNotChosen},
    {"CraneRails", &sections::kCraneRailPage, {}, 0, kKeeps, kNotChosen},
    {"WaterGasPipes", &pipes::kWaterGasPipePage, {}, 0, kKeeps},
    {"SeamlessPipes", &pipes::seamless::kSeamlessPipePage, {}, 0, kKeeps, kWarns},
    {"SpiralSeamPipes", &pipes::kSpiralSeamPipePage, {}, 0, kKeeps, kWarns},
    {"StraightSeamPipes", &pipes::kStraightSeamPipePage, {}, 0, kKeeps, kWarns},
    {"CastIronPipes", &pipes::kCastIronPipePage, {}, 0, kKeeps, kKeeps},
    {"CastIronSewerPipes", &pipes::kCastIronPipePage, {"RadioGroup37", 1}, 0, kKeeps, kKeeps},  // the page's own
                                                                                                // control
    {"EqualAngles", &sections::kEqualAnglePage, {}, 0, kKeeps},
    {"UnequalAngles", &sections::kUnequalAnglePage, {}, 0, kKeeps, kKeeps, kNotChosen},
    {"BentAngles", &sections::kBentAnglePage, {}, 0, kKeeps, kKeeps, kNotChosen},
    {"SlopedChannels", &sections::kSlopedChannelPage},
    {"ParallelChannels", &sections::kParallelChannelPage},
    {"AutomobileChannels", &sections::kAutomobileChannelPage},
    {"WagonChannels", &sections::kWagonChannelPage},
    {"ReinforcingBars", &sections::kReinforcingBarPage},
    {"Strip", &stock::kStripPage, {}, 0, kKeeps},
    {"SquareProfilePipes", &pipes::kSquareProfilePipePage, {}, 0, kKeeps, kWarns},
    {"RectangularProfilePipes", &pipes::kRectangularProfilePipePage, {}, 0, kKeeps, kWarns},
    {"HexagonBars", &stock::kHexagonBarPage},
    {"OrdinarySquares", &stock::kOrdinarySquarePage, {}, 0, kNotChosen, kNotChosen},
    {"CalibratedSquares", &stock::kCalibratedSquarePage, {}, 0, kNotChosen, kNotChosen},
    {"RoundBars", &stock::kRoundBarPage, {}, 0, kKeeps, kNotChosen},
    {"Nails", &stock::kNailsPage, {}, 1, kKeeps, kKeeps},  // by count: a nail weighs less than a kilogram
    {"TinPlate", &stock::kTinPlatePage, {}, 0, kKeeps, kKeeps, kRaises},  // the area needs only the size
    {"Tape", &stock::kTapePage, {}, 0, kKeeps, kWarns},
    {"Balls", &stock::kBallPage},
};

class EveryPage : public test::MainWindowTest, public ::testing::WithParamInterface<PageRow> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        p = test::OpenPage(*ui, form, *GetParam().page);
        ASSERT_FALSE(p.list.isEmpty());
        if (const Variant& v = GetParam().variant; v.group) ui->choose(U(v.group), v.item);
    }

    // The last row of each list: the largest size, whose mass is above one.
    void chooseLastRow() {
        ui->pick(p.list, static_cast<int>(ui->items(p.list).size()) - 1);
        if (!p.second.isEmpty()) ui->pick(p.second, static_cast<int>(ui->items(p.second).size()) - 1);
    }

    // Calculate with the quantity typed and a marker in the result; the one error
    // box it shows, and the result left.
    std::vector<test::ModalSeen> calculateOver(const QString& quantity) {
        ui->type(p.quantity, quantity);
        ui->find<QLineEdit>(p.result)->setText(QStringLiteral("old"));
        ui->expectBox();
        ui->click(p.calculate);
        return ui->boxes();
    }

    // Calculate with a quantity that is not a number, which it must not read.
    void expectNoChoice(const NoChoice& c) {
        test::ExpectCalculateWithoutAProduct(*ui, p, c.writes ? U(c.writes) : QStringLiteral("old"), c.warns);
    }

    // The modes the page has, the start mode first.
    std::vector<int> modes() const { return p.mode.isEmpty() ? std::vector<int>{0} : std::vector<int>{0, 1}; }

    test::PageRoles p;
};

// With nothing selected, and with the no-selection item picked, Calculate writes
// the page's text or nothing, in every mode, and never reads the quantity.
TEST_P(EveryPage, NoSizeChosen) {
    for (int mode : modes()) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        if (!p.mode.isEmpty()) ui->choose(p.mode, mode);
        // Typing into the list undoes a selection the switch may have made.
        if (ui->itemIndex(p.list) != -1) ui->type(p.list, QStringLiteral("7"));
        ASSERT_EQ(ui->itemIndex(p.list), -1);
        {
            SCOPED_TRACE("nothing selected");
            expectNoChoice(GetParam().nothingSelected);
        }
        ui->pick(p.list, 0);
        ASSERT_EQ(ui->itemIndex(p.list), 0);
        SCOPED_TRACE("item 0");
        expectNoChoice(GetParam().itemZero);
    }
}

TEST_P(EveryPage, OverflowShowsTheErrorAndKeepsTheResult) {
    if (GetParam().overflowMode != 0) ui->choose(p.mode, GetParam().overflowMode);
    chooseLastRow();
    for (const char* quantity : {"1E4932", "-1E4932"}) {
        SCOPED_TRACE(quantity);
        const auto seen = calculateOver(U(quantity));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "Floating point overflow.");
        EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
        EXPECT_EQ(seen[0].buttons, QStringList{"OK"});
        EXPECT_EQ(ui->text(p.result), "old");
    }
}

TEST_P(EveryPage, BadQuantityShowsTheConversionErrorAndKeepsTheResult) {
    for (int mode : {0, 1}) {
        if (mode == 1 && p.mode.isEmpty()) break;
        SCOPED_TRACE("mode " + std::to_string(mode));
        if (!p.mode.isEmpty()) ui->choose(p.mode, mode);
        chooseLastRow();
        for (const char* bad : {"abc", "x", "1.5", "", " ", "1 000", " 1 000", "12a", "1E5000"}) {
            SCOPED_TRACE(std::string("'") + bad + "'");
            const auto seen = calculateOver(U(bad));
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].text, QString("'%1' is not a valid floating point value.").arg(U(bad)));
            EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
            EXPECT_EQ(seen[0].buttons, QStringList{"OK"});
            EXPECT_EQ(ui->text(p.result), "old");
        }
    }
}

// On a two-key page only a pair reads the quantity: a bad one raises the
// conversion error and keeps the result; with the dependent list's no-selection
// item there is no pair, so no parse and no box.
class EveryTwoKeyPage : public EveryPage {};

TEST_P(EveryTwoKeyPage, BadQuantityRaisesOnlyForAPair) {
    ASSERT_FALSE(p.second.isEmpty());
    chooseLastRow();
    const auto expectConversionError = [&](const char* bad) {
        SCOPED_TRACE(std::string("'") + bad + "'");
        const auto seen = calculateOver(U(bad));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, QString("'%1' is not a valid floating point value.").arg(U(bad)));
        EXPECT_EQ(ui->text(p.result), "old");
    };
    for (const char* bad : {"abc", "1.5", ""}) expectConversionError(bad);
    ui->pick(p.second, 0);
    SCOPED_TRACE("the dependent list's item 0");
    if (GetParam().secondItemZero.raises) expectConversionError("abc");
    else expectNoChoice(GetParam().secondItemZero);
}

// A page that declares its tab order is reached by Tab in that order.
class EveryPageWithATabOrder : public EveryPage {};

TEST_P(EveryPageWithATabOrder, TabFollowsTheDeclaredOrder) { test::ExpectTabFollowsTheDeclaredOrder(*ui, p); }

std::string RowName(const ::testing::TestParamInfo<PageRow>& info) { return info.param.id; }

// The rows whose page's description holds what `wanted` asks for; a variant
// row only where it matters.
std::vector<PageRow> RowsWhere(bool (*wanted)(const pages::PageDescription&), bool variants) {
    std::vector<PageRow> rows;
    for (const PageRow& row : kPages)
        if (wanted(*row.page) && (variants || !row.variant.group)) rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(kPages), RowName);
INSTANTIATE_TEST_SUITE_P(
    Pages, EveryTwoKeyPage,
    ::testing::ValuesIn(RowsWhere([](const pages::PageDescription& d) { return d.second != nullptr; }, true)), RowName);
INSTANTIATE_TEST_SUITE_P(
    Pages, EveryPageWithATabOrder,
    ::testing::ValuesIn(RowsWhere([](const pages::PageDescription& d) { return !d.decl->tabOrder.empty(); }, false)),
    RowName);

// A page added to the program's list gets its row here.
TEST(EveryPageTable, HoldsEveryCalculatorPage) {
    for (const app::PageLink& link : app::kPageLinks) {
        if (!link.description || link.page == std::string_view(app::kStartPage)) continue;
        bool found = false;
        for (const PageRow& row : kPages) found = found || row.page == link.description;
        EXPECT_TRUE(found) << link.page << " " << link.caption;
    }
}

// What every page shows is its committed snapshot: a page without one, a
// snapshot of no page, and any difference fail, with the lines that differ.
class PageSnapshots : public test::MainWindowTest {};

TEST_F(PageSnapshots, AreWhatEveryPageShows) {
    const std::vector<test::Snapshot> taken = test::TakeSnapshots(*ui, form);
    ASSERT_FALSE(HasFatalFailure());
    const std::string rewrite =
        "rewrite them with: " + QCoreApplication::applicationFilePath().toStdString() + " " + test::kWriteSnapshotsFlag;
    QSet<QString> files;
    for (const test::Snapshot& s : taken) files.insert(s.file);
    for (const app::PageLink& link : app::kPageLinks)
        EXPECT_TRUE(files.contains(U(link.page) + QStringLiteral(".txt"))) << "no link opens " << link.page;

    const QDir dir(test::SnapshotFolder());
    for (const QString& file : dir.entryList({QStringLiteral("*.txt")}, QDir::Files))
        EXPECT_TRUE(files.contains(file)) << file.toStdString() << " is the snapshot of no page; " << rewrite;
    for (const test::Snapshot& s : taken) {
        QFile file(dir.filePath(s.file));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no snapshot " << s.file.toStdString() << " in " << dir.path().toStdString() << "; "
                          << rewrite;
            continue;
        }
        const QString committed = QString::fromUtf8(file.readAll());
        if (committed != s.text)
            ADD_FAILURE() << s.file.toStdString() << " is not what the page shows:\n"
                          << test::DiffExcerpt(committed, s.text).toStdString() << rewrite;
    }
}

}  // namespace
