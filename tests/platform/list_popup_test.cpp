// A list's drop-down: how many of its items it shows at once.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

#include "pipes/seamless/seamless.h"
#include "platform/text.h"
#include "support/events.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

using platform::U;

class ListPopup : public test::MainWindowTest {};

// The drop-down of a long list, opened from the keyboard, shows sixteen whole
// rows and no part of another; the rest scroll.
TEST_F(ListPopup, ALongListShowsSixteenRows) {
    const test::PageRoles r = test::OpenPage(*ui, form, pipes::seamless::kSeamlessPipePage);
    auto* list = ui->find<QComboBox>(r.list);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 86);
    ui->pressKey(r.list, Qt::Key_F4);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(test::waitUntil([&] { return view->isVisible(); })) << "the drop-down did not open";
    const QRect shown = view->viewport()->rect();
    int whole = 0, partly = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = view->visualRect(view->model()->index(row, list->modelColumn(), view->rootIndex()));
        if (shown.contains(item)) ++whole;
        else if (shown.intersects(item)) ++partly;
    }
    EXPECT_EQ(whole, 16);
    EXPECT_EQ(partly, 0);
    ui->key(Qt::Key_Escape);
    EXPECT_TRUE(test::waitUntil([&] { return !view->isVisible(); }));
}

}  // namespace
