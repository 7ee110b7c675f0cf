// The list, edit, radio and button behaviour the pages are written against,
// and the Qt defaults that would break it.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/errors.h"
#include "support/driver.h"
#include "support/events.h"

namespace {

using platform::TComboBox;

// One editable list of four items in a shown window. Both handlers log their name with the index
// and text they see, so comparing the log checks the order of the events and also that the state
// was already updated when each handler ran.
class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 200);
        // The second argument is the text shown at the start. It equals item 0, yet it selects
        // nothing.
        list = new TComboBox("ComboBox1", QString::fromUtf8("Не выбрано"),
                             {QString::fromUtf8("Не выбрано"), "A1", "B2", "C3"}, &window, {10, 10, 150, 21});
        list->onClick = [this] { events << "click:" + QString::number(list->itemIndex()) + ":" + list->text(); };
        list->onChange = [this] { events << "change:" + QString::number(list->itemIndex()) + ":" + list->text(); };
        window.show();
        // Focus, keys and the popup need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ui = std::make_unique<test::Driver>(&window);
    }
    QWidget window;
    // Owned by the window, as its Qt child.
    TComboBox* list = nullptr;
    QStringList events;
    std::unique_ptr<test::Driver> ui;
};

TEST_F(ListTest, StartsWithItsTextAndNoSelection) {
    EXPECT_EQ(list->text(), QString::fromUtf8("Не выбрано"));
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(list->count(), 4);
}

TEST_F(ListTest, UserPickShowsTextThenClickThenChange) {
    ui->pick("ComboBox1", 2);
    EXPECT_EQ(list->itemIndex(), 2);
    EXPECT_EQ(list->text(), "B2");
    EXPECT_EQ(events, (QStringList{"click:2:B2", "change:2:B2"}));
}

TEST_F(ListTest, KeyboardPickFiresLikeAMousePick) {
    ui->pick("ComboBox1", 1);
    // Drops what the preparing pick logged, so that the comparison sees only the key's events.
    events.clear();
    ui->pressKey("ComboBox1", Qt::Key_Down);
    EXPECT_EQ(list->itemIndex(), 2);
    EXPECT_EQ(events, (QStringList{"click:2:B2", "change:2:B2"}));
}

TEST_F(ListTest, WheelMovesOnlyAFocusedList) {
    auto* other = new QLineEdit(&window);
    other->setGeometry(10, 60, 100, 21);
    // A child added to a window already on screen stays hidden until shown, and a hidden widget
    // cannot take the focus.
    other->show();
    ui->pick("ComboBox1", 1);
    other->setFocus(Qt::MouseFocusReason);
    events.clear();
    // Both directions and a turn of several notches; the index must stay at 1 throughout.
    for (int notches : {-1, 1, -3}) {
        ui->wheel("ComboBox1", notches);
        EXPECT_EQ(list->itemIndex(), 1) << "the mouse only rests on it";
        EXPECT_EQ(list->text(), "A1");
    }
    EXPECT_TRUE(events.isEmpty()) << events.join(",").toStdString();

    list->setFocus(Qt::TabFocusReason);
    // A negative notch moves down the list, from index 1 to 2, and the positive one below moves
    // back.
    ui->wheel("ComboBox1", -1);
    EXPECT_EQ(list->itemIndex(), 2);
    EXPECT_EQ(list->text(), "B2");
    ui->wheel("ComboBox1", 1);
    EXPECT_EQ(list->itemIndex(), 1);
    EXPECT_EQ(events, (QStringList{"click:2:B2", "change:2:B2", "click:1:A1", "change:1:A1"}))
        << "a focused list fires what its arrow keys fire";
}

TEST_F(ListTest, TypingFiresOnlyChangeAndSelectsNothing) {
    ui->pick("ComboBox1", 1);
    events.clear();
    ui->type("ComboBox1", "B2");  // the text of an item: still not a selection
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(list->text(), "B2");
    // Without this an empty log would pass the loop below unchecked. The loop tests only the start
    // of each entry, so it holds however many changes the typing fires.
    ASSERT_FALSE(events.isEmpty());
    for (const QString& e : events) EXPECT_TRUE(e.startsWith("change:-1:")) << e.toStdString();
}

