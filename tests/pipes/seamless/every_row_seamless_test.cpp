// Every offered pair of the seamless pipe page in both modes, and the footnote of
// every diameter, through the page's own controls.
#include <set>
#include <string>

#include "calc/quantity.h"
#include "pipes/seamless/seamless.h"
#include "pipes/seamless/seamless_table.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "support/every_row.h"

namespace {

using pipes::seamless::kSeamlessPipes;
using pipes::seamless::TDiameterRow;
using pipes::seamless::TOfferedWall;
using platform::U;
using test::EveryRow;

// Opens the seamless page afresh for each test and keeps its controls by role in c, so the tests
// need no widget names.
class SeamlessRows : public EveryRow {
protected:
    void SetUp() override {
        EveryRow::SetUp();
        c = open(pipes::seamless::kSeamlessPipePage);
    }
    test::PageRoles c;
};

// The pairs without figures write nothing, and never read the quantity.
TEST_F(SeamlessRows, SeamlessPipes) {
    auto* diameters = get<platform::TComboBox>(c.list);
    auto* walls = get<platform::TComboBox>(c.second);
    auto* mode = get<platform::TRadioGroup>(c.mode);
    auto* result = get<platform::TEdit>(c.result);
    // Item 0 stands for no choice, followed by the 85 diameters. The assertion stops the test
    // before the loops index the table by list position.
    ASSERT_EQ(diameters->count(), 86);
    int computed = 0, kept = 0;
    for (int m = 0; m < 2; ++m) {
        // Switching the mode clears the page's choices, so it comes before any pair is picked.
        mode->item(m)->click();
        for (int k = 1; k <= 85; ++k) {
            // List item k is table row k - 1: item 85 reads kSeamlessPipes[84].
            const TDiameterRow& row = kSeamlessPipes[k - 1];
            pick(diameters, k);
            ASSERT_EQ(walls->count(), static_cast<int>(row.walls.size()) + 1) << row.item;
            for (int j = 1; j <= static_cast<int>(row.walls.size()); ++j) {
                const TOfferedWall& wall = row.walls[static_cast<std::size_t>(j - 1)];
                SCOPED_TRACE(std::string(row.item) + " x " + wall.item + " mode " + std::to_string(m));
                // Picking a wall sets the quantity back to 1, so the result equals the stored
                // constant and an "abc" left by an earlier pair does no harm.
                pick(walls, j);
                EXPECT_EQ(walls->text().toStdString(), wall.item);
                // A wall can be offered without figures, as 457 x 19.0 is.
                if (wall.values) {
                    EXPECT_EQ(calculate(c), calc::FormatResult(wall.values->constant(static_cast<calc::TCalcMode>(m)),
                                                               form->separator->value()));
                    ++computed;
                    continue;
                }
                // The marker goes in after the wall is picked, because that change empties the
                // result.
                result->write(QStringLiteral("old"));
                get<platform::TEdit>(c.quantity)->write(QStringLiteral("abc"));
                get<platform::TButton>(c.calculate)->click();
                EXPECT_EQ(result->text(), QStringLiteral("old"));
                ++kept;
            }
        }
    }
    // The expected texts come from the same table the page uses, so these totals are what notices
    // lost figures: 2051 + 19 = 2070 pairs, each met in both modes.
    EXPECT_EQ(computed, 2 * 2051);
    EXPECT_EQ(kept, 2 * 19);
}

TEST_F(SeamlessRows, SeamlessFootnotes) {
    // Items are matched by their exact text, so "42" and "42.4" need separate entries.
    const std::set<std::string> cooperation = {"20",   "21.3", "22",   "26.9", "30",  "31.8", "33.7", "35",  "42",
                                               "42.4", "44.5", "48.3", "51",   "60",  "60.3", "82.5", "104", "165",
                                               "168",  "178",  "324",  "256",  "377", "457",  "508"};
    auto* diameters = get<platform::TComboBox>(c.list);
    // The labels are found by their opening captions, so this must precede the first pick that
    // changes them.
    auto* first = get<platform::TLabel>(c.labelWith(U("Размеры труб, взятые в скобки, при проектировании нового")));
    auto* second = get<platform::TLabel>(c.labelWith(U("оборудования не применять.")));
    int cooperating = 0;
    for (int k = 0; k <= 85; ++k) {
        pick(diameters, k);
        const std::string item = diameters->text().toStdString();
        SCOPED_TRACE(item);
        const bool expected = cooperation.count(item) > 0;
        cooperating += expected;
        EXPECT_EQ(first->text(),
                  QString::fromUtf8(expected ? "Применяют в договорно-правовых отношениях по экономиче"
                                             : "Размеры труб, взятые в скобки, при проектировании нового"));
        EXPECT_EQ(second->text(), QString::fromUtf8(expected ? "скому сотрудничеству" : "оборудования не применять."));
    }
    // A set entry that matched no list item would pass the loop unnoticed but leave this count
    // below 25.
    EXPECT_EQ(cooperating, 25);
}

}  // namespace
