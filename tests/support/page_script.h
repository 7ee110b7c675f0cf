#pragma once
// Pages driven by scripts: each row is what a user does, then what the page
// shows. Rows run one after another on the same page, so each starts where the
// one before it ended. A control is named by its object name, or by its role on
// the page (role::List …), which the page's declaration resolves; a label of
// the page's own by its declared caption ("@label=0").

#include <array>
#include <string_view>
#include <vector>

#include "support/fixture.h"
#include "support/page_roles.h"

namespace test {

// The roles a script may name instead of a control.
namespace role {
inline constexpr const char* List = "@list";
inline constexpr const char* Second = "@second";
inline constexpr const char* Mode = "@mode";
inline constexpr const char* Quantity = "@quantity";
inline constexpr const char* Result = "@result";
inline constexpr const char* Calculate = "@calculate";
inline constexpr const char* Clear = "@clear";
inline constexpr const char* LabelCaptioned = "@label=";  // followed by the declared caption
}  // namespace role

struct Act {
    enum Kind {
        Pick,    // choose the item of that text from the list
        Type,    // replace the text of a field or list by typing
        Click,   // a button or check box
        Choose,  // the radio item whose number is arg
        Box,     // the next control expects the warning box, answered with OK
    } kind;
    const char* control = "";
    const char* arg = "";
};

struct Show {
    enum Prop {
        Text,      // the shown text
        Index,     // a list's selected index
        Items,     // a list's items, joined by "|"
        Count,     // a list's number of items
        Checked,   // "1" or "0"
        Enabled,   // "1" or "0"
        Visible,   // "1" or "0"
        Status,    // the status line (no control)
        Boxes,     // the texts of the boxes seen in this row, joined by "|" (no control)
        Captions,  // the four caption labels read the page's captions of mode "0" or "1" (no control)
    } prop;
    const char* control;
    const char* value;
};

struct ScriptRow {
    std::vector<Act> acts;
    std::vector<Show> shows;
};

// The object name of the control, a role resolved through the page's roles.
QString ControlName(const PageRoles& page, const char* control);
// One act, as the user does it.
void Perform(Driver& ui, const PageRoles& page, const Act& a);
// The page of that name opened by its link; its roles.
PageRoles OpenPage(Driver& ui, TForm5* form, const char* page);
PageRoles OpenPage(Driver& ui, TForm5* form, const pages::PageDescription& page);
// Calculate with no choice that computes and a quantity that is no number, which
// must not be read; "old" stands in the result before. The result then reads
// `expected`, and the shared warning box shows only where the page `warns`, the
// text already in place while it is open.
void ExpectCalculateWithoutAProduct(Driver& ui, const PageRoles& page, const QString& expected, bool warns);

class PageScript : public MainWindowTest {
protected:
    // Opens the page by its link and runs the rows in order.
    void run(const char* link, const std::vector<ScriptRow>& rows);
    void run(const pages::PageDescription& page, const std::vector<ScriptRow>& rows);
    void check(const Show& s);

    PageRoles page_;
};

// Short forms for the script tables.
namespace script {
inline Act Pick(const char* list, const char* item) { return {Act::Pick, list, item}; }
inline Act Type(const char* control, const char* text) { return {Act::Type, control, text}; }
inline Act Click(const char* control) { return {Act::Click, control}; }
inline Act Choose(const char* group, const char* item) { return {Act::Choose, group, item}; }
inline Act ExpectBox() { return {Act::Box}; }
inline Show Text(const char* control, const char* text) { return {Show::Text, control, text}; }
inline Show Index(const char* list, const char* index) { return {Show::Index, list, index}; }
inline Show Items(const char* list, const char* items) { return {Show::Items, list, items}; }
inline Show Count(const char* list, const char* count) { return {Show::Count, list, count}; }
inline Show Checked(const char* box, bool on) { return {Show::Checked, box, on ? "1" : "0"}; }
inline Show Enabled(const char* control, bool on) { return {Show::Enabled, control, on ? "1" : "0"}; }
inline Show Visible(const char* control, bool on) { return {Show::Visible, control, on ? "1" : "0"}; }
inline Show Status(const char* text) { return {Show::Status, "", text}; }
inline Show Boxes(const char* texts) { return {Show::Boxes, "", texts}; }
inline Show Captions(int mode) { return {Show::Captions, "", mode == 0 ? "0" : "1"}; }
}  // namespace script

// ---- Calculate over the index pairs a user can reach on a two-key page: each
// row brings the lists to a pair by its acts, then presses Calculate in both
// modes. Before each press the result field gets a marker, so that "writes
// nothing" shows as the marker staying, and a press that is to write no product
// gets a quantity that is not a number, which it must not read.

inline constexpr const char* kUnchanged = "old";  // the marker

inline Act PickFirst(const char* item) { return script::Pick(role::List, item); }
inline Act PickSecond(const char* item) { return script::Pick(role::Second, item); }
inline Act TypeFirst(const char* text) { return script::Type(role::List, text); }

struct WalkRow {
    std::vector<Act> steps;
    int first;  // the indexes the lists then hold
    int second;
    std::array<const char*, 2> results;  // what Calculate leaves, mode 0 and mode 1
    bool warning = false;                // Calculate shows the warning box
};

// Opens the page of that name by its link and walks the rows.
void Walk(Driver& ui, TForm5* form, const char* page, const std::vector<WalkRow>& rows);
void Walk(Driver& ui, TForm5* form, const pages::PageDescription& page, const std::vector<WalkRow>& rows);

// A pair, a mode, a quantity and what Calculate then shows.
struct PairCase {
    const char* first;
    const char* second;
    int mode;
    const char* quantity;
    const char* expected;
};

// Each case through the page's controls, on the page already shown.
void ExpectPairResults(Driver& ui, const PageRoles& page, const std::vector<PairCase>& cases);

// The decimal text as the nearest long double, as a literal of it is stored.
long double Decimal(std::string_view text);

// The name of the control holding the keyboard focus (a list for its text box).
QString FocusedControl();

// The page's declared tab order as Tab reaches it: a frame stands for the
// controls in it that take the focus.
QStringList TabStops(const Driver& ui, const PageRoles& page);
// From the first of them, Tab goes through the rest in order (a radio group
// taking the focus on its selected item).
void ExpectTabFollowsTheDeclaredOrder(Driver& ui, const PageRoles& page);

}  // namespace test
