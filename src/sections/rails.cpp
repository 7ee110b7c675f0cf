#include "sections/rails.h"

namespace sections {

// kg per metre, metres per kg
constexpr calc::TMassRow kRailwayRails[10] = {
    {"Р-8", 8.42L, 0.11876L},   {"Р-11", 11.8L, 0.08475L},   {"Р-18", 17.91L, 0.05583L},  {"Р-24", 24.9L, 0.04016L},
    {"Р-33", 33.48L, 0.02987L}, {"Р-38", 38.416L, 0.02603L}, {"Р-43", 44.653L, 0.02239L}, {"Р-50", 51.67L, 0.01935L},
    {"Р-65", 64.72L, 0.01545L}, {"Р-75", 74.41L, 0.01344L},
};

constexpr calc::TMassRow kCraneRails[5] = {
    {"КР70", 46.1L, 0.02169L},    {"КР80", 59.81L, 0.01672L},  {"КР100", 83.09L, 0.01204L},
    {"КР120", 113.47L, 0.00881L}, {"КР140", 141.7L, 0.00706L},
};

namespace {

// Picking a type resets the quantity and the result, Clear selects item 0, and Calculate with
// nothing selected leaves the result as it was.
const pages::OneKeyDecl kRailway = {
    .page =
        {
            .name = "abcPage32",
            .statusTitle = "Текущий расчет: Рельсы железнодорожные",
            .list = {"ComboBox40", "Не выбрано", "Label176", "Тип:"},
            .mode = {"RadioGroup31"},
            .quantity = {"Edit62", "Label177", "Label178"},
            .result = {"Edit63", "Label179", "Label180", "GroupBox32"},
            .calculate = {"Button63", "&Расчитать"},
            .clear = {"Button64", "&Очистить"},
            .noSelectionText = "Не выбрано",
        },
    .table = kRailwayRails,
    .missing = pages::Outcome::Nothing,
    .clearList = pages::IndexReset,
    .listChange = pages::ListChange::ResetInputs,
};

// Behaves as the railway page does.
const pages::OneKeyDecl kCrane = {
    .page =
        {
            .name = "abcPage33",
            .statusTitle = "Текущий расчет: Рельсы крановые",
            .list = {"ComboBox41", "Не выбрано", "Label181", "Тип:"},
            .mode = {"RadioGroup32"},
            .quantity = {"Edit64", "Label182", "Label183"},
            .result = {"Edit65", "Label184", "Label185", "GroupBox33"},
            .calculate = {"Button65", "&Расчитать"},
            .clear = {"Button66", "&Очистить"},
            .noSelectionText = "Не выбрано",
        },
    .table = kCraneRails,
    .missing = pages::Outcome::Nothing,
    .clearList = pages::IndexReset,
    .listChange = pages::ListChange::ResetInputs,
};

}  // namespace

const pages::PageDescription kRailwayRailPage = pages::Describe<pages::OneKeyPage, kRailway>();
const pages::PageDescription kCraneRailPage = pages::Describe<pages::OneKeyPage, kCrane>();

}  // namespace sections
