#include "pipes/seamless/seamless.h"

#include <algorithm>

#include "pipes/seamless/Error.h"
#include "pipes/seamless/seamless_table.h"
#include "platform/text.h"

namespace pipes::seamless {

namespace {

using platform::TButton;
using platform::TComboBox;
using platform::TLabel;
using platform::U;

const pages::PageDecl kDecl = {
    .name = "abcPage35",
    .statusTitle = "Текущий расчет: Труба стальная бесшовная",
    .list = {"ComboBox44", "Не выбрано", "Label194", "Наружний диаметр"},
    .mode = {"RadioGroup34"},
    .quantity = {"Edit68", "Label198", "Label199"},
    .result = {"Edit69", "Label200", "Label201", "GroupBox35"},
    .calculate = {"Button69", "&Расчитать"},
    .clear = {"Button70", "&Очистить"},
    .noSelectionText = "Нет выбора",
};
constexpr pages::ListDecl kWallList = {"ComboBox45", "Не выбрано", "Label196", "Толщина стенки"};
constexpr const char* kWallNoSelectionItem = "Нет выбора";

struct NoteLines {
    const char* first;
    const char* second;
};
constexpr NoteLines kBracketsNote = {"Размеры труб, взятые в скобки, при проектировании нового",
                                     "оборудования не применять."};
// One word runs on from the first line into the second.
constexpr NoteLines kCooperationNote = {"Применяют в договорно-правовых отношениях по экономиче",
                                        "скому сотрудничеству"};

// The page's places, in its logical pixels.
namespace place {
constexpr QRect kMode{16, 16, 321, 89};
constexpr QRect kTolerances{248, 32, 75, 25};
constexpr QPoint kDiameterLabel{24, 112};
constexpr QRect kDiameters{24, 128, 97, 21};
constexpr QPoint kDiameterUnit{128, 136};
constexpr QPoint kWallLabel{208, 112};
constexpr QRect kWalls{208, 128, 89, 21};
constexpr QPoint kWallUnit{304, 136};
constexpr QPoint kNoteHeading{136, 160};
constexpr QPoint kNoteFirst{16, 176};
constexpr QRect kNoteSecond{96, 192, 149, 13};  // its text centred in this box
constexpr QPoint kQuantityCaption{88, 224};
constexpr QRect kQuantity{136, 216, 65, 21};
constexpr QPoint kQuantityUnit{216, 224};
constexpr QRect kResultFrame{16, 248, 321, 73};
constexpr QPoint kResultCaption{16, 24};
constexpr QRect kResult{16, 40, 121, 21};
constexpr QPoint kResultUnit{152, 48};
constexpr QRect kCalculate{176, 336, 75, 25};
constexpr QRect kClear{264, 336, 75, 25};
constexpr int kItemGap = 8;  // between the mode items' captions and the button in the group
}  // namespace place

class SeamlessPipePage : public pages::TCalcPage {
public:
    explicit SeamlessPipePage(pages::Shell shell) : TCalcPage(kDecl, shell, true) {}

protected:
    void build() override {
        TCalcPage::build();
        mode_->setGeometry(place::kMode);
        quantityCaption_->move(place::kQuantityCaption);
        quantity_->setGeometry(place::kQuantity);
        quantityUnit_->move(place::kQuantityUnit);
        resultFrame_->setGeometry(place::kResultFrame);
        resultCaption_->move(place::kResultCaption);
        result_->setGeometry(place::kResult);
        resultUnit_->move(place::kResultUnit);
        calculate_->setGeometry(place::kCalculate);
        clear_->setGeometry(place::kClear);

        noteHeading_ = new TLabel(QStringLiteral("Label49"), QStringLiteral("Примечание:"), this);
        noteHeading_->setColour(Qt::red, true);
        noteHeading_->move(place::kNoteHeading);
        noteFirst_ = new TLabel(QStringLiteral("Label123"), U(kBracketsNote.first), this);
        noteFirst_->move(place::kNoteFirst);
        noteSecond_ = new TLabel(QStringLiteral("Label232"), U(kBracketsNote.second), this, SecondLineBox());
        noteSecond_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

        // A child of the page, made last so that it is last in tab order, standing in
        // the mode group's frame right of its items and halfway down the frame (whose
        // caption takes more room than the page's places leave it).
        QRect tolerances = place::kTolerances;
        tolerances.moveTop(std::max(tolerances.top(),
                                    mode_->y() + mode_->contentsRect().center().y() - tolerances.height() / 2));
        Button77 = new TButton(QStringLiteral("Button77"), QStringLiteral("Отклонения"), this, tolerances);
        Button77->raise();
        Button77->onClick = [] { Button77Click(); };
        for (int i = 0; i < mode_->count(); ++i)
            mode_->item(i)->setMaximumWidth(Button77->x() - mode_->x() - place::kItemGap - mode_->item(i)->x());
    }

