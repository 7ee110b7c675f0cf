/*
 * Describes the two square-bar pages and gives them one page class for the precision note. Two
 * declarations hold the controls and tables, and a small note record beside each says which label
 * to write and whether Clear resets it. Picking a size writes the precision text, read from the
 * ending of the size's table row; calculation is left to the base page. The note label is fetched
 * in buildExtras, which has to run before a pick or a Clear.
 */
#include "stock/squares.h"

#include <cstring>

#include "platform/text.h"

namespace stock {

namespace {

using platform::U;

// A square page has a precision note: a red heading and, beside it, the class
// of the size picked last.
struct SquareNote {
    const char* note;
    bool clearResetsNote;
};

constexpr const char* kNoChoiceNote = "Не сделан выбор";

// The note takes a row under the list; the result frame moves down to make room.
constexpr int kNoteGap = 6;
constexpr pages::LabelDecl kOrdinaryLabels[] = {
    {"Label134", "Примечание:", pages::Ink::RedUnderlined},
    {"Label135", kNoChoiceNote},
};
constexpr pages::LabelDecl kCalibratedLabels[] = {
    {"Label151", "Примечание:", pages::Ink::RedUnderlined},
    {"Label150", kNoChoiceNote},
};
// The heading hangs from the list, and both the class text and the result frame hang from the
// heading, so renaming Label134 means changing all three rows and the label table.
constexpr pages::Place kOrdinaryPlaces[] = {
    pages::Below("Label134", "ComboBox31", kNoteGap),
    pages::Beside("Label135", "Label134", kNoteGap),
    pages::Below("GroupBox24", "Label134", kNoteGap),
};
constexpr pages::Place kCalibratedPlaces[] = {
    pages::Below("Label151", "ComboBox34", kNoteGap),
    pages::Beside("Label150", "Label151", kNoteGap),
    pages::Below("GroupBox27", "Label151", kNoteGap),
};

const pages::OneKeyDecl kOrdinary = {
    .page =
        {
            .name = "abcPage25",
            .statusTitle = "Текущий расчет: Квадрат обыкновенный",
            .list = {"ComboBox31", "Не выбрано", "Label125", "Сторона квадрата , (мм)"},
            .mode = {"RadioGroup25"},
            .quantity = {"Edit47", "Label130", "Label131"},
            .result = {"Edit48", "Label132", "Label133", "GroupBox24", "Итоги расчета:", true},
            .calculate = {"Button49", "&Расчет"},
            .clear = {"Button50", "&Очистить"},
            .noSelectionText = "Не выбрано",
            .labels = kOrdinaryLabels,
            .places = kOrdinaryPlaces,
            .listHandler = pages::OwnHandler::OnClick,
        },
    .table = kOrdinarySquares,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Не выбрано"),
    .listChange = pages::ListChange::ClearResult,
};
constexpr SquareNote kOrdinaryNote = {.note = "Label135", .clearResetsNote = true};

// The twin keeps its result when the size changes and its note on Clear.
const pages::OneKeyDecl kCalibrated = {
    .page =
        {
            .name = "abcPage26",
            .statusTitle = "Текущий расчет: Квадрат калиброванный",
            .list = {"ComboBox34", "Не выбрано", "Label147", "Сторона квадрата , (мм)"},
            .mode = {"RadioGroup26"},
            .quantity = {"Edit53", "Label149", "Label148"},
            .result = {"Edit52", "Label145", "Label146", "GroupBox27", "Итоги расчета:", true},
            .calculate = {"Button54", "&Расчет"},
            .clear = {"Button55", "&Очистить"},
            .noSelectionText = "Не выбрано",
            .labels = kCalibratedLabels,
            .places = kCalibratedPlaces,
            .listHandler = pages::OwnHandler::OnClick,
        },
    .table = kCalibratedSquares,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Не выбрано"),
    .listChange = pages::ListChange::Nothing,
};
constexpr SquareNote kCalibratedNote = {.note = "Label150", .clearResetsNote = false};

class SquarePage : public pages::OneKeyPage {
public:
    SquarePage(const pages::OneKeyDecl& decl, const SquareNote& note, pages::Shell shell)
        : OneKeyPage(decl, shell), square_(note) {}

protected:
    // The name has to be one declared in the page's labels. The pointer stays null until this
    // runs, and both Clear and ComboBoxClick write through it.
    void buildExtras() override { note_ = label(square_.note); }
    void ListHandler() override { ComboBoxClick(); }

    void Clear() override {
        OneKeyPage::Clear();
        // Done after the base Clear. On the calibrated page the flag is false, so after a starred
        // size the note still reads as increased precision once the list is reset.
        if (square_.clearResetsNote) note_->setCaption(U(kNoChoiceNote));
    }

private:
    // The sizes of increased precision are those whose text ends in "*"; every
    // other index, item 0 included, is of ordinary precision.
    void ComboBoxClick() {
        const calc::TMassRow* row = calc::RowAt(table(), calc::Item(first_->itemIndex()));
        // A null row stops the test before the text is read and counts as ordinary. For a text
        // such as "10*" the length is 3, so index 2 is compared with the star.
        const bool starred = row && row->item[std::strlen(row->item) - 1] == '*';
        note_->setCaption(U(starred ? "Квадрат повышенной точности" : "Квадрат обычной точности"));
    }

    // Held by reference, so the record has to outlive the page; both records here are namespace
    // constants.
    const SquareNote& square_;
    platform::TLabel* note_ = nullptr;
};

}  // namespace

const pages::PageDescription kOrdinarySquarePage = pages::Describe<SquarePage, kOrdinary, kOrdinaryNote>();
const pages::PageDescription kCalibratedSquarePage = pages::Describe<SquarePage, kCalibrated, kCalibratedNote>();

}  // namespace stock