TEST_F(ListTest, EnterAfterTypingNeitherSelectsNorInserts) {
    ui->type("ComboBox1", "C3");
    events.clear();
    // By default an editable QComboBox answers Return by selecting a matching item or inserting
    // the text as a new one. The key is sent to the edit field and then to the list itself, so
    // both routes are covered.
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Enter);
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->text(), "C3");
    EXPECT_TRUE(events.isEmpty()) << events.join(",").toStdString();
}

TEST_F(ListTest, LeavingAfterTypingAnItemsTextSelectsNothing) {
    auto* other = new QLineEdit(&window);
    other->show();
    ui->type("ComboBox1", "A1");
    events.clear();
    other->setFocus(Qt::TabFocusReason);  // Qt would look the text up on focus out
    QApplication::processEvents();
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_TRUE(events.isEmpty()) << events.join(",").toStdString();
}

TEST_F(ListTest, NoCompleterCompletesTyping) {
    // Qt's default completer would extend this to "A1", the first item that begins with it.
    ui->type("ComboBox1", "A");
    EXPECT_EQ(list->text(), "A");
    EXPECT_EQ(list->itemIndex(), -1);
}

TEST_F(ListTest, CodeWritesFireNothing) {
    // Watches Qt's own signal for a user's pick as well, in case a write from code raises it
    // without reaching the handlers.
    QSignalSpy activated(list, &QComboBox::activated);
    list->setItemIndex(3);
    EXPECT_EQ(list->itemIndex(), 3);
    EXPECT_EQ(list->text(), "C3");
    list->setText("shown");
    EXPECT_EQ(list->itemIndex(), 3) << "writing the text keeps the selection";
    EXPECT_EQ(list->text(), "shown");
    list->setItemIndex(3);  // the current index: does nothing, text stays
    EXPECT_EQ(list->text(), "shown");
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(activated.count(), 0);
}

TEST_F(ListTest, EmptyItemsKeepsTextAndSelectsNothing) {
    list->setItemIndex(2);
    list->emptyItems();  // Qt's clear() would wipe the shown text
    EXPECT_EQ(list->count(), 0);
    // The text stays although no item carries it any more: shown text and selection are separate
    // states.
    EXPECT_EQ(list->text(), "B2");
    EXPECT_EQ(list->itemIndex(), -1);
    list->setItemIndex(0);  // no items: nothing to select
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(list->text(), "B2");
}

TEST_F(ListTest, AppendIntoEmptyListSelectsNothingAndKeepsText) {
    list->emptyItems();
    list->appendItem(QString::fromUtf8("Нет выбора"));  // Qt would make it current and show it
    list->appendItem("X");
    EXPECT_EQ(list->items(), (QStringList{QString::fromUtf8("Нет выбора"), "X"}));
    EXPECT_EQ(list->itemIndex(), -1);
    // The text from before emptyItems is still shown, so code that rebuilds a list must set the
    // text itself if it wants another.
    EXPECT_EQ(list->text(), QString::fromUtf8("Не выбрано"));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ListTest, AppendRefusedRaisesInsertError) {
    list->setMaxCount(4);
    try {
        list->appendItem("D4");
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Unable to insert a line");
    }
}

TEST_F(ListTest, PickAfterTypingStartsFromTheShownState) {
    ui->pick("ComboBox1", 3);
    ui->type("ComboBox1", "zz");
    // Typing has dropped the selection from 3 to -1, so the pick below starts with nothing
    // selected while "zz" is shown.
    ASSERT_EQ(list->itemIndex(), -1);
    events.clear();
    ui->pick("ComboBox1", 1);
    EXPECT_EQ(list->itemIndex(), 1);
    EXPECT_EQ(list->text(), "A1");
    EXPECT_EQ(events, (QStringList{"click:1:A1", "change:1:A1"}));
}

