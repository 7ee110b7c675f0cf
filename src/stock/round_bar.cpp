#include "stock/round_bar.h"

namespace stock {

namespace {

// The quantity is counted in running metres of bar.
constexpr pages::ModeCaptions kRunningMetreCaptions = {{
    {"Длина:", "п. м. круга", "Масса:", "килограммы"},
    {"Масса:", "килограммы", "Длина:", "п. м. круга"},
}};

// No list handler; with nothing selected Calculate keeps the result, and Clear
// writes the list's text only.
const pages::OneKeyDecl kRound = {
    .page =
        {
            .name = "abcPage24",
            .statusTitle = "Текущий расчет: Круг",
            .list = {"ComboBox30", "Не выбрано", "Label124", "Диаметр D, мм"},
            .mode = {"RadioGroup24"},
            .quantity = {"Edit45", "Label129", "Label126"},
            .result = {"Edit46", "Label127", "Label128", "GroupBox23"},
            .calculate = {"Button47", "&Расчет"},
            .clear = {"Button48", "&Очистить"},
            .noSelectionText = "Не выбрано",
            .captions = &kRunningMetreCaptions,
        },
    .table = kRoundBars,
    .missing = pages::Outcome::Nothing,
    .clearList = pages::TextReset("Не выбрано"),
};

}  // namespace

const pages::PageDescription kRoundBarPage = pages::Describe<pages::OneKeyPage, kRound>();

}  // namespace stock
