// The main window: start state, navigation with the slide, status line, menu.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "app/AboutFrm.h"
#include "app/MainFrm.h"
#include "app/pagelist.h"
#include "app/startup.h"
#include "pipes/seamless/Error.h"
#include "platform/buttonbar.h"
#include "platform/desktop.h"
#include "platform/pageframe.h"
#include "platform/picture.h"
#include "platform/statusbar.h"
#include "platform/text.h"
#include "sections/rails.h"
#include "support/events.h"
#include "support/fixture.h"
#include "support/page_roles.h"
#include "support/url_recorder.h"

namespace {

using platform::U;

class MainWindow : public test::MainWindowTest {
protected:
    platform::TabcAnimationFrame* frame() { return ui->find<platform::TabcAnimationFrame>("abcAnimationFrame1"); }
    platform::TabcButtonBar* bar() { return ui->find<platform::TabcButtonBar>("abcButtonBar1"); }
    void setStatus(const QString& text) { form->StatusBar1->setSimpleText(text); }
    // The railway page serves as the product page, the crane page as another.
    const test::PageRoles rail = test::RolesOf(sections::kRailwayRailPage);
    const test::PageRoles craneRail = test::RolesOf(sections::kCraneRailPage);
    const QString start = U(app::kStartPage);
};

TEST_F(MainWindow, StartState) {
    EXPECT_EQ(form->windowTitle(), U("Ферровес "));
    EXPECT_EQ(form->centralWidget()->width(), 535);
    EXPECT_EQ(form->centralWidget()->height() + form->StatusBar1->height(), 458);
    EXPECT_EQ(form->StatusBar1->height(), 19);
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect framed = form->windowHandle()->frameGeometry();
    EXPECT_LE(std::abs(framed.center().x() - screen.center().x()), 1) << "centred on its frame";
    EXPECT_LE(std::abs(framed.center().y() - screen.center().y()), 1);

    ASSERT_NE(frame()->activePage(), nullptr);
    EXPECT_EQ(frame()->activePage()->objectName(), start);
    EXPECT_TRUE(frame()->activePage()->isVisible());
    ASSERT_NE(bar()->activePage(), nullptr);
    EXPECT_EQ(bar()->activePage()->caption(), U("Шары"));
    QStringList links;
    for (const auto& item : bar()->activePage()->list()->items()) links << item.caption;
    EXPECT_EQ(links, (QStringList{U("Шары"), U("О программе")}));
    EXPECT_EQ(ui->statusText(), "");
    EXPECT_TRUE(form->N5->isEnabled());
    EXPECT_FALSE(form->N7->isEnabled());
}

// A product page costs nothing at start: it is made when its link is first
// followed or when it is asked for by name, once, and its link then leads to it.
// Of the link lists only the open one is made.
TEST_F(MainWindow, ProductPagesAreMadeWhenFirstNeeded) {
    ASSERT_EQ(frame()->pages().size(), 1u) << "only the start page";
    EXPECT_EQ(form->findChild<platform::TabcPage*>(rail.page), nullptr);
    EXPECT_EQ(form->findChildren<platform::TabcButtonList*>().size(), 1);
    const auto link = [&](int category, int index) -> const platform::TabcButtonListItem& {
        return bar()->pages()[category - 1]->items()[static_cast<std::size_t>(index)];
    };
    const auto made = [&](int category, int index) { return bar()->madeLinkPage(link(category, index)); };
    EXPECT_EQ(made(4, 0), nullptr);
    EXPECT_EQ(made(17, 1), form->page(start)) << "the start page's link has it from the start";

    ui->openLink(U("Железнодорожный"));
    auto* railway = form->findChild<platform::TabcPage*>(rail.page);
    ASSERT_NE(railway, nullptr);
    EXPECT_EQ(frame()->activePage(), railway);
    EXPECT_TRUE(railway->isVisible());
    EXPECT_EQ(made(4, 0), railway);
    EXPECT_EQ(made(4, 1), nullptr);
    EXPECT_EQ(form->page(rail.page), railway);

    platform::TabcPage* crane = form->page(craneRail.page);
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(crane->parentWidget(), frame());
    EXPECT_FALSE(crane->isVisible());
    EXPECT_FALSE(crane->built());
    EXPECT_EQ(form->page(craneRail.page), crane) << "made once";
    EXPECT_EQ(made(4, 1), crane);
    ui->openLink(U("Крановые"));
    EXPECT_EQ(frame()->activePage(), crane);
    EXPECT_EQ(frame()->pages().size(), 3u);
    EXPECT_EQ(form->page("abcPage99"), nullptr);
}

TEST_F(MainWindow, LinkSlidesThePageInAndClearsTheStatusLine) {
    setStatus("something");
    QList<int> tops;
    QElapsedTimer clock;
    auto* target = form->page(rail.page);
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (frame()->busy()) tops << target->y();
    });
    sampler.start(10);
    clock.start();
    ui->openLink(U("Железнодорожный"));
    const qint64 took = clock.elapsed();
    sampler.stop();
    EXPECT_EQ(frame()->activePage(), target);
    EXPECT_EQ(target->geometry(), frame()->rect());
    EXPECT_FALSE(form->page(start)->isVisible());
    EXPECT_EQ(ui->statusText(), "");
    EXPECT_GE(took, 280);
    ASSERT_FALSE(tops.isEmpty());
    EXPECT_LT(tops.front(), 0) << "the page comes down from above";
    const int h = frame()->height();
    QSet<int> steps;
    for (int y : tops) {
        bool onStep = false;
        for (int k = 1; k <= 5; ++k) onStep = onStep || y == -h + h * k / 5;
        EXPECT_TRUE(onStep) << y;
        steps << y;
    }
    EXPECT_GE(steps.size(), 4) << "five steps about 60 ms apart";
    // The keyboard focus goes to the first control of the page.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(target->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(QApplication::focusWidget(), ui->find<platform::TRadioGroup>(rail.mode)->item(0));
}

