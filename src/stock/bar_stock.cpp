#include "stock/bar_stock.h"

namespace stock {

namespace {

// Both pages: picking a size resets the quantity and the result, Clear resets
// them too and selects item 0, and with nothing selected Calculate keeps the
// result.
const pages::OneKeyDecl kSquare = {
    .page =
        {
            .name = "abcPage30",
            .statusTitle = "Текущий расчет: Пруток квадратный",
            .list = {"ComboBox38", "Не выбрано", "Label164", "Сторона квадрата:", "Label165"},
            .mode = {"RadioGroup29"},
            .quantity = {"Edit58", "Label166", "Label167"},
            .result = {"Edit59", "Label168", "Label169", "GroupBox30"},
            .calculate = {"Button59", "&Расчитать"},
            .clear = {"Button60", "&Очистить"},
            .noSelectionText = "Не выбрано",
        },
    .table = kSquareBarStock,
    .missing = pages::Outcome::Nothing,
    .clearList = pages::IndexReset,
    .listChange = pages::ListChange::ResetInputs,
};

// Tables of different lengths fit the same field, so swapping this one with the square table would
// still compile. The masses would be wrong: a circle covers about 0.785 of the square whose side
// equals its diameter.
const pages::OneKeyDecl kRound = {
    .page =
        {
            .name = "abcPage31",
            .statusTitle = "Текущий расчет: Пруток круглый",
            .list = {"ComboBox39", "Не выбрано", "Label170", "Диаметр круга:", "Label171"},
            .mode = {"RadioGroup30"},
            .quantity = {"Edit60", "Label172", "Label173"},
            .result = {"Edit61", "Label174", "Label175", "GroupBox31"},
            .calculate = {"Button61", "&Расчитать"},
            .clear = {"Button62", "&Очистить"},
            .noSelectionText = "Не выбрано",
        },
    .table = kRoundBarStock,
    .missing = pages::Outcome::Nothing,
    .clearList = pages::IndexReset,
    .listChange = pages::ListChange::ResetInputs,
};

}  // namespace

const pages::PageDescription kSquareBarStockPage = pages::Describe<pages::OneKeyPage, kSquare>();
const pages::PageDescription kRoundBarStockPage = pages::Describe<pages::OneKeyPage, kRound>();

}  // namespace stock
