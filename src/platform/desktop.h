#pragma once
// Desktop integration: shortcuts as freedesktop desktop entries with the
// program's icon, web pages in the default browser.
//
// File and folder names are the system's bytes (QByteArray), not text: a home
// folder whose name is not UTF-8 is still the user's home.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform {

// HOME when it holds an absolute path, else the home the user database gives.
// Throws calc::Error when neither has one.
QByteArray HomeFolder();
// The XDG desktop folder: XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop.
// Not created: a missing one is the user's choice. Throws calc::Error when
// it needs the home folder and there is none.
QByteArray DesktopFolder();
// The XDG applications folder, created if missing. Throws calc::Error when
// it cannot be created.
QByteArray ApplicationsFolder();

// The icon name entries carry; the pictures are installed under it.
inline constexpr const char* kIconName = "ferroves";

// The most a configuration file may hold; a bigger one is not read.
inline constexpr qsizetype kConfigFileLimit = 64 * 1024;

struct DesktopEntry {
    QString name;
    QString comment;
    QString programPath;
    QString icon;        // an icon name or an absolute path; empty for none
    QString categories;  // ";"-terminated list; empty for none
};

// The Exec value that runs programPath with no arguments, escaped so that
// any path stays one argument. Throws calc::Error for a path no launcher can
// run safely.
QString DesktopEntryExec(const QString& programPath);
// The whole text of the desktop entry.
QString DesktopEntryText(const DesktopEntry& entry);
// Writes the desktop entry atomically and executable in place of whatever the
// name held, a link included (its target is never touched). On failure the
// old file is kept and calc::Error names the file and the reason.
void WriteShortcut(const QByteArray& file, const DesktopEntry& entry);
// Installs the program's pictures into the hicolor icon folders, each under
// kIconName, leaving those already in place alone. Every picture is tried;
// calc::Error names each one that could not be written.
void InstallIcons();

// The steps of a file write that a test can make fail, as a full or failing
// disk makes them fail.
enum class WriteStep { Create, Write, Sync, Close, Rename };
// While it lives, the given step of every file write fails with the error code.
class ScopedWriteFault {
public:
    ScopedWriteFault(WriteStep step, int error);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

// The full path of the running program.
QString ProgramPath();
// Hands the address to the desktop's default handler; the outcome is not ours to judge.
void OpenUrl(const QUrl& url);

// The two menu commands. Each writes what it can: an icon that fails does not
// keep the shortcut from being written, and every failure is reported.
void CreateDesktopShortcut();
void CreateStartMenuShortcut();

}  // namespace platform
