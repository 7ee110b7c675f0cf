#pragma once
// The calculator page: declared by data, built by one generic class per shape.
// A page declares its controls, texts, table and the few choices in which pages
// really differ; the classes here build the widgets and run the shared algorithms.

#include <QRect>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/tables.h"
#include "platform/controls.h"
#include "platform/pageframe.h"

namespace platform {
class Separator;
class TStatusBar;
class TBUMessageBox;
}  // namespace platform

namespace pages {

// What a page may use of the main window.
struct Shell {
    platform::TStatusBar* status = nullptr;
    platform::TBUMessageBox* warning = nullptr;
    std::function<void()> showTolerances = {};  // opens the tolerance dialog, for the page that has a button for it
    // The decimal separator the application follows; nullptr: the point.
    const platform::Separator* separator = nullptr;
};

// The captions of the quantity and result labels for one mode.
struct ModeTexts {
    const char* quantityCaption;
    const char* quantityUnit;
    const char* resultCaption;
    const char* resultUnit;
};
using ModeCaptions = std::array<ModeTexts, 2>;
inline constexpr ModeCaptions kLengthCaptions = {{
    {"Длина:", "метры", "Масса:", "килограммы"},
    {"Масса:", "килограммы", "Длина:", "метры"},
}};

struct ListDecl {
    const char* name;
    const char* text;  // shown at start, with nothing selected
    const char* label;
    const char* labelText;
    const char* unit = nullptr;  // a unit label right of the list, when the page has one
    const char* unitText = "мм.";
};

// A page without a mode group leaves the name out; it computes mode 0 only.
struct ModeDecl {
    const char* name = nullptr;
    const char* caption = "Расчитать";
    std::array<const char*, 2> items = {"Массу по длине", "Длину по массе"};
};

struct QuantityDecl {
    const char* field;
    const char* caption;
    const char* unit;  // nullptr: no unit label, the caption names the unit
};

struct ResultDecl {
    const char* field;
    const char* caption;
    const char* unit;  // nullptr: no unit label, the caption names the unit
    const char* frame;
    const char* frameCaption = "Итоги расчета:";
    bool readOnly = false;
};

struct ButtonDecl {
    const char* name;
    const char* caption;
};

// How Clear resets a list: its shown text only (the selection stays), item 0,
// or its items removed, the text shown.
struct ListReset {
    enum Kind { None, Text, Index, Empty } kind = None;
    const char* text = nullptr;
};
constexpr ListReset TextReset(const char* text) { return {ListReset::Text, text}; }
constexpr ListReset EmptyReset(const char* text) { return {ListReset::Empty, text}; }
inline constexpr ListReset IndexReset{ListReset::Index, nullptr};
inline constexpr ListReset NoReset{};

// What every change of a list (a pick or typing) resets, before anything else
// the page declares for it.
enum class ListChange {
    Nothing,
    ResetInputs,    // quantity "1", result emptied
    ClearResult,    // result emptied
    ResetQuantity,  // quantity "1", the result kept
    PressClear,     // Clear, through its button
};

// When a list's event also runs the page's own handler (a virtual of the page
// class, see TCalcPage::ListHandler), after the model's part: never, on every
// change, or on a pick. The model wires every list and button handler itself;
// a page that assigns one of them fails its build.
enum class OwnHandler { None, OnChange, OnClick };

// A control's place within its parent: a rectangle, or a corner relative to a
// control placed before it. A label takes only the top-left corner and sizes
// itself to its text; a relative place keeps the control's size.
enum class Relation {
    At,      // bounds, in the parent's pixels
    Beside,  // right of `of` by gap, bounds.top() below its top, at least at bounds.left()
    Below,   // under `of` by gap, bounds.left() right of its left
};

struct Place {
    const char* name;
    QRect bounds;
    Relation relation = Relation::At;
    const char* of = nullptr;
    int gap = 0;
};

constexpr Place Beside(const char* name, const char* of, int gap, int down = 0, int leastLeft = 0) {
    return {name, QRect(leastLeft, down, 0, 0), Relation::Beside, of, gap};
}
constexpr Place Below(const char* name, const char* of, int gap, int right = 0) {
    return {name, QRect(right, 0, 0, 0), Relation::Below, of, gap};
}

// How a label of the page's own is drawn.
enum class Ink { Plain, Red, RedUnderlined, BlueUnderlined };

// A label of the page's own beyond the page roles: units, notes, read-out captions.
// A label in a frame is made after the page's own controls, so that its frame
// may be one of them.
struct LabelDecl {
    const char* name;
    const char* caption;
    Ink ink = Ink::Plain;
    const char* parent = nullptr;  // the name of a frame of the page; nullptr: the page
    QRect box = {};                // a box the label keeps whatever its caption; empty: it sizes itself to its caption
};

// A figure of the first key's row beside the lists, under its caption and
// with its unit: three labels of the page (the pipes' outer diameter). A new
// row shows its figure; Clear puts the start figure back.
struct ReadOutDecl {
    LabelDecl caption = {};  // caption.name nullptr: the page has none
    LabelDecl figure = {};   // its caption is the start figure
    LabelDecl unit = {};
    std::span<const char* const> figures = {};  // by row of the first key
    bool noKeyShowsStart = false;               // the first list's item 0 puts the start figure back
};

struct PageDecl {
    const char* name;
    const char* statusTitle;
    ListDecl list;  // the first key
    ModeDecl mode;
    QuantityDecl quantity;
    ResultDecl result;
    ButtonDecl calculate;
    ButtonDecl clear = {nullptr, "&Очистить"};
    const char* noSelectionText = "Нет выбора";
    const char* noSelectionItem = "Не выбрано";  // item 0 of the first list
    const ModeCaptions* captions = &kLengthCaptions;
    const char* resultStartCaption = nullptr;  // the result caption at start, where it is not mode 0's
    std::span<const LabelDecl> labels = {};
    // Where the controls stand where the page roles' shared places do not suit;
    // read after the page's own controls are made. An unknown name is an error.
    std::span<const Place> places = {};
    std::span<const char* const> tabOrder = {};  // focusable controls, in order; empty: creation order
    OwnHandler listHandler = OwnHandler::None;   // the first list's
    ReadOutDecl readOut = {};
};

// What Calculate does for one choice.
enum class Outcome {
    Nothing,      // the result field keeps its text
    NoSelection,  // the page's no-selection text
    Compute,      // quantity times the chosen constant
};

// One key: the quantity sits right of the designation list. Two keys: the
// dependent list stands there and the quantity takes its own row below.
enum class PageShape { OneKey, TwoKeys };

class TCalcPage : public platform::TabcPage {
    Q_OBJECT
public:
    TCalcPage(const PageDecl& decl, Shell shell, PageShape shape);

