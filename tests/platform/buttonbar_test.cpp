/*
 * Puts a real bar of categories into a shown window, sends it mouse and key events, and checks
 * which category is open, where captions and lists sit, and which link is hit, hot or marked. The
 * fixture builds the window and bar anew for each test and opens the last category without
 * animation, so a test starts from a settled state. Tests then change category either at once, and
 * check straight away, or with the animation, and wait for the bar to stop. Asking a page for its
 * list creates the list if needed, so the order of such calls matters where a test is about
 * creation.
 */
#include "platform/buttonbar.h"

#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

#include "platform/text.h"
#include "support/events.h"

using platform::TabcButtonBar;
using platform::TabcButtonList;
using platform::TabcButtonListItem;
using platform::TabcButtonPage;

namespace {

using test::click;
using test::keyClick;
using test::press;
using test::release;

// Asking where a link is lays a list out, which can make its scroll bar: no
// const query of the list may do that.
template <class List>
concept LaysOutForGeometry = requires(List& list) {
    // With a const List the parameter is a reference to const, so these calls compile only if the
    // queries are const members.
    list.itemRect(0);
    list.textRect(0);
};
// Keeps the next assertion meaningful: if a query were renamed, the concept would fail for both
// types and the const check would pass for the wrong reason.
static_assert(LaysOutForGeometry<TabcButtonList>);
static_assert(!LaysOutForGeometry<const TabcButtonList>);
using test::sendMouse;
using test::waitUntil;

// A bar of the program's size and font with three categories, the first with
// the longest links the program has.
class ButtonBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        QFont f(platform::kFallbackFamily);
        // A size in pixels keeps text widths and wrapping independent of the screen's resolution.
        f.setPixelSize(11);
        window->setFont(f);
        window->resize(176, 441);
        bar = new TabcButtonBar(window.get());
        bar->setObjectName(QStringLiteral("abcButtonBar1"));
        // Leaves a margin of 8 on every side: 8 + 160 + 8 = 176 across and 8 + 425 + 8 = 441 down.
        bar->setGeometry(8, 8, 160, 425);
        beams =
            bar->addPage(QStringLiteral("Балка"), QStringLiteral("abcButtonPage1"), QStringLiteral("abcButtonList1"));
        for (const char* text :
             {"Двутавры стальные горячекатанные", "Двутавры стальные горячекатанные с паралельными гранями полок",
              "Двутавры дополнительной серии (Д)", "Балки двутавровые стальные специальные", "СТО АСЧМ 20-93"}) {
            // Items hold a plain pointer to their target, so the fixture owns the widgets. Growing
            // the vector moves the owners, not the widgets, and the pointers already given out
            // stay valid.
            targets.push_back(std::make_unique<QWidget>());
            beams->list()->addItem(QString::fromUtf8(text), targets.back().get());
        }
        sheet =
            bar->addPage(QStringLiteral("Лист"), QStringLiteral("abcButtonPage2"), QStringLiteral("abcButtonList2"));
        sheet->list()->addItem(QStringLiteral("Ромбочное рифление"), targets[0].get());
        // Fill the bar up to the program's 17 categories, so the open area is as small as in the program.
        for (int i = 3; i <= 16; ++i)
            bar->addPage(QStringLiteral("Категория %1").arg(i), QStringLiteral("abcButtonPage%1").arg(i),
                         QStringLiteral("abcButtonList%1").arg(i));
        balls =
            bar->addPage(QStringLiteral("Шары"), QStringLiteral("abcButtonPage17"), QStringLiteral("abcButtonList17"));
        balls->list()->addItem(QStringLiteral("Шары"), targets[1].get());
        balls->list()->addItem(QStringLiteral("О программе"), targets[2].get());
        // Opened without animation and before the window shows, so no timer is running when a test
        // begins.
        bar->setActivePage(balls, false);
        window->show();
    }

    // The keyboard's focus in the bar, as a Tab gives it.
    void focusBar() {
        // A widget has keyboard focus only while its window is active, so the window is activated
        // and waited for before the bar asks for focus. A failed ASSERT here leaves this helper,
        // not the test that called it.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        bar->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(bar->hasFocus());
    }

    // Lets the animation run out on its own timer.
    void waitForAnimation() {
        ASSERT_TRUE(waitUntil([this] { return !bar->animating(); }));
    }

    std::unique_ptr<QWidget> window;
    std::vector<std::unique_ptr<QWidget>> targets;
    // The window owns the bar and, through it, the pages; these pointers are only for access and
    // must not be deleted.
    TabcButtonBar* bar = nullptr;
    TabcButtonPage* beams = nullptr;
    TabcButtonPage* sheet = nullptr;
    TabcButtonPage* balls = nullptr;
};

