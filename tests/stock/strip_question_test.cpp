// The strip page's no-choice question has a single button, Yes, and no cancel
// button: Esc leaves it open, and only its close box ends Calculate unanswered.
#include <QApplication>
#include <QLineEdit>

#include "platform/text.h"
#include "stock/strip.h"
#include "support/events.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

using platform::U;

class StripQuestion : public test::MainWindowTest {};

TEST_F(StripQuestion, EscLeavesItOpenAndTheCloseBoxEndsCalculateSilently) {
    const test::PageRoles r = test::OpenPage(*ui, form, stock::kStripPage);
    ui->pick(r.list, 0);
    ui->pick(r.second, 0);
    ui->find<QLineEdit>(r.result)->setText(QStringLiteral("old"));
    bool openAfterEsc = false;
    ui->expectBox({test::ModalAnswer::CloseBox, {}, [&](QWidget* box) {
                       test::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
                       QApplication::processEvents();
                       openAfterEsc = box->isVisible();
                   }});
    ui->click(r.calculate);
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, U("У Вас не сделан выбор!"));
    EXPECT_TRUE(openAfterEsc);
    EXPECT_EQ(ui->text(r.result), "old");
}

}  // namespace
