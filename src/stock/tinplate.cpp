// The tin-plate page: two fixed lists, no mode group, the mass and the area of a
// number of sheets.
//
// Size list ComboBox32, Change (any index): the thickness list shows "Не выбрано"
//   (its selection kept); area and mass stay.
// Thickness list ComboBox33, Change (any index): area, then mass emptied.
// Clear Button52: both lists show "Не выбрано" (selections kept), mass and area
//   emptied; the number of sheets stays.
// Calculate Button51, s size and t thickness index: first the area step (the
// hidden Button53), then the mass:
//   s -1 or 0, any t          area "Нет выбора"; mass unchanged
//   "635x716", t 0            area; mass "Не выбрано" while the warning box is
//                             open, "Нет выбора" once it is closed
//   a size, t -1 or 0         area; mass "Нет выбора"
//   a size, a thickness       area; kg per sheet
//   a size, a bad quantity    the conversion error from the area step; neither
//                             field changes and no box is shown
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
        },
    .second = {"ComboBox33", "Не выбрано", "Label138", "Толщина"},
    .grid = kTinPlate,
    .rule = pages::rules::PairOrNoSelectionForAFirstKey,
    .clearFirst = pages::TextReset("Не выбрано"),
    .clearSecond = pages::TextReset("Не выбрано"),
};

// With no mode group the page starts at the top: lists, sheets, area, mass.
namespace layout {
constexpr QPoint kListLabel{16, 12};
constexpr QRect kList{16, 28, 150, 21};
constexpr QPoint kSecondLabel{187, 12};
constexpr QRect kSecondList{187, 28, 110, 21};
constexpr QPoint kQuantityCaption{16, 62};
constexpr QRect kQuantity{16, 78, 150, 21};
constexpr QRect kAreaFrame{16, 112, 321, 76};
constexpr QRect kResultFrame{16, 200, 321, 76};
constexpr QPoint kFrameCaption{16, 20};
constexpr QRect kFrameField{16, 36, 200, 21};
constexpr int kUnitGap = 6;
}  // namespace layout

QPoint UnitBeside(QRect field) { return {field.right() + 1 + layout::kUnitGap, field.top() + 3}; }

class TinPlatePage : public pages::TwoKeyPage {
public:
    explicit TinPlatePage(pages::Shell shell) : TwoKeyPage(kDecl, shell) {}

protected:
    void build() override {
        TwoKeyPage::build();
        firstLabel_->move(layout::kListLabel);
        first_->setGeometry(layout::kList);
        secondLabel_->move(layout::kSecondLabel);
        second_->setGeometry(layout::kSecondList);
        pages::LabelAt("Label137", "мм.", this, UnitBeside(layout::kSecondList));
        quantityCaption_->move(layout::kQuantityCaption);
        quantity_->setGeometry(layout::kQuantity);
        quantityUnit_->move(UnitBeside(layout::kQuantity));

        auto* areaFrame = new TGroupBox(QStringLiteral("GroupBox26"), U("Расчет площади :"), this, layout::kAreaFrame);
        pages::LabelAt("Label144", "Площадь", areaFrame, layout::kFrameCaption);
        area_ = new TEdit(QStringLiteral("Edit51"), QString(), areaFrame, layout::kFrameField);
        area_->setReadOnly(true);
        pages::LabelAt("Label142", "кв.метры", areaFrame, UnitBeside(layout::kFrameField));
        areaButton_ = new TButton(QStringLiteral("Button53"), U("&Площадь"), areaFrame);
        areaButton_->hide();
        areaButton_->onClick = [this] { Button53Click(); };

        resultFrame_->setGeometry(layout::kResultFrame);
        setTabOrder(quantity_, area_);
        setTabOrder(area_, result_);
    }
    void buildLists() override {
        TwoKeyPage::buildLists();
        // Both lists are fixed: every size offers every thickness.
        for (const calc::TMassRow& cell : kTinPlate[0].cells) second_->appendItem(U(cell.item));
        first_->onChange = [this] { ComboBox32Change(); };
        second_->onChange = [this] { ComboBox33Change(); };
    }
    void Calculate() override { Button51Click(); }
    void Clear() override { Button52Click(); }

private:
    void ComboBox32Change() { second_->setText(U("Не выбрано")); }

    void ComboBox33Change() {
        area_->setText(QString());
        result_->setText(QString());
    }

    void Button53Click() {
        const calc::TMassRow* row = calc::RowAt(kTinPlateAreas, first_->itemIndex());
        area_->setText(row ? QString::fromStdString(calc::Calculate(quantity_->text().toStdString(), row->perUnit))
                           : U(page_.noSelectionText));
    }

    void Button51Click() {
        platform::FireClick(areaButton_);
        if (first_->itemIndex() == 1 && second_->itemIndex() == 0) {
            result_->setText(U("Не выбрано"));
            if (shell_.warning) shell_.warning->execute();
        }
        TwoKeyPage::Calculate();
    }

    void Button52Click() {
        ResetList(first_, two_.clearFirst);
        ResetList(second_, two_.clearSecond);
        result_->setText(QString());
        area_->setText(QString());
    }

    TEdit* area_ = nullptr;
    TButton* areaButton_ = nullptr;
};

}  // namespace

platform::TabcPage* MakeTinPlatePage(pages::Shell shell) { return new TinPlatePage(shell); }

}  // namespace stock