TEST_F(ButtonBarTest, PagesListsAndItemsKeepWhatWasAdded) {
    // Two pages by hand, fourteen from the loop over 3 to 16, and the last one by hand: 2 + 14 + 1
    // = 17.
    ASSERT_EQ(bar->pages().size(), 17);
    EXPECT_EQ(bar->pages().front(), beams);
    EXPECT_EQ(bar->pages().back(), balls);
    EXPECT_EQ(beams->objectName(), QStringLiteral("abcButtonPage1"));
    EXPECT_EQ(beams->list()->objectName(), QStringLiteral("abcButtonList1"));
    EXPECT_EQ(bar->findChild<TabcButtonList*>(QStringLiteral("abcButtonList17")), balls->list());
    EXPECT_EQ(bar->findChild<TabcButtonPage*>(QStringLiteral("abcButtonPage2")), sheet);
    EXPECT_EQ(beams->captionButton()->text(), QStringLiteral("Балка"));
    EXPECT_EQ(balls->captionButton()->text(), QStringLiteral("Шары"));

    const auto& items = balls->list()->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].caption, QStringLiteral("Шары"));
    EXPECT_EQ(items[0].link, targets[1].get());
    EXPECT_EQ(items[1].caption, QStringLiteral("О программе"));
    EXPECT_EQ(items[1].link, targets[2].get());
    for (const auto& item : items) EXPECT_EQ(item.tag, 0);
}

TEST_F(ButtonBarTest, OnlyTheOpenCategoryShowsItsList) {
    EXPECT_EQ(bar->activePage(), balls);
    for (TabcButtonPage* page : bar->pages()) {
        // For the categories filled by the fixture's loop, list() makes the list right here, so
        // this also checks that a list made for a closed category starts hidden.
        EXPECT_EQ(page->list()->isVisible(), page == balls) << page->objectName().toStdString();
        EXPECT_TRUE(page->captionButton()->isVisible());
    }

    bar->setActivePage(beams, false);
    EXPECT_EQ(bar->activePage(), beams);
    EXPECT_TRUE(beams->list()->isVisible());
    EXPECT_FALSE(balls->list()->isVisible());
}

TEST_F(ButtonBarTest, CaptionsStackAndTheOpenListSitsBelowItsCaption) {
    bar->setActivePage(sheet, false);
    int y = 0;
    for (TabcButtonPage* page : bar->pages()) {
        // The button's geometry is relative to its page; adding the page's position gives bar
        // coordinates, in which the pages can be compared.
        const QRect button = page->captionButton()->geometry().translated(page->pos());
        EXPECT_EQ(button.top(), y) << page->objectName().toStdString();
        EXPECT_EQ(button.height(), TabcButtonBar::kCaptionHeight);
        EXPECT_EQ(button.width(), bar->width());
        // QRect::bottom() is the last row inside the rectangle, so the next free row is one
        // further: a button 20 high at 0 has bottom 19 and the next starts at 20.
        y = button.bottom() + 1;
        if (page == sheet) {
            const QRect list = page->list()->geometry().translated(page->pos());
            EXPECT_EQ(list.top(), y);
            y = list.bottom() + 1;
        }
    }
    // The captions and the one open list fill the bar exactly, so the list's height is 425 less 17
    // caption heights.
    EXPECT_EQ(y, bar->height()) << "the last caption ends at the foot of the bar";
}

