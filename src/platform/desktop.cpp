#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "calc/errors.h"

namespace platform {
namespace {

struct ShortcutTexts {
    const char16_t* file;
    const char16_t* name;
    const char16_t* comment;
};

constexpr ShortcutTexts kDesktopShortcut{u"Ферросчёт.desktop", u"Ферросчёт", u"Ферросчёт Zidizav К.Л."};
constexpr ShortcutTexts kStartMenuShortcut{u"Ферровес.desktop", u"Ферровес", u"Ферровес"};

// rwxr-xr-x: launchers refuse entries on the desktop that are not executable.
constexpr QFileDevice::Permissions kShortcutPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

[[noreturn]] void Fail(const QString& message) { throw calc::Error(message.toStdString()); }

[[noreturn]] void FailShortcut(const QString& file, const QString& reason) {
    Fail(QStringLiteral("Cannot write the shortcut '%1': %2").arg(file, reason));
}

// Why the path cannot go into an Exec value, or empty when it can. String values
// have escapes for tab, newline and carriage return only; any other control
// character has no spelling there.
QString UnsafeProgramPath(const QString& path) {
    if (path.isEmpty()) return QStringLiteral("the program path is empty");
    for (QChar c : path) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7f)
            return QStringLiteral("the program path contains a control character");
    }
    return {};
}

// The general escaping of string values. Launchers trim blanks around a value,
// so a blank at either end is spelt \s.
QString EscapeStringValue(const QString& value) {
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        switch (c.unicode()) {
            case u'\\': out += u"\\\\"; break;
            case u'\n': out += u"\\n"; break;
            case u'\t': out += u"\\t"; break;
            case u'\r': out += u"\\r"; break;
            case u' ':
                if (i == 0 || i == value.size() - 1)
                    out += u"\\s";
                else
                    out += c;
                break;
            default: out += c;
        }
    }
    return out;
}

QString FolderFile(const QString& folder, const char16_t* file) {
    return folder + u'/' + QString::fromUtf16(file);
}

}  // namespace

QString DesktopFolder() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

QString ApplicationsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (folder.isEmpty()) Fail(QStringLiteral("Cannot find the applications folder"));
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (error)
        Fail(QStringLiteral("Cannot create the folder '%1': %2")
                 .arg(folder, QString::fromLocal8Bit(error.message().c_str())));
    if (!QFileInfo(folder).isDir())
        Fail(QStringLiteral("Cannot create the folder '%1': %2").arg(folder, QStringLiteral("Not a directory")));
    return folder;
}

QString DesktopEntryExec(const QString& programPath) {
    const QString unsafe = UnsafeProgramPath(programPath);
    if (!unsafe.isEmpty()) Fail(QStringLiteral("Cannot make a shortcut to '%1': %2").arg(programPath, unsafe));
    // Always quoted, so blanks and shell characters stay inside the one argument.
    QString quoted = QStringLiteral("\"");
    for (QChar c : programPath) {
        switch (c.unicode()) {
            case u'"':
            case u'`':
            case u'$':
            case u'\\': quoted += u'\\'; quoted += c; break;
            case u'%': quoted += u"%%"; break;  // otherwise read as a field code
            default: quoted += c;
        }
    }
    quoted += u'"';
    return EscapeStringValue(quoted);
}

QString DesktopEntryText(const QString& name, const QString& comment, const QString& programPath) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%2\nExec=%3\n")
        .arg(EscapeStringValue(name), EscapeStringValue(comment), DesktopEntryExec(programPath));
}

void WriteShortcut(const QString& file, const QString& name, const QString& comment,
                   const QString& programPath) {
    const QString unsafe = UnsafeProgramPath(programPath);
    if (!unsafe.isEmpty()) FailShortcut(file, unsafe);
    const QByteArray text = DesktopEntryText(name, comment, programPath).toUtf8();

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) FailShortcut(file, out.errorString());
    // Set on the temporary file, so the entry appears executable or not at all.
    if (out.write(text) != text.size() || !out.setPermissions(kShortcutPermissions)) {
        const QString reason = out.errorString();
        out.cancelWriting();
        FailShortcut(file, reason);
    }
    if (!out.commit()) FailShortcut(file, out.errorString());
}

QString ProgramPath() { return QCoreApplication::applicationFilePath(); }

void OpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void CreateDesktopShortcut() {
    const QString folder = DesktopFolder();
    if (folder.isEmpty()) Fail(QStringLiteral("Cannot find the desktop folder"));
    WriteShortcut(FolderFile(folder, kDesktopShortcut.file), QString::fromUtf16(kDesktopShortcut.name),
                  QString::fromUtf16(kDesktopShortcut.comment), ProgramPath());
}

void CreateStartMenuShortcut() {
    WriteShortcut(FolderFile(ApplicationsFolder(), kStartMenuShortcut.file),
                  QString::fromUtf16(kStartMenuShortcut.name), QString::fromUtf16(kStartMenuShortcut.comment),
                  ProgramPath());
}

}  // namespace platform