// The bar is the first stop of the window's tab chain, then the page's own
// controls in their order, then the bar again; in the bar the arrow keys move a
// visible mark and Enter or Space opens what it marks.
TEST_F(MainWindow, CategoryBarWorksFromTheKeyboard) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(QApplication::focusWidget(), bar()) << "at start the bar has the focus";
    const QImage unmarked = [&] {
        bar()->clearFocus();
        return bar()->grab().toImage();
    }();
    form->activateWindow();
    ui->key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar()) << "the start page has no control of its own";
    const int balls = 16;
    EXPECT_EQ(bar()->markedPage(), balls);
    EXPECT_EQ(bar()->markedLink(), 1) << "the link of the page shown, \"О программе\"";
    EXPECT_NE(bar()->grab().toImage(), unmarked) << "the mark is drawn";

    // Through the open category's links, and no further down than its last.
    for (auto [key, link] : {std::pair{Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 1}}) {
        ui->key(key);
        EXPECT_EQ(bar()->markedPage(), balls);
        EXPECT_EQ(bar()->markedLink(), link);
    }
    EXPECT_EQ(bar()->activePage()->list()->focusItem(), 1);
    // Up past the caption of "Шары" to the caption of "Рельсы".
    for (int i = 0; i < 2 + balls - 3; ++i) ui->key(Qt::Key_Up);
    EXPECT_EQ(bar()->markedPage(), 3);
    EXPECT_EQ(bar()->markedLink(), -1);
    ui->key(Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return !bar()->animating(); }));
    EXPECT_EQ(bar()->activePage()->caption(), U("Рельсы"));
    ui->key(Qt::Key_Down);
    EXPECT_EQ(bar()->markedLink(), 0);
    setStatus("something");
    ui->key(Qt::Key_Space);
    ASSERT_TRUE(test::waitUntil([&] { return !frame()->busy(); }));
    EXPECT_EQ(frame()->activePage()->objectName(), rail.page);
    EXPECT_EQ(ui->statusText(), "") << "as a click on the link";
    auto* mode = ui->find<platform::TRadioGroup>(rail.mode);
    ASSERT_NE(mode, nullptr);
    QWidget* first = mode->item(0);
    EXPECT_EQ(QApplication::focusWidget(), first);

    // Tab walks the page's controls and comes back to the bar; Shift+Tab goes back.
    QStringList chain;
    for (int i = 0; i < 20 && QApplication::focusWidget() != bar(); ++i) {
        chain << QApplication::focusWidget()->objectName();
        EXPECT_TRUE(form->page(rail.page)->isAncestorOf(QApplication::focusWidget()));
        ui->key(Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), bar()) << chain.join(" ").toStdString();
    EXPECT_GT(chain.size(), 3);
    ui->key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    ui->key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), bar());
    EXPECT_EQ(bar()->markedPage(), 3) << "the mark stays where it was";
    EXPECT_EQ(bar()->markedLink(), 0);
}

