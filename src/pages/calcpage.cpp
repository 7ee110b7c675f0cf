/*
 * Builds calculator pages from declaration tables and runs their events. The constructor makes no
 * controls; build() does, calling the page shape's buildLists() on the way, and must run before
 * the other methods touch a control. List indices drive everything: item 0 is the no-selection
 * item and item k is row k - 1 of the table or grid. On a click, Calculate() turns the indices
 * into an Outcome and a row, and WriteResult() alone turns those into text. Changing a list or the
 * mode goes back through the same reset steps that Clear() uses.
 */
#include "pages/calcpage.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "calc/quantity.h"
#include "platform/dialogs.h"
#include "platform/locale.h"
#include "platform/statusbar.h"
#include "platform/text.h"

namespace pages {

using platform::TButton;
using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;
using platform::TRadioGroup;

namespace {

using platform::U;

// The shared layout of the page roles, in logical pixels of the 353 x 377 page;
// a page's place table overrides it.
namespace layout {
constexpr QRect kMode{16, 12, 321, 81};
constexpr QPoint kListLabel{16, 104};
constexpr QRect kList{16, 120, 150, 21};
constexpr QPoint kSecondLabel{187, 104};
constexpr QRect kSecondList{187, 120, 150, 21};
// One key: the quantity sits to the right of the list.
constexpr QPoint kQuantityCaption1{187, 104};
constexpr QRect kQuantity1{187, 120, 80, 21};
// QRect::right() is the last pixel inside, left + width - 1, hence the + 1 wherever this gap is
// added: the one-key field covers x 187 to 266, so its unit starts at 266 + 1 + 6 = 273.
constexpr int kUnitGap = 6;
constexpr int kCaptionGap = 8;  // between the list's caption and the quantity column
// Two keys: the quantity gets its own row under the lists.
constexpr QPoint kQuantityCaption2{16, 152};
constexpr QRect kQuantity2{16, 168, 150, 21};
constexpr QRect kResultFrame1{16, 158, 321, 76};
constexpr QRect kResultFrame2{16, 204, 321, 76};
constexpr QPoint kResultCaption{16, 20};
constexpr QRect kResult{16, 36, 200, 21};
constexpr QRect kCalculate{176, 300, 75, 25};
constexpr QRect kClear{262, 300, 75, 25};
}  // namespace layout

// A handler the model wires, told apart from any a page could assign.
struct Wired {
    // The distinct type around the function is what CheckWired() recognises; a bare lambda put
    // into the same handler has another type.
    std::function<void()> step;
    void operator()() const { step(); }
};

// Where Tab stops in a control: the control itself, or for a frame such as a
// radio group the controls inside it, in the order they were made.
QList<QWidget*> FocusStops(QWidget* control) {
    if (!control) return {};
    if (control->focusPolicy() != Qt::NoFocus) return {control};
    QList<QWidget*> stops;
    // Direct children only: a focusable control nested deeper in the frame is not a stop.
    for (QWidget* w : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() != Qt::NoFocus) stops << w;
    return stops;
}

// A label of a page role, sized to its caption, placed at a point of its parent.
TLabel* LabelAt(const char* name, const char* caption, QWidget* parent, QPoint at) {
    auto* label = new TLabel(U(name), U(caption), parent);
    label->move(at);
    return label;
}

}  // namespace

TCalcPage::TCalcPage(const PageDecl& decl, Shell shell, PageShape shape)
    : TabcPage(U(decl.name)), page_(decl), shell_(shell), shape_(shape) {
    // Without a status bar in the shell, moving the mouse over the page does nothing.
    onMouseMove = [this] {
        if (shell_.status) shell_.status->setSimpleText(statusTitle());
    };
}

QString TCalcPage::statusTitle() const { return U(page_.statusTitle); }

// Asked anew at each calculation and not stored in the page; a shell without a separator source
// reads and writes with a point.
char32_t TCalcPage::separator() const { return shell_.separator ? shell_.separator->value() : U'.'; }

// The cast relies on the radio items standing in the order of the enum's values, 0 and 1. A page
// without a mode group stays in the first mode.
calc::TCalcMode TCalcPage::mode() const {
    return mode_ ? static_cast<calc::TCalcMode>(mode_->itemIndex()) : calc::TCalcMode::cmMassByQuantity;
}

// The order of the steps matters. The lists come before the quantity because its column is shifted
// by the width of firstLabel_. Labels inside frames wait for buildExtras(), so that they also find
// a frame made there. Places and tab order look controls up by name and so need them all made, and
// CheckWired() comes last to notice a handler replaced by any earlier step.
void TCalcPage::build() {
    buildLeading();
    const ModeTexts& start = (*page_.captions)[0];
    if (page_.mode.name)
        mode_ = new TRadioGroup(U(page_.mode.name), U(page_.mode.caption),
                                {U(page_.mode.items[0]), U(page_.mode.items[1])}, this, layout::kMode);
    buildLists();
    const bool twoKeys = shape_ == PageShape::TwoKeys;
    const QPoint quantityAt = twoKeys ? layout::kQuantityCaption2 : layout::kQuantityCaption1;
    const QRect quantityRect = twoKeys ? layout::kQuantity2 : layout::kQuantity1;
    quantityCaption_ = LabelAt(page_.quantity.caption, start.quantityCaption, this, quantityAt);
    quantity_ = new TEdit(U(page_.quantity.field), QStringLiteral("1"), this, quantityRect);
    if (page_.quantity.unit)
        quantityUnit_ = LabelAt(page_.quantity.unit, start.quantityUnit, this,
                                {quantityRect.right() + 1 + layout::kUnitGap, quantityRect.top() + 3});
    if (!twoKeys) {
        // A list caption wider than the list pushes the quantity column right; its
        // field gives up as much width, so the unit keeps its place.
        const int shift = firstLabel_->geometry().right() + 1 + layout::kCaptionGap - quantityCaption_->x();
        // A caption 180 wide at x 16 ends at 195, so shift is 195 + 1 + 8 - 187 = 17: the field
        // then starts at 204 and is 63 wide instead of 80, its right edge still at 266. A zero or
        // negative shift means the caption fits, and the column stays.
        if (shift > 0) {
            quantityCaption_->move(quantityCaption_->pos() + QPoint(shift, 0));
            quantity_->setGeometry(quantity_->geometry().adjusted(shift, 0, 0, 0));
        }
    }

    // The result's caption, field and unit are children of this frame, so their layout rectangles
    // count from the frame's corner, not the page's.
    resultFrame_ = new TGroupBox(U(page_.result.frame), U(page_.result.frameCaption), this,
                                 twoKeys ? layout::kResultFrame2 : layout::kResultFrame1);
    // A start caption of its own stands only until the first CaptionSwap(), which writes the
    // caption of the mode.
    resultCaption_ =
        LabelAt(page_.result.caption, page_.resultStartCaption ? page_.resultStartCaption : start.resultCaption,
                resultFrame_, layout::kResultCaption);
    result_ = new TEdit(U(page_.result.field), QString(), resultFrame_, layout::kResult);
    result_->setReadOnly(page_.result.readOnly);
    if (page_.result.unit)
        resultUnit_ = LabelAt(page_.result.unit, start.resultUnit, resultFrame_,
                              {layout::kResult.right() + 1 + layout::kUnitGap, layout::kResult.top() + 3});

    calculate_ = new TButton(U(page_.calculate.name), U(page_.calculate.caption), this, layout::kCalculate);
    clear_ = new TButton(U(page_.clear.name), U(page_.clear.caption), this, layout::kClear);

    wire(calculate_->onClick, page_.calculate.name, "click", [this] { Calculate(); });
    wire(clear_->onClick, page_.clear.name, "click", [this] { Clear(); });
    if (mode_) wire(mode_->onClick, page_.mode.name, "click", [this] { ModeSwitch(); });

    MakeLabels(false);
    buildExtras();
    MakeLabels(true);
    ApplyPlaces();
    placed();
    ApplyTabOrder();
    CheckWired();
}

// Keeps the handler's address, not a copy, so that CheckWired() sees what the control holds at
// that time. The control must therefore live as long as the entry in wired_.
void TCalcPage::wire(platform::Handler& handler, const char* control, const char* event, std::function<void()> step) {
    handler = Wired{std::move(step)};
    wired_.push_back({&handler, control, event});
}

// target<Wired>() is null when the handler is empty or holds any other callable, so a page that
// assigned its own lambda, and thereby dropped the shared step, fails while it is being built and
// not at some later click.
void TCalcPage::CheckWired() const {
    for (const WiredHandler& w : wired_)
        if (!w.handler->target<Wired>())
            throw std::logic_error(std::string(page_.name) + ": the " + w.event + " handler of " + w.control +
                                   " is replaced; the declaration names the page's own handlers");
}

// Reached when the declaration names a list handler and the page supplies none. The error comes
// when the event fires, not in build().
void TCalcPage::ListHandler() {
    throw std::logic_error(std::string(page_.name) + ": " + page_.list.name +
                           " declares a handler the page does not have");
}

// Each call makes one half of the labels: those directly on the page, or those whose declaration
// names a frame. Between them the two calls in build() make each label once.
void TCalcPage::MakeLabels(bool inFrames) {
    for (const LabelDecl& l : page_.labels) {
        if ((l.parent != nullptr) != inFrames) continue;
        QWidget* parent = this;
        if (l.parent) {
            parent = findChild<QGroupBox*>(U(l.parent));
            if (!parent) throw std::logic_error(std::string(page_.name) + ": no frame " + l.parent + " for " + l.name);
        }
        MakeLabel(l, parent);
    }
    // The read-out belongs to the first pass, so its three labels are children of the page. The
    // caption's name decides for all three whether they exist.
    const ReadOutDecl& r = page_.readOut;
    if (!inFrames && r.caption.name)
        for (const LabelDecl* l : {&r.caption, &r.figure, &r.unit}) MakeLabel(*l, this);
}

void TCalcPage::MakeLabel(const LabelDecl& decl, QWidget* parent) {
    auto* label = new TLabel(U(decl.name), U(decl.caption), parent, decl.box);
    switch (decl.ink) {
    case Ink::Plain: break;
    case Ink::Red: label->setColour(Qt::red); break;
    case Ink::RedUnderlined: label->setColour(Qt::red, true); break;
    case Ink::BlueUnderlined: label->setColour(Qt::blue, true); break;
    }
}

// Places are applied in table order, and a relative place reads the other control's geometry as it
// is at that moment. A control must therefore be placed before those that refer to it. Geometry
// counts from the parent, so the two need a common one.
void TCalcPage::ApplyPlaces() {
    auto control = [this](const char* name) {
        QWidget* w = findChild<QWidget*>(U(name));
        if (!w) throw std::logic_error(std::string(page_.name) + ": no control " + name + " to place");
        return w;
    };
    for (const Place& p : page_.places) {
        QWidget* w = control(p.name);
        // A label is only moved and keeps its size; the width and height in its bounds are
        // ignored. Other controls take the whole rectangle.
        if (p.relation == Relation::At) {
            if (qobject_cast<TLabel*>(w)) w->move(p.bounds.topLeft());
            else w->setGeometry(p.bounds);
            continue;
        }
        QWidget* other = control(p.of);
        const QRect of = other->geometry();
        // The bounds change meaning here. Beside takes left as the smallest x allowed and top as
        // an offset from the other's top: next to a list covering x 16 to 165, with gap 6 and left
        // 187, the result is max(187, 172) = 187, but next to one ending at 200 it is 207. Below
        // takes left as an offset from the other's left edge and uses the gap alone for the
        // height.
        switch (p.relation) {
        case Relation::At: break;
        case Relation::Beside:
            w->move(std::max(p.bounds.left(), of.right() + 1 + p.gap), of.top() + p.bounds.top());
            break;
        case Relation::Below: w->move(of.left() + p.bounds.left(), of.bottom() + 1 + p.gap); break;
        }
    }
}

// Links the stops into one chain across all the names, so a radio group contributes its buttons in
// sequence. A control without stops adds nothing, and the chain runs on from the one before it.
void TCalcPage::ApplyTabOrder() {
    QWidget* previous = nullptr;
    for (const char* name : page_.tabOrder) {
        QWidget* control = findChild<QWidget*>(U(name));
        if (!control) throw std::logic_error(std::string(page_.name) + ": no control " + name + " in the tab order");
        for (QWidget* w : FocusStops(control)) {
            if (previous) setTabOrder(previous, w);
            previous = w;
        }
    }
}

// Null when no label has the name. The read-out methods dereference the answer, which is why they
// first test the caption's name: without it MakeLabels() made none of the three.
TLabel* TCalcPage::label(const char* name) const { return findChild<TLabel*>(U(name)); }

void TCalcPage::CaptionSwap() {
    // Set from the mode, never exchanged, so repeated switches always end right.
    const ModeTexts& texts = (*page_.captions)[mode() == calc::TCalcMode::cmMassByQuantity ? 0 : 1];
    quantityCaption_->setCaption(U(texts.quantityCaption));
    if (quantityUnit_) quantityUnit_->setCaption(U(texts.quantityUnit));
    resultCaption_->setCaption(U(texts.resultCaption));
    if (resultUnit_) resultUnit_->setCaption(U(texts.resultUnit));
}

// Clearing comes first, so that a result computed in the old mode does not stay under the new
// mode's captions.
void TCalcPage::ModeSwitch() {
    platform::FireClick(clear_);
    CaptionSwap();
}

void TCalcPage::ResetInputs() {
    quantity_->write(QStringLiteral("1"));
    result_->write(QString());
}

// Index selects item 0, Empty also drops the items before setting the text, and None leaves the
// list as it is.
void TCalcPage::ResetList(TComboBox* list, ListReset reset) {
    switch (reset.kind) {
    case ListReset::Text: list->setText(U(reset.text)); break;
    case ListReset::Index: list->setItemIndex(0); break;
    case ListReset::Empty:
        list->emptyItems();
        list->setText(U(reset.text));
        break;
    case ListReset::None: break;
    }
}

void TCalcPage::ShowFigure() {
    if (!page_.readOut.caption.name) return;
    // Item k shows figure k - 1: with five figures, item 3 shows figures[2]. Item 6 or no
    // selection (-1) leaves the figure shown before, and item 0 does too unless the page asks for
    // the start figure.
    const int k = first_->itemIndex();
    const std::span<const char* const> figures = readOutFigures();
    if (k >= 1 && static_cast<std::size_t>(k) <= figures.size())
        label(page_.readOut.figure.name)->setCaption(U(figures[static_cast<std::size_t>(k - 1)]));
    else if (k == 0 && page_.readOut.noKeyShowsStart) ResetFigure();
}

void TCalcPage::ResetFigure() {
    if (page_.readOut.caption.name) label(page_.readOut.figure.name)->setCaption(U(page_.readOut.figure.caption));
}

void TCalcPage::ShowReadOut(bool shown) {
    const ReadOutDecl& r = page_.readOut;
    if (r.caption.name)
        for (const LabelDecl* l : {&r.caption, &r.figure, &r.unit}) label(l->name)->setVisible(shown);
}

// PressClear goes through the button's handler and so runs the page's whole Clear(), which can
// also reset the list whose change is being handled.
void TCalcPage::Reset(ListChange change) {
    switch (change) {
    case ListChange::Nothing: break;
    case ListChange::ResetInputs: ResetInputs(); break;
    case ListChange::ClearResult: result_->write(QString()); break;
    case ListChange::ResetQuantity: quantity_->write(QStringLiteral("1")); break;
    case ListChange::PressClear: platform::FireClick(clear_); break;
    }
}

// The null row is harmless because NoSelection writes a fixed text and never looks at the row.
void TCalcPage::NoFirstKeyChosen(TComboBox* second, ListReset reset, bool warns) {
    ResetList(second, reset);
    WriteResult(Outcome::NoSelection, nullptr);
    // The box comes after the text, so the text is already there while it shows.
    if (warns && shell_.warning) shell_.warning->execute();
}

// Nothing leaves the previous result standing, as does Compute without a row; only the other paths
// write to the field.
void TCalcPage::WriteResult(Outcome outcome, const calc::TMassRow* row) {
    switch (outcome) {
    case Outcome::Nothing: return;
    case Outcome::NoSelection: result_->write(U(page_.noSelectionText)); return;
    case Outcome::Compute: {
        if (!row) return;
        // Parsed only here: with nothing chosen even a bad quantity raises no error.
        const std::string text = calc::Calculate(quantity_->text().toStdString(), row->constant(mode()), separator());
        // Calculate() throws on a text that is no number and on an overflowing product. This line
        // is then not reached, and the field keeps its earlier text.
        result_->write(QString::fromStdString(text));
        return;
    }
    }
}

// ---- One key

OneKeyPage::OneKeyPage(const OneKeyDecl& decl, Shell shell)
    : TCalcPage(decl.page, shell, PageShape::OneKey), one_(decl) {}

// The no-selection item goes first so that list index k means table()[k - 1], which is how RowAt()
// counts.
QStringList OneKeyPage::listItems() const {
    QStringList items{U(page_.noSelectionItem)};
    for (const calc::TMassRow& row : table()) items << U(row.item);
    return items;
}

void OneKeyPage::buildLists() {
    firstLabel_ = LabelAt(page_.list.label, page_.list.labelText, this, layout::kListLabel);
    first_ = new TComboBox(U(page_.list.name), U(page_.list.text), listItems(), this, layout::kList);
    if (page_.list.unit) {
        // The list gives up the unit's width so that the unit stays clear of the quantity column.
        firstUnit_ = new TLabel(U(page_.list.unit), U(page_.list.unitText), this);
        // With a unit label 20 wide, room is 26: the list shrinks from 150 to 124 and ends at x
        // 139, and the unit covers 146 to 165, ending where the full list would have ended.
        const int room = firstUnit_->width() + layout::kUnitGap;
        first_->setGeometry(layout::kList.adjusted(0, 0, -room, 0));
        firstUnit_->move(first_->geometry().right() + 1 + layout::kUnitGap, layout::kList.top() + 3);
    }
    // Reset() must precede ShowFigure(): with PressClear it may change the selection, and the
    // figure has to follow the selection that remains.
    wire(first_->onChange, page_.list.name, "change", [this] {
        Reset(one_.listChange);
        ShowFigure();
        if (page_.listHandler == OwnHandler::OnChange) ListHandler();
    });
    wire(first_->onClick, page_.list.name, "click", [this] {
        if (page_.listHandler == OwnHandler::OnClick) ListHandler();
    });
}

void OneKeyPage::Calculate() {
    const int k = first_->itemIndex();
    const calc::TMassRow* row = calc::RowAt(table(), calc::Item(k));
    // Only item 0 counts as no selection here. An index of -1 or one past the table has no row and
    // takes the page's own outcome for a missing entry: with three rows, 2 computes with
    // table()[1], while -1 and 4 give one_.missing.
    WriteResult(k == 0 ? Outcome::NoSelection : row ? Outcome::Compute : one_.missing, row);
}

void OneKeyPage::Clear() {
    ResetList(first_, one_.clearList);
    ResetInputs();
    ResetFigure();
}

// ---- Two keys

TwoKeyPage::TwoKeyPage(const TwoKeyDecl& decl, Shell shell)
    : TCalcPage(decl.page, shell, PageShape::TwoKeys), two_(decl) {}

// Holds the grid's rows alone; buildLists() puts the no-selection item in front, which makes list
// index k grid row k - 1.
QStringList TwoKeyPage::firstItems() const {
    QStringList items;
    for (const calc::TGridRow& row : grid()) items << U(row.item);
    return items;
}

bool TwoKeyPage::isRow(int first) const { return calc::RowAt(grid(), calc::Item(first)) != nullptr; }

// Empty for a first key without a row, so FillSecond() then leaves just the no-selection item.
QStringList TwoKeyPage::rowItems(int first) const {
    QStringList items;
    if (const calc::TGridRow* row = calc::RowAt(grid(), calc::Item(first)))
        for (const calc::TMassRow& cell : row->cells) items << U(cell.item);
    return items;
}

// Null when either key is unselected, is item 0 or lies past its list; rows may differ in length,
// as the second key is checked against the chosen row.
const calc::TMassRow* TwoKeyPage::cellAt(int first, int second) const {
    const calc::TGridRow* row = calc::RowAt(grid(), calc::Item(first));
    return row ? calc::RowAt(row->cells, calc::Item(second)) : nullptr;
}

void TwoKeyPage::buildLists() {
    firstLabel_ = LabelAt(page_.list.label, page_.list.labelText, this, layout::kListLabel);
    first_ = new TComboBox(U(page_.list.name), U(page_.list.text), QStringList{U(page_.noSelectionItem)} + firstItems(),
                           this, layout::kList);
    secondLabel_ = LabelAt(two_.second.label, two_.second.labelText, this, layout::kSecondLabel);
    QStringList secondItems;
    if (two_.secondStartItem) secondItems << U(two_.secondStartItem);
    second_ = new TComboBox(U(two_.second.name), U(two_.second.text), secondItems, this, layout::kSecondList);
    // A fixed second list is filled once, from the first row. The other rows need the same sizes
    // in the same order, because cellAt() looks up the index in the row actually chosen. The start
    // item has to be there as item 0, or every size would sit one index too low.
    if (two_.refill.fill == Fill::Fixed)
        for (const QString& item : rowItems(1)) second_->appendItem(item);

    const auto refillOn = [this](Refill::On on) {
        if (two_.refill.on == on) Refill();
    };
    // Reset() may run Clear() and change both lists, so the figure and the refill come after it
    // and read the selection it leaves. The page's own handler runs last and finds the second list
    // already filled.
    wire(first_->onChange, page_.list.name, "change", [this, refillOn] {
        Reset(two_.listChange);
        ShowFigure();
        refillOn(Refill::On::Change);
        if (page_.listHandler == OwnHandler::OnChange) ListHandler();
    });
    wire(first_->onClick, page_.list.name, "click", [this, refillOn] {
        refillOn(Refill::On::Click);
        if (page_.listHandler == OwnHandler::OnClick) ListHandler();
    });
    wire(second_->onChange, two_.second.name, "change", [this] {
        Reset(two_.secondChange);
        if (two_.secondHandler == OwnHandler::OnChange) SecondHandler();
    });
    wire(second_->onClick, two_.second.name, "click", [this] {
        if (two_.secondHandler == OwnHandler::OnClick) SecondHandler();
    });
}

void TwoKeyPage::SecondHandler() {
    throw std::logic_error(std::string(page_.name) + ": " + two_.second.name +
                           " declares a handler the page does not have");
}

// The dependent-list refill: optional reset, then the no-selection item and the
// first key's sizes. Afterwards nothing is selected and the shown text is kept.
void TwoKeyPage::Refill() {
    // The reset happens even when the fill below leaves the items alone, as with a fixed list or a
    // key that has no row.
    ResetList(second_, two_.refill.reset);
    const int k = first_->itemIndex();
    // The kinds differ when the first key has no row. Row keeps the old sizes; RowOrNoKey cuts the
    // list down to the no-selection item for item 0 but keeps it for -1; Always cuts it down in
    // both cases.
    switch (two_.refill.fill) {
    case Fill::Row:
        if (!isRow(k)) return;
        break;
    case Fill::RowOrNoKey:
        if (!isRow(k) && k != 0) return;
        break;
    case Fill::Always: break;
    case Fill::Fixed: return;
    }
    FillSecond(k);
}

void TwoKeyPage::FillSecond(int first) {
    second_->emptyItems();
    second_->appendItem(U(two_.secondNoSelectionItem));
    for (const QString& item : rowItems(first)) second_->appendItem(item);
}

void TwoKeyPage::Calculate() {
    const int k = first_->itemIndex();
    // Settled before the rule is asked, so on such a page the rule never sees a first key of 0.
    if (k == 0 && two_.noFirst.handled) return NoFirstKeyChosen(second_, two_.noFirst.second, two_.noFirst.warns);
    const int t = second_->itemIndex();
    const calc::TMassRow* cell = cellAt(k, t);
    // The rule gets the raw indices, not the cell, so it can tell the no-selection item (0) from
    // nothing selected (-1); cellAt() gives null for both.
    const Outcome outcome = two_.rule(k, t, grid(), mode());
    // A rule can only compute a pair the grid holds.
    WriteResult(outcome == Outcome::Compute && !cell ? Outcome::Nothing : outcome, cell);
}

void TwoKeyPage::Clear() {
    ResetList(first_, two_.clear.first);
    ResetList(second_, two_.clear.second);
    ResetInputs();
    ResetFigure();
}

namespace rules {

namespace {
bool HasPair(int first, int second, calc::TMassGrid grid) {
    const calc::TGridRow* row = calc::RowAt(grid, calc::Item(first));
    return row && calc::RowAt(row->cells, calc::Item(second));
}
}  // namespace

// Writes only when the first key has a row. With four sizes in row 1, (1, 3) computes and (1, 0)
// writes the no-selection text, while (1, -1) and (0, 3) keep the old result.
Outcome PairOrKeep(int first, int second, calc::TMassGrid grid) {
    if (!calc::RowAt(grid, calc::Item(first))) return Outcome::Nothing;
    if (second == 0) return Outcome::NoSelection;
    return HasPair(first, second, grid) ? Outcome::Compute : Outcome::Nothing;
}

// Keeps the old result only if the first key has no row and neither key is 0, as with (-1, 2). A
// pair such as (2, -1), with a row but no size, writes the no-selection text, and so does (-1, 0).
Outcome PairOrNoSelection(int first, int second, calc::TMassGrid grid) {
    if (HasPair(first, second, grid)) return Outcome::Compute;
    if (first == 0 || second == 0) return Outcome::NoSelection;
    return calc::RowAt(grid, calc::Item(first)) ? Outcome::NoSelection : Outcome::Nothing;
}

// Differs from PairOrKeep in that (1, -1) writes the no-selection text, and from PairOrNoSelection
// in that (0, 0) keeps the old result.
Outcome PairOrNoSelectionForAFirstKey(int first, int second, calc::TMassGrid grid) {
    if (!calc::RowAt(grid, calc::Item(first))) return Outcome::Nothing;
    return HasPair(first, second, grid) ? Outcome::Compute : Outcome::NoSelection;
}

}  // namespace rules

}  // namespace pages
