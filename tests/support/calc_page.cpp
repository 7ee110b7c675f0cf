/*
 * Runs one calculation case, or one mode's caption check, against a page whose control names all
 * come from PageRoles.
 */
#include "support/calc_page.h"

#include "platform/text.h"

namespace test {

namespace {
using platform::U;
}  // namespace

void ExpectCalcCase(Driver& ui, const PageRoles& page, const CalcCase& c) {
    ui.choose(page.mode, c.mode);
    ui.pick(page.list, U(c.item));
    ui.type(page.quantity, U(c.quantity));
    ui.click(page.calculate);
    EXPECT_EQ(ui.text(page.result), U(c.expected));
}

void ExpectQuantityCaptions(const Driver& ui, const PageRoles& page, int mode) {
    const std::array<QString, 4> labels = page.captionLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].isEmpty()) continue;
        // The mode indexes captions directly, so it must be a valid row: a cast of -1 would become
        // a huge index.
        EXPECT_EQ(ui.text(labels[i]).toStdString(), page.captions[static_cast<std::size_t>(mode)][i].toStdString())
            << labels[i].toStdString() << " in mode " << mode;
    }
}

}  // namespace test
