// What the general layout check cannot see: the tab order of each pipe page, and
// the room the outer-diameter read-outs need for their longest texts.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "app/MainFrm.h"
#include "pipes/pipe_tables.h"
#include "platform/pageframe.h"
#include "platform/text.h"
#include "support/fixture.h"

namespace {

using platform::U;

class PipeLayout : public test::MainWindowTest {
protected:
    // The named control that holds the focus: a list for its text box, a radio
    // group for its items.
    static std::string Focused() {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            QString name = w->objectName();
            if (name.isEmpty() || name.startsWith("qt_")) continue;
            if (const auto item = name.indexOf("_Item"); item > 0) name.truncate(item);
            return name.toStdString();
        }
        return {};
    }
};

TEST_F(PipeLayout, TabOrder) {
    const struct {
        const char* link;
        std::vector<std::string> order;
    } pages[] = {
        {"Водогазопроводные",
         {"RadioGroup33", "ComboBox42", "ComboBox43", "Edit66", "Edit67", "Button67", "Button68", "CheckBox1"}},
        {"Электросварные со спиральным швом",
         {"RadioGroup35", "ComboBox46", "ComboBox47", "Edit70", "Edit71", "CheckBox2", "Button71", "Button72"}},
        {"Электросварные прямошовные",
         {"Button73", "Button74", "Edit72", "Edit73", "ComboBox48", "ComboBox49", "RadioGroup36"}},
        {"Чугунные",
         {"RadioGroup37", "RadioGroup38", "Edit74", "Edit75", "Button75", "Button76", "ComboBox50", "ComboBox51"}},
        {"Квадратные", {"RadioGroup40", "ComboBox54", "ComboBox55", "Edit79", "Edit78", "Button79", "Button80"}},
        {"Прямоугольные", {"RadioGroup41", "ComboBox56", "ComboBox57", "Edit80", "Edit81", "Button81", "Button82"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.link);
        ui->openLink(U(p.link));
        QWidget* first = ui->find(QString::fromStdString(p.order.front()));
        ASSERT_NE(first, nullptr);
        // A radio group takes the focus on its selected item.
        if (auto* group = qobject_cast<platform::TRadioGroup*>(first)) first = group->item(group->itemIndex());
        first->setFocus(Qt::TabFocusReason);
        std::vector<std::string> seen{Focused()};
        while (seen.size() < p.order.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (Focused() != seen.back()) seen.push_back(Focused());
            if (seen.size() > 1 && seen.back() == seen.front()) break;
        }
        EXPECT_EQ(seen, p.order);
    }
}

// The longest outer diameter still ends before its unit label, on the same line.
TEST_F(PipeLayout, ReadOutsLeaveRoomForTheirUnit) {
    const struct {
        const char* link;
        const char* list;
        const char* readOut;
        const char* unit;
        std::vector<const char*> bores;
    } readOuts[] = {
        {"Водогазопроводные", "ComboBox43", "Label228", "Label227",
         {"6", "8", "10", "15", "20", "25", "32", "40", "50", "65", "80", "90", "100", "125", "150"}},
        {"Чугунные", "ComboBox50", "Label231", "Label230", {"65", "100", "150", "200", "250", "300", "400"}},
    };
    for (const auto& r : readOuts) {
        ui->openLink(U(r.link));
        auto* readOut = ui->find<QLabel>(U(r.readOut));
        auto* unit = ui->find<QLabel>(U(r.unit));
        ASSERT_TRUE(readOut && unit);
        for (const char* bore : r.bores) {
            ui->pick(U(r.list), U(bore));
            SCOPED_TRACE(std::string(r.link) + " " + bore + ": " + readOut->text().toStdString());
            EXPECT_LT(readOut->geometry().right(), unit->geometry().left());
            EXPECT_EQ(readOut->y(), unit->y());
            EXPECT_GE(readOut->width(), readOut->fontMetrics().horizontalAdvance(readOut->text()));
        }
    }
}

// The read-outs' captions and units are red; the figure is in the window-text colour.
TEST_F(PipeLayout, ReadOutColours) {
    const struct {
        const char* link;
        std::vector<const char*> red;
        const char* figure;
    } pages[] = {
        {"Водогазопроводные", {"Label226", "Label227"}, "Label228"},
        {"Чугунные", {"Label229", "Label230"}, "Label231"},
    };
    for (const auto& p : pages) {
        ui->openLink(U(p.link));
        for (const char* name : p.red)
            EXPECT_EQ(ui->find<QLabel>(U(name))->palette().color(QPalette::WindowText), QColor(Qt::red)) << name;
        const QLabel* figure = ui->find<QLabel>(U(p.figure));
        EXPECT_EQ(figure->palette().color(QPalette::WindowText), figure->parentWidget()->palette().color(QPalette::WindowText));
    }
}

}  // namespace
