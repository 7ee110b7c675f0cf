// The bounded undo history of a one-line box: Qt keeps the room its history
// once took for as long as the box lives, so an edit must find its room
// before it is made, and an edit too large for it is a step of the box's own.
// What the box keeps once written anew, and that undo works either way.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <cstddef>
#include <gtest/gtest.h>
#include <memory>

#include "platform/controls.h"
#include "platform/edithistory.h"
#include "support/events.h"
#include "support/heap.h"

namespace {

class EditHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        renew();
    }
    // A fresh field, "1", with the focus and nothing in its history.
    void renew() {
        field = std::make_unique<platform::TEdit>("Edit1", "1", &window, QRect(10, 10, 150, 21));
        field->show();
        field->setFocus(Qt::MouseFocusReason);
    }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }
    void type(const QString& text) {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, field.get(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    void undo() { QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier); }
    // The action of the box's context menu, opened by a right click; it stays open.
    QAction* menuAction(const QString& caption) {
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier,
                          field->mapTo(&window, field->rect().center()));
        EXPECT_TRUE(test::waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* action : menu->actions())
            if (action->text().startsWith(caption)) {
                menu->close();
                return action;
            }
        ADD_FAILURE() << "no " << caption.toStdString() << " in the menu";
        return new QAction(menu);
    }
    void clickMenu(const QString& caption) {
        QAction* action = menuAction(caption);
        ASSERT_TRUE(action->isEnabled()) << caption.toStdString();
        action->trigger();
    }

    QWidget window;
    std::unique_ptr<platform::TEdit> field;
};

QString Digits(qsizetype length) { return QString(length - 1, u'0') + u'7'; }

