// The strip page, by width and thickness.
// Only a picked width refills the thickness list (typed text selects none), and
// any change of the width list then presses Clear. A new thickness starts the
// quantity over but keeps the result. With both lists at their no-selection item
// Calculate first asks "У Вас не сделан выбор!"; only Yes lets it go on.
#include "stock/strip.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "stock/strip_tables.h"

namespace stock {

namespace {

using platform::U;

pages::Outcome StripRule(int width, int thickness, calc::TMassGrid, calc::TCalcMode mode) {
    return StripOutcome(width, thickness, mode);
}

// Clear comes before Calculate.
constexpr const char* kTabOrder[] = {"RadioGroup9", "ComboBox8", "ComboBox9", "Edit15",
                                     "Edit16",      "Button16",  "Button17"};

const pages::TwoKeyDecl kDecl = {
    .page =
        {
            .name = "abcPage8",
            .statusTitle = "Текущий расчет: Полоса",
            .list = {"ComboBox8", "Не выбрано", "Label37", "Ширина полосы,мм"},
            .mode = {"RadioGroup9", "Рассчитать"},
            .quantity = {"Edit15", "Label39", "Label40"},
            .result = {"Edit16", "Label41", "Label42", "GroupBox8"},
            .calculate = {"Button17", "&Расчет"},
            .clear = {"Button16", "&Очистить"},
            .noSelectionText = "Нет выбора",
            .resultStartCaption = "Масса",
            .tabOrder = kTabOrder,
        },
    .second = {"ComboBox9", "Не выбрано", "Label38", "Толщина полосы,мм"},
    .secondStartItem = nullptr,
    .grid = kStrip,
    .rule = StripRule,
    .refill = {.on = pages::Refill::On::Click, .fill = pages::Fill::RowOrNoKey},
    .listChange = pages::ListChange::PressClear,
    .secondChange = pages::ListChange::ResetQuantity,
    .clear = {pages::TextReset("Не выбрано"), pages::TextReset("Не выбрано")},
};

class StripPage : public pages::TwoKeyPage {
public:
    using TwoKeyPage::TwoKeyPage;

protected:
    void Calculate() override { Button17Click(); }

private:
    void Button17Click() {
        const int w = first_->itemIndex();
        const int t = second_->itemIndex();
        if (w == 0 && t == 0 &&
            platform::PromptDialog(U("У Вас не сделан выбор!"), platform::DialogType::Error, QMessageBox::Yes) !=
                QMessageBox::Yes)
            throw platform::SilentAbort();
        TwoKeyPage::Calculate();
    }
};

}  // namespace

pages::Outcome StripOutcome(int width, int thickness, calc::TCalcMode mode) {
    using pages::Outcome;
    if (width == 0 || thickness == 0) return Outcome::NoSelection;
    const calc::TGridRow* row = calc::RowAt(kStrip, calc::Item(width));
    if (!row) return Outcome::Nothing;
    if (calc::RowAt(row->cells, calc::Item(thickness))) return Outcome::Compute;
    // No thickness selected: by mass the page says so, by length it writes nothing.
    return mode == calc::TCalcMode::cmQuantityByMass ? Outcome::NoSelection : Outcome::Nothing;
}

const pages::PageDescription kStripPage = pages::Describe<StripPage, kDecl>();

}  // namespace stock