// The mouse takes the mark along: the keys go on from the caption or link it
// clicked, not from where they left the mark.
TEST_F(MainWindow, BarMarkGoesWhereTheMouseClicked) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_EQ(QApplication::focusWidget(), bar());
    ui->key(Qt::Key_Up);
    ASSERT_EQ(bar()->markedPage(), 15);
    ui->openCategory(U("Рельсы"));
    EXPECT_EQ(QApplication::focusWidget(), bar()) << "a click leaves the focus where it is";
    EXPECT_EQ(bar()->markedPage(), 3);
    EXPECT_EQ(bar()->markedLink(), -1);
    ui->key(Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return !bar()->animating(); }));
    EXPECT_EQ(bar()->activePage()->caption(), U("Рельсы")) << "Enter opens what was clicked";
    ui->key(Qt::Key_Up);
    EXPECT_EQ(bar()->markedPage(), 2);

    // A link: the page takes the focus, and Shift+Tab comes back to that link.
    ui->key(Qt::Key_Down);
    ui->key(Qt::Key_Down);
    ASSERT_EQ(bar()->markedLink(), 0);
    ui->openLink(U("Крановые"));
    EXPECT_EQ(bar()->markedPage(), 3);
    EXPECT_EQ(bar()->markedLink(), 1);
    ASSERT_TRUE(form->page(craneRail.page)->isAncestorOf(QApplication::focusWidget()));
    ui->key(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), bar());
    EXPECT_EQ(bar()->markedPage(), 3);
    EXPECT_EQ(bar()->markedLink(), 1);
    EXPECT_EQ(bar()->activePage()->list()->focusItem(), 1) << "and draws it there";
}

// Coming back by Tab or Shift+Tab, the keys start from the page shown: its
// link in the open category, or that category's caption when it has none.
TEST_F(MainWindow, TabIntoTheBarMarksTheLinkOfThePageShown) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ui->openLink(U("Железнодорожный"));
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(form->page(rail.page)->isAncestorOf(first));
    const struct {
        const char* category;  // opened with the mouse while the page has the focus
        int key;               // the way back into the bar
        int page, link;
    } cases[] = {
        {"Рельсы", Qt::Key_Backtab, 3, 0},
        {"Балка", Qt::Key_Backtab, 0, -1},
        {"Рельсы", Qt::Key_Tab, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        ui->openCategory(U(c.category));
        ASSERT_EQ(QApplication::focusWidget(), first);
        // The keys leave the mark somewhere else before the focus goes back to the page.
        ui->key(Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), bar());
        ui->key(Qt::Key_Down);
        ui->key(Qt::Key_Down);
        ui->key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), first);
        if (c.key == Qt::Key_Tab) {
            for (int i = 0; i < 20 && QApplication::focusWidget() != bar(); ++i) ui->key(Qt::Key_Tab);
        } else {
            ui->key(Qt::Key_Backtab);
        }
        ASSERT_EQ(QApplication::focusWidget(), bar());
        EXPECT_EQ(bar()->markedPage(), c.page);
        EXPECT_EQ(bar()->markedLink(), c.link);
        ui->key(Qt::Key_Tab);
    }
}

