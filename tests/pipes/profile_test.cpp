// The square and rectangular profile pages: size change, wall change, Clear,
// mode switch with the tonne captions, Calculate over the index pairs a user
// reaches, and the hidden standard banner.
#include <QAbstractButton>

#include "pipes/pipes.h"
#include "platform/scrollinglabel.h"
#include "platform/text.h"
#include "support/events.h"
#include "support/page_script.h"

namespace {

using platform::U;
using test::PageScript;
using namespace test::script;

// The text of the box that Calculate opens while the sizes stand at item 0. Each step that lists
// it calls ExpectBox() ahead of the click on Calculate.
constexpr const char* kWarning = "Нет данных для расчета.";

// The page and its standard banner with the button that shows it, the page's own.
struct ProfilePage {
    const pages::PageDescription* page;
    const char *banner, *button;  // the page's own control
};

const ProfilePage kSquare{&pipes::kSquareProfilePipePage, "BUScrollingLabel2",
                          "SpeedButton1"};  // the page's own control
const ProfilePage kRectangular{&pipes::kRectangularProfilePipePage, "BUScrollingLabel1",
                               "SpeedButton2"};  // the page's own control

using namespace test::role;

TEST_F(PageScript, SquareProfileListsAndCalculate) {
    const ProfilePage& p = kSquare;
    const char *S = List, *W = Second, *Q = Quantity, *R = Result, *Calc = Calculate;
    run(*p.page,
        {
            {{Click(Calc)}, {Text(R, "")}},
            // A size rebuilds the walls and touches neither quantity nor result.
            {{Type(Q, "2"), Type(R, "old"), Pick(S, "10")},
             {Items(W, "Нет выбора|1.0"), Text(W, "Не выбрано"), Index(W, "-1"), Text(Q, "2"), Text(R, "old")}},
            {{Click(Calc)}, {Text(R, "old")}},
            {{Pick(W, "1.0")}, {Text(R, ""), Text(Q, "2")}},
            {{Click(Calc)}, {Text(R, "0,538")}},
            {{Pick(W, "Нет выбора"), Click(Calc)}, {Text(R, "Нет выбора")}},
            // Item 0 of the sizes: the walls show "Не выбрано", keeping items and selection.
            {{Pick(W, "1.0"), Pick(S, "Не выбрано")}, {Text(W, "Не выбрано"), Index(W, "1"), Count(W, "2")}},
            // (0, wall): the text, the walls' text, then the box.
            {{Pick(W, "1.0"), Type(R, "old"), Type(Q, "abc"), ExpectBox(), Click(Calc)},
             {Text(R, "Нет выбора"), Text(W, "Не выбрано"), Index(W, "1"), Boxes(kWarning)}},
            // A typed size: nothing rebuilt; (-1, wall) writes nothing and shows no box.
            {{Type(S, "25"), Type(R, "old"), Click(Calc)},
             {Index(S, "-1"), Text(W, "Не выбрано"), Index(W, "1"), Text(R, "old")}},
            // The mode switch clears: walls emptied; then the tonne captions.
            {{Pick(S, "50"), Pick(W, "4.0"), Choose(Mode, "1")},
             {Index(S, "0"), Text(S, "Не выбрано"), Count(W, "0"), Text(W, "Не выбрано"), Index(W, "-1"), Text(Q, "1"),
              Text(R, ""), Captions(1)}},
            // (0, -1)
            {{ExpectBox(), Click(Calc)}, {Text(R, "Нет выбора"), Boxes(kWarning)}},
            {{Pick(S, "50"), Pick(W, "4.0"), Type(Q, "2,5"), Click(Calc)}, {Text(R, "449,75")}},
            {{Pick(S, "180")}, {Items(W, "Нет выбора|8.0|9.0|10.0|12.0|14.0"), Text(W, "Не выбрано")}},
            {{Pick(W, "14.0"), Type(Q, "1"), Click(Calc)}, {Text(R, "14,2")}},
            {{Choose(Mode, "0")}, {Captions(0), Count(W, "0")}},
            {{Pick(S, "180"), Pick(W, "14.0"), Click(Calc)}, {Text(R, "70,33")}},
            {{Type(Q, "7"), Click(Clear)},
             {Index(S, "0"), Count(W, "0"), Text(W, "Не выбрано"), Text(Q, "1"), Text(R, "")}},
            {{ExpectBox(), Click(Calc)}, {Text(R, "Нет выбора"), Boxes(kWarning)}},
        });
}

TEST_F(PageScript, RectangularProfileListsAndCalculate) {
    const ProfilePage& p = kRectangular;
    const char *S = List, *W = Second, *Q = Quantity, *R = Result, *Calc = Calculate;
    run(*p.page,
        {
            {{Click(Calc)}, {Text(R, "")}},
            {{Pick(S, "80/50")}, {Items(W, "Нет выбора|3|3.5|4"), Text(W, "Не выбрано"), Index(W, "-1")}},
            {{Pick(S, "(42)/20")}, {Items(W, "Нет выбора|2|2.5|3|3.5|4")}},
            {{Pick(W, "2"), Click(Calc)}, {Text(R, "1,77")}},
            {{Pick(S, "Не выбрано"), ExpectBox(), Click(Calc)},
             {Text(R, "Нет выбора"), Text(W, "Не выбрано"), Index(W, "1"), Boxes(kWarning)}},
            {{Choose(Mode, "1")}, {Count(W, "0"), Text(Q, "1"), Text(R, ""), Captions(1)}},
            {{Pick(S, "50/30"), Pick(W, "4"), Click(Calc)}, {Text(R, "232,5")}},
            {{Click(Clear), ExpectBox(), Click(Calc)}, {Index(S, "0"), Text(R, "Нет выбора"), Boxes(kWarning)}},
        });
}

// Nothing shows the banner's button; clicked from code it shows the banner and
// starts it, and a click on the banner hides and stops it.
class ProfileBanner : public test::MainWindowTest, public ::testing::WithParamInterface<const ProfilePage*> {};

TEST_P(ProfileBanner, ShownByItsHiddenButtonAndHiddenByAClick) {
    const ProfilePage& p = *GetParam();
    test::OpenPage(*ui, form, *p.page);
    auto* banner = ui->find<platform::TBUScrollingLabel>(U(p.banner));
    auto* button = ui->find<QAbstractButton>(U(p.button));
    ASSERT_TRUE(banner && button);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(banner->scrolling());
    EXPECT_EQ(banner->scrollInterval(), 150);
    EXPECT_EQ(banner->scrollDirection(), platform::TBUScrollingLabel::sdRightToLeft);
    EXPECT_EQ(banner->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(banner->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(banner->toolTip(), U("Отключить данные по ГОСТ"));
    EXPECT_FALSE(button->icon().isNull());

    const QString start = banner->text();
    button->click();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(banner->scrolling());
    ASSERT_TRUE(test::waitUntil([&] { return banner->text() != start; }, 2000));
    EXPECT_EQ(banner->text().size(), start.size());

    test::click(banner, banner->rect().center());
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(banner->scrolling());
    EXPECT_FALSE(button->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Profiles, ProfileBanner, ::testing::Values(&kSquare, &kRectangular), [](const auto& info) {
    return info.index == 0 ? std::string("Square") : std::string("Rectangular");
});

}  // namespace
