// Water-and-gas pipes by nominal bore and wall, with the outer-diameter read-out.
// A mode switch presses no Clear: it always empties the result, and resets the
// lists, the quantity and the read-out only while the keep box is unticked. Any
// change of the wall list, even to item 0 or typed, enables the box; a new bore
// or Clear unticks and disables it. A new bore always rebuilds the wall list
// ("Нет выбора" alone without a bore) and shows the bore's outer diameter,
// "0" for item 0.
#include "pipes/outer_diameter.h"
#include "pipes/pipe_tables.h"
#include "pipes/pipes.h"
#include "platform/text.h"

namespace pipes {

namespace {

using platform::U;

constexpr pages::LabelDecl kLabels[] = {{"Label187", "мм."}, {"Label189", "мм."}};

constexpr pages::Place kPlaces[] = {
    {"RadioGroup33", {16, 16, 321, 97}}, {"CheckBox1", {56, 120, 225, 17}}, {"Label186", {24, 136, 0, 0}},
    {"ComboBox43", {24, 152, 97, 21}},   {"Label187", {128, 160, 0, 0}},    {"Label188", {176, 136, 0, 0}},
    {"ComboBox42", {176, 152, 97, 21}},  {"Label189", {280, 160, 0, 0}},    {"Label226", {24, 176, 0, 0}},
    {"Label228", {48, 192, 0, 0}},       {"Label227", {80, 192, 0, 0}},     {"Label190", {176, 176, 0, 0}},
    {"Edit66", {176, 192, 65, 21}},      {"Label191", {248, 200, 0, 0}},    {"GroupBox34", {16, 216, 321, 113}},
    {"Label192", {16, 32, 0, 0}},        {"Edit67", {16, 64, 121, 21}},     {"Label193", {152, 72, 0, 0}},
    {"Button67", {160, 336, 75, 25}},    {"Button68", {248, 336, 75, 25}},
};

// The wall list comes before the bore list.
constexpr const char* kTabOrder[] = {"RadioGroup33", "ComboBox42", "ComboBox43", "Edit66",
                                     "GroupBox34",   "Button67",   "Button68",   "CheckBox1"};

const pages::TwoKeyDecl kDecl = {
    .page =
        {
            .name = "abcPage34",
            .statusTitle = "Текущий расчет: Труба водогазопроводная",
            .list = {"ComboBox43", "Не выбрано", "Label186", "Условный проход"},
            .mode = {"RadioGroup33"},
            .quantity = {"Edit66", "Label190", "Label191"},
            .result = {"Edit67", "Label192", "Label193", "GroupBox34"},
            .calculate = {"Button67", "&Расчитать"},
            .clear = {"Button68", "&Очистить"},
            .noSelectionText = "Нет выбора",
            .labels = kLabels,
            .places = kPlaces,
            .tabOrder = kTabOrder,
            .listHandler = pages::OwnHandler::OnChange,
            .readOut = OuterDiameter({
                .caption = "Label226",
                .figure = "Label228",
                .unit = "Label227",
                .start = "0",
                .figures = kWaterGasOuterDiameters,
                .noKeyShowsStart = true,
            }),
        },
    .second = {"ComboBox42", "Не выбрано", "Label188", "Толщина стенки"},
    .grid = kWaterGasPipes,
    .rule = pages::rules::PairOrKeep,
    .refill = {.reset = pages::IndexReset, .fill = pages::Fill::Always},
    .secondHandler = pages::OwnHandler::OnChange,
    .clear = {pages::IndexReset, pages::IndexReset},
    .noFirst = {.handled = true, .second = pages::IndexReset},
};

class WaterGasPipePage : public pages::TwoKeyPage {
public:
    using TwoKeyPage::TwoKeyPage;

protected:
    void buildExtras() override {
        CheckBox1 =
            new platform::TCheckBox(QStringLiteral("CheckBox1"), U("Не изменять исходные данные расчета"), this);
    }
    void ListHandler() override { ComboBox43Change(); }
    void SecondHandler() override { ComboBox42Change(); }
    void Clear() override { Button68Click(); }
    void ModeSwitch() override { RadioGroup33Click(); }

private:
    void ComboBox43Change() {
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
    }

    void ComboBox42Change() { CheckBox1->setEnabled(true); }

    void Button68Click() {
        TwoKeyPage::Clear();
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
    }

    // The keep box decides whether the sizes, the quantity and the read-out survive the switch.
    void RadioGroup33Click() {
        if (CheckBox1->isChecked()) result_->write(QString());
        else TwoKeyPage::Clear();
        CaptionSwap();
    }

    platform::TCheckBox* CheckBox1 = nullptr;
};

}  // namespace

const pages::PageDescription kWaterGasPipePage = pages::Describe<WaterGasPipePage, kDecl>();

}  // namespace pipes