// How the control looks without the focus; it has the focus back afterwards.
QImage UnfocusedLook(QWidget* w) {
    w->clearFocus();
    const QImage look = w->grab().toImage();
    w->setFocus(Qt::OtherFocusReason);
    return look;
}

// The style draws a focus frame only once the window has seen the keyboard move
// the focus. A page opened from the bar with the keys is such a move: its first
// control shows its frame at once, without a Tab first.
TEST_F(MainWindow, APageOpenedWithTheKeysShowsItsFocus) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_EQ(QApplication::focusWidget(), bar());
    for (int i = 0; i < 16 - 3; ++i) ui->key(Qt::Key_Up);
    ASSERT_EQ(bar()->markedPage(), 3);
    ui->key(Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return !bar()->animating(); }));
    ui->key(Qt::Key_Down);
    ui->key(Qt::Key_Space);
    ASSERT_TRUE(test::waitUntil([&] { return !frame()->busy(); }));
    ASSERT_EQ(frame()->activePage()->objectName(), rail.page);
    QWidget* first = ui->find<platform::TRadioGroup>(rail.mode)->item(0);
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_NE(first->grab().toImage(), UnfocusedLook(first)) << "the focus frame is drawn";
}

// Opened by the mouse, a page's focused control shows no frame until the first Tab.
TEST_F(MainWindow, APageOpenedWithTheMouseShowsItsFocusOnlyAfterATab) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ui->openLink(U("Железнодорожный"));
    QWidget* first = ui->find<platform::TRadioGroup>(rail.mode)->item(0);
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->grab().toImage(), UnfocusedLook(first));
    ui->key(Qt::Key_Tab);
    ui->key(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_NE(first->grab().toImage(), UnfocusedLook(first)) << "after a Tab the frame is drawn";
}

// The control's look with the focus, as the style draws it in a window that
// has seen the keyboard move the focus (with the focus mark) and in one that has not.
std::pair<QImage, QImage> MarkedAndUnmarkedLook(QWidget* control) {
    QWidget* window = control->window();
    const bool seen = window->testAttribute(Qt::WA_KeyboardFocusChange);
    window->setAttribute(Qt::WA_KeyboardFocusChange, true);
    const QImage marked = control->grab().toImage();
    window->setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage unmarked = control->grab().toImage();
    window->setAttribute(Qt::WA_KeyboardFocusChange, seen);
    return {marked, unmarked};
}

// Opened by a key on "Отклонения", the tolerance dialog shows the focus mark of
// the control that has the focus at once, at its first opening and at later
// ones; opened by a click it shows none, as a dialog does.
TEST_F(MainWindow, TheToleranceDialogShowsItsFocusWhenAKeyOpensIt) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ui->openLink(U("Стальные бесшовные"));
    auto* opener = ui->find<QPushButton>("Button77");  // the page's own control
    ASSERT_NE(opener, nullptr);
    const struct {
        const char* how;
        Qt::Key key;        // Qt::Key_unknown: a click
        const char* focus;  // the dialog's control that has the focus
    } openings[] = {
        {"Space, first opening", Qt::Key_Space, "ComboBox1"},
        {"click", Qt::Key_unknown, "Button1"},
        {"Enter", Qt::Key_Return, "Button1"},
        {"click after the keys", Qt::Key_unknown, "Button1"},
    };
    for (const auto& o : openings) {
        SCOPED_TRACE(o.how);
        bool seen = false;
        ui->expectBox({test::ModalAnswer::CloseBox, {}, [&](QWidget* dialog) {
                           ASSERT_EQ(dialog, Form1);
                           ASSERT_TRUE(test::waitUntil([] { return Form1->isActiveWindow(); }));
                           auto* control = ui->find<QWidget>(o.focus);
                           QWidget* focus = QApplication::focusWidget();
                           ASSERT_TRUE(control && (focus == control || control->isAncestorOf(focus)));
                           seen = true;
                           const QImage look = control->grab().toImage();
                           const auto [marked, unmarked] = MarkedAndUnmarkedLook(control);
                           ASSERT_NE(marked, unmarked);
                           if (o.key == Qt::Key_unknown) EXPECT_EQ(look, unmarked) << "no focus mark";
                           else EXPECT_EQ(look, marked) << "the focus mark is drawn";
                           // The next openings find the focus on the button.
                           Form1->Button1->setFocus(Qt::OtherFocusReason);
                       }});
        if (o.key == Qt::Key_unknown) {
            ui->click(opener->objectName());
        } else {
            opener->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form->windowHandle(), o.key);
        }
        EXPECT_TRUE(seen) << "the dialog did not open";
        ASSERT_EQ(ui->boxes().size(), 1u);
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::focusWidget() == opener; }));
    }
}