// Qt's history takes 16 bytes a character and keeps that room when cleared.
// Made in it, each of these would leave 1 to 4 MiB behind; as the box's own
// steps they leave nothing once the box is written anew.
TEST_F(EditHistoryTest, LongPastesLeaveNothingBehindOnceWrittenAnew) {
    const struct {
        const char* label;
        qsizetype length;
        int pastes;
    } cases[] = {
        {"a paste longer than the history holds", 200000, 1},
        {"pastes over each other, as of a column copied whole", 50000, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        renew();
        const QString text = Digits(c.length);
        QGuiApplication::clipboard()->setText(text);
        const std::size_t before = test::HeapInUse();
        for (int i = 0; i < c.pastes; ++i) paste(text);
        ASSERT_EQ(field->text(), text);
        field->write("1");
        QApplication::processEvents();
        const std::size_t after = test::HeapInUse();
        EXPECT_LT(static_cast<long long>(after) - static_cast<long long>(before), 256 * 1024)
            << "heap in use went from " << before << " to " << after << " bytes";
    }
}

// Too long for any history, a paste is made without it: the field is as after
// any paste, and tells of it once.
TEST_F(EditHistoryTest, APasteTooLongForTheHistoryIsMadeWithoutIt) {
    const QString pasted = Digits(platform::kUndoCharacters + 10);
    const struct {
        const char* label;
        int selectionStart, selectionLength;  // of "abc"
    } cases[] = {
        {"over the whole text", 0, 3},
        {"over the middle", 1, 1},
        {"at the end", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        renew();
        field->write("abc");
        field->setSelection(c.selectionStart, c.selectionLength);
        QSignalSpy edited(field.get(), &QLineEdit::textEdited);
        QSignalSpy changed(field.get(), &QLineEdit::textChanged);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
        const QString expected = QString("abc").replace(c.selectionStart, c.selectionLength, pasted);
        EXPECT_EQ(field->text(), expected);
        EXPECT_EQ(field->cursorPosition(), c.selectionStart + pasted.size());
        EXPECT_FALSE(field->hasSelectedText());
        EXPECT_TRUE(field->isModified());
        EXPECT_FALSE(field->isUndoAvailable());
        ASSERT_EQ(edited.count(), 1);
        EXPECT_EQ(edited[0][0].toString(), expected);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed[0][0].toString(), expected);
        // Typing goes on after it, and can be undone.
        type("5");
        undo();
        EXPECT_EQ(field->text(), expected);
    }
}

// An edit over a long selection that the history has no room left for starts
// it afresh first, and one too long for it is the box's own step: either way
// the edit itself can be undone, the selection coming back with the text.
TEST_F(EditHistoryTest, AKeyOverALongSelectionCanBeUndone) {
    for (const qsizetype length : {platform::kUndoCharacters * 2 / 3, platform::kUndoCharacters * 3}) {
        SCOPED_TRACE(length);
        const QString pasted = Digits(length);
        const struct {
            const char* label;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* text;
            QString left;
        } keys[] = {
            {"typing", Qt::Key_unknown, Qt::NoModifier, "4", "4"},
            {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "", ""},
            {"Delete", Qt::Key_Delete, Qt::NoModifier, "", ""},
            {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "", ""},
        };
        for (const auto& k : keys) {
            SCOPED_TRACE(k.label);
            renew();
            paste(pasted);
            QTest::keyClick(field.get(), Qt::Key_A, Qt::ControlModifier);
            QTest::sendKeyEvent(QTest::Click, field.get(), k.key, QString::fromUtf8(k.text), k.modifiers);
            QApplication::processEvents();
            EXPECT_EQ(field->text(), k.left);
            undo();
            EXPECT_EQ(field->text(), pasted);
            EXPECT_EQ(field->selectedText(), pasted);
        }
    }
}

// The box's own step is undone after the edits Qt's history holds after it,
// done again before them, and goes with a write by the program; the context
// menu's Undo and Redo follow it.
TEST_F(EditHistoryTest, TheBoxesOwnStepIsUndoneAndDoneAgainInItsPlace) {
    const QString pasted = Digits(platform::kUndoCharacters * 2);
    auto redo = [this] { QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };
    paste(pasted);
    type("56");
    ASSERT_EQ(field->text(), pasted + "56");
    undo();
    EXPECT_EQ(field->text(), pasted);
    undo();
    EXPECT_EQ(field->text(), "1");
    EXPECT_EQ(field->selectedText(), "1") << "the selection the paste replaced";
    undo();
    EXPECT_EQ(field->text(), "1");
    redo();
    EXPECT_EQ(field->text(), pasted);
    EXPECT_EQ(field->cursorPosition(), pasted.size());
    // An edit after an undone step leaves nothing to do again.
    undo();
    type("9");
    redo();
    EXPECT_EQ(field->text(), "9");
    // Written by the program, the box has nothing to undo.
    paste(pasted);
    field->write("3");
    undo();
    EXPECT_EQ(field->text(), "3");
    EXPECT_FALSE(menuAction(QLineEdit::tr("&Undo"))->isEnabled());
    // The menu's Undo and Redo, after a long text dragged in from elsewhere.
    QMimeData data;
    data.setText(pasted);
    const QPoint at = field->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field.get(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field.get(), &drop);
    ASSERT_EQ(field->text().size(), pasted.size() + 1);
    clickMenu(QLineEdit::tr("&Undo"));
    EXPECT_EQ(field->text(), "3");
    clickMenu(QLineEdit::tr("&Redo"));
    EXPECT_EQ(field->text().size(), pasted.size() + 1);
}

// What keeps its room: steps through the history add nothing to it, a write by
// the program empties it, and a clearing still queued does not take the next
// edit with it.
TEST_F(EditHistoryTest, TheHistoryKeepsItsRoomForEditsItHasRoomFor) {
    const QString pasted = Digits(platform::kUndoCharacters * 2 / 3);
    {
        SCOPED_TRACE("undone and done again");
        renew();
        paste(pasted);
        undo();
        QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::processEvents();
        type("5");
        undo();
        EXPECT_EQ(field->text(), pasted);
        undo();
        EXPECT_EQ(field->text(), "1");
    }
    {
        SCOPED_TRACE("written anew");
        renew();
        type(QString(platform::kUndoEdits - 5, u'2'));
        field->write("3");
        type(QString(10, u'4'));
        QApplication::processEvents();
        undo();
        EXPECT_EQ(field->text(), "3");
    }
    {
        SCOPED_TRACE("pasted while a clearing is queued");
        renew();
        type(QString(platform::kUndoEdits, u'2'));  // the last edit of a round: a clearing is queued
        QGuiApplication::clipboard()->setText("56");
        QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        undo();
        EXPECT_EQ(field->text(), QString(platform::kUndoEdits, u'2') + "1");
    }
}

}  // namespace
