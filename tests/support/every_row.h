#pragma once
// Every row of a table, in both modes, through the page's own controls: catches
// a table bound to the wrong page, a shifted index or a swapped column. Each page
// family runs its tables through this fixture in its own test file.

#include <string>

#include "app/MainFrm.h"
#include "calc/tables.h"
#include "platform/controls.h"
#include "support/fixture.h"

namespace test {

struct PageControls {
    const char* page;
    const char* mode;
    const char* first;
    const char* second;  // nullptr on a one-key page
    const char* quantity;
    const char* result;
    const char* calculate;
};

class EveryRow : public MainWindowTest {
protected:
    template <class T>
    T* get(const char* name) {
        T* w = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Builds the page without the slide; its controls are then found by name.
    void open(const PageControls& c);

    // A pick as the user's, through the list's own activation path.
    static void pick(platform::TComboBox* list, int index);

    // Types "1" into the quantity, presses Calculate and returns the result text.
    std::string calculate(const PageControls& c);

    // Every row of the one-key table, mode 0 then mode 1.
    void checkTable(const PageControls& c, calc::TMassTable table);
    // Every pair of the grid, mode 0 then mode 1.
    void checkGrid(const PageControls& c, calc::TMassGrid grid);
};

}  // namespace test