    // The page's declaration, as the program's page list and the tests read it.
    const PageDecl& decl() const { return page_; }
    // The dependent list's declaration; nullptr on a page with one list.
    virtual const ListDecl* secondDecl() const { return nullptr; }

    // The shared steps; the page classes call them from their handlers.
    void CaptionSwap();
    void ResetInputs();  // quantity "1", result empty
    void WriteResult(Outcome outcome, const calc::TMassRow* row);

protected:
    // No first key chosen: reset the dependent list, write the no-selection text,
    // then show the warning box if the page has one for this.
    void NoFirstKeyChosen(platform::TComboBox* second, ListReset reset, bool warns);
    void build() override;
    char32_t separator() const;
    // Controls that head the page and its tab order, made before the page roles.
    virtual void buildLeading() {}
    virtual void buildLists() = 0;
    // The page's own controls, made after the page roles and before the places are read.
    virtual void buildExtras() {}
    // What follows from the places once they stand, such as a width that must
    // stop short of a neighbour.
    virtual void placed() {}
    platform::TLabel* label(const char* name) const;
    virtual void Calculate() = 0;
    virtual void Clear() = 0;
    virtual void ModeSwitch();  // Clear, through its button, then CaptionSwap
    // The page's own part of the first list's events, where its declaration names one.
    virtual void ListHandler();
    virtual QString statusTitle() const;
    void ResetList(platform::TComboBox* list, ListReset reset);
    void Reset(ListChange change);
    // The read-out's figure for the first key's row, and the start figure.
    void ShowFigure();
    void ResetFigure();
    void ShowReadOut(bool shown);
    // The read-out's figures by row; a page with kinds switches them.
    virtual std::span<const char* const> readOutFigures() const { return page_.readOut.figures; }
    calc::TCalcMode mode() const;
    // Sets a handler of the model's; build() fails when a page has replaced it.
    void wire(platform::Handler& handler, const char* control, const char* event, std::function<void()> step);