    void buildLists() override {
        firstLabel_ = new TLabel(U(kDecl.list.label), U(kDecl.list.labelText), this);
        firstLabel_->move(place::kDiameterLabel);
        QStringList diameters{U(kDecl.noSelectionItem)};
        for (const TDiameterRow& row : kSeamlessPipes) diameters << U(row.item);
        first_ = new TComboBox(U(kDecl.list.name), U(kDecl.list.text), diameters, this, place::kDiameters);
        (new TLabel(QStringLiteral("Label195"), QStringLiteral("мм."), this))->move(place::kDiameterUnit);

        (new TLabel(U(kWallList.label), U(kWallList.labelText), this))->move(place::kWallLabel);
        walls_ = new TComboBox(U(kWallList.name), U(kWallList.text), {QStringLiteral("Не выбрано")}, this,
                               place::kWalls);
        (new TLabel(QStringLiteral("Label197"), QStringLiteral("мм."), this))->move(place::kWallUnit);

        first_->onChange = [this] { ComboBox44Change(); };
        walls_->onChange = [this] { ComboBox45Change(); };
    }

    // The diameter change: footnote, result, wall index 0, then the wall list of
    // the diameter. Typed text (no diameter) keeps the wall items.
    void ComboBox44Change() {
        const int k = first_->itemIndex();
        const TDiameterRow* row = DiameterAt(k);
        const NoteLines& note = row && row->note == Footnote::Cooperation ? kCooperationNote : kBracketsNote;
        noteSecond_->setCaption(U(note.second));
        noteFirst_->setCaption(U(note.first));
        result_->setText(QString());
        walls_->setItemIndex(0);
        if (k < 0 || (k > 0 && !row)) return;
        walls_->emptyItems();
        walls_->appendItem(U(kWallNoSelectionItem));
        if (row)
            for (const TOfferedWall& wall : row->walls) walls_->appendItem(U(wall.item));
    }

    void ComboBox45Change() { ResetInputs(); }

    void Calculate() override {
        const int k = first_->itemIndex();
        if (k == 0) return NoFirstKeyChosen(walls_, pages::IndexReset, true);
        const TDiameterRow* row = DiameterAt(k);
        if (!row) return;
        const int j = walls_->itemIndex();
        if (j == 0) {
            WriteResult(pages::Outcome::NoSelection, nullptr);
            return;
        }
        // No wall selected, or an offered wall without figures: nothing to write.
        const TOfferedWall* wall = WallAt(*row, j);
        if (wall && wall->values) WriteResult(pages::Outcome::Compute, &*wall->values);
    }

    void Clear() override {
        noteFirst_->setCaption(QString());
        noteSecond_->setCaption(QString());
        first_->setItemIndex(0);
        walls_->setItemIndex(0);
        ResetInputs();
    }

private:
    // The tolerance dialog, modal; its result is of no use here.
    static void Button77Click() {
        if (Form1) Form1->ShowDialogModal();
    }

    // The given box, widened about its centre wherever a note's second line needs more.
    QRect SecondLineBox() const {
        const QFontMetrics metrics = fontMetrics();
        int width = place::kNoteSecond.width();
        for (const NoteLines& note : {kBracketsNote, kCooperationNote})
            width = std::max(width, metrics.horizontalAdvance(U(note.second)));
        QRect box(0, place::kNoteSecond.top(), width, std::max(place::kNoteSecond.height(), metrics.height()));
        box.moveLeft(place::kNoteSecond.center().x() - width / 2);
        return box;
    }

    TComboBox* walls_ = nullptr;
    TLabel* noteHeading_ = nullptr;
    TLabel* noteFirst_ = nullptr;
    TLabel* noteSecond_ = nullptr;
    TButton* Button77 = nullptr;
};

}  // namespace

platform::TabcPage* MakeSeamlessPipePage(pages::Shell shell) { return new SeamlessPipePage(shell); }

}  // namespace pipes::seamless
