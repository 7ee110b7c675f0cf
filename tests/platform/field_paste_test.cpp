// A spreadsheet cell copied whole ends in a line break. Pasted into a field or
// a list of the program, it is the cell's text alone, as the field shows it.
#include <QComboBox>
#include <QLineEdit>
#include <string>

#include "app/MainFrm.h"
#include "app/pagelist.h"
#include "pipes/seamless/Error.h"
#include "pipes/seamless/seamless.h"
#include "platform/controls.h"
#include "sections/rails.h"
#include "support/fixture.h"
#include "support/page_roles.h"
#include "support/page_script.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

class PastedCell : public test::MainWindowTest {};

TEST_F(PastedCell, IsComputedWithoutItsLineBreak) {
    const test::PageRoles rails = test::OpenPage(*ui, form, sections::kRailwayRailPage);
    ui->pick(rails.list, U("Р-8"));  // 8,42 kg per metre
    for (const char* cell : {"12,5\n", "12,5\r\n", "12,5\r"}) {
        SCOPED_TRACE(cell);
        ui->paste(rails.quantity, U(cell));
        EXPECT_EQ(ui->text(rails.quantity), "12,5");
        ui->click(rails.calculate);
        EXPECT_EQ(ui->text(rails.result), "105,25");
    }
}

// Every field a user can type into and every list, on every page and in the
// tolerance dialog.
TEST_F(PastedCell, EveryFieldAndListKeepsTheTextBeforeTheLineBreak) {
    const auto pasteIntoEach = [](test::Driver& driver, QWidget* parent) {
        int boxes = 0;
        for (QWidget* box : parent->findChildren<QWidget*>()) {
            auto* field = qobject_cast<platform::TEdit*>(box);
            const bool takesPaste = (field && !field->isReadOnly()) || qobject_cast<QComboBox*>(box);
            if (!takesPaste || !box->isVisible() || !box->isEnabled()) continue;
            SCOPED_TRACE(box->objectName().toStdString());
            // The page answers as it answers the cell's text typed (some
            // lists write their own text back when typed into).
            driver.type(box->objectName(), "12,5");
            const QString typed = driver.text(box->objectName());
            driver.paste(box->objectName(), "12,5\r\n3");
            EXPECT_EQ(driver.text(box->objectName()), typed);
            ++boxes;
        }
        EXPECT_GE(boxes, 2) << "a list and a field at least";
    };
    for (const app::PageLink& link : app::kPageLinks) {
        if (!link.description) continue;
        SCOPED_TRACE(link.page);
        ui->openLink(U(link.caption));
        pasteIntoEach(*ui, form->page(U(link.page)));
    }

    test::OpenPage(*ui, form, pipes::seamless::kSeamlessPipePage);
    bool opened = false;
    ui->expectBox({test::ModalAnswer::CloseBox, {}, [&](QWidget* dialog) {
                       opened = true;
                       test::Driver inDialog(dialog);
                       pasteIntoEach(inDialog, dialog);
                   }});
    ui->click("Button77");  // "Отклонения", the page's own button
    EXPECT_TRUE(opened);
    ui->boxes();
}

}  // namespace
