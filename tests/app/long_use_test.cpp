// Long use: a quantity field typed into and calculated all day keeps its
// memory, and undo goes on working.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <cstddef>

#include "platform/edithistory.h"
#include "sections/rails.h"
#include "support/fixture.h"
#include "support/heap.h"
#include "support/page_script.h"

namespace {

using test::HeapInUse;

class LongUse : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, sections::kRailwayRailPage);
        ui->pick(r.list, QString::fromUtf8("Р-8"));
        edit = ui->find<QLineEdit>(r.quantity);
    }
    void TypeAndCalculate(int i) {
        ui->type(r.quantity, QString::number(i % 997 + 1));
        ui->click(r.calculate);
    }
    // Replaces the field's text by pasting, as a user would; what follows the
    // edit is left to the caller's processEvents.
    void PasteKeys(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    void Paste(const QString& text) {
        PasteKeys(text);
        QApplication::processEvents();
    }
    QLineEdit* edit = nullptr;
    test::PageRoles r;
};

// A text of the old field limit's length, different for each n.
QString LongText(int n) { return QString(32766, QChar(u'0' + n % 10)) + QChar(u'a' + n % 26); }

// Qt would keep every edit for undo; typed all day, the field would grow
// without end. Each round adds edits that an unbounded history would keep
// (some 150 bytes), so between the two points it would grow by 50 kB at least.
TEST_F(LongUse, TypingAndCalculatingAllDayKeepsTheMemory) {
    for (int i = 0; i < 100; ++i) TypeAndCalculate(i);
    const std::size_t before = HeapInUse();
    for (int i = 100; i < 600; ++i) TypeAndCalculate(i);
    const std::size_t after = HeapInUse();
    EXPECT_EQ(ui->text(r.result), "5052");  // the last round: 600 m of Р-8
    EXPECT_LT(static_cast<long long>(after) - static_cast<long long>(before), 16 * 1024)
        << "heap in use went from " << before << " to " << after << " bytes";
}

// When the history starts afresh the field keeps its text and cursor, and
// later edits can be undone again.
TEST_F(LongUse, UndoWorksOnAfterTheHistoryStartsAfresh) {
    // A fresh field, "1": the edits of its first round start here.
    ui->pressKey(r.quantity, Qt::Key_End);
    for (int i = 0; i < platform::kUndoEdits - 1; ++i)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(QChar(u'0' + i % 10)), Qt::NoModifier);
    const QString typed = edit->text();
    ASSERT_EQ(typed.size(), platform::kUndoEdits);
    for (int i = 0; i < 3; ++i) QTest::keyClick(edit, Qt::Key_Left);
    // The last edit of a round, in the middle of the text: once it has run, the
    // history is cleared.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, "x", Qt::NoModifier);
    QApplication::processEvents();
    const QString afterRound = typed.left(typed.size() - 3) + "x" + typed.right(3);
    EXPECT_EQ(edit->text(), afterRound);
    EXPECT_EQ(edit->cursorPosition(), afterRound.size() - 3);
    EXPECT_TRUE(edit->isModified());
    EXPECT_FALSE(edit->isUndoAvailable());
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), afterRound);
    // Typing goes on where the cursor was, and can be undone.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, "y", Qt::NoModifier);
    EXPECT_EQ(edit->text(), typed.left(typed.size() - 3) + "xy" + typed.right(3));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), afterRound);
}

// Each paste over a long text puts both texts into the history, some 1 MB
// here, also when it pastes the text the field already holds; kept for undo, a
// hundred of them would take 100 MB.
TEST_F(LongUse, PastingLongTextsAllDayKeepsTheMemory) {
    const struct {
        const char* label;
        int (*text)(int i);  // the LongText of the i-th paste
    } cases[] = {
        {"a new text each time", [](int i) { return i; }},
        {"the text the field holds", [](int) { return 7; }},
    };
    edit->setFocus(Qt::MouseFocusReason);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (int i = 0; i < 10; ++i) Paste(LongText(c.text(i)));
        const std::size_t before = HeapInUse();
        for (int i = 10; i < 100; ++i) Paste(LongText(c.text(i)));
        const std::size_t after = HeapInUse();
        EXPECT_EQ(edit->text(), LongText(c.text(99)));
        EXPECT_LT(static_cast<long long>(after) - static_cast<long long>(before), 8 * 1024 * 1024)
            << "heap in use went from " << before << " to " << after << " bytes";
    }
}

// Bounded by size, the history still takes a long paste back; a paste it has
// no room left for starts it afresh and can itself be undone; and when it
// starts afresh the field keeps its text, cursor, selection and modified state.
TEST_F(LongUse, ALongPasteCanBeUndoneAndTheHistoryStartsAfreshKeepingTheField) {
    edit->setFocus(Qt::MouseFocusReason);
    const QString start = edit->text();
    Paste(LongText(1));
    ASSERT_EQ(edit->text(), LongText(1));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), start);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit->text(), LongText(1));

    // The second long paste, over the end of the text selected from the right,
    // would go beyond the bound: the history starts afresh before it, keeping
    // the selection the paste replaces.
    QTest::keyClick(edit, Qt::Key_End);
    for (int i = 0; i < 3; ++i) QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QGuiApplication::clipboard()->setText(LongText(2));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    const QString pasted = LongText(1).chopped(3) + LongText(2);
    EXPECT_EQ(edit->text(), pasted);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), LongText(1));
    EXPECT_EQ(edit->selectedText(), LongText(1).right(3));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), LongText(1)) << "the first paste went with the history before";

    // The last edit of a round is typed; before the history is cleared, the
    // end of the text is selected from the right.
    ui->click(r.clear);  // the quantity is written anew: a round starts
    ASSERT_EQ(edit->text(), "1");
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_End);
    for (int i = 0; i < platform::kUndoEdits; ++i)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(QChar(u'0' + i % 10)), Qt::NoModifier);
    const QString typed = edit->text();
    for (int i = 0; i < 3; ++i) QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_TRUE(edit->isUndoAvailable());
    QApplication::processEvents();
    EXPECT_FALSE(edit->isUndoAvailable());
    EXPECT_EQ(edit->text(), typed);
    EXPECT_EQ(edit->selectedText(), typed.right(3));
    EXPECT_EQ(edit->cursorPosition(), typed.size() - 3);
    EXPECT_TRUE(edit->isModified());
    // Shift+Right shrinks the selection from the cursor's end, as before.
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), typed.right(2));
    // Typing over the selection goes on from there, and can be undone.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, "y", Qt::NoModifier);
    EXPECT_EQ(edit->text(), typed.left(typed.size() - 2) + "y");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), typed);
}

}  // namespace
