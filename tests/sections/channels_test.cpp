/*
 * Checks the channel mass tables as plain data, then drives the pages built on them as a user
 * would. OpenPage returns a PageRoles record naming the page's controls, and the tests pass those
 * names to ui to pick, type, click and read back. The parameterised suite runs one script over the
 * ChannelPage records, while the ChannelResults tests open pages one after another in the same
 * window, so a mode or choice set on a page can still be there when the test returns to it.
 */
#include <QRadioButton>

#include "platform/controls.h"
#include "sections/channel_tables.h"
#include "sections/channels.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"
#include "support/page_script.h"

namespace {

// Designations and messages contain Cyrillic, so literals are decoded as UTF-8 before they are
// compared with or sent to the controls.
QString q(const char* s) { return QString::fromUtf8(s); }

// ---- The tables against their own invariants

TEST(ChannelTables, CountsDesignationsAndInverses) {
    struct Table {
        const char* name;
        calc::TMassTable rows;
        std::size_t count;
    };
    const Table tables[] = {
        {"sloped", sections::kChannelsSloped, 22},
        {"parallel", sections::kChannelsParallel, 22},
        {"automobile", sections::kChannelsAutomobile, 4},
        {"wagon", sections::kChannelsWagon, 10},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.rows.size(), t.count);
        test::ExpectEachItemOnce(t.rows);
        for (const calc::TMassRow& row : t.rows) {
            SCOPED_TRACE(row.item);
            const QString item = q(row.item);
            // This has to be an ASSERT: front() on an empty string is invalid, so the test must
            // stop here.
            ASSERT_FALSE(item.isEmpty());
            EXPECT_TRUE(item.front().isDigit());
            // Digits, the comma of "6,5", the hyphen of "20В-1" and the Cyrillic
            // letters а, П, С, В; a Latin look-alike is a fault.
            for (char32_t c : item.toUcs4()) {
                const bool allowed = (c >= U'0' && c <= U'9') || c == U',' || c == U'-' || c == U'а' || c == U'П' ||
                                     c == U'С' || c == U'В';
                EXPECT_TRUE(allowed) << "code point " << std::hex << static_cast<unsigned>(c);
            }
            // A mass of zero would have no reciprocal. For a mass of 5.9 the stored inverse is
            // 0.16949, from 1 / 5.9 = 0.169491...
            EXPECT_GT(row.perUnit, 0.0L);
            test::ExpectRoundedReciprocal(row);
        }
    }
}

TEST(ChannelTables, ParallelChannelsShareTheSlopedConstantsRowForRow) {
    // One index walks both arrays below, so unequal lengths must stop the test before it reads
    // past the shorter one.
    ASSERT_EQ(std::size(sections::kChannelsSloped), std::size(sections::kChannelsParallel));
    for (std::size_t i = 0; i < std::size(sections::kChannelsSloped); ++i) {
        const calc::TMassRow& sloped = sections::kChannelsSloped[i];
        const calc::TMassRow& parallel = sections::kChannelsParallel[i];
        SCOPED_TRACE(sloped.item);
        // Exact comparison is right here because no arithmetic separates the two values: a mass
        // edited in one table must be edited in the other. The designations differ just by the
        // suffix, as in "40" and "40П".
        EXPECT_EQ(sloped.perUnit, parallel.perUnit);
        EXPECT_EQ(sloped.perKg, parallel.perKg);
        EXPECT_EQ(q(parallel.item), q(sloped.item) + q("П"));
    }
}

// ---- The pages

struct ChannelPage {
    const char* id;
    const pages::PageDescription* page;
    // Row count, and also the list index expected for the last designation: one entry stands
    // before the rows, so with 22 rows the last one has index 22.
    int rows;
    // The last designation with its two results for quantity 1.
    const char* last[3];
};
// Names the page in test listings instead of dumping its bytes.
void PrintTo(const ChannelPage& p, std::ostream* os) { *os << p.page->decl->name; }

// The two results are the row's mass and its five-decimal inverse. 1 / 48.3 = 0.020704 is kept as
// 0.02070 and shown without the trailing zero as "0,0207".
const ChannelPage kSloped{"Sloped", &sections::kSlopedChannelPage, 22, {"40", "48,3", "0,0207"}};
const ChannelPage kParallel{"Parallel", &sections::kParallelChannelPage, 22, {"40П", "48,3", "0,0207"}};
const ChannelPage kAutomobile{"Automobile", &sections::kAutomobileChannelPage, 4, {"30С", "39,1", "0,02558"}};
const ChannelPage kWagon{"Wagon", &sections::kWagonChannelPage, 10, {"30В-2", "55,88", "0,0179"}};

class ChannelPageTest : public test::MainWindowTest, public ::testing::WithParamInterface<ChannelPage> {
protected:
    // The base SetUp must run first, since OpenPage works on its ui and form. Test bodies then
    // start with the page open and r filled in.
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, *GetParam().page);
    }
    void expectLabels(int mode) { test::ExpectQuantityCaptions(*ui, r, mode); }
    // Looks at the visible text alone. The list can read as not chosen while a row is still
    // selected, so the tests check itemIndex separately.
    void expectCleared() {
        EXPECT_EQ(ui->text(r.list), q("Не выбрано"));
        EXPECT_EQ(ui->text(r.quantity), "1");
        EXPECT_EQ(ui->text(r.result), "");
    }
    test::PageRoles r;
};

