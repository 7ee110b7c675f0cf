#pragma once
// Pipe pages driven by scripts: each row is what a user does, then what the page
// shows. Rows run one after another on the same page, so each starts where the
// one before it ended.

#include <vector>

#include "support/fixture.h"

namespace test {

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
        Text,     // the shown text
        Index,    // a list's selected index
        Items,    // a list's items, joined by "|"
        Count,    // a list's number of items
        Checked,  // "1" or "0"
        Enabled,  // "1" or "0"
        Visible,  // "1" or "0"
        Status,   // the status line (no control)
        Boxes,    // the texts of the boxes seen in this row, joined by "|" (no control)
    } prop;
    const char* control;
    const char* value;
};

struct ScriptRow {
    std::vector<Act> acts;
    std::vector<Show> shows;
};

class PageScript : public MainWindowTest {
protected:
    // Opens the page by its link and runs the rows in order.
    void run(const char* link, const std::vector<ScriptRow>& rows);
    void act(const Act& a);
    void check(const Show& s);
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
}  // namespace script

}  // namespace test
