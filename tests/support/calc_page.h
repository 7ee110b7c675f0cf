#pragma once
// What the one-list calculation pages share: a case run through the page's
// controls, and the captions the mode sets.

#include "support/driver.h"
#include "support/page_roles.h"

namespace test {

// One case of a page: a size, a mode, a quantity and what the result field shows.
struct CalcCase {
    const char* item;
    int mode;
    const char* quantity;
    const char* expected;
};

// Chooses the case's mode and item, types its quantity, calculates and checks the result.
void ExpectCalcCase(Driver& ui, const PageRoles& page, const CalcCase& c);

// The four caption labels read the page's captions for the mode (a label the
// page does not have is left out).
void ExpectQuantityCaptions(const Driver& ui, const PageRoles& page, int mode);

}  // namespace test