// Clear rewrites the list's text but leaves its selection, so the next Calculate still finds the
// row and, with the quantity back at 1, shows the bare constant.
TEST_P(ChannelPageTest, ClearAndModeSwitchKeepTheChosenDesignation) {
    const ChannelPage& p = GetParam();
    ui->pick(r.list, q(p.last[0]));
    // A quantity other than 1 makes the reset visible: for "40" the result is 241.5 before Clear
    // and 48.3 after it.
    ui->type(r.quantity, "5");
    ui->click(r.calculate);
    // Without a result here, the later check for an empty field would prove nothing.
    ASSERT_NE(ui->text(r.result), "");

    ui->click(r.clear);
    expectCleared();
    EXPECT_EQ(ui->itemIndex(r.list), p.rows);
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), q(p.last[1]));

    // The mode switch clears, then sets the labels; the next Calculate takes
    // the metres-per-kilogram column of the same row.
    ui->choose(r.mode, 1);
    expectCleared();
    expectLabels(1);
    EXPECT_EQ(ui->itemIndex(r.list), p.rows);
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), q(p.last[2]));

    // Switching back clears a second time; the selection must survive that too and lead to the
    // mass column again.
    ui->choose(r.mode, 0);
    expectCleared();
    expectLabels(0);
    ui->click(r.calculate);
    EXPECT_EQ(ui->text(r.result), q(p.last[1]));
}

// The id becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Channels, ChannelPageTest, ::testing::Values(kSloped, kParallel, kAutomobile, kWagon),
                         [](const auto& info) { return std::string(info.param.id); });

class ChannelResults : public test::MainWindowTest {};

TEST_F(ChannelResults, Table) {
    struct Case {
        const ChannelPage* page;
        test::CalcCase c;
    };
    // The cases cover fractional, zero, negative and exponent quantities. Mode 1 multiplies by the
    // stored, rounded inverse instead of dividing by the mass: 1000 of "30В-2" gives 1000 * 0.0179
    // = 17.9, whereas 1000 / 55.88 would be about 17.895.
    const Case cases[] = {
        {&kSloped, {"6,5", 0, "1", "5,9"}},
        {&kSloped, {"6,5", 1, "1", "0,16949"}},
        {&kSloped, {"5", 0, "1", "4,84"}},
        {&kSloped, {"40", 0, "1", "48,3"}},
        {&kSloped, {"14а", 0, "1,5", "19,95"}},
        {&kParallel, {"6,5П", 0, "1", "5,9"}},
        {&kParallel, {"6,5П", 1, "1", "0,16949"}},
        {&kParallel, {"14аП", 0, "1,5", "19,95"}},
        {&kParallel, {"5П", 1, "0", "0"}},
        {&kAutomobile, {"18Са", 0, "2", "46"}},
        {&kAutomobile, {"18С", 0, "-1", "-20,2"}},
        {&kAutomobile, {"20С", 1, "1", "0,03472"}},
        {&kWagon, {"30В-2", 1, "1000", "17,9"}},
        {&kWagon, {"18В", 0, "1", "34,04"}},  // heavier than the next row: used as stored
        {&kWagon, {"20В", 0, "1", "22,63"}},
        {&kWagon, {"8В", 1, "1", "0,10799"}},
        {&kWagon, {"20В-1", 0, "1E3", "32830"}},
    };
    for (const Case& k : cases) {
        const ChannelPage& p = *k.page;
        SCOPED_TRACE(std::string(p.page->decl->name) + " " + k.c.item + " mode " + std::to_string(k.c.mode) + " qty " +
                     k.c.quantity);
        test::ExpectCalcCase(*ui, test::OpenPage(*ui, form, *p.page), k.c);
    }
}

TEST_F(ChannelResults, ModeOfOnePageLeavesTheOthersAlone) {
    // RolesOf gives the control names without opening the page, so both sets are at hand while the
    // test moves between pages.
    const test::PageRoles sloped = test::RolesOf(*kSloped.page), parallel = test::RolesOf(*kParallel.page);
    test::OpenPage(*ui, form, *kSloped.page);
    ui->choose(sloped.mode, 1);
    ui->pick(sloped.list, q("10"));
    ui->click(sloped.calculate);
    ASSERT_EQ(ui->text(sloped.result), q("0,11641"));

    test::OpenPage(*ui, form, *kParallel.page);
    // The second page must start in mode 0 although the first was left in mode 1.
    EXPECT_EQ(ui->find<platform::TRadioGroup>(parallel.mode)->itemIndex(), 0);
    test::ExpectQuantityCaptions(*ui, parallel, 0);
    ui->pick(parallel.list, q("10П"));
    ui->click(parallel.calculate);
    EXPECT_EQ(ui->text(parallel.result), q("8,59"));

    test::OpenPage(*ui, form, *kSloped.page);
    // Reopening a page must not reset it: the mode 1 captions and the earlier result are still in
    // place, with no new Calculate.
    test::ExpectQuantityCaptions(*ui, sloped, 1);
    EXPECT_EQ(ui->text(sloped.result), q("0,11641"));
}

TEST_F(ChannelResults, TypedDesignationIsNoPick) {
    const test::PageRoles sloped = test::OpenPage(*ui, form, *kSloped.page);
    ui->pick(sloped.list, q("6,5"));
    // The typed text equals the entry just picked, yet typing drops the selection to -1. Calculate
    // goes by the selection and not by matching the text, so it reports that there is no choice.
    ui->type(sloped.list, q("6,5"));
    EXPECT_EQ(ui->itemIndex(sloped.list), -1);
    ui->click(sloped.calculate);
    EXPECT_EQ(ui->text(sloped.result), q("Нет выбора"));
}

}  // namespace
