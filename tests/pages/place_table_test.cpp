// The place table of a page description: applied when the page is built, and
// a name the page does not have stops the build.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "pages/calcpage.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace {

using platform::U;

// No test here picks a row or calculates, so these two only give the described page a table to be
// built from.
constexpr calc::TMassRow kRows[2] = {{"A", 1.0L, 1.0L}, {"B", 2.0L, 0.5L}};

// The spans are views: the arrays passed in must outlive the returned declaration and any page
// built from it. Each test keeps its arrays as locals declared ahead of both. Left out, the tab
// order and the labels are empty.
constexpr pages::OneKeyDecl Described(std::span<const pages::Place> places, std::span<const char* const> tabOrder = {},
                                      std::span<const pages::LabelDecl> labels = {}) {
    // These names are the controls the tests may refer to. Edit99, Button99 and GroupBox99 are
    // deliberately not among them.
    return {
        .page =
            {
                .name = "abcPageT",
                .statusTitle = "",
                .list = {"ComboBoxT", "Не выбрано", "LabelT", "Размер:"},
                .mode = {"RadioGroupT"},
                .quantity = {"EditQ", "LabelQ", "LabelQU"},
                .result = {"EditR", "LabelR", "LabelRU", "GroupBoxR"},
                .calculate = {"ButtonC", "&Расчет"},
                .clear = {"ButtonX", "&Очистить"},
                .labels = labels,
                .places = places,
                .tabOrder = tabOrder,
            },
        .table = kRows,
        .missing = pages::Outcome::Nothing,
        .clearList = pages::IndexReset,
    };
}

