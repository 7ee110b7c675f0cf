#pragma once
// Every event handler runs through Dispatch, so no exception ever crosses Qt's event loop.

#include <QString>
#include <functional>

class QWidget;

namespace platform {

using Handler = std::function<void()>;

// Runs the handler. SilentAbort ends it quietly; any other error is shown in the
// error box and the program goes on.
void Dispatch(const Handler& handler) noexcept;

// The error box: error icon, one OK button, the application title as caption,
// the message as plain text.
void ShowError(const QString& message);

// The message as the error box shows it: a full stop is added when the last
// character sorts after the full stop in the Windows-1251 code page.
QString WithFullStop(const QString& message);

// The program file's name without folder, cut at its first full stop, first
// character kept and every further letter in lower case.
QString ApplicationTitleFor(const QString& programPath);
QString ApplicationTitle();

// The window that owns the program's modal boxes (the main window once it exists).
void SetDialogOwner(QWidget* owner);
QWidget* DialogOwner();

}  // namespace platform
