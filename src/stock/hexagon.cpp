#include "stock/hexagon.h"

#include "platform/text.h"

namespace stock {

namespace {

using platform::U;

// No list handler; "Нет выбора" whenever no size is chosen, and Clear writes it
// into the list's text, keeping the selection, before it resets the result and
// the quantity. A mode switch sets the captions before it clears. The frame's
// caption has no colon.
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
            .modeSwitch = pages::SwitchOrder::CaptionsFirst,
        },
    .table = kHexagonBars,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Нет выбора"),
    .clearOrder = pages::ClearOrder::ListResultQuantity,
};

// The list's title takes two lines; the list and the quantity row move down
// under the second line, still clear of the result frame.
class HexagonBarPage : public pages::OneKeyPage {
public:
    using OneKeyPage::OneKeyPage;

protected:
    void build() override {
        OneKeyPage::build();
        constexpr int kTitleTop = 96;  // just under the mode group
        const int drop = kTitleTop + firstLabel_->height() - firstLabel_->y();
        firstLabel_->move(firstLabel_->x(), kTitleTop);
        auto* second = new platform::TLabel(QStringLiteral("Label51"), U("окружности, мм."), this);
        second->move(firstLabel_->x(), kTitleTop + firstLabel_->height());
        for (QWidget* w : std::initializer_list<QWidget*>{first_, quantityCaption_, quantity_, quantityUnit_})
            w->move(w->pos() + QPoint(0, drop));
    }
};

platform::TabcPage* MakeHexagonBarPage(pages::Shell shell) { return new HexagonBarPage(kHexagon, shell); }

}  // namespace

const pages::PageDescription kHexagonBarPage = pages::Describe(kHexagon, MakeHexagonBarPage);

}  // namespace stock
