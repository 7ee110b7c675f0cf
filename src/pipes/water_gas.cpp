// Water-and-gas pipes by nominal bore and wall.
//
// What each event does, by the bore index b and the wall index w
// (-1 nothing selected, 0 the no-selection item, a row or a wall of the row):
//
//   bore change   wall list: item 0 selected, then rebuilt: "Нет выбора" and the row's
//                 walls, "Нет выбора" alone for b = 0 or -1; nothing selected after.
//                 read-out: "0" for b = 0, the row's outer diameter for a row, kept for -1.
//                 keep box: unticked and disabled. Quantity and result untouched.
//   wall change   keep box enabled (ticked or not as before), also for item 0 and typing.
//   Clear         both lists item 0 (no rebuild), quantity "1", read-out "0", keep box
//                 unticked and disabled, result empty. Mode and captions stay.
//   mode switch   result empty; unless the keep box is ticked: both lists item 0,
//                 quantity "1", read-out "0". Then the captions of the new mode.
//                 Presses no Clear and leaves the keep box alone.
//   Calculate     b = 0: wall list item 0, result "Нет выбора" (no box);
//                 b a row, w = 0: "Нет выбора"; b a row, w a wall: the product;
//                 b = -1, w = -1 or beyond the row's walls: the result keeps its text.
#include "pipes/pipepage.h"
#include "pipes/pipe_tables.h"
#include "pipes/pipes.h"
#include "platform/text.h"

namespace pipes {

namespace {

using platform::U;

constexpr pages::LabelDecl kLabels[] = {
    {"Label187", "мм."},
    {"Label189", "мм."},
    {"Label226", "Наружний диаметр", pages::Ink::Red},
    {"Label228", "0"},
    {"Label227", "мм.", pages::Ink::Red},
};

// The page's places, but for the keep box, a pixel higher: at its place its
// bottom row is the list titles' top row.
constexpr pages::Place kPlaces[] = {
    {"RadioGroup33", {16, 16, 321, 97}},  {"CheckBox1", {56, 119, 225, 17}}, {"Label186", {24, 136, 0, 0}},
    {"ComboBox43", {24, 152, 97, 21}},    {"Label187", {128, 160, 0, 0}},    {"Label188", {176, 136, 0, 0}},
    {"ComboBox42", {176, 152, 97, 21}},   {"Label189", {280, 160, 0, 0}},    {"Label226", {24, 176, 0, 0}},
    {"Label228", {48, 192, 0, 0}},        {"Label227", {80, 192, 0, 0}},     {"Label190", {176, 176, 0, 0}},
    {"Edit66", {176, 192, 65, 21}},       {"Label191", {248, 200, 0, 0}},    {"GroupBox34", {16, 216, 321, 113}},
    {"Label192", {16, 32, 0, 0}},         {"Edit67", {16, 64, 121, 21}},     {"Label193", {152, 72, 0, 0}},
    {"Button67", {160, 336, 75, 25}},     {"Button68", {248, 336, 75, 25}},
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
        },
    .second = {"ComboBox42", "Не выбрано", "Label188", "Толщина стенки"},
    .grid = kWaterGasPipes,
    .rule = pages::rules::PairOrKeep,
    .clear = {pages::IndexReset, pages::IndexReset},
    .noFirst = {.handled = true, .second = pages::IndexReset},
};

class WaterGasPipePage : public PipePage {
public:
    explicit WaterGasPipePage(pages::Shell shell) : PipePage(kDecl, shell) {}

protected:
    void buildExtras() override {
        CheckBox1 = new platform::TCheckBox(QStringLiteral("CheckBox1"), U("Не изменять исходные данные расчета"), this);
        readOut_ = label("Label228");
        first_->onChange = [this] { ComboBox43Change(); };
        second_->onChange = [this] { ComboBox42Change(); };
    }
    void Clear() override { Button68Click(); }
    void ModeSwitch() override { RadioGroup33Click(); }

private:
    void ComboBox43Change() {
        second_->setItemIndex(0);
        const int b = firstIndex();
        const calc::TGridRow* row = firstRow();
        if (b == 0) readOut_->setCaption(QStringLiteral("0"));
        if (row) readOut_->setCaption(U(kWaterGasOuterDiameters[b - 1]));
        FillSecond(b);
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
    }

    void ComboBox42Change() { CheckBox1->setEnabled(true); }

    void ResetChoice() {
        first_->setItemIndex(0);
        second_->setItemIndex(0);
        quantity_->write(QStringLiteral("1"));
        readOut_->setCaption(QStringLiteral("0"));
    }

    void Button68Click() {
        ResetChoice();
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
        result_->write(QString());
    }

    // The keep box decides whether the sizes and the quantity survive the switch.
    void RadioGroup33Click() {
        result_->write(QString());
        if (!CheckBox1->isChecked()) ResetChoice();
        CaptionSwap();
    }

    platform::TCheckBox* CheckBox1 = nullptr;
    platform::TLabel* readOut_ = nullptr;
};

platform::TabcPage* MakeWaterGasPipePage(pages::Shell shell) { return new WaterGasPipePage(shell); }

}  // namespace

const pages::PageDescription kWaterGasPipePage = pages::Describe(kDecl, MakeWaterGasPipePage);

}  // namespace pipes