    const PageDecl& page_;
    Shell shell_;
    platform::TRadioGroup* mode_ = nullptr;  // nullptr on a page without a mode group
    platform::TLabel* quantityCaption_ = nullptr;
    platform::TLabel* quantityUnit_ = nullptr;  // nullptr when the page has none
    platform::TEdit* quantity_ = nullptr;
    platform::TGroupBox* resultFrame_ = nullptr;
    platform::TLabel* resultCaption_ = nullptr;
    platform::TLabel* resultUnit_ = nullptr;  // nullptr when the page has none
    platform::TEdit* result_ = nullptr;
    platform::TButton* calculate_ = nullptr;
    platform::TButton* clear_ = nullptr;
    platform::TComboBox* first_ = nullptr;
    platform::TLabel* firstLabel_ = nullptr;

private:
    void MakeLabels(bool inFrames);
    void MakeLabel(const LabelDecl& decl, QWidget* parent);
    void ApplyPlaces();
    void ApplyTabOrder();
    void CheckWired() const;

    struct WiredHandler {
        const platform::Handler* handler;
        const char* control;
        const char* event;
    };

    PageShape shape_;
    std::vector<WiredHandler> wired_;
};

// ---- One key: a designation list over a TMassTable.

struct OneKeyDecl {
    PageDecl page;
    calc::TMassTable table;
    Outcome missing;  // nothing selected, or an index beyond the table
    ListReset clearList;
    ListChange listChange = ListChange::Nothing;
};

class OneKeyPage : public TCalcPage {
    Q_OBJECT
public:
    explicit OneKeyPage(const OneKeyDecl& decl, Shell shell);

protected:
    void buildLists() final;
    void Calculate() override;
    void Clear() override;
    virtual calc::TMassTable table() const { return one_.table; }
    // The designation list's items, no-selection item first.
    QStringList listItems() const;

