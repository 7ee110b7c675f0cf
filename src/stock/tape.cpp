// The hot-rolled steel tape page, by width and thickness.
// The designation example writes its sizes into the lists' text without choosing
// them, so it locks Calculate, with Label245 saying so, until Clear. The quantity
// field empties whenever it takes the focus.
#include "stock/tape.h"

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

constexpr pages::LabelDecl kLabels[] = {
    {"Label235", "Настоящий стандарт распространяется на стальную ленту ", pages::Ink::RedUnderlined},
    {"Label236", "шириной от 20 до 220 мм, толщиной от 1,2 до 5,0 мм", pages::Ink::RedUnderlined},
    {"Label243", "Пример обозначения:"},
    {"Label245", "Расчет невозможен. Отмена режима-\"Очистить\"", pages::Ink::BlueUnderlined},  // while locked
};

// The frame's title stands above its border here, not in it: the result caption
// and field sit 4 pixels lower than on other pages to clear the border.
constexpr pages::Place kPlaces[] = {
    {"Label235", {24, 8, 0, 0}},
    {"Label236", {40, 24, 0, 0}},
    {"RadioGroup39", {16, 48, 321, 81}},
    {"Label237", {16, 136, 0, 0}},
    {"ComboBox52", {16, 152, 129, 21}},
    {"Label238", {192, 136, 0, 0}},
    {"ComboBox53", {192, 152, 145, 21}},
    {"Label243", {48, 176, 0, 0}},
    // Its own place unless a wider window font pushes the caption into it.
    pages::Beside("Label244", "Label243", 1, 0, 160),
    {"Label242", {104, 192, 0, 0}},
    {"Edit77", {104, 208, 121, 21}},
    {"GroupBox39", {16, 240, 321, 73}},
    {"Label241", {88, 16, 0, 0}},
    {"Edit76", {88, 32, 121, 21}},
    {"Label245", {48, 320, 0, 0}},
    {"Button78", {176, 336, 75, 25}},
    {"Button5", {256, 336, 75, 25}},
};

// The result and Clear come before Calculate and the quantity.
constexpr const char* kTabOrder[] = {"RadioGroup39", "ComboBox52", "ComboBox53", "Edit76",
                                     "Button5",      "Button78",   "Edit77"};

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
            .labels = kLabels,
            .places = kPlaces,
            .tabOrder = kTabOrder,
        },
    .second = {"ComboBox53", "Не выбрано", "Label238", "при толщине, мм"},
    .secondStartItem = nullptr,
    .grid = kTape,
    .rule = pages::rules::PairOrKeep,
    .refill = {.on = pages::Refill::On::Change, .reset = pages::TextReset("Не выбрано")},
    .clear = {pages::TextReset("Не выбрано"), pages::TextReset("Не выбрано")},
    .noFirst = {.handled = true, .second = pages::IndexReset, .warns = true},
};

class TapePage : public pages::TwoKeyPage {
public:
    using TwoKeyPage::TwoKeyPage;

protected:
    void buildExtras() override {
        example_ = new platform::TClickLabel(QStringLiteral("Label244"), U("Лента 3,5 х 50 БСт2пс"), this);
        example_->setColour(Qt::red);
        example_->setCursor(Qt::PointingHandCursor);
        example_->setToolTip(U("Расшифровать обозначения"));
        example_->setStatusTip(U("Расшифровать обозначения"));
        example_->onClick = [this] { Label244Click(); };
        locked_ = label("Label245");
        locked_->hide();

        quantity_->onEnter = [this] { quantity_->write(QString()); };  // Edit77Enter
    }
    void Clear() override { Button5Click(); }

private:
    void Label244Click() {
        first_->setText(QStringLiteral("50"));
        second_->setText(QStringLiteral("3.5"));
        calculate_->enable(false);
        locked_->show();
    }

    void Button5Click() {
        calculate_->enable(true);
        TwoKeyPage::Clear();
        locked_->hide();
    }

    platform::TClickLabel* example_ = nullptr;
    TLabel* locked_ = nullptr;
};

}  // namespace

const pages::PageDescription kTapePage = pages::Describe<TapePage, kDecl>();

}  // namespace stock
