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

constexpr pages::Place kPlaces[] = {
    {"RadioGroup34", {16, 16, 321, 89}},
    // In the mode group's frame right of its items and halfway down the frame,
    // whose caption takes more room than this place leaves it.
    pages::Middle("Button77", "RadioGroup34", {248, 32, 75, 25}),
    {"Label194", {24, 112, 0, 0}},
    {"ComboBox44", {24, 128, 97, 21}},
    {"Label195", {128, 136, 0, 0}},
    {"Label196", {208, 112, 0, 0}},
    {"ComboBox45", {208, 128, 89, 21}},
    {"Label197", {304, 136, 0, 0}},
    {"Label49", {136, 160, 0, 0}},
    {"Label123", {16, 176, 0, 0}},
    {"Label198", {88, 224, 0, 0}},
    {"Edit68", {136, 216, 65, 21}},
    {"Label199", {216, 224, 0, 0}},
    {"GroupBox35", {16, 248, 321, 73}},
    {"Label200", {16, 24, 0, 0}},
    {"Edit69", {16, 40, 121, 21}},
    {"Label201", {152, 48, 0, 0}},
    {"Button69", {176, 336, 75, 25}},
    {"Button70", {264, 336, 75, 25}},
};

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
    .places = kPlaces,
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

// The second note line's text is centred in its own box, made with the label.
constexpr QRect kNoteSecond{96, 192, 149, 13};
constexpr int kItemGap = 8;  // between the mode items' captions and the button in the group

class SeamlessPipePage : public pages::TCalcPage {
public:
    explicit SeamlessPipePage(pages::Shell shell) : TCalcPage(kDecl, shell, pages::PageShape::TwoKeys) {}
    const pages::ListDecl* secondDecl() const override { return &kWallList; }

protected:
    void buildLists() override {
        firstLabel_ = new TLabel(U(kDecl.list.label), U(kDecl.list.labelText), this);
        QStringList diameters{U(kDecl.noSelectionItem)};
        for (const TDiameterRow& row : kSeamlessPipes) diameters << U(row.item);
        first_ = new TComboBox(U(kDecl.list.name), U(kDecl.list.text), diameters, this);
        new TLabel(QStringLiteral("Label195"), QStringLiteral("мм."), this);

        new TLabel(U(kWallList.label), U(kWallList.labelText), this);
        walls_ = new TComboBox(U(kWallList.name), U(kWallList.text), {QStringLiteral("Не выбрано")}, this);
        new TLabel(QStringLiteral("Label197"), QStringLiteral("мм."), this);

        first_->onChange = [this] { ComboBox44Change(); };
        walls_->onChange = [this] { ComboBox45Change(); };
    }

    void buildExtras() override {
        noteHeading_ = new TLabel(QStringLiteral("Label49"), QStringLiteral("Примечание:"), this);
        noteHeading_->setColour(Qt::red, true);
        noteFirst_ = new TLabel(QStringLiteral("Label123"), U(kBracketsNote.first), this);
        noteSecond_ = new TLabel(QStringLiteral("Label232"), U(kBracketsNote.second), this, SecondLineBox());
        noteSecond_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // A child of the page, made last so that it is last in tab order.
        Button77 = new TButton(QStringLiteral("Button77"), QStringLiteral("Отклонения"), this);
        Button77->raise();
        Button77->onClick = [this] { Button77Click(); };
    }

    // The mode items' captions stop short of the button in their frame.
    void placed() override {
        for (int i = 0; i < mode_->count(); ++i)
            mode_->item(i)->setMaximumWidth(Button77->x() - mode_->x() - kItemGap - mode_->item(i)->x());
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
    void Button77Click() {
        if (shell_.tolerances) shell_.tolerances->ShowDialogModal();
    }

    // The given box, widened about its centre wherever a note's second line needs more.
    QRect SecondLineBox() const {
        const QFontMetrics metrics = fontMetrics();
        int width = kNoteSecond.width();
        for (const NoteLines& note : {kBracketsNote, kCooperationNote})
            width = std::max(width, metrics.horizontalAdvance(U(note.second)));
        QRect box(0, kNoteSecond.top(), width, std::max(kNoteSecond.height(), metrics.height()));
        box.moveLeft(kNoteSecond.center().x() - width / 2);
        return box;
    }

    TComboBox* walls_ = nullptr;
    TLabel* noteHeading_ = nullptr;
    TLabel* noteFirst_ = nullptr;
    TLabel* noteSecond_ = nullptr;
    TButton* Button77 = nullptr;
};

platform::TabcPage* MakeSeamlessPipePage(pages::Shell shell) { return new SeamlessPipePage(shell); }

}  // namespace

const pages::PageDescription kSeamlessPipePage = {&kDecl, &kWallList, MakeSeamlessPipePage};

}  // namespace pipes::seamless