TEST_F(MainWindow, LinkOfTheShownPageChangesNothingButTheStatusLine) {
    ui->openCategory(U("Шары"));
    setStatus("something");
    QWidget* focus = QApplication::focusWidget();
    QElapsedTimer clock;
    clock.start();
    ui->openLink(U("О программе"));
    EXPECT_LT(clock.elapsed(), 200) << "no slide";
    EXPECT_EQ(frame()->activePage()->objectName(), start);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(ui->statusText(), "");
}

TEST_F(MainWindow, AboutLinkSlidesTheStartPageBack) {
    ui->openLink(U("Крановые"));
    ui->openLink(U("О программе"));
    EXPECT_EQ(frame()->activePage()->objectName(), start);
}

TEST_F(MainWindow, LinkClickedDuringASlideChangesNoPage) {
    ui->openCategory(U("Рельсы"));
    auto* list = bar()->activePage()->list();
    QTimer::singleShot(100, [&] {
        setStatus("during");
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->itemRect(1).center());
    });
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->itemRect(0).center());
    QTest::qWait(50);
    EXPECT_EQ(frame()->activePage()->objectName(), rail.page);
    EXPECT_EQ(ui->statusText(), "") << "the second click still empties the status line";
    EXPECT_FALSE(form->page(craneRail.page)->isVisible());
}

TEST_F(MainWindow, APageKeepsItsStateWhileOthersAreShown) {
    ui->openLink(U("Железнодорожный"));
    ui->pick(rail.list, U("Р-24"));
    ui->type(rail.quantity, "3");
    ui->click(rail.calculate);
    ASSERT_EQ(ui->text(rail.result), "74,7");
    ui->find<platform::TComboBox>(rail.list)->setText(U("Не выбрано"));
    ui->openLink(U("Крановые"));
    ui->openLink(U("Железнодорожный"));
    EXPECT_EQ(ui->text(rail.list), U("Р-24")) << "a list shown again shows its selected item";
    EXPECT_EQ(ui->itemIndex(rail.list), 4);
    EXPECT_EQ(ui->text(rail.quantity), "3");
    EXPECT_EQ(ui->text(rail.result), "74,7");
}

// Every link of the bar leads to its own page, and every page is reached by one link.
TEST_F(MainWindow, EveryLinkLeadsToItsPage) {
    std::set<QWidget*> reached;
    const auto& categories = form->abcButtonBar1->pages();
    for (const app::PageLink& link : app::kPageLinks) {
        SCOPED_TRACE(link.caption);
        QWidget* page = form->page(U(link.page));
        ASSERT_NE(page, nullptr) << link.page;
        const auto& items = categories.at(link.category - 1)->list()->items();
        const auto item = std::find_if(items.begin(), items.end(), [&](const platform::TabcButtonListItem& i) {
            return i.caption == U(link.caption);
        });
        ASSERT_NE(item, items.end());
        EXPECT_EQ(form->abcButtonBar1->madeLinkPage(*item), page);
        EXPECT_TRUE(reached.insert(page).second) << "reached twice";
    }
}

