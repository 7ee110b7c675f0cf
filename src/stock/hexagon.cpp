#include "stock/hexagon.h"

namespace stock {

namespace {

// No list handler; "Нет выбора" whenever no size is chosen, and Clear writes it
// into the list's text, keeping the selection. The frame's caption has no colon.
// The list's title takes two lines, just under the mode group; the list and the
// quantity row stand under the second line, still clear of the result frame.
constexpr int kQuantityColumn = 171;  // right of the list's left
constexpr pages::LabelDecl kLabels[] = {{"Label51", "окружности, мм."}};
constexpr pages::Place kPlaces[] = {
    {"Label32", {16, 96, 0, 0}},
    pages::Below("Label51", "Label32", 0),
    pages::Below("ComboBox7", "Label32", 16),
    pages::Below("Label33", "Label32", 0, kQuantityColumn),
    pages::Below("Edit13", "Label32", 16, kQuantityColumn),
    pages::Beside("Label34", "Edit13", 6, 3),
};

const pages::OneKeyDecl kHexagon = {
    .page =
        {
            .name = "abcPage7",
            .statusTitle = "Текущий расчет: Шестигранник",
            .list = {"ComboBox7", "Не выбрано", "Label32", "Диаметр вписанной "},
            .mode = {"RadioGroup8", "Рассчитать"},
            .quantity = {"Edit13", "Label33", "Label34"},
            .result = {"Edit14", "Label35", "Label36", "GroupBox7", "Итоги расчета"},
            .calculate = {"Button15", "&Расчет"},
            .clear = {"Button14", "&Очистить"},
            .noSelectionText = "Нет выбора",
            .labels = kLabels,
            .places = kPlaces,
        },
    .table = kHexagonBars,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Нет выбора"),
};

}  // namespace

const pages::PageDescription kHexagonBarPage = pages::Describe<pages::OneKeyPage, kHexagon>();

}  // namespace stock
