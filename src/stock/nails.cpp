// The building-nail page, by diameter and length, counted in nails.
// Any change of the diameter list presses Clear before the length list is
// refilled; a new length starts the quantity and the result over.
#include "stock/nails.h"

#include "stock/nails_tables.h"

namespace stock {

namespace {

constexpr pages::ModeCaptions kCountCaptions = {{
    {"Количество:", "штук", "Масса:", "килограммы"},
    {"Масса:", "килограммы", "Количество:", "штук"},
}};

// The quantity stands centred under the two lists.
constexpr pages::Place kPlaces[] = {
    {"Label156", {101, 152, 0, 0}},
    {"Edit54", {101, 168, 150, 21}},
    pages::Beside("Label152", "Edit54", 6, 3),
};

const pages::TwoKeyDecl kDecl = {
    .page =
        {
            .name = "abcPage28",
            .statusTitle = "Текущий расчет: Гвозди строительные",
            .list = {"ComboBox35", "Не выбрано", "Label155", "Диаметр, мм."},
            .mode = {"RadioGroup27", "Расчитать", {"Массу по количеству", "Количество по массе"}},
            .quantity = {"Edit54", "Label156", "Label152"},
            .result = {"Edit55", "Label153", "Label154", "GroupBox28", "Итоги расчета:", true},
            .calculate = {"Button56", "&Расчет"},
            .clear = {"Button57", "&Очистить"},
            .noSelectionText = "Нет выбора",
            .captions = &kCountCaptions,
            .resultStartCaption = "Масса ",
            .places = kPlaces,
        },
    .second = {"ComboBox36", "Не выбрано", "Label157", "Длина, мм"},
    .secondStartItem = nullptr,
    .grid = kNails,
    .rule = pages::rules::PairOrNoSelectionForAFirstKey,
    .listChange = pages::ListChange::PressClear,  // before the refill, which reads the kept selection
    .secondChange = pages::ListChange::ResetInputs,
    .clear = {pages::TextReset("Не выбрано"), pages::TextReset("Не выбрано")},
};

}  // namespace

const pages::PageDescription kNailsPage = pages::Describe<pages::TwoKeyPage, kDecl>();

}  // namespace stock