TEST_F(MainWindow, StatusLineShowsPageTitlesAndHints) {
    ui->openLink(U("Железнодорожный"));
    auto* page = form->page(rail.page);
    ui->hover(page, {3, 3});
    EXPECT_EQ(ui->statusText(), rail.statusTitle);
    ui->hover(form->RxGIFAnimator2);
    EXPECT_EQ(ui->statusText(), U("ТКФ ВЕЛТА в интернете"));
    ui->hover(ui->find(rail.list));
    EXPECT_EQ(ui->statusText(), "") << "leaving the banner empties its hint";
    ui->hover(page, {3, 3});
    EXPECT_EQ(ui->statusText(), rail.statusTitle);
    // The start page has no status title of its own.
    ui->openLink(U("О программе"));
    setStatus("kept");
    ui->hover(form->page(start), {5, 5});
    EXPECT_EQ(ui->statusText(), "kept");
}

TEST_F(MainWindow, MenuHintsShowWhileHighlightedAndGoWithTheMenu) {
    const struct {
        const char* action;
        const char* hint;
    } cases[] = {
        {"N1", "Установка иконки программы на рабочий стол"},
        {"N4", "Сделать ссылку в стартовом меню..."},
        {"N5", "Установить приоритет программы относительно других окон..."},
        {"N7", "Снятие установки приоритета перед другими окнами..."},  // disabled at start
        {"N16", "Выход из программы..."},
        {"N6", "О программе..."},
    };
    for (const auto& c : cases) {
        // Goes from item to item with no menu closed in between, so each hint has to replace the
        // one before.
        ui->highlight(c.action);
        EXPECT_EQ(ui->statusText(), U(c.hint)) << c.action;
    }
    ui->closeMenus();
    EXPECT_EQ(ui->statusText(), "");
}

// A disabled item highlights and shows its hint, but choosing it does nothing.
TEST_F(MainWindow, DisabledMenuItemHighlightsButCannotBeChosen) {
    // Choosing N5 puts the window on top and disables the item, which gives the disabled item this
    // test needs.
    ui->trigger("N5");
    ASSERT_FALSE(form->N5->isEnabled());
    // Changing window flags hides a widget and it has to be shown anew, so the window must be on
    // screen again before its menu is opened.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QMenu* menu = form->N15->menu();
    ui->highlight("N5");
    EXPECT_EQ(menu->activeAction(), form->N5);
    EXPECT_EQ(ui->statusText(), U("Установить приоритет программы относительно других окон..."));
    // The highlight is drawn: the item's row takes another colour than a plain row.
    const QImage shown = menu->grab().toImage();
    const QRect row = menu->actionGeometry(form->N5);
    const QRect plain = menu->actionGeometry(form->N1);
    // Three pixels from the left edge at half the row's height. The same offset is used in both
    // rows, so only the row's background should make the colours differ.
    const QPoint margin(3, row.height() / 2);
    EXPECT_NE(shown.pixel(row.topLeft() + margin), shown.pixel(plain.topLeft() + margin));

    QSignalSpy chosen(form->N5, &QAction::triggered);
    // Both ways of choosing are tried, the mouse on the row and Return on the highlighted item;
    // neither may emit triggered.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ui->closeMenus();
    EXPECT_EQ(ui->statusText(), "");
}

// The mouse as the window system moves it: onto that point of the window.
void MoveMouse(QWidget* window, QPoint at) {
    QTest::mouseMove(window->windowHandle(), at);
    QTest::mouseMove(window->windowHandle(), at + QPoint(1, 0));
    QApplication::processEvents();
}

