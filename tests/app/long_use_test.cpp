// Long use: a quantity field typed into and calculated all day keeps its
// memory, and undo goes on working.
#include <QLineEdit>
#include <QTest>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own allocator keeps the books (its header does not ship with gcc).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "platform/edithistory.h"
#include "support/fixture.h"

namespace {

// Bytes handed out by the allocator and not given back.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

class LongUse : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ui->openLink(QString::fromUtf8("Железнодорожный"));
        ui->pick("ComboBox40", QString::fromUtf8("Р-8"));
        edit = ui->find<QLineEdit>("Edit62");
    }
    void TypeAndCalculate(int i) {
        ui->type("Edit62", QString::number(i % 997 + 1));
        ui->click("Button63");
    }
    QLineEdit* edit = nullptr;
};

// Qt would keep every edit for undo; typed all day, the field would grow
// without end. Each round adds edits that an unbounded history would keep
// (some 150 bytes), so between the two points it would grow by 50 kB at least.
TEST_F(LongUse, TypingAndCalculatingAllDayKeepsTheMemory) {
    for (int i = 0; i < 100; ++i) TypeAndCalculate(i);
    const std::size_t before = HeapInUse();
    for (int i = 100; i < 600; ++i) TypeAndCalculate(i);
    const std::size_t after = HeapInUse();
    EXPECT_EQ(ui->text("Edit63"), "5052");  // the last round: 600 m of Р-8
    EXPECT_LT(static_cast<long long>(after) - static_cast<long long>(before), 16 * 1024)
        << "heap in use went from " << before << " to " << after << " bytes";
}

// When the history starts afresh the field keeps its text and cursor, and
// later edits can be undone again.
TEST_F(LongUse, UndoWorksOnAfterTheHistoryStartsAfresh) {
    // A fresh field, "1": the edits of its first round start here.
    ui->pressKey("Edit62", Qt::Key_End);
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

}  // namespace
