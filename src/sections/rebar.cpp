#include "sections/rebar.h"

namespace sections {

// kg per metre, metres per kg
constexpr calc::TMassRow kReinforcingBars[20] = {
    {"6", 0.222L, 4.5045L},   {"8", 0.395L, 2.53165L},  {"10", 0.617L, 1.62075L}, {"12", 0.888L, 1.12613L},
    {"14", 1.21L, 0.82645L},  {"16", 1.58L, 0.63291L},  {"18", 2.0L, 0.5L},       {"20", 2.47L, 0.40486L},
    {"22", 2.98L, 0.33557L},  {"25", 3.85L, 0.25974L},  {"28", 4.83L, 0.20704L},  {"32", 6.31L, 0.15848L},
    {"36", 7.99L, 0.12516L},  {"40", 9.87L, 0.10132L},  {"45", 12.48L, 0.08013L}, {"50", 15.41L, 0.06489L},
    {"55", 18.65L, 0.05362L}, {"60", 22.19L, 0.04507L}, {"70", 30.21L, 0.0331L},  {"80", 39.46L, 0.02534L},
};

namespace {

// Calculate without a chosen diameter writes "Нет выбора", while Clear puts the different text "Не
// выбрано" into the list and keeps the selected index. Picking another diameter touches neither
// quantity nor result, so the old result stands until Calculate or Clear.
const pages::OneKeyDecl kReinforcing = {
    .page =
        {
            .name = "abcPage11",
            .statusTitle = "Текущий расчет: Арматура",
            .list = {"ComboBox11", "Не выбрано", "Label52", "Номинальный диаметр в мм.:"},
            .mode = {"RadioGroup11"},
            .quantity = {"Edit20", "Label55", "Label56"},
            .result = {"Edit19", "Label53", "Label54", "GroupBox10"},
            .calculate = {"Button21", "&Расчет"},
            .clear = {"Button22", "&Очистить"},
            .noSelectionText = "Нет выбора",
        },
    .table = kReinforcingBars,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Не выбрано"),
    .listChange = pages::ListChange::Nothing,
};

}  // namespace

const pages::PageDescription kReinforcingBarPage = pages::Describe<pages::OneKeyPage, kReinforcing>();

}  // namespace sections
