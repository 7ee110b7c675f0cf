#pragma once
// Desktop integration: shortcuts as freedesktop desktop entries, web pages in
// the default browser.

#include <QString>
#include <QUrl>

namespace platform {

// The XDG desktop folder. Not created: a missing one is the user's choice.
QString DesktopFolder();
// The XDG applications folder, created if missing. Throws calc::Error when
// it cannot be created.
QString ApplicationsFolder();

// The Exec value that runs programPath with no arguments, escaped so that
// any path stays one argument. Throws calc::Error for a path no launcher can
// run safely.
QString DesktopEntryExec(const QString& programPath);
// The whole text of a desktop entry that starts programPath.
QString DesktopEntryText(const QString& name, const QString& comment, const QString& programPath);
// Writes the desktop entry atomically, executable, replacing any file of the
// same name. Throws calc::Error naming the file and the reason on failure.
void WriteShortcut(const QString& file, const QString& name, const QString& comment,
                   const QString& programPath);

// The full path of the running program.
QString ProgramPath();
// Hands the address to the desktop's default handler; the outcome is not ours to judge.
void OpenUrl(const QUrl& url);

// The two menu commands.
void CreateDesktopShortcut();
void CreateStartMenuShortcut();

}  // namespace platform
