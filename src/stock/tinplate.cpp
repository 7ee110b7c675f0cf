// The tin-plate page: the area and the mass of a number of sheets, by sheet size
// and thickness. No mode group, and both lists are fixed.
// Calculate presses the hidden area button first, so with a size chosen a bad
// number of sheets stops it with the conversion error before either field
// changes. "635x716" with no thickness shows "Не выбрано" as the mass while the
// warning box is open and "Нет выбора" once it closes. A new size only shows
// "Не выбрано" in the thickness list; a new thickness empties both results.
// Clear keeps the number of sheets.
#include "stock/tinplate.h"

#include "calc/quantity.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "stock/tinplate_tables.h"

namespace stock {

namespace {

using platform::TButton;
using platform::TEdit;
using platform::TGroupBox;
using platform::U;

constexpr pages::ModeTexts kSheetTexts = {"Количество листов", "шт.", "Масса ", "килограммы"};
constexpr pages::ModeCaptions kSheetCaptions = {{kSheetTexts, kSheetTexts}};

constexpr pages::LabelDecl kLabels[] = {
    {"Label137", "мм."},
    {"Label144", "Площадь", pages::Ink::Plain, "GroupBox26"},
    {"Label142", "кв.метры", pages::Ink::Plain, "GroupBox26"},
};

// With no mode group the page starts at the top: lists, sheets, area, mass.
constexpr pages::Place kPlaces[] = {
    {"Label136", {16, 12, 0, 0}},
    {"ComboBox32", {16, 28, 150, 21}},
    {"Label138", {187, 12, 0, 0}},
    {"ComboBox33", {187, 28, 110, 21}},
    pages::Beside("Label137", "ComboBox33", 6, 3),
    {"Label141", {16, 62, 0, 0}},
    {"Edit49", {16, 78, 150, 21}},
    pages::Beside("Label143", "Edit49", 6, 3),
    {"GroupBox26", {16, 112, 321, 76}},
    {"Label144", {16, 20, 0, 0}},
    {"Edit51", {16, 36, 200, 21}},
    pages::Beside("Label142", "Edit51", 6, 3),
    {"GroupBox25", {16, 200, 321, 76}},
};

// The area comes between the sheets and the mass.
constexpr const char* kTabOrder[] = {"ComboBox32", "ComboBox33", "Edit49", "Edit51", "Edit50"};

const pages::TwoKeyDecl kDecl = {
    .page =
        {
            .name = "abcPage27",
            .statusTitle = "Текущий расчет: Жесть",
            .list = {"ComboBox32", "Не выбрано", "Label136", "Размер листов, (мм)"},
            .mode = {},  // no mode group: mass and area only
            .quantity = {"Edit49", "Label141", "Label143"},
            .result = {"Edit50", "Label139", "Label140", "GroupBox25", "Итоги расчета:", true},
            .calculate = {"Button51", "&Расчет"},
            .clear = {"Button52", "&Очистить"},
            .noSelectionText = "Нет выбора",
            .captions = &kSheetCaptions,
            .labels = kLabels,
            .places = kPlaces,
            .tabOrder = kTabOrder,
        },
    .second = {"ComboBox33", "Не выбрано", "Label138", "Толщина"},
    .grid = kTinPlate,
    .rule = pages::rules::PairOrNoSelectionForAFirstKey,
    // Both lists are fixed: every size offers every thickness.
    .refill = {.reset = pages::TextReset("Не выбрано"), .fill = pages::Fill::Fixed},
    .secondChange = pages::ListChange::ClearResult,
    .secondHandler = pages::OwnHandler::OnChange,
    .clear = {pages::TextReset("Не выбрано"), pages::TextReset("Не выбрано")},
};

class TinPlatePage : public pages::TwoKeyPage {
public:
    using TwoKeyPage::TwoKeyPage;

protected:
    void buildExtras() override {
        auto* areaFrame = new TGroupBox(QStringLiteral("GroupBox26"), U("Расчет площади :"), this);
        area_ = new TEdit(QStringLiteral("Edit51"), QString(), areaFrame);
        area_->setReadOnly(true);
        areaButton_ = new TButton(QStringLiteral("Button53"), U("&Площадь"), areaFrame);
        areaButton_->hide();
        areaButton_->onClick = [this] { Button53Click(); };
    }
    void SecondHandler() override { ComboBox33Change(); }
    void Calculate() override { Button51Click(); }
    void Clear() override { Button52Click(); }

private:
    void ComboBox33Change() { area_->write(QString()); }

    void Button53Click() {
        const calc::TMassRow* row = calc::RowAt(kTinPlateAreas, calc::Item(first_->itemIndex()));
        if (!row) return area_->write(U(page_.noSelectionText));
        area_->write(
            QString::fromStdString(calc::Calculate(quantity_->text().toStdString(), row->perUnit, separator())));
    }

    void Button51Click() {
        platform::FireClick(areaButton_);
        if (first_->itemIndex() == 1 && second_->itemIndex() == 0) {
            result_->write(U("Не выбрано"));
            if (shell_.warning) shell_.warning->execute();
        }
        TwoKeyPage::Calculate();
    }

    void Button52Click() {
        ResetList(first_, two_.clear.first);
        ResetList(second_, two_.clear.second);
        result_->write(QString());
        area_->write(QString());
    }

    TEdit* area_ = nullptr;
    TButton* areaButton_ = nullptr;
};

}  // namespace

const pages::PageDescription kTinPlatePage = pages::Describe<TinPlatePage, kDecl>();

}  // namespace stock