// Alt or F10 gives the menu bar the keyboard with its first title active, drawn
// as the title under the mouse is; the same key gives the keyboard back.
TEST_F(MainWindow, AltOrF10ShowsTheActiveMenuTitle) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QMenuBar* bar = form->MainMenu1;
    const QRect title = bar->actionGeometry(form->N15);
    const auto look = [&] { return bar->grab(title).toImage(); };
    const QImage plain = look();
    MoveMouse(form, bar->mapTo(form, title.center()));
    ASSERT_EQ(bar->activeAction(), form->N15);
    const QImage hovered = look();
    EXPECT_NE(hovered, plain) << "the title under the mouse is highlighted";
    MoveMouse(form, form->centralWidget()->geometry().center());
    ASSERT_EQ(bar->activeAction(), nullptr);
    ASSERT_EQ(look(), plain);

    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_F10}) {
        SCOPED_TRACE(key == Qt::Key_Alt ? "Alt" : "F10");
        QTest::keyClick(form->windowHandle(), key);
        EXPECT_EQ(QApplication::focusWidget(), bar);
        EXPECT_EQ(bar->activeAction(), form->N15);
        EXPECT_EQ(look(), hovered);
        QTest::keyClick(form->windowHandle(), key);
        EXPECT_EQ(QApplication::focusWidget(), form->abcButtonBar1);
        EXPECT_EQ(bar->activeAction(), nullptr);
        EXPECT_EQ(look(), plain);
    }
    QTest::keyClick(form->windowHandle(), Qt::Key_F10);
    QTest::keyClick(form->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), form->N15->menu()) << "Down opens the active title's menu";
    ui->closeMenus();
}

TEST_F(MainWindow, MenuItemsInOrder) {
    QStringList top;
    for (QAction* a : form->MainMenu1->actions()) top << a->objectName() + "=" + a->text();
    EXPECT_EQ(top, (QStringList{U("N15=Действия"), "N2=?"}));
    QStringList items;
    for (QAction* a : form->N15->menu()->actions())
        items << a->objectName() + (a->isSeparator() ? "" : "=" + a->text());
    EXPECT_EQ(items, (QStringList{U("N1=Ярлык на рабочий стол"), U("N4=Ярлык в стартовое меню"),
                                  U("N5=Установить приоритет"), U("N7=Снять приоритет"), "N3", U("N16=Выход")}));
    ASSERT_EQ(form->N2->menu()->actions().size(), 1);
    EXPECT_EQ(form->N2->menu()->actions()[0], form->N6);
    EXPECT_EQ(form->N6->text(), U("О программе"));
    for (QAction* a : form->N15->menu()->actions()) EXPECT_TRUE(a->shortcut().isEmpty());
}

TEST_F(MainWindow, StayOnTopAndBack) {
    ui->trigger("N5");
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window whose flags are changed, so this fails if the command does not show it
    // again.
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->N5->isEnabled());
    EXPECT_TRUE(form->N7->isEnabled());
    ui->trigger("N7");
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->N5->isEnabled());
    EXPECT_FALSE(form->N7->isEnabled());
    // Taking the flag away must not bring back the maximize button that the window lacks from the
    // start.
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindow, AboutOpensModallyAndOkCloses) {
    bool modal = false;
    // The check runs while the dialog is open, since afterwards it can no longer be seen as the
    // modal one. Its result is carried out in a variable that stays false if the dialog never
    // appears.
    ui->expectBox({test::ModalAnswer::Button, "OK", [&](QWidget* w) { modal = w == AboutBox && w->isModal(); }});
    ui->trigger("N6");
    EXPECT_TRUE(modal);
    EXPECT_FALSE(AboutBox->isVisible());
}

TEST_F(MainWindow, ExitClosesTheWindowWithoutAQuestion) {
    ui->trigger("N16");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindow, BannerOpensTheMakersPage) {
    test::UrlRecorder catcher;
    // Sends https addresses to the recorder's open slot, so that no browser starts.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QTest::mouseClick(form->RxGIFAnimator2, Qt::LeftButton);
    // Removed before the first ASSERT, which may leave the test early: the recorder is a local
    // object and must not stay registered after it is gone.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl(U(kMakerPageUrl)));
    EXPECT_EQ(form->RxGIFAnimator2->cursor().shape(), Qt::PointingHandCursor);
}

// Deletes the desktop and applications folders with all they hold, so that each test starts
// without them and makes what it needs. The other two tests count on the folder being absent.
class Shortcuts : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        QDir(desktop).removeRecursively();
        QDir(apps).removeRecursively();
    }
    QString desktop, apps;
};

