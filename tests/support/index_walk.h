#pragma once
// Calculate over the index pairs a user can reach on a two-key page: each row
// brings the lists to a pair by picks and typing, then presses Calculate in
// both modes. Before each press the result field gets a marker, so that
// "writes nothing" shows as the marker staying, and a press that is to write no
// product gets a quantity that is not a number, which it must not read.

#include <array>
#include <string_view>
#include <vector>

#include "support/driver.h"

namespace test {

inline constexpr const char* kUnchanged = "old";  // the marker

enum class Act { PickFirst, PickSecond, TypeFirst };

struct Step {
    Act act;
    const char* arg;  // an item text to pick, or the text to type
};

struct WalkRow {
    std::vector<Step> steps;
    int first;  // the indexes the lists then hold
    int second;
    std::array<const char*, 2> results;  // what Calculate leaves, mode 0 and mode 1
    bool warning = false;                // Calculate shows the warning box
};

struct TwoKeyControls {
    const char* link;
    const char* mode;  // the mode group
    const char* first;
    const char* second;
    const char* quantity;
    const char* result;
    const char* calculate;
};

void Walk(Driver& ui, const TwoKeyControls& page, const std::vector<WalkRow>& rows);

// A pair, a mode, a quantity and what Calculate then shows.
struct PairCase {
    const char* first;
    const char* second;
    int mode;
    const char* quantity;
    const char* expected;
};

// Each case through the page's controls, on the page already shown.
void ExpectPairResults(Driver& ui, const TwoKeyControls& page, const std::vector<PairCase>& cases);

// The decimal text as the nearest long double, as a literal of it is stored.
long double Decimal(std::string_view text);

// The name of the control holding the keyboard focus (a list for its text box).
QString FocusedControl();

}  // namespace test
