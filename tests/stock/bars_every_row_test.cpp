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
    // Pairs each page with the table it computes from. The two sheet tables list the same
    // thicknesses, so swapping them would not show in the item texts.
    const struct {
        const pages::PageDescription* page;
        calc::TMassTable table;
    } pages[] = {
        {&stock::kOrdinarySquarePage, stock::kOrdinarySquares},
        {&stock::kCalibratedSquarePage, stock::kCalibratedSquares},
        {&stock::kRoundBarPage, stock::kRoundBars},
        {&stock::kSquareBarStockPage, stock::kSquareBarStock},
        {&stock::kRoundBarStockPage, stock::kRoundBarStock},
        {&stock::kHexagonBarPage, stock::kHexagonBars},
        {&stock::kBallPage, stock::kBalls},
        {&stock::kRhombicSheetPage, stock::kRhombicSheet},
        {&stock::kLentilSheetPage, stock::kLentilSheet},
    };
    for (const auto& p : pages) {
        // open returns the roles of the page's controls, and checkTable works the page through
        // them, so a page is opened before its table is checked.
        checkTable(open(*p.page), p.table);
    }
}

}  // namespace