TEST_F(Shortcuts, DesktopShortcutIsWrittenTwiceWithoutAMessage) {
    // The desktop command does not create its folder, unlike the start menu command, so the test
    // has to.
    ASSERT_TRUE(QDir().mkpath(desktop));
    // The second round finds the entry already there and must replace it without an error box.
    for (int i = 0; i < 2; ++i) {
        ui->trigger("N1");
        QFile file(desktop + U("/Ферросчёт.desktop"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains(U("Name=Ферросчёт\n")));
        EXPECT_TRUE(text.contains(U("Comment=Ферросчёт Zidizav К.Л.\n")));
        EXPECT_TRUE(text.contains("Type=Application\n"));
        // The program's path is expected in double quotes, which keep a path with spaces together
        // as one argument.
        EXPECT_TRUE(text.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\"\n"));
    }
}

TEST_F(Shortcuts, StartMenuShortcutCreatesTheFolder) {
    ui->trigger("N4");
    QFile file(apps + U("/Ферровес.desktop"));
    ASSERT_TRUE(file.exists());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(U("Comment=Ферровес\n")));
}

TEST_F(Shortcuts, AShortcutThatCannotBeWrittenIsReported) {
    // No desktop folder: the failure shows in the error box with the path.
    ui->expectBox();
    ui->trigger("N1");
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    // Only the path is looked for, not the whole message, as the reason after it depends on the
    // system.
    EXPECT_TRUE(seen[0].text.contains(desktop)) << seen[0].text.toStdString();
    // The failed command must not have made the folder and written the entry after all.
    EXPECT_FALSE(QFile::exists(desktop + U("/Ферросчёт.desktop")));
}

// The folder the child run of the test below runs in.
constexpr const char* kFolderNotUtf8 = "FERROVES_TEST_FOLDER_NOT_UTF8";

// Run from a folder whose name is not UTF-8 (the test runs itself as a child
// from a link there), both commands say why a desktop entry cannot hold the
// program path, in the error box with the application's title.
TEST_F(Shortcuts, AProgramFolderThatIsNotUtf8IsReported) {
    if (qEnvironmentVariableIsSet(kFolderNotUtf8)) {
        const QString program = qEnvironmentVariable(kFolderNotUtf8) + U("/\uFFFD\uFFFD/ferroves");
        ASSERT_EQ(platform::ProgramPath(), program);
        for (const char* command : {"N1", "N4"}) {
            SCOPED_TRACE(command);
            ui->expectBox();
            ui->trigger(command);
            const auto seen = ui->boxes();
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
            EXPECT_EQ(seen[0].title, "ferroves");
            EXPECT_TRUE(seen[0].text.startsWith("Cannot write the shortcut ")) << seen[0].text.toStdString();
            EXPECT_TRUE(seen[0].text.contains(U("the program path \u200E'\u2068") + program))
                << seen[0].text.toStdString();
            EXPECT_TRUE(seen[0].text.endsWith(" cannot be written in a desktop entry, which holds UTF-8 only."));
        }
        EXPECT_FALSE(QFile::exists(apps + U("/Ферровес.desktop")));
        return;
    }
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::string folder = QFile::encodeName(root.path()).toStdString() + "/\xff\xfe";
    const std::string program = folder + "/ferroves";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // QTemporaryDir cannot spell that folder's name to remove it.
    const struct Remove {
        std::string folder;
        ~Remove() {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        }
    } remove{folder};
    const std::string self = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    if (::link(self.c_str(), program.c_str()) != 0) {
        ASSERT_TRUE(std::filesystem::copy_file(self, program));
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kFolderNotUtf8, root.path());
    child.setProcessEnvironment(environment);
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    // Started by that very path, so that Qt finds no other one: the shell spells the bytes.
    child.start("sh", {"-c", "exec \"$0/$(printf '\\377\\376')/ferroves\" \"$@\"", root.path(), filter});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string output = (child.readAllStandardOutput() + child.readAllStandardError()).toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

}  // namespace
