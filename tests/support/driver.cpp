/*
 * Finds widgets by object name under one window, sends them mouse and key events, and reads back
 * what they show. Actions that start an animation or open a popup poll with waitUntil, which gives
 * up after 3000 ms by default; simpler ones just process pending events before returning. A
 * missing control is recorded as a failure by find, and a failed ASSERT then ends only the method
 * it stands in. Menu actions build on each other: trigger relies on highlight having left the menu
 * open.
 */
#include "support/driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "platform/buttonbar.h"
#include "platform/controls.h"
#include "platform/pageframe.h"
#include "platform/statusbar.h"
#include "support/events.h"

namespace test {

void Driver::wait(int ms) { QTest::qWait(ms); }

void Driver::openCategory(const QString& caption) {
    auto* bar = find<platform::TabcButtonBar>(QStringLiteral("abcButtonBar1"));
    ASSERT_NE(bar, nullptr);
    for (platform::TabcButtonPage* page : bar->pages()) {
        if (page->caption() != caption) continue;
        // A category that is already active is not clicked, but the wait below still runs, since
        // an earlier animation may be under way.
        if (bar->activePage() != page) QTest::mouseClick(page->captionButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !bar->animating(); }));
        ASSERT_EQ(bar->activePage(), page);
        return;
    }
    FAIL() << "no category " << caption.toStdString();
}

// Searches the lists of all categories in order, so the first item with this caption wins if two
// share it.
void Driver::openLink(const QString& caption) {
    auto* bar = find<platform::TabcButtonBar>(QStringLiteral("abcButtonBar1"));
    auto* frame = find<platform::TabcAnimationFrame>(QStringLiteral("abcAnimationFrame1"));
    ASSERT_TRUE(bar && frame);
    for (platform::TabcButtonPage* page : bar->pages()) {
        platform::TabcButtonList* list = page->list();
        for (int i = 0; i < static_cast<int>(list->items().size()); ++i) {
            if (list->items()[static_cast<std::size_t>(i)].caption != caption) continue;
            openCategory(page->caption());
            // The item's rectangle is read after the scroll, so that the click lands where the
            // item is now.
            list->scrollToItem(i);
            QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->itemRect(i).center());
            ASSERT_TRUE(waitUntil([&] { return !frame->busy(); }));
            return;
        }
    }
    FAIL() << "no link " << caption.toStdString();
}

void Driver::pick(const QString& listName, int index) {
    auto* list = find<QComboBox>(listName);
    ASSERT_NE(list, nullptr);
    // Indexes count from 0: a list of three items takes 0 to 2, and -1 or 3 stops here before the
    // popup opens.
    ASSERT_TRUE(index >= 0 && index < list->count()) << listName.toStdString() << " has no item " << index;
    list->setFocus(Qt::MouseFocusReason);
    // Open the popup as a press on the arrow does (a full click through the offscreen
    // platform would also release onto the opened popup and pick the item under it).
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }))
        << "popup of " << listName.toStdString() << " did not open";
    const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
    view->scrollTo(item);
    // Lets the scroll take effect before visualRect is asked where the item lies.
    QApplication::processEvents();
    // Hover the item, then take it with Enter (a click right after opening is
    // swallowed by the popup for a double-click interval).
    const QPoint at = view->visualRect(item).center();
    QTest::mouseMove(view->viewport(), at);
    // Return takes the view's current item. If the hover did not make the wanted one current, it
    // is set here, or Enter would pick another.
    if (view->currentIndex() != item) view->setCurrentIndex(item);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !view->isVisible(); }))
        << "popup of " << listName.toStdString() << " stayed open";
    QApplication::processEvents();
}

void Driver::pick(const QString& listName, const QString& item) {
    auto* list = find<QComboBox>(listName);
    ASSERT_NE(list, nullptr);
    // findText gives -1 when no item matches and the first match when texts repeat; the pick
    // itself is left to the index overload.
    const int index = list->findText(item, Qt::MatchExactly);
    ASSERT_GE(index, 0) << listName.toStdString() << " has no item " << item.toStdString();
    pick(listName, index);
}

void Driver::pressKey(const QString& control, int key, Qt::KeyboardModifiers mods) {
    QWidget* w = find(control);
    ASSERT_NE(w, nullptr);
    w->setFocus(Qt::TabFocusReason);
    // A control may hand the focus on to another widget, as one with a focus proxy does. The key
    // goes to whatever holds the focus after setFocus, and to the control itself only when nothing
    // does.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    QApplication::processEvents();
}

void Driver::wheel(const QString& control, int notches) {
    QWidget* w = find(control);
    ASSERT_NE(w, nullptr);
    // The qualifier is needed: inside the class plain wheel means this method. Each notch is 120
    // units of angle, so -2 sends -240, a turn towards the user.
    test::wheel(w, w->rect().center(), notches);
    QApplication::processEvents();
}

void Driver::key(int key, Qt::KeyboardModifiers mods) {
    // With nothing focused the window itself takes the key.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow() ? QApplication::activeWindow() : window_;
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    QApplication::processEvents();
}

