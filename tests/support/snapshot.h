#pragma once
// What every page shows, as plain text: one snapshot per page and one of the
// category bar, committed under tests/snapshots and reviewed in diffs.
//
// A page's snapshot is its status title, then its widget tree depth-first, each
// parent's children sorted by name, one control per line, indented by depth:
//   name class x,y wxh shown|hidden [disabled] [tab n] [what it shows]
// where what it shows is a label's text (with its ink), a field's text, a
// list's text, selected index and items, a group's title, a button's caption
// and check state. It is taken on opening the page by its link, and again after
// the user picks mode 1 where the page has a mode group.

#include <QString>
#include <vector>

class TForm5;

namespace test {

class Driver;

// Writes the snapshots instead of running the tests: --write-snapshots[=folder].
inline constexpr const char* kWriteSnapshotsFlag = "--write-snapshots";

struct Snapshot {
    QString file;  // "abcPage32.txt", "category-bar.txt"
    QString text;
};

// Clicks every link of the category bar in order, taking the snapshot of each
// page on its first opening, then the bar's. Returns them sorted by file name.
std::vector<Snapshot> TakeSnapshots(Driver& ui, TForm5* form);

// The lines that differ, with two lines of context around each run, as a
// unified diff shows them ("-" committed, "+" taken now), at most `limit` lines.
QString DiffExcerpt(const QString& committed, const QString& taken, int limit = 60);

// The committed snapshots' folder in the source tree.
QString SnapshotFolder();

// For main: builds the main window as the tests do, writes every snapshot into
// the folder (the committed one when empty), removes the snapshots of pages no
// longer there, and returns the exit code.
int WriteSnapshots(QString folder);

}  // namespace test
