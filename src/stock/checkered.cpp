#include "stock/checkered.h"

namespace stock {

namespace {

// One row per mode, in the order of the mode switch's items: mass from area, then area from mass.
// A row gives the quantity's caption and unit, then the result's, so the second row is the first
// with its halves exchanged.
constexpr pages::ModeCaptions kAreaCaptions = {{
    {"Площадь:", "кв.метры", "Масса:", "килограммы"},
    {"Масса:", "килограммы", "Площадь:", "кв.метры"},
}};

// Twin pages: Clear selects item 0, and with nothing selected Calculate keeps
// the result. Only the rhombic page's result is read-only.
const pages::OneKeyDecl kRhombic = {
    .page =
        {
            .name = "abcPage9",
            .statusTitle = "Текущий расчет: Лист ромбочное рифление",
            .list = {"ComboBox10", "Не выбрано", "Label43", "Толщина листа:", "Label44"},
            .mode = {"RadioGroup10", "Расчитать", {"Массу по площади", "Площадь по массе"}},
            .quantity = {"Edit17", "Label45", "Label46"},
            .result = {"Edit18", "Label47", "Label48", "GroupBox9", "Итоги расчета:", true},
            .calculate = {"Button19", "&Расчитать"},
            .clear = {"Button20", "&Очистить"},
            .noSelectionText = "Не выбрано",
            .captions = &kAreaCaptions,
        },
    .table = kRhombicSheet,
    .missing = pages::Outcome::Nothing,
    .clearList = pages::IndexReset,
};

// Both sheet tables list the same eight thicknesses, so a wrong .table would not show in the list,
// only in the masses: 2 square metres of "4,0" weigh 64.4 kg here and 67 kg in rhombic sheet.
const pages::OneKeyDecl kLentil = {
    .page =
        {
            .name = "abcPage29",
            .statusTitle = "Текущий расчет: Лист чечевичное рифление",
            .list = {"ComboBox37", "Не выбрано", "Label158", "Толщина листа:", "Label159"},
            .mode = {"RadioGroup28", "Расчитать", {"Массу по площади", "Площадь по массе"}},
            .quantity = {"Edit56", "Label160", "Label161"},
            .result = {"Edit57", "Label162", "Label163", "GroupBox29"},
            .calculate = {"Button18", "&Расчитать"},
            .clear = {"Button58", "&Очистить"},
            .noSelectionText = "Не выбрано",
            .captions = &kAreaCaptions,
        },
    .table = kLentilSheet,
    .missing = pages::Outcome::Nothing,
    .clearList = pages::IndexReset,
};

}  // namespace

const pages::PageDescription kRhombicSheetPage = pages::Describe<pages::OneKeyPage, kRhombic>();
const pages::PageDescription kLentilSheetPage = pages::Describe<pages::OneKeyPage, kLentil>();

}  // namespace stock