TEST_F(ListTest, OpeningAndDismissingThePopupKeepsTypedText) {
    ui->pick("ComboBox1", 2);
    ui->type("ComboBox1", "zz");  // nothing selected now; Qt's index -1 would wipe the text
    events.clear();
    list->showPopup();
    // The open popup's view takes the keys, so Escape goes there and not to the list.
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(list->text(), "zz");
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ListTest, ShowingTheWindowAgainKeepsTheShownText) {
    list->setItemIndex(1);
    // Makes the text differ from item 1 on purpose: if showing the window refreshed it from the
    // selection, "A1" would appear.
    list->setText("reset text");
    window.hide();
    window.show();
    EXPECT_EQ(list->text(), "reset text") << "a show of the window is no page change";
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);  // re-creates the window
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(list->text(), "reset text");

    // Only this explicit call brings back the text of the selected item, here "A1" for index 1.
    list->showSelectedText();
    EXPECT_EQ(list->text(), "A1");
    EXPECT_EQ(list->itemIndex(), 1);
    list->setItemIndex(-1);
    list->setText("typed");
    list->showSelectedText();
    EXPECT_EQ(list->text(), "typed") << "with nothing selected the text stays";
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ListTest, HandlerErrorInClickSkipsChangeAndIsShown) {
    list->onClick = [] { throw platform::Error("boom"); };
    test::ModalGuard::instance().expect({});
    ui->pick("ComboBox1", 1);
    const auto seen = test::ModalGuard::instance().take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "boom.");
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(list->itemIndex(), 1);
}

TEST(Button, FireClickRunsTheHandlerEvenWhenDisabledOrHidden) {
    QWidget window;
    auto* button = new platform::TButton("Button1", "&Go", &window);
    int runs = 0;
    button->onClick = [&] { ++runs; };
    button->enable(false);
    button->click();  // Qt's own click ignores a disabled button
    EXPECT_EQ(runs, 0);
    platform::FireClick(button);
    button->hide();
    platform::FireClick(button);
    EXPECT_EQ(runs, 2);
}

TEST(Button, FireClickPassesErrorsToTheCaller) {
    QWidget window;
    auto* button = new platform::TButton("Button1", "Go", &window);
    button->onClick = [] { throw platform::SilentAbort(); };
    EXPECT_THROW(platform::FireClick(button), platform::SilentAbort);
}

TEST(RadioGroup, ClickFiresOnlyWhenTheSelectionChanges) {
    QWidget window;
    window.resize(340, 120);
    auto* group = new platform::TRadioGroup("RadioGroup1", QString::fromUtf8("Расчитать"),
                                            {QString::fromUtf8("Массу по длине"), QString::fromUtf8("Длину по массе")},
                                            &window, {16, 12, 321, 81});
    QList<int> seen;
    group->onClick = [&] { seen << group->itemIndex(); };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    test::Driver ui(&window);
    EXPECT_EQ(group->itemIndex(), 0);
    // Item 0 is already selected, so this fires nothing. Of the four choices 0, 1, 1, 0 only the
    // second and the last change the selection, which gives {1, 0}.
    ui.choose("RadioGroup1", 0);
    ui.choose("RadioGroup1", 1);
    ui.choose("RadioGroup1", 1);
    ui.choose("RadioGroup1", 0);
    EXPECT_EQ(seen, (QList<int>{1, 0}));
    group->setItemIndex(1);
    EXPECT_EQ(seen.size(), 2) << "setting the index from code fires nothing";
    EXPECT_TRUE(group->item(1)->isChecked());
    EXPECT_EQ(group->item(0)->text(), QString::fromUtf8("Массу по длине"));
}

TEST(Edit, WritingTheSameTextKeepsTheCursor) {
    platform::TEdit edit("Edit1", "12345", nullptr);
    edit.setCursorPosition(2);
    edit.write("12345");
    EXPECT_EQ(edit.cursorPosition(), 2);
    edit.write("1");
    EXPECT_EQ(edit.text(), "1");
}

// Qt's own limit of 32767 characters would cut a longer text without a word.
TEST(Edit, TakesALongPasteWholeAndTypingGoesOnAfterIt) {
    QWidget window;
    auto* edit = new platform::TEdit("Edit1", "1", &window, {10, 10, 120, 21});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const qsizetype size : {qsizetype{32767}, qsizetype{32768}, qsizetype{100000}}) {
        SCOPED_TRACE(size);
        const QString text = QString(size - 1, u'0') + u'7';
        QGuiApplication::clipboard()->setText(text);
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text().size(), size);
        EXPECT_EQ(edit->text(), text);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, "5", Qt::NoModifier);
        EXPECT_EQ(edit->text(), text + "5");
    }
}

