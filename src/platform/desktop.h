#pragma once
// Desktop integration: shortcuts as freedesktop desktop entries with their
// icon, web pages in the default browser.
//
// File and folder names are the system's bytes (QByteArray), not text: a home
// folder whose name is not UTF-8 is still the user's home.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstddef>
#include <sys/types.h>

namespace platform {

// HOME when it holds an absolute path, else the home the user database gives.
// Throws FileError when neither has one.
QByteArray HomeFolder();
// The XDG desktop folder: XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop.
// Not created: a missing one is the user's choice. Throws FileError when
// it needs the home folder and there is none.
QByteArray DesktopFolder();
// The XDG applications folder, created if missing. Throws FileError when
// it cannot be created.
QByteArray ApplicationsFolder();

// The most a configuration file may hold; a bigger one is not read.
inline constexpr qsizetype kConfigFileLimit = 64 * 1024;

// The system calls a file write makes, each returning what the call returns
// and leaving the reason of a failure in errno. A test gives its own to fail a
// step as a full or failing disk fails it.
class WriteCalls {
public:
    virtual ~WriteCalls() = default;
    // Makes and opens a new file, close-on-exec, filling in the XXXXXX that
    // end the name (mkostemp).
    virtual int CreateTemporary(char* name) const = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) const = 0;
    virtual int Sync(int fd) const = 0;
    virtual int Close(int fd) const = 0;
    virtual int Rename(const char* from, const char* to) const = 0;
};
// The system's own calls.
const WriteCalls& SystemWriteCalls();

struct DesktopEntry {
    QString name;
    QString comment;
    QString programPath;
    QString icon;        // an icon name or an absolute path; empty for none
    QString categories;  // ";"-terminated list; empty for none
};

// The Exec value that runs programPath with no arguments, escaped so that
// any path stays one argument. Throws FileError for a path no launcher can
// run safely.
QString DesktopEntryExec(const QString& programPath);
// The whole text of the desktop entry.
QString DesktopEntryText(const DesktopEntry& entry);
// Writes the desktop entry atomically and executable in place of whatever the
// name held, a link included (its target is never touched). On failure the
// old file is kept and FileError names the file and the reason.
void WriteShortcut(const QByteArray& file, const DesktopEntry& entry, const WriteCalls& calls = SystemWriteCalls());

// An icon by the name entries give it, with its pictures (files or resources),
// one per size; each picture is installed at the size it holds.
struct Icon {
    QString name;
    QStringList pictures;
};

// Installs the pictures into the hicolor icon folders, each under the icon's
// name, leaving those already in place alone. Every picture is tried;
// FileError names each one that could not be written.
void InstallIcons(const Icon& icon, const WriteCalls& calls = SystemWriteCalls());

// What a shortcut to the running program says, and its file's name.
struct ShortcutTexts {
    QString fileName;
    QString name;
    QString comment;
    QString categories;  // ";"-terminated list; empty for none
};

// Writes a shortcut to the running program into the folder, naming the icon,
// and installs the icon. Each is written as far as it can be: an icon that
// fails does not keep the shortcut from being written, and FileError
// reports every failure, the shortcut's first. Throws before writing anything
// when there is no home folder for the icons.
void CreateShortcut(const QByteArray& folder, const ShortcutTexts& texts, const Icon& icon,
                    const WriteCalls& calls = SystemWriteCalls());

// The full path of the running program as the system names it, and as text
// (where it is not UTF-8, with replacement characters).
QByteArray ProgramFile();
QString ProgramPath();
// Hands the address to the desktop's default handler; the outcome is not ours to judge.
void OpenUrl(const QUrl& url);

}  // namespace platform
