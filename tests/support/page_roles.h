#pragma once
// The names of a page's roles, read from the page's own declaration, so that a
// test names a control only where the page gives it no role.

#include <QString>

class TForm5;

namespace pages {
class TCalcPage;
}

namespace test {

struct PageRoles {
    QString page;
    QString statusTitle;
    QString list;
    QString second;  // empty on a page with one list
    QString mode;    // empty on a page without a mode group
    QString quantity;
    QString result;
    QString calculate;
    QString clear;
    QString noSelectionText;
    QString noSelectionItem;
};

// The calculator page of that name; fails the test when there is none.
const pages::TCalcPage* CalcPage(TForm5* form, const QString& page);
PageRoles RolesOf(const pages::TCalcPage& page);
// The roles of the page of that name; all empty when there is no such page.
PageRoles RolesOf(TForm5* form, const QString& page);

}  // namespace test
