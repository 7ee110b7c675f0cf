// What the general layout check cannot see: the room the outer-diameter
// read-outs need for their longest texts.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "app/MainFrm.h"
#include "pipes/pipe_tables.h"
#include "pipes/pipes.h"
#include "platform/pageframe.h"
#include "platform/text.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

using platform::U;

class PipeLayout : public test::MainWindowTest {};

// The longest outer diameter still ends before its unit label, on the same line.
TEST_F(PipeLayout, ReadOutsLeaveRoomForTheirUnit) {
    const struct {
        const pages::PageDescription* page;
        std::vector<const char*> bores;
    } readOuts[] = {
        {&pipes::kWaterGasPipePage,
         {"6", "8", "10", "15", "20", "25", "32", "40", "50", "65", "80", "90", "100", "125", "150"}},
        {&pipes::kCastIronPipePage, {"65", "100", "150", "200", "250", "300", "400"}},
    };
    for (const auto& r : readOuts) {
        const test::PageRoles p = test::OpenPage(*ui, form, *r.page);
        auto* readOut = ui->find<QLabel>(p.readOutFigure);
        auto* unit = ui->find<QLabel>(p.readOutUnit);
        ASSERT_TRUE(readOut && unit);
        for (const char* bore : r.bores) {
            ui->pick(p.list, U(bore));
            SCOPED_TRACE(p.page.toStdString() + " " + bore + ": " + readOut->text().toStdString());
            EXPECT_LT(readOut->geometry().right(), unit->geometry().left());
            EXPECT_EQ(readOut->y(), unit->y());
            EXPECT_GE(readOut->width(), readOut->fontMetrics().horizontalAdvance(readOut->text()));
        }
    }
}

}  // namespace
