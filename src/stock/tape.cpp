// The hot-rolled steel tape page: a width list that rebuilds the thickness list,
// and a designation example that locks Calculate until Clear.
//
// Width list ComboBox52, Change (a pick, or typing, which selects nothing):
//   index -1 or 0         the thickness list shows "Не выбрано"; its items and
//                         selection stay
//   a width               the thickness list shows "Не выбрано" and holds "Нет выбора"
//                         and the width's thicknesses, nothing selected
//   The quantity and the result stay.
// Thickness list ComboBox53: no handler.
// Example Label244, Click: the lists show "50" and "3.5" (selections and items
//   kept), Calculate is disabled and Label245 shown.
// Quantity Edit77, Enter: emptied, whenever it takes the focus.
// Clear Button5: Calculate enabled, both lists show "Не выбрано" (selections and
//   items kept), quantity "1", result empty, Label245 hidden.
// Mode switch RadioGroup39: Clear, then the two captions for the new mode.
// Calculate Button78, w width and t thickness index (by length | by mass):
//   w -1, any t             unchanged, no box
//   w 0, any t              the thickness list's item 0 selected, "Нет выбора",
//                           then the warning box
//   a width, t -1           unchanged
//   a width, t 0            "Нет выбора"
//   a width, a thickness    kg per metre | metres per kg
#include "stock/tape.h"

#include <algorithm>

#include "platform/clicklabel.h"
#include "platform/text.h"
#include "stock/tape_tables.h"

namespace stock {

namespace {

using platform::TLabel;
using platform::U;

constexpr pages::ModeCaptions kTapeCaptions = {{
    {"Длина, в метрах", nullptr, "Масса, в килограммах", nullptr},
    {"Масса, в килограммах", nullptr, "Длина, в метрах", nullptr},
}};

const pages::TwoKeyDecl kDecl = {
    .page =
        {
            .name = "abcPage39",
            .statusTitle = "Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74",
            .list = {"ComboBox52", "Не выбрано", "Label237", "Ширина, мм."},
            .mode = {"RadioGroup39", "Условия расчета", {"Расчет массы по длине", "Расчет длины по массе"}},
            .quantity = {"Edit77", "Label242", nullptr},
            .result = {"Edit76", "Label241", nullptr, "GroupBox39", "Итоги расчета"},
            .calculate = {"Button78", "Расчитать"},
            .clear = {"Button5", "Очистить"},
            .noSelectionText = "Нет выбора",
            .captions = &kTapeCaptions,
        },
    .second = {"ComboBox53", "Не выбрано", "Label238", "при толщине, мм"},
    .secondStartsWithItem = false,
    .grid = kTape,
    .rule = pages::rules::PairOrKeep,
    .refillOn = pages::TwoKeyDecl::OnChange,
    .refillReset = pages::TextReset("Не выбрано"),
    .clearFirst = pages::TextReset("Не выбрано"),
    .clearSecond = pages::TextReset("Не выбрано"),
    .noFirst = {.handled = true, .second = pages::IndexReset, .warns = true},
};

// The page's own places, in logical pixels.
namespace layout {
constexpr QRect kMode{16, 48, 321, 81};
constexpr QPoint kListLabel{16, 136};
constexpr QRect kList{16, 152, 129, 21};
constexpr QPoint kSecondLabel{192, 136};
constexpr QRect kSecondList{192, 152, 145, 21};
constexpr QPoint kExampleCaption{48, 176};
constexpr QPoint kExample{160, 176};
constexpr QPoint kQuantityCaption{104, 192};
constexpr QRect kQuantity{104, 208, 121, 21};
constexpr QRect kResultFrame{16, 240, 321, 73};
// The frame's title stands above its border here, not in it: the caption and the
// field sit 4 pixels below the page's places for them to clear the border.
constexpr QPoint kResultCaption{88, 20};
constexpr QRect kResult{88, 36, 121, 21};
constexpr QPoint kLocked{48, 320};
constexpr QRect kCalculate{176, 336, 75, 25};
constexpr QRect kClear{256, 336, 75, 25};
}  // namespace layout

class TapePage : public pages::TwoKeyPage {
public:
    explicit TapePage(pages::Shell shell) : TwoKeyPage(kDecl, shell) {}

protected:
    void build() override {
        pages::LabelAt("Label235", "Настоящий стандарт распространяется на стальную ленту ", this, {24, 8})
            ->setColour(Qt::red, true);
        pages::LabelAt("Label236", "шириной от 20 до 220 мм, толщиной от 1,2 до 5,0 мм", this, {40, 24})
            ->setColour(Qt::red, true);
        TwoKeyPage::build();
        mode_->setGeometry(layout::kMode);
        firstLabel_->move(layout::kListLabel);
        first_->setGeometry(layout::kList);
        secondLabel_->move(layout::kSecondLabel);
        second_->setGeometry(layout::kSecondList);
        quantityCaption_->move(layout::kQuantityCaption);
        quantity_->setGeometry(layout::kQuantity);
        resultFrame_->setGeometry(layout::kResultFrame);
        resultCaption_->move(layout::kResultCaption);
        result_->setGeometry(layout::kResult);
        calculate_->setGeometry(layout::kCalculate);
        clear_->setGeometry(layout::kClear);

        TLabel* exampleCaption = pages::LabelAt("Label243", "Пример обозначения:", this, layout::kExampleCaption);
        example_ = new platform::TClickLabel(QStringLiteral("Label244"), U("Лента 3,5 х 50 БСт2пс"), this);
        example_->setColour(Qt::red);
        // Its own place unless a wider window font pushes the caption into it.
        example_->move(std::max(layout::kExample.x(), exampleCaption->geometry().right() + 2), layout::kExample.y());
        example_->setCursor(Qt::PointingHandCursor);
        example_->setToolTip(U("Расшифровать обозначения"));
        example_->setStatusTip(U("Расшифровать обозначения"));
        example_->onClick = [this] { Label244Click(); };
        locked_ = pages::LabelAt("Label245", "Расчет невозможен. Отмена режима-\"Очистить\"", this, layout::kLocked);
        locked_->setColour(Qt::blue, true);
        locked_->hide();

        quantity_->onEnter = [this] { quantity_->setText(QString()); };  // Edit77Enter

        setTabOrder(second_, result_);
        setTabOrder(result_, clear_);
        setTabOrder(clear_, calculate_);
        setTabOrder(calculate_, quantity_);
    }
    void Clear() override { Button5Click(); }

private:
    void Label244Click() {
        first_->setText(QStringLiteral("50"));
        second_->setText(QStringLiteral("3.5"));
        calculate_->setEnabled(false);
        locked_->show();
    }

    void Button5Click() {
        calculate_->setEnabled(true);
        TwoKeyPage::Clear();
        locked_->hide();
    }

    platform::TClickLabel* example_ = nullptr;
    TLabel* locked_ = nullptr;
};

}  // namespace

platform::TabcPage* MakeTapePage(pages::Shell shell) { return new TapePage(shell); }

}  // namespace stock
