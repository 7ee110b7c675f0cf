// Every row of the bar, ball and checkered-sheet tables, in both modes, through
// each page's own controls.
#include "stock/balls.h"
#include "stock/bar_stock.h"
#include "stock/checkered.h"
#include "stock/hexagon.h"
#include "stock/round_bar.h"
#include "stock/squares.h"
#include "support/every_row.h"

namespace {

using test::EveryRow;
using test::PageControls;

TEST_F(EveryRow, BarAndSheetPages) {
    // The fourth entry is the second list, null here because one list selects the row. The
    // quantity field comes before the result field, whatever their numbers: one page has "Edit53"
    // before "Edit52". The control numbers follow no pattern that would let one page's set be
    // worked out from another's.
    const struct {
        PageControls c;
        calc::TMassTable table;
    } pages[] = {
        {{"abcPage25", "RadioGroup25", "ComboBox31", nullptr, "Edit47", "Edit48", "Button49"}, stock::kOrdinarySquares},
        {{"abcPage26", "RadioGroup26", "ComboBox34", nullptr, "Edit53", "Edit52", "Button54"}, stock::kCalibratedSquares},
        {{"abcPage24", "RadioGroup24", "ComboBox30", nullptr, "Edit45", "Edit46", "Button47"}, stock::kRoundBars},
        {{"abcPage30", "RadioGroup29", "ComboBox38", nullptr, "Edit58", "Edit59", "Button59"}, stock::kSquareBarStock},
        {{"abcPage31", "RadioGroup30", "ComboBox39", nullptr, "Edit60", "Edit61", "Button61"}, stock::kRoundBarStock},
        {{"abcPage7", "RadioGroup8", "ComboBox7", nullptr, "Edit13", "Edit14", "Button15"}, stock::kHexagonBars},
        {{"abcPage6", "RadioGroup7", "ComboBox6", nullptr, "Edit11", "Edit12", "Button12"}, stock::kBalls},
        {{"abcPage9", "RadioGroup10", "ComboBox10", nullptr, "Edit17", "Edit18", "Button19"}, stock::kRhombicSheet},
        {{"abcPage29", "RadioGroup28", "ComboBox37", nullptr, "Edit56", "Edit57", "Button18"}, stock::kLentilSheet},
    };
    for (const auto& p : pages) {
        // The nine pages run one after another in the same fixture instance, so each has to be
        // opened before its table is checked.
        open(p.c);
        checkTable(p.c, p.table);
    }
}

}  // namespace