// A category whose list nobody asked for keeps its links itself; the list is
// made, holding them, the handler and its name, when the category first opens.
TEST_F(ButtonBarTest, AClosedCategoryMakesItsListWhenFirstOpened) {
    // The loop's page i sits at index i - 1, so index 5 is abcButtonPage6 with abcButtonList6. The
    // fixture never asked this page for its list.
    TabcButtonPage* other = bar->pages()[5];
    // Looked up by name because other->list() would create the very list that must not exist yet.
    EXPECT_EQ(bar->findChild<TabcButtonList*>(QStringLiteral("abcButtonList6")), nullptr);
    other->addItem(QStringLiteral("Равнополочные"), targets[0].get());
    std::vector<TabcButtonListItem*> clicked;
    // Set on the page while there is no list; the click further down shows that the new list took
    // the handler over.
    other->setOnClickItem([&](TabcButtonListItem& item) { clicked.push_back(&item); });
    ASSERT_EQ(other->items().size(), 1u);
    EXPECT_EQ(other->items()[0].link, targets[0].get());

    bar->setActivePage(other, false);
    auto* list = bar->findChild<TabcButtonList*>(QStringLiteral("abcButtonList6"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(other->list(), list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry(), QRect(0, TabcButtonBar::kCaptionHeight, bar->width(), balls->list()->height()));
    ASSERT_EQ(list->items().size(), 1u);
    // Same address, not just equal content: once the list exists, the page answers items() from
    // the list's own items, so there is no second copy to keep in step.
    EXPECT_EQ(&other->items()[0], &list->items()[0]);
    EXPECT_EQ(list->items()[0].caption, QStringLiteral("Равнополочные"));
    EXPECT_EQ(list->items()[0].tag, 0);

    click(list, list->itemRect(0).center());
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], &list->items()[0]);
    other->addItem(QStringLiteral("Неравнополочные"), targets[1].get());
    EXPECT_EQ(list->items().size(), 2u) << "a link added later goes to the list";
}

// Asked for while its category is closed, a list is made hidden in its place,
// also in a bar not yet shown, and stays hidden when the bar shows.
TEST_F(ButtonBarTest, AListAskedForWhileClosedStaysHidden) {
    TabcButtonList* shown = bar->pages()[6]->list();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(shown->geometry(), balls->list()->geometry());

    QWidget fresh;
    auto* other = new TabcButtonBar(&fresh);
    other->setGeometry(0, 0, 160, 425);
    TabcButtonPage* first = other->addPage(QStringLiteral("Балка"), QStringLiteral("p1"), QStringLiteral("l1"));
    TabcButtonPage* second = other->addPage(QStringLiteral("Лист"), QStringLiteral("p2"), QStringLiteral("l2"));
    other->setActivePage(second, false);
    TabcButtonList* closed = first->list();
    // Showing a parent also shows children that were not explicitly hidden, so this fails if the
    // closed list was merely left unshown.
    fresh.show();
    EXPECT_FALSE(closed->isVisible());
    EXPECT_TRUE(second->list()->isVisible());
}