// A one-line field and the text box of a list, each as its window shows it.
class OneLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 120);
        renew();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Fresh boxes, with nothing in their undo history.
    void renew() {
        delete edit;
        delete list;
        edit = new platform::TEdit("Edit1", "1", &window, {10, 10, 150, 21});
        list = new TComboBox("ComboBox1", "1", {"A1", "B2"}, &window, {10, 50, 150, 21});
        edit->show();
        list->show();
    }
    std::vector<std::pair<const char*, QLineEdit*>> boxes() const {
        return {{"field", edit}, {"list", list->lineEdit()}};
    }
    QWidget window;
    platform::TEdit* edit = nullptr;
    TComboBox* list = nullptr;
};

void SelectAll(QLineEdit* box) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

void Type(QLineEdit* box, const QString& text) {
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The ways a user puts a text into a box, each over the box's whole text.
void PasteByCtrlV(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    SelectAll(box);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}
void PasteByShiftInsert(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    SelectAll(box);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
}
// A right click through the window opens the box's menu; its Paste is clicked.
void PasteByMenu(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    SelectAll(box);
    QWidget* window = box->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      box->mapTo(window, box->rect().center()));
    ASSERT_TRUE(test::waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    QTest::mouseMove(menu, menu->actionGeometry(paste).center());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
    ASSERT_TRUE(test::waitUntil([menu] { return !menu->isVisible(); }));
}
// Dragged in from another program onto the emptied box.
void Drop(QLineEdit* box, const QString& text) {
    SelectAll(box);
    QTest::keyClick(box, Qt::Key_Delete);
    QMimeData data;
    data.setText(text);
    const QPoint at = box->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

// A one-line box cannot show a line break: what is pasted or dropped into it
// stops at the first one, whichever way it comes.
TEST_F(OneLineTest, APasteOrDropKeepsTheTextBeforeTheFirstLineBreak) {
    const struct {
        QString given;
        QString kept;
    } texts[] = {
        {"12,5\n", "12,5"}, {"12,5\r\n", "12,5"}, {"12,5\r", "12,5"},  {"\n12", ""},
        {"1\n2\n3", "1"},   {"12,5", "12,5"},     {"1,5 \r2", "1,5 "},
    };
    const struct {
        const char* label;
        std::function<void(QLineEdit*, const QString&)> put;
        bool list;  // a list's text box takes it too (it has no menu)
    } ways[] = {
        {"Ctrl+V", PasteByCtrlV, true},
        {"Shift+Insert", PasteByShiftInsert, true},
        {"the menu's Paste", PasteByMenu, false},
        {"a drop", Drop, true},
    };
    for (const auto& way : ways) {
        for (const auto& [label, box] : boxes()) {
            if (!way.list && box == list->lineEdit()) continue;
            for (const auto& t : texts) {
                SCOPED_TRACE(std::string(way.label) + " into the " + label + ": " + t.given.toStdString());
                way.put(box, t.given);
                EXPECT_EQ(box->text(), t.kept);
            }
        }
    }
    EXPECT_EQ(list->itemIndex(), -1);
}

// Cut at its line break, a paste is still one step for undo, as any paste:
// apart from the typing before it and after it.
TEST_F(OneLineTest, APasteCutAtALineBreakIsUndoneAsAnyPaste) {
    for (const QString& pasted : {QString("25"), QString("25\n"), QString("25\r\n7")}) {
        renew();
        for (const auto& [label, box] : boxes()) {
            SCOPED_TRACE(std::string(label) + ": " + pasted.toStdString());
            SelectAll(box);
            Type(box, "13");
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), "1325");
            EXPECT_EQ(box->cursorPosition(), 4);
            Type(box, "9");
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text(), "1325");
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text(), "13");
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(box->text(), "1325");

            // At the start, before the text typed, and over a selection.
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), "251325");
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text(), "1325");
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), "13225");
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text(), "1325");
            EXPECT_EQ(box->selectedText(), "5");
        }
    }
}

}  // namespace