void Driver::paste(const QString& field, const QString& text) {
    QWidget* w = find(field);
    ASSERT_NE(w, nullptr);
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    // A list accepts text only through its line edit, which is null unless the combo box is
    // editable; the assertion below then reports it.
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr) << field.toStdString() << " takes no paste";
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(edit, Qt::LeftButton);
    // Selecting the old text first makes the paste replace it instead of inserting into it. The
    // clipboard keeps the new text afterwards.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
}

void Driver::type(const QString& control, const QString& text) {
    QWidget* w = find(control);
    ASSERT_NE(w, nullptr);
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr) << control.toStdString() << " takes no typing";
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // With text to type, the first character replaces the selection. An empty text sends no
    // characters, so Delete has to clear the field.
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    // Each character as the key event a keyboard layout would send; QTest's own
    // keyClicks takes only ASCII.
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QApplication::processEvents();
}

void Driver::click(const QString& buttonName) {
    auto* button = find<QAbstractButton>(buttonName);
    ASSERT_NE(button, nullptr);
    // A disabled button ignores the mouse, so without this check the test would fail later, away
    // from the cause.
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << buttonName.toStdString() << " cannot be clicked";
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

void Driver::choose(const QString& groupName, int item) {
    auto* group = find<platform::TRadioGroup>(groupName);
    ASSERT_NE(group, nullptr);
    ASSERT_LT(item, group->count());
    QRadioButton* button = group->item(item);
    // A radio button reacts on its indicator and caption, not across its full width. A point 8
    // pixels from the left edge hits it even when the widget is much wider than its text, where
    // the centre could miss.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    QApplication::processEvents();
}

void Driver::hover(QWidget* widget, QPoint at) {
    ASSERT_NE(widget, nullptr);
    // A negative x, as in the default point, stands for the widget's middle.
    if (at.x() < 0) at = widget->rect().center();
    QTest::mouseMove(widget, at);
    QApplication::processEvents();
    // The one-pixel step gives a change of position even if the mouse already rested at the first
    // point. In a 100 by 40 widget the default moves go to (49, 19), then (50, 19).
    QTest::mouseMove(widget, at + QPoint(1, 0));
    QApplication::processEvents();
}

namespace {
// Looks only at the direct entries of the bar's own menus; an action inside a submenu gives
// nullptr.
QMenu* MenuOf(QMenuBar* bar, QAction* action) {
    for (QAction* top : bar->actions())
        if (QMenu* menu = top->menu(); menu && menu->actions().contains(action)) return menu;
    return nullptr;
}
}  // namespace

void Driver::highlight(const QString& actionName) {
    auto* bar = find<QMenuBar>(QStringLiteral("MainMenu1"));
    auto* action = window_->findChild<QAction*>(actionName);
    ASSERT_TRUE(bar && action) << "no action " << actionName.toStdString();
    QMenu* menu = MenuOf(bar, action);
    ASSERT_NE(menu, nullptr);
    // An open menu is used as it is, because another click on its title would close it.
    if (!menu->isVisible()) {
        // The mouse goes to the menu's title first, as a hand does: a menu ignores
        // moves that stay near where the mouse was when it opened.
        const QPoint title = bar->actionGeometry(menu->menuAction()).center();
        QTest::mouseMove(bar, title);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title);
        ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
    }
    const QPoint at = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, at);
    QTest::mouseMove(menu, at + QPoint(1, 0));
    QApplication::processEvents();
}

void Driver::trigger(const QString& actionName) {
    highlight(actionName);
    auto* bar = find<QMenuBar>(QStringLiteral("MainMenu1"));
    auto* action = window_->findChild<QAction*>(actionName);
    QMenu* menu = MenuOf(bar, action);
    ASSERT_NE(menu, nullptr);
    // The menu is still open from highlight, so the action's rectangle can be clicked directly.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    QApplication::processEvents();
}

void Driver::closeMenus() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
        QApplication::processEvents();
    }
    // A submenu and the menu beneath it are separate popups, so a second Escape is sent if one is
    // still open.
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
    QApplication::processEvents();
}

QString Driver::text(const QString& control) const {
    QWidget* w = find(control);
    // An editable list reports what its field holds, which may be typed text matching no item;
    // otherwise the current item's text is read. A null widget fails every cast and ends at the
    // failure below with an empty string.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit() ? combo->lineEdit()->text() : combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    ADD_FAILURE() << control.toStdString() << " has no text";
    return {};
}

int Driver::itemIndex(const QString& list) const {
    if (auto* combo = find<platform::TComboBox>(list)) return combo->itemIndex();
    // Returned when the list is not found, a value distinct from the usual -1 for no selection;
    // find has already recorded the failure.
    return -2;
}

QStringList Driver::items(const QString& list) const {
    QStringList out;
    if (auto* combo = find<QComboBox>(list))
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

QString Driver::statusText() const {
    auto* bar = find<platform::TStatusBar>(QStringLiteral("StatusBar1"));
    return bar ? bar->simpleText() : QString();
}

// Call this before the action that opens the box. The answer goes to the same ModalGuard instance
// from which boxes() takes what was shown.
void Driver::expectBox(ModalAnswer answer) { ModalGuard::instance().expect(std::move(answer)); }

}  // namespace test
