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

TEST_F(EveryRow, BarAndSheetPages) {
    const struct {
        const char* page;
        calc::TMassTable table;
    } pages[] = {
        {"abcPage25", stock::kOrdinarySquares},
        {"abcPage26", stock::kCalibratedSquares},
        {"abcPage24", stock::kRoundBars},
        {"abcPage30", stock::kSquareBarStock},
        {"abcPage31", stock::kRoundBarStock},
        {"abcPage7", stock::kHexagonBars},
        {"abcPage6", stock::kBalls},
        {"abcPage9", stock::kRhombicSheet},
        {"abcPage29", stock::kLentilSheet},
    };
    for (const auto& p : pages) {
        checkTable(open(p.page), p.table);
    }
}

}  // namespace