TEST_F(ButtonBarTest, ClickOnACaptionAnimatesInTenSteps) {
    std::vector<int> steps;
    std::vector<int> openHeights;
    // The lambda holds references to local vectors, so the animation must have ended before the
    // test returns; waitForAnimation() below sees to that.
    QObject::connect(bar, &TabcButtonBar::animationStepped, bar, [&](int step) {
        steps.push_back(step);
        openHeights.push_back(beams->height());
    });

    click(beams->captionButton(), beams->captionButton()->rect().center());
    EXPECT_TRUE(bar->animating()) << "the click only starts the animation";
    // The active page changes as soon as the click is handled; only the heights and the old list's
    // visibility lag behind.
    EXPECT_EQ(bar->activePage(), beams);
    EXPECT_TRUE(balls->list()->isVisible()) << "the old list closes step by step";
    waitForAnimation();

    ASSERT_EQ(steps.size(), std::size_t(TabcButtonBar::kAnimationSteps));
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], int(i) + 1);
    ASSERT_EQ(openHeights.size(), 10u);
    for (std::size_t i = 1; i < openHeights.size(); ++i) EXPECT_GT(openHeights[i], openHeights[i - 1]);
    // The last step must land on the full height, caption plus list, with no remainder left by
    // dividing the way into ten steps.
    EXPECT_EQ(openHeights.back(), TabcButtonBar::kCaptionHeight + beams->list()->height());
    EXPECT_TRUE(beams->list()->isVisible());
    EXPECT_FALSE(balls->list()->isVisible());
}

TEST_F(ButtonBarTest, ARequestDuringTheAnimationFinishesItFirst) {
    bar->setActivePage(beams, true);
    ASSERT_TRUE(bar->animating());
    // The first change is still under way, so the bar has to complete it before starting this one.
    // A list of beams left half closed would show up in the loop below.
    bar->setActivePage(sheet, true);
    waitForAnimation();
    EXPECT_EQ(bar->activePage(), sheet);
    for (TabcButtonPage* page : bar->pages()) EXPECT_EQ(page->list()->isVisible(), page == sheet);
}

TEST_F(ButtonBarTest, ClickOnTheOpenCaptionChangesNothing) {
    click(balls->captionButton(), balls->captionButton()->rect().center());
    EXPECT_FALSE(bar->animating());
    EXPECT_EQ(bar->activePage(), balls);
    EXPECT_TRUE(balls->list()->isVisible());
}

TEST_F(ButtonBarTest, ClickOnALinkPassesThatItem) {
    TabcButtonList* list = balls->list();
    std::vector<TabcButtonListItem*> clicked;
    list->onClickItem = [&](TabcButtonListItem& item) { clicked.push_back(&item); };

    click(list, list->itemRect(1).center());
    click(list, list->itemRect(0).center());
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[0], &list->items()[1]);
    EXPECT_EQ(clicked[1], &list->items()[0]);

    // Neither a click beside the links nor another button is a link click.
    click(list, QPoint(list->width() / 2, list->height() - 2));
    // Aimed at a link that has just answered a left click, so the button is the only difference.
    click(list, list->itemRect(0).center(), Qt::RightButton);
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ButtonBarTest, PressOnOneLinkAndReleaseOnAnotherIsNoClick) {
    TabcButtonList* list = balls->list();
    int clicks = 0;
    list->onClickItem = [&](TabcButtonListItem&) { ++clicks; };
    // Both ends of the gesture lie on links, so a list that looked only at the release would count
    // a click here.
    press(list, list->itemRect(0).center());
    release(list, list->itemRect(1).center());
    EXPECT_EQ(clicks, 0);
}

// At the program's font every category fits (the layout test checks them all);
// a larger font makes the longest one scroll.
TEST_F(ButtonBarTest, ACategoryThatDoesNotFitScrollsToEveryLink) {
    QFont large = window->font();
    large.setPixelSize(16);
    window->setFont(large);
    bar->setActivePage(beams, false);
    TabcButtonList* list = beams->list();
    const int count = int(list->items().size());
    const QFontMetrics fm(list->font());

    // Links never overlap, and each is tall enough for its wrapped text.
    for (int i = 0; i < count; ++i) {
        // itemRect() gives the position in the visible area, so it shifts as the list scrolls and
        // has to be asked again after scrolling.
        const QRect r = list->itemRect(i);
        EXPECT_GE(r.height(), fm.height()) << i;
        if (i > 0) {
            EXPECT_GT(r.top(), list->itemRect(i - 1).bottom()) << i;
        }
    }
    const QRect longest = list->itemRect(1);
    EXPECT_GE(longest.height(), 2 * fm.height()) << "a long link wraps onto more lines";

    // The five links do not fit in the open area; scrolling reaches each one, and a click hits it.
    EXPECT_FALSE(sheet->list()->verticalScrollBar()->isVisible()) << "a list that fits has no scroll bar";
    ASSERT_GT(list->itemRect(count - 1).bottom(), list->height());
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    TabcButtonListItem* clicked = nullptr;
    list->onClickItem = [&](TabcButtonListItem& item) { clicked = &item; };
    // From the last link to the first, so the list must scroll down and then back up. The pointer
    // needs no reset: a missed click leaves the previous link in it, which differs from the one
    // expected.
    for (int i = count - 1; i >= 0; --i) {
        list->scrollToItem(i);
        const QRect r = list->itemRect(i);
        EXPECT_GE(r.top(), 0) << i;
        EXPECT_LE(r.bottom(), list->height() - 1) << i;
        click(list, r.center());
        EXPECT_EQ(clicked, &list->items()[i]) << i;
    }
}

