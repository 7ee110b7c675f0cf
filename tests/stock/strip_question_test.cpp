// The strip page's no-choice question has a single button, Yes, and no cancel
// button: Esc leaves it open, and only its close box ends Calculate unanswered.
#include <QApplication>
#include <QLineEdit>

#include "platform/text.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

using platform::U;

class StripQuestion : public test::MainWindowTest {};

TEST_F(StripQuestion, EscLeavesItOpenAndTheCloseBoxEndsCalculateSilently) {
    ui->openLink(U("Полоса"));
    ui->pick("ComboBox8", 0);
    ui->pick("ComboBox9", 0);
    ui->find<QLineEdit>("Edit16")->setText(QStringLiteral("old"));
    bool openAfterEsc = false;
    ui->expectBox({test::ModalAnswer::CloseBox, {}, [&](QWidget* box) {
                       test::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
                       QApplication::processEvents();
                       openAfterEsc = box->isVisible();
                   }});
    ui->click("Button17");
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, U("У Вас не сделан выбор!"));
    EXPECT_TRUE(openAfterEsc);
    EXPECT_EQ(ui->text("Edit16"), "old");
}

}  // namespace
