#include "support/page_roles.h"

#include <gtest/gtest.h>

#include "app/MainFrm.h"
#include "pages/calcpage.h"
#include "platform/text.h"

namespace test {

namespace {

QString Name(const char* name) { return name ? platform::U(name) : QString(); }

}  // namespace

const pages::TCalcPage* CalcPage(TForm5* form, const QString& page) {
    const auto* calc = qobject_cast<const pages::TCalcPage*>(form->page(page));
    EXPECT_NE(calc, nullptr) << "no calculator page named " << page.toStdString();
    return calc;
}

PageRoles RolesOf(const pages::TCalcPage& page) {
    const pages::PageDecl& d = page.decl();
    const pages::ListDecl* second = page.secondDecl();
    return {Name(d.name),           Name(d.statusTitle),
            Name(d.list.name),      second ? Name(second->name) : QString(),
            Name(d.mode.name),      Name(d.quantity.field),
            Name(d.result.field),   Name(d.calculate.name),
            Name(d.clear.name),     Name(d.noSelectionText),
            Name(d.noSelectionItem)};
}

PageRoles RolesOf(TForm5* form, const QString& page) {
    const pages::TCalcPage* calc = CalcPage(form, page);
    return calc ? RolesOf(*calc) : PageRoles{};
}

}  // namespace test
