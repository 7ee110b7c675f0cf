// The building-nail page, by diameter and length, counted in nails.
// Any change of the diameter list presses Clear before the length list is
// refilled; a new length starts the quantity and the result over.
#include "stock/nails.h"

#include "platform/text.h"
#include "stock/nails_tables.h"

namespace stock {

namespace {

using platform::U;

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
    .clear = {pages::TextReset("Не выбрано"), pages::TextReset("Не выбрано")},
};

class NailsPage : public pages::TwoKeyPage {
public:
    explicit NailsPage(pages::Shell shell) : TwoKeyPage(kDecl, shell) {}

protected:
    void buildLists() override {
        TwoKeyPage::buildLists();
        first_->onChange = [this] { ComboBox35Change(); };
        second_->onChange = [this] { ResetInputs(); };  // ComboBox36Change
    }

private:
    void ComboBox35Change() {
        platform::FireClick(clear_);
        Refill();  // reads the diameter after Clear, which keeps the selection
    }
};

platform::TabcPage* MakeNailsPage(pages::Shell shell) { return new NailsPage(shell); }

}  // namespace

const pages::PageDescription kNailsPage = pages::Describe(kDecl, MakeNailsPage);

}  // namespace stock
