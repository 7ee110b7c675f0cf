#include "sections/angles.h"

#include "sections/angle_tables.h"

namespace sections {

namespace {

// The thickness list stands right of the width list but comes before it in tab order.
constexpr const char* kEqualTabOrder[] = {"ComboBox18", "ComboBox19"};

// Every change of the width list, typed or picked, rebuilds the thickness list and
// empties the result; "Не выбрано" leaves only the thickness list's own item 0.
const pages::TwoKeyDecl kEqual = {
    .page =
        {
            .name = "abcPage18",
            .statusTitle = "Текущий расчет: Уголок равнополочный",
            .list = {"ComboBox19", "Не выбрано", "Label88", "Ширина полки, мм."},
            .mode = {"RadioGroup18"},
            .quantity = {"Edit33", "Label89", "Label90"},
            .result = {"Edit34", "Label91", "Label92", "GroupBox17"},
            .calculate = {"Button35", "&Расчет"},
            .clear = {"Button36", "&Очистить"},
            .noSelectionText = "Нет выбора",
            .tabOrder = kEqualTabOrder,
        },
    .second = {"ComboBox18", "Не выбрано", "Label87", "Толщина полки, мм."},
    .grid = kEqualAngles,
    .rule = pages::rules::PairOrNoSelection,
    .refill = {.on = pages::Refill::On::Change,
               .reset = pages::TextReset("Нет выбора"),
               .fill = pages::Fill::RowOrNoKey},
    .listChange = pages::ListChange::ClearResult,
    .clear = {pages::TextReset("Не выбрано"), pages::TextReset("Не выбрано")},
};

// Only a pick from the size list rebuilds the thickness list; typing changes nothing.
const pages::TwoKeyDecl kUnequal = {
    .page =
        {
            .name = "abcPage22",
            .statusTitle = "Текущий расчет: Уголок неравнополочный",
            .list = {"ComboBox26", "Не выбрано", "Label111", "Ширина полки, мм."},
            .mode = {"RadioGroup22"},
            .quantity = {"Edit41", "Label113", "Label114"},
            .result = {"Edit42", "Label115", "Label116", "GroupBox21"},
            .calculate = {"Button43", "&Расчет"},
            .clear = {"Button44", "&Очистить"},
            .noSelectionText = "Не выбрано",
        },
    .second = {"ComboBox27", "Не выбрано", "Label112", "Толщина полки, мм."},
    .grid = kUnequalAngles,
    .rule = pages::rules::PairOrKeep,
    .refill = {.on = pages::Refill::On::Click},
    .clear = {pages::TextReset("Не выбрано"), pages::TextReset("Не выбрано")},
};

// Every change of the width list first selects the thickness list's item 0, then
// rebuilds it for a width.
const pages::TwoKeyDecl kBent = {
    .page =
        {
            .name = "abcPage23",
            .statusTitle = "Текущий расчет: Уголок гнутый равнополочный",
            .list = {"ComboBox28", "Не выбрано", "Label117", "Ширина полки, мм."},
            .mode = {"RadioGroup23"},
            .quantity = {"Edit43", "Label119", "Label120"},
            .result = {"Edit44", "Label121", "Label122", "GroupBox22"},
            .calculate = {"Button45", "&Расчет"},
            .clear = {"Button46", "&Очистить"},
            .noSelectionText = "Не выбрано",
        },
    .second = {"ComboBox29", "Не выбрано", "Label118", "Толщина полки, мм."},
    .grid = kBentAngles,
    .rule = pages::rules::PairOrKeep,
    .refill = {.on = pages::Refill::On::Change, .reset = pages::IndexReset},
    .clear = {pages::TextReset("Не выбрано"), pages::TextReset("Не выбрано")},
};

}  // namespace

const pages::PageDescription kEqualAnglePage = pages::Describe<pages::TwoKeyPage, kEqual>();
const pages::PageDescription kUnequalAnglePage = pages::Describe<pages::TwoKeyPage, kUnequal>();
const pages::PageDescription kBentAnglePage = pages::Describe<pages::TwoKeyPage, kBent>();

}  // namespace sections
