// What holds on every calculator page, one table over the pages: the errors of
// Calculate keep the result standing. The control names come from each page's
// own declaration; the table holds only what differs from page to page.
#include <QLineEdit>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainFrm.h"
#include "app/pagelist.h"
#include "pages/calcpage.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "support/fixture.h"
#include "support/page_roles.h"

namespace {

using platform::U;

// A radio item chosen before the case, for a page that switches its table.
struct Variant {
    const char* group = nullptr;
    int item = 0;
};

struct PageRow {
    const char* id;    // the case's name in test listings
    const char* page;  // the page's name
    Variant variant = {};
    int overflowMode = 0;  // the mode whose constant of the last row is above one
};
void PrintTo(const PageRow& r, std::ostream* os) { *os << r.id; }

// The seamless page declares no second list, so its rules are tested with its own page.
const PageRow kPages[] = {
    {"HotRolledBeams", "abcPage4"},
    {"ParallelFlangeBeams", "abcPage5"},
    {"AdditionalBeams", "abcPage1"},
    {"SpecialBeams", "abcPage2"},
    {"BeamSeries", "abcPage3"},
    {"RhombicSheet", "abcPage9"},
    {"LentilSheet", "abcPage29"},
    {"SquareBarStock", "abcPage30"},
    {"RoundBarStock", "abcPage31"},
    {"RailwayRails", "abcPage32"},
    {"CraneRails", "abcPage33"},
    {"WaterGasPipes", "abcPage34"},
    {"SpiralSeamPipes", "abcPage36"},
    {"StraightSeamPipes", "abcPage37"},
    {"CastIronPipes", "abcPage38"},
    {"CastIronSewerPipes", "abcPage38", {"RadioGroup37", 1}},
    {"EqualAngles", "abcPage18"},
    {"UnequalAngles", "abcPage22"},
    {"BentAngles", "abcPage23"},
    {"SlopedChannels", "abcPage13"},
    {"ParallelChannels", "abcPage15"},
    {"AutomobileChannels", "abcPage16"},
    {"WagonChannels", "abcPage17"},
    {"ReinforcingBars", "abcPage11"},
    {"Strip", "abcPage8"},
    {"SquareProfilePipes", "abcPage40"},
    {"RectangularProfilePipes", "abcPage41"},
    {"HexagonBars", "abcPage7"},
    {"OrdinarySquares", "abcPage25"},
    {"CalibratedSquares", "abcPage26"},
    {"RoundBars", "abcPage24"},
    {"Nails", "abcPage28", {}, 1},  // by count: a nail weighs less than a kilogram
    {"TinPlate", "abcPage27"},
    {"Tape", "abcPage39"},
    {"Balls", "abcPage6"},
};
constexpr const char* kUntested = "abcPage35";

const char* LinkOf(const char* page) {
    for (const app::PageLink& link : app::kPageLinks)
        if (std::string_view(link.page) == page) return link.caption;
    return nullptr;
}

class EveryPage : public test::MainWindowTest, public ::testing::WithParamInterface<PageRow> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        const char* link = LinkOf(GetParam().page);
        ASSERT_NE(link, nullptr) << GetParam().page;
        ui->openLink(U(link));
        p = test::RolesOf(form, U(GetParam().page));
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

    test::PageRoles p;
};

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

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.id); });

// A page added to the program's list gets its row here.
TEST(EveryPageTable, HoldsEveryCalculatorPage) {
    for (const app::PageLink& link : app::kPageLinks) {
        if (!link.make || link.page == std::string_view(app::kStartPage) || link.page == std::string_view(kUntested))
            continue;
        bool found = false;
        for (const PageRow& row : kPages) found = found || row.page == std::string_view(link.page);
        EXPECT_TRUE(found) << link.page << " " << link.caption;
    }
}

}  // namespace
