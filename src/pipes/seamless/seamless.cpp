#include "pipes/seamless/seamless.h"

#include <algorithm>

#include "pipes/seamless/seamless_table.h"
#include "platform/text.h"

namespace pipes::seamless {

namespace {

using platform::TButton;
using platform::TLabel;
using platform::U;

constexpr pages::Place kPlaces[] = {
    {"RadioGroup34", {16, 16, 321, 89}}, {"Button77", {248, 32, 75, 25}},    {"Label194", {24, 112, 0, 0}},
    {"ComboBox44", {24, 128, 97, 21}},   {"Label195", {128, 136, 0, 0}},     {"Label196", {208, 112, 0, 0}},
    {"ComboBox45", {208, 128, 89, 21}},  {"Label197", {304, 136, 0, 0}},     {"Label49", {136, 160, 0, 0}},
    {"Label123", {16, 176, 0, 0}},       {"Label198", {88, 224, 0, 0}},      {"Edit68", {136, 216, 65, 21}},
    {"Label199", {216, 224, 0, 0}},      {"GroupBox35", {16, 248, 321, 73}}, {"Label200", {16, 24, 0, 0}},
    {"Edit69", {16, 40, 121, 21}},       {"Label201", {152, 48, 0, 0}},      {"Button69", {176, 336, 75, 25}},
    {"Button70", {264, 336, 75, 25}},
};

// The two footnotes under the lists.
struct NoteLines {
    const char* first;
    const char* second;
};
constexpr NoteLines kBracketsNote = {"Размеры труб, взятые в скобки, при проектировании нового",
                                     "оборудования не применять."};
// One word runs on from the first line into the second.
constexpr NoteLines kCooperationNote = {"Применяют в договорно-правовых отношениях по экономиче",
                                        "скому сотрудничеству"};

// The second note line's text is centred in a box of its own.
constexpr QRect kNoteSecond{96, 192, 149, 13};

constexpr pages::LabelDecl kLabels[] = {
    {"Label195", "мм."},
    {"Label197", "мм."},
    {"Label49", "Примечание:", pages::Ink::RedUnderlined},
    {"Label123", kBracketsNote.first},
    {"Label232", kBracketsNote.second, pages::Ink::Plain, nullptr, kNoteSecond},
};

// The walls are the diameters' own table, not a TMassGrid: the page reads it itself.
pages::Outcome WallRule(int first, int second, calc::TMassGrid) {
    const TDiameterRow* row = DiameterAt(first);
    if (!row) return pages::Outcome::Nothing;
    if (second == 0) return pages::Outcome::NoSelection;
    // No wall selected, or an offered wall without figures: nothing to write.
    const TOfferedWall* wall = WallAt(*row, second);
    return wall && wall->values ? pages::Outcome::Compute : pages::Outcome::Nothing;
}

const pages::TwoKeyDecl kDecl = {
    .page =
        {
            .name = "abcPage35",
            .statusTitle = "Текущий расчет: Труба стальная бесшовная",
            .list = {"ComboBox44", "Не выбрано", "Label194", "Наружний диаметр"},
            .mode = {"RadioGroup34"},
            .quantity = {"Edit68", "Label198", "Label199"},
            .result = {"Edit69", "Label200", "Label201", "GroupBox35"},
            .calculate = {"Button69", "&Расчитать"},
            .clear = {"Button70", "&Очистить"},
            .noSelectionText = "Нет выбора",
            .labels = kLabels,
            .places = kPlaces,
            .listHandler = pages::OwnHandler::OnChange,
        },
    .second = {"ComboBox45", "Не выбрано", "Label196", "Толщина стенки"},
    .grid = {},
    .rule = WallRule,
    // Typed text (no diameter) keeps the wall items.
    .refill = {.reset = pages::IndexReset, .fill = pages::Fill::RowOrNoKey},
    .listChange = pages::ListChange::ClearResult,
    .secondChange = pages::ListChange::ResetInputs,
    .clear = {pages::IndexReset, pages::IndexReset},
    .noFirst = {.handled = true, .second = pages::IndexReset, .warns = true},
};

constexpr int kItemGap = 8;  // between the mode items' captions and the button in the group

class SeamlessPipePage : public pages::TwoKeyPage {
public:
    using TwoKeyPage::TwoKeyPage;

protected:
    void buildExtras() override {
        noteFirst_ = label("Label123");
        noteSecond_ = label("Label232");
        // A child of the page, made last so that it is last in tab order.
        Button77 = new TButton(QStringLiteral("Button77"), QStringLiteral("Отклонения"), this);
        Button77->raise();
        Button77->onClick = [this] { Button77Click(); };
    }
    void ListHandler() override { ComboBox44Change(); }

    // The mode items' captions stop short of the button in their frame; the
    // second note line is centred in its box, wide enough for either note.
    void placed() override {
        noteSecond_->setGeometry(SecondLineBox());
        noteSecond_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        for (int i = 0; i < mode_->count(); ++i)
            mode_->item(i)->setMaximumWidth(Button77->x() - mode_->x() - kItemGap - mode_->item(i)->x());
    }

    QStringList firstItems() const override {
        QStringList items;
        for (const TDiameterRow& row : kSeamlessPipes) items << U(row.item);
        return items;
    }
    bool isRow(int first) const override { return DiameterAt(first) != nullptr; }
    QStringList rowItems(int first) const override {
        QStringList items;
        if (const TDiameterRow* row = DiameterAt(first))
            for (const TOfferedWall& wall : row->walls) items << U(wall.item);
        return items;
    }
    const calc::TMassRow* cellAt(int first, int second) const override {
        const TDiameterRow* row = DiameterAt(first);
        const TOfferedWall* wall = row ? WallAt(*row, second) : nullptr;
        return wall && wall->values ? &*wall->values : nullptr;
    }

    // The diameter's footnote.
    void ComboBox44Change() {
        const TDiameterRow* row = DiameterAt(first_->itemIndex());
        const NoteLines& note = row && row->note == Footnote::Cooperation ? kCooperationNote : kBracketsNote;
        noteSecond_->setCaption(U(note.second));
        noteFirst_->setCaption(U(note.first));
    }

    void Clear() override {
        noteFirst_->setCaption(QString());
        noteSecond_->setCaption(QString());
        TwoKeyPage::Clear();
    }

private:
    // The tolerance dialog, modal; its result is of no use here.
    void Button77Click() {
        if (shell_.showTolerances) shell_.showTolerances();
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

    TLabel* noteFirst_ = nullptr;
    TLabel* noteSecond_ = nullptr;
    TButton* Button77 = nullptr;
};

}  // namespace

const pages::PageDescription kSeamlessPipePage = pages::Describe<SeamlessPipePage, kDecl>();

}  // namespace pipes::seamless