    const OneKeyDecl& one_;
    platform::TLabel* firstUnit_ = nullptr;
};

// ---- Two keys: a first list that refills a dependent list from a TMassGrid.

using Rule = Outcome (*)(int first, int second, calc::TMassGrid grid);
// A rule that also depends on the mode.
using ModeRule = Outcome (*)(int first, int second, calc::TMassGrid grid, calc::TCalcMode mode);

// What Calculate writes for a choice of the two keys; every two-key page has one.
class CalculateRule {
public:
    constexpr CalculateRule(Rule rule) : rule_(rule) {}
    constexpr CalculateRule(ModeRule rule) : modeRule_(rule) {}
    CalculateRule(std::nullptr_t) = delete;
    Outcome operator()(int first, int second, calc::TMassGrid grid, calc::TCalcMode mode) const {
        return rule_ ? rule_(first, second, grid) : modeRule_(first, second, grid, mode);
    }

private:
    Rule rule_ = nullptr;
    ModeRule modeRule_ = nullptr;
};

// What Calculate does with the first list at its item 0 when the rule does not decide it:
// reset the dependent list, write the no-selection text, then maybe show the warning box.
struct NoFirstKey {
    bool handled = false;  // false: the rule decides
    ListReset second = NoReset;
    bool warns = false;
};

// Which choices of the first list give the dependent list new items: its
// no-selection item, then the chosen row's sizes.
enum class Fill {
    Row,         // a row; item 0 and typed text leave the items as they are
    RowOrNoKey,  // a row, or item 0, which leaves only the no-selection item
    Always,      // every refill; without a row only the no-selection item
    Fixed,       // none: the list offers the first row's sizes from the start, for every key
};

// When and how the dependent list is refilled from the first key's row.
struct Refill {
    enum class On { Change, Click } on = On::Change;  // every change of the first list, or a pick
    ListReset reset = NoReset;                        // applied to the dependent list first
    Fill fill = Fill::Row;
};

// What Clear does to the two lists.
struct ClearLists {
    ListReset first = NoReset;
    ListReset second = NoReset;
};

struct TwoKeyDecl {
    PageDecl page;
    ListDecl second;
    const char* secondStartItem = "Не выбрано";        // the dependent list's one item at start; nullptr: none
    const char* secondNoSelectionItem = "Нет выбора";  // item 0 after every refill
    calc::TMassGrid grid;
    CalculateRule rule;
    Refill refill = {};
    ListChange listChange = ListChange::Nothing;    // the first list's
    ListChange secondChange = ListChange::Nothing;  // the dependent list's
    OwnHandler secondHandler = OwnHandler::None;
    ClearLists clear = {};
    NoFirstKey noFirst = {};
};

class TwoKeyPage : public TCalcPage {
    Q_OBJECT
public:
    explicit TwoKeyPage(const TwoKeyDecl& decl, Shell shell);
    const ListDecl* secondDecl() const override { return &two_.second; }

protected:
    void buildLists() final;
    void Calculate() override;
    void Clear() override;
    // The page's own part of the dependent list's events, where its declaration names one.
    virtual void SecondHandler();
    // The grid the lists and Calculate go by; a page with kinds switches it.
    virtual calc::TMassGrid grid() const { return two_.grid; }
    // What the lists offer and what a pair computes, read from the grid; a page
    // whose table has another shape reads its own.
    virtual QStringList firstItems() const;
    virtual bool isRow(int first) const;
    virtual QStringList rowItems(int first) const;
    virtual const calc::TMassRow* cellAt(int first, int second) const;

    const TwoKeyDecl& two_;
    platform::TComboBox* second_ = nullptr;
    platform::TLabel* secondLabel_ = nullptr;

private:
    void Refill();
    // The dependent list's items after a refill: its no-selection item, then the row's.
    void FillSecond(int first);
};

// ---- A page as the program's page list and the tests read it

using PageMaker = platform::TabcPage* (*)(Shell shell);

// Each page file exports one: the page's declaration, its dependent list's on
// a two-key page (nullptr on a one-key page), and how to make the page.
struct PageDescription {
    const PageDecl* decl;
    const ListDecl* second;
    PageMaker maker;

    // The page, not built yet: its controls are made when it is first shown.
    platform::TabcPage* make(Shell shell) const { return maker(shell); }
};

// The description of a page of class Page, made from its declaration, then
// from any declarations of the page class's own, then the shell.
template <class Page, const auto& decl, const auto&... own>
constexpr PageDescription Describe() {
    using Decl = std::remove_cvref_t<decltype(decl)>;
    static_assert(std::is_same_v<Decl, OneKeyDecl> || std::is_same_v<Decl, TwoKeyDecl>);
    const PageMaker maker = [](Shell shell) -> platform::TabcPage* { return new Page(decl, own..., std::move(shell)); };
    if constexpr (std::is_same_v<Decl, TwoKeyDecl>) return {&decl.page, &decl.second, maker};
    else return {&decl.page, nullptr, maker};
}

// The usual rules of a two-key Calculate.
namespace rules {
// A chosen pair computes; the dependent list's item 0 writes the no-selection text;
// any other incomplete choice writes nothing.
Outcome PairOrKeep(int first, int second, calc::TMassGrid grid);
// Either list at item 0 writes the no-selection text; a chosen first key with no
// valid second writes it too; no first key at all writes nothing.
Outcome PairOrNoSelection(int first, int second, calc::TMassGrid grid);
// With a first key chosen, a pair computes and anything else writes the
// no-selection text; with no first key nothing is written.
Outcome PairOrNoSelectionForAFirstKey(int first, int second, calc::TMassGrid grid);
}  // namespace rules

}  // namespace pages
