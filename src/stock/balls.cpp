#include "stock/balls.h"

namespace stock {

namespace {

constexpr pages::ModeCaptions kCountCaptions = {{
    {"Количество:", "шт.", "Масса:", "килограммы"},
    {"Масса:", "килограммы", "Количество:", "шт."},
}};

// No list handler; "Нет выбора" whenever no diameter is chosen, and Clear writes
// it into the list's text, keeping the selection.
const pages::OneKeyDecl kBallsPage = {
    .page =
        {
            .name = "abcPage6",
            .statusTitle = "Текущий расчет: Шары",
            .list = {"ComboBox6", "Не выбрано", "Label27", "Номинальный диаметр, мм.:"},
            .mode = {"RadioGroup7", "Рассчитать", {"Массу по количеству", "Количество по массе"}},
            .quantity = {"Edit11", "Label28", "Label29"},
            .result = {"Edit12", "Label30", "Label31", "GroupBox6"},
            .calculate = {"Button12", "&Расчет"},
            .clear = {"Button13", "&Очистить"},
            .noSelectionText = "Нет выбора",
            .captions = &kCountCaptions,
        },
    .table = kBalls,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Нет выбора"),
};

}  // namespace

const pages::PageDescription kBallPage = pages::Describe<pages::OneKeyPage, kBallsPage>();

}  // namespace stock
