#pragma once
// A child run of the test program that shows the program's windows as the
// program does and prints where they are, for tests that need a screen of their
// own (another scale factor, a real X server with a window manager).

#include <QRect>
#include <QString>
#include <QStringList>
#include <map>

namespace test {

inline constexpr const char* kReportWindowsFlag = "--report-windows";

// What the child does before it reports.
enum class WindowScenario {
    // Opens the main window, then the About box twice: "main", "about", "about-again".
    Openings,
    // Opens the tolerance dialog, moves it, closes and opens it again: "tolerance",
    // "tolerance-moved", "tolerance-again"; then moves the main window and turns
    // always-on-top on and off: "main-moved", "main-on-top", "main-off-top".
    Moves,
    // Moves the main window off the screen's centre ("main-moved"), then opens the
    // shared warning box, the error box and the question: "warning", "error",
    // "question"; and the warning box again with the main window always on top:
    // "warning-on-top".
    Boxes,
};

// The child's side: shows the windows and prints one line per placement.
int ReportWindows(int argc, char** argv);

// Where a window's frame was and the screen area it had.
struct Placement {
    QRect frame;
    QRect client;
    QRect available;
};

// The parent's side: runs this program with kReportWindowsFlag in the given
// environment (NAME=value), through `wrapper` when one is given, and reads the
// placements by name; empty when it failed.
std::map<QString, Placement> RunWindowReport(const QStringList& environment, const QStringList& wrapper = {},
                                             WindowScenario scenario = WindowScenario::Openings);

}  // namespace test