// Returns the message of the std::logic_error that stopped the build, or an empty string when the
// build went through. An empty string contains neither the page's nor the control's name, so a
// build that wrongly succeeds fails both searches in the test below. An exception of another type
// is not caught and fails the test itself.
std::string BuildError(const pages::OneKeyDecl& decl) {
    // Constructed outside the try block, so only what ensureBuilt() throws is turned into text.
    pages::OneKeyPage page(decl, {});
    try {
        page.ensureBuilt();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

TEST(PlaceTable, AnUnknownNameFailsTheBuildNamingPageAndControl) {
    // The first row is valid, so the message has to single out the second one.
    constexpr pages::Place kUnknown[] = {{"EditQ", {20, 20, 50, 21}}, {"Edit99", {10, 10, 50, 21}}};
    // Here the placed control exists and the one it is measured from does not; the message must
    // name the latter.
    constexpr pages::Place kUnknownReference[] = {pages::Beside("LabelQU", "Edit99", 6)};
    constexpr const char* kUnknownStop[] = {"EditQ", "Button99"};
    // LabelN is new because the declaration itself creates it; only its frame is unknown.
    constexpr pages::LabelDecl kUnknownFrame[] = {{"LabelN", "note", pages::Ink::Plain, "GroupBox99"}};
    struct Case {
        const char* what;
        pages::OneKeyDecl decl;
        const char* control;
    };
    const Case cases[] = {
        {"a placed control", Described(kUnknown), "Edit99"},
        {"a control placed against", Described(kUnknownReference), "Edit99"},
        {"a tab stop", Described({}, kUnknownStop), "Button99"},
        {"a label's frame", Described({}, {}, kUnknownFrame), "GroupBox99"},
    };
    for (const Case& c : cases) {
        const std::string error = BuildError(c.decl);
        EXPECT_NE(error.find("abcPageT"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.control), std::string::npos) << c.what << ": " << error;
    }
}

TEST(PlaceTable, EveryRowPlacesItsControlAndLabelsKeepTheirSize) {
    // EditQ spans 40 to 130 across and 200 to 221 down. A gap of 6 and a drop of 3 put LabelQU at
    // (136, 203); a gap of 10 and a shift of -24 put GroupBoxR at (16, 231).
    constexpr pages::Place kPlaces[] = {
        {"EditQ", {40, 200, 90, 21}},
        {"LabelQ", {40, 184, 500, 500}},  // a label takes the corner only
        pages::Beside("LabelQU", "EditQ", 6, 3),
        pages::Below("GroupBoxR", "EditQ", 10, -24),
        {"EditR", {8, 30, 100, 21}},  // within its frame
    };
    const pages::OneKeyDecl decl = Described(kPlaces);
    pages::OneKeyPage page(decl, {});
    page.ensureBuilt();
    auto* caption = page.findChild<QWidget*>("LabelQ");
    auto* unit = page.findChild<QWidget*>("LabelQU");
    // A missing label ends the test here, before the pointers are used.
    ASSERT_TRUE(caption && unit);
    EXPECT_EQ(page.findChild<QWidget*>("EditQ")->geometry(), QRect(40, 200, 90, 21));
    EXPECT_EQ(caption->pos(), QPoint(40, 184));
    EXPECT_EQ(caption->size(), caption->sizeHint());
    EXPECT_EQ(unit->pos(), QPoint(40 + 90 + 6, 203));
    EXPECT_EQ(page.findChild<QWidget*>("GroupBoxR")->pos(), QPoint(16, 200 + 21 + 10));
    // Qt geometry is relative to the parent widget, so the frame's own position does not enter
    // into these numbers.
    EXPECT_EQ(page.findChild<QWidget*>("EditR")->geometry(), QRect(8, 30, 100, 21));
}

// A control placed beside another keeps its own left as the least.
TEST(PlaceTable, BesideKeepsTheGivenLeftWhenTheOtherEndsBeforeIt) {
    // EditQ ends at 130, and the gap of 6 would give 136. The given left of 300 is larger and
    // wins, while the top is still 200 + 3.
    constexpr pages::Place kPlaces[] = {{"EditQ", {40, 200, 90, 21}}, pages::Beside("LabelQU", "EditQ", 6, 3, 300)};
    const pages::OneKeyDecl decl = Described(kPlaces);
    pages::OneKeyPage page(decl, {});
    page.ensureBuilt();
    EXPECT_EQ(page.findChild<QWidget*>("LabelQU")->pos(), QPoint(300, 203));
}

// A declared label goes into the frame it names, or onto the page; placed, it
// takes its corner within its parent. One with a box keeps the box whatever its
// caption, where any other fits its caption.
TEST(PlaceTable, DeclaredLabelsGoIntoTheirFrameAndKeepTheirBox) {
    constexpr pages::LabelDecl kLabels[] = {
        {"LabelP", "on the page"},
        {"LabelF", "in the frame", pages::Ink::Plain, "GroupBoxR"},
        {"LabelB", "boxed", pages::Ink::Plain, nullptr, QRect(20, 250, 150, 13)},
    };
    // The zero width and height do no harm, since a label takes only the corner from its row.
    constexpr pages::Place kPlaces[] = {{"LabelF", {100, 20, 0, 0}}};
    const pages::OneKeyDecl decl = Described(kPlaces, {}, kLabels);
    pages::OneKeyPage page(decl, {});
    page.ensureBuilt();
    auto* onPage = page.findChild<platform::TLabel*>("LabelP");
    auto* inFrame = page.findChild<platform::TLabel*>("LabelF");
    auto* boxed = page.findChild<platform::TLabel*>("LabelB");
    ASSERT_TRUE(onPage && inFrame && boxed);
    EXPECT_EQ(onPage->parentWidget(), &page);
    EXPECT_EQ(inFrame->parentWidget(), page.findChild<QWidget*>("GroupBoxR"));
    EXPECT_EQ(inFrame->pos(), QPoint(100, 20));
    EXPECT_EQ(inFrame->text(), U("in the frame"));
    EXPECT_EQ(boxed->geometry(), QRect(20, 250, 150, 13));
    // Changing the captions after the build tells the two apart: the label without a box must
    // follow its new size hint, the boxed one must stay 150 by 13.
    for (platform::TLabel* label : {onPage, boxed}) label->setCaption(U("a caption longer than either of them"));
    EXPECT_EQ(boxed->geometry(), QRect(20, 250, 150, 13));
    EXPECT_EQ(onPage->size(), onPage->sizeHint());
}

}  // namespace
