#include "platform/dispatch.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <exception>

#include "calc/errors.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

namespace platform {

namespace {
QPointer<QWidget> g_owner;

// The error box for a message that may hold NULs; nothing it throws gets out.
void ShowUserError(const std::string& message) noexcept {
    try {
        ShowError(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    } catch (...) {
    }
}
}  // namespace

void SetDialogOwner(QWidget* owner) { g_owner = owner; }
QWidget* DialogOwner() { return g_owner.data(); }

QString WithFullStop(const QString& message) {
    if (message.isEmpty()) return message;
    // Every character outside ASCII maps into 0x80..0xFF of the code page (or to '?'),
    // so only ASCII characters up to the full stop itself go without one.
    const QChar last = message.back();
    // "Row 7" becomes "Row 7.", while "Stop!" stays, since ! sorts before the full stop.
    if (last.unicode() > u'.') return message + u'.';
    return message;
}

QString ApplicationTitleFor(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    // Cuts at the first dot: FERRO.x.bin gives FERRO, then Ferro below. A name starting with a dot
    // comes out empty.
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

// From the program's own path: Qt gives none where it is not UTF-8.
QString ApplicationTitle() { return ApplicationTitleFor(ProgramPath()); }

void ShowError(const QString& message) {
    MessageBox box(QMessageBox::Critical, ApplicationTitle(), WithFullStop(message), QMessageBox::Ok, DialogOwner());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

void Dispatch(const Handler& handler) noexcept {
    if (!handler) return;
    try {
        handler();
    } catch (const SilentAbort&) {
    } catch (const Error& e) {
        ShowUserError(e.message());
    } catch (const calc::Error& e) {
        // The calculator's errors are the user's too, shown as the platform's own.
        ShowUserError(e.message());
    } catch (const std::exception& e) {
        try {
            ShowError(QString::fromUtf8(e.what()));
        } catch (...) {
        }
    } catch (...) {
        try {
            ShowError(QStringLiteral("Unknown error"));
        } catch (...) {
        }
    }
}

}  // namespace platform
