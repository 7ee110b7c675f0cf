#pragma once
// Every row of a table, in both modes, through the page's own controls: catches
// a table bound to the wrong page, a shifted index or a swapped column. Each page
// family runs its tables through this fixture in its own test file.

#include <string>

#include "app/MainFrm.h"
#include "calc/tables.h"
#include "platform/controls.h"
#include "support/fixture.h"
#include "support/page_roles.h"

namespace test {

class EveryRow : public MainWindowTest {
protected:
    template <class T>
    T* get(const QString& name) {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    template <class T>
    T* get(const char* name) {
        return get<T>(QString::fromUtf8(name));
    }

    // Builds the page without the slide; its roles come from its declaration.
    PageRoles open(const char* page);
    PageRoles open(const pages::PageDescription& page) { return open(page.decl->name); }

    // A pick as the user's, through the list's own activation path.
    static void pick(platform::TComboBox* list, int index);

    // Types "1" into the quantity, presses Calculate and returns the result text.
    std::string calculate(const PageRoles& c);

    // Every row of the one-key table, mode 0 then mode 1.
    void checkTable(const PageRoles& c, calc::TMassTable table);
    // Every pair of the grid, mode 0 then mode 1.
    void checkGrid(const PageRoles& c, calc::TMassGrid grid);
};

}  // namespace test