// The keys mark links that do not all fit: each marked link is scrolled wholly
// into view, down to the last and back up to the first.
TEST_F(ButtonBarTest, TheMarkScrollsItsLinkIntoView) {
    QFont large = window->font();
    large.setPixelSize(16);
    window->setFont(large);
    bar->setActivePage(beams, false);
    TabcButtonList* list = beams->list();
    const int last = int(list->items().size()) - 1;
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    // Without this the loops below could pass with no scrolling at all.
    ASSERT_GT(list->itemRect(last).bottom(), list->height() - 1) << "the last link starts out of view";
    const auto inView = [&](int i) {
        const QRect r = list->itemRect(i);
        return r.top() >= 0 && r.bottom() <= list->height() - 1;
    };
    focusBar();
    // Focus puts the mark on the open category's caption, here index 0. The first Down then moves
    // to link 0, so press i of the loop marks link i.
    ASSERT_EQ(bar->markedPage(), 0);
    for (int i = 0; i <= last; ++i) {
        keyClick(bar, Qt::Key_Down);
        ASSERT_EQ(list->focusItem(), i);
        EXPECT_TRUE(inView(i)) << i;
    }
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
    for (int i = last - 1; i >= 0; --i) {
        keyClick(bar, Qt::Key_Up);
        ASSERT_EQ(list->focusItem(), i);
        EXPECT_TRUE(inView(i)) << i;
    }
}

// Closed by the program rather than by a click, a category takes the mark off
// its link and back to its caption.
TEST_F(ButtonBarTest, AMarkedLinkWhoseCategoryClosesGivesTheMarkToItsCaption) {
    focusBar();
    keyClick(bar, Qt::Key_Down);
    ASSERT_EQ(bar->markedPage(), 16);
    ASSERT_EQ(bar->markedLink(), 0);
    bar->setActivePage(beams, false);
    // The mark stays with the category it was in, index 16, and does not follow the newly opened
    // one; -1 means the caption rather than a link.
    EXPECT_EQ(bar->markedPage(), 16);
    EXPECT_EQ(bar->markedLink(), -1);
    // The list keeps its own marked item, which must be cleared together with the bar's.
    EXPECT_EQ(balls->list()->focusItem(), -1);
}

TEST_F(ButtonBarTest, LinkUnderTheMouseIsHotWithAHandCursor) {
    TabcButtonList* list = balls->list();
    sendMouse(list, QEvent::MouseMove, Qt::NoButton, list->itemRect(1).center());
    EXPECT_EQ(list->hotItem(), 1);
    EXPECT_EQ(list->cursor().shape(), Qt::PointingHandCursor);
    // A point near the foot of the list, below its two links: leaving a link must undo both the
    // hot item and the cursor.
    sendMouse(list, QEvent::MouseMove, Qt::NoButton, QPoint(list->width() / 2, list->height() - 2));
    EXPECT_EQ(list->hotItem(), -1);
    EXPECT_NE(list->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
