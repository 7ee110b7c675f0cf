// What every page keeps in the window, whatever page it is: the wheel does not
// pick a size in a list that has no focus, and a show of the window is no page
// change.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <utility>
#include <vector>

#include "app/MainFrm.h"
#include "app/pagelist.h"
#include "platform/controls.h"
#include "platform/pageframe.h"
#include "platform/text.h"
#include "sections/angles.h"
#include "sections/rails.h"
#include "sections/rebar.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

using platform::U;

class PageRules : public test::MainWindowTest {
protected:
    // The texts and selections of every list and field of the page.
    static QStringList State(QWidget* page) {
        QStringList out;
        for (auto* list : page->findChildren<platform::TComboBox*>())
            out << list->objectName() + "=" + list->text() + "#" + QString::number(list->itemIndex()) + "/" +
                       QString::number(list->count());
        for (auto* edit : page->findChildren<platform::TEdit*>()) out << edit->objectName() + "=" + edit->text();
        return out;
    }
};

TEST_F(PageRules, TheWheelOverAListWithoutTheFocusChangesNothing) {
    int pages = 0;
    for (const app::PageLink& link : app::kPageLinks) {
        platform::TabcPage* page = form->page(U(link.page));
        if (!page || link.page == std::string_view(app::kStartPage)) continue;
        ui->openLink(U(link.caption));
        const auto lists = page->findChildren<platform::TComboBox*>();
        if (lists.isEmpty()) continue;
        ++pages;
        // A size chosen and a result standing, as the user left them.
        for (platform::TComboBox* list : lists)
            if (list->count() > 2) ui->pick(list->objectName(), 1);
        for (auto* edit : page->findChildren<platform::TEdit*>())
            if (edit->text().isEmpty()) edit->write(QStringLiteral("standing"));
        auto* rest = page->findChildren<platform::TEdit*>().value(0);
        ASSERT_NE(rest, nullptr) << link.page;
        rest->setFocus(Qt::MouseFocusReason);
        const QStringList before = State(page);
        for (platform::TComboBox* list : lists) {
            for (int notches : {-1, 1, -2}) ui->wheel(list->objectName(), notches);
            EXPECT_EQ(State(page), before) << link.page << " " << list->objectName().toStdString();
            EXPECT_TRUE(rest->hasFocus()) << "the wheel takes no focus";
        }
    }
    EXPECT_GT(pages, 0);
}

TEST_F(PageRules, TheRailTypeUnderTheMouseKeepsTheResult) {
    const test::PageRoles r = test::OpenPage(*ui, form, sections::kRailwayRailPage);
    ui->pick(r.list, U("Р-24"));
    ui->type(r.quantity, "3");
    ui->click(r.calculate);
    ASSERT_EQ(ui->text(r.result), "74,7");
    ui->wheel(r.list, -1);
    EXPECT_EQ(ui->text(r.list), U("Р-24"));
    EXPECT_EQ(ui->text(r.quantity), "3");
    EXPECT_EQ(ui->text(r.result), "74,7");

    // Focused, the wheel moves the list as its arrow keys do, and the page resets as on a pick.
    ui->find(r.list)->setFocus(Qt::TabFocusReason);
    ui->wheel(r.list, -1);
    EXPECT_EQ(ui->itemIndex(r.list), 5);
    EXPECT_EQ(ui->text(r.quantity), "1");
    EXPECT_EQ(ui->text(r.result), "");
}

// Clear shows the no-selection text over a selected size; stay-on-top on and off
// re-creates the window, and the lists must still show what Clear wrote.
TEST_F(PageRules, StayOnTopKeepsWhatClearWroteIntoTheLists) {
    const struct {
        const pages::PageDescription* page;
        const char* first;
        const char* second;  // nullptr on a page with one list
    } cases[] = {
        {&sections::kReinforcingBarPage, "6", nullptr},
        {&sections::kEqualAnglePage, "50", "5"},
    };
    for (const auto& c : cases) {
        const test::PageRoles r = test::OpenPage(*ui, form, *c.page);
        SCOPED_TRACE(r.page.toStdString());
        std::vector<std::pair<QString, const char*>> picks{{r.list, c.first}};
        if (c.second) picks.emplace_back(r.second, c.second);
        for (const auto& [list, item] : picks) ui->pick(list, U(item));
        ui->click(r.clear);
        for (const auto& pick : picks) ASSERT_EQ(ui->text(pick.first), U("Не выбрано"));
        for (const char* action : {"N5", "N7"}) {
            ui->trigger(action);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
            for (const auto& [list, item] : picks) {
                EXPECT_EQ(ui->text(list), U("Не выбрано")) << action << " " << list.toStdString();
            }
        }
        // Leaving the page and coming back shows the selected sizes again.
        ui->openLink(U("О программе"));
        test::OpenPage(*ui, form, *c.page);
        for (const auto& [list, item] : picks) EXPECT_EQ(ui->text(list), U(item)) << list.toStdString();
    }
}

}  // namespace
