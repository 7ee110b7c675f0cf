#include "platform/desktop.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "calc/errors.h"

namespace platform {
namespace {

struct ShortcutTexts {
    const char16_t* file;
    const char16_t* name;
    const char16_t* comment;
    const char* categories;
};

constexpr ShortcutTexts kDesktopShortcut{u"Ферросчёт.desktop", u"Ферросчёт", u"Ферросчёт Zidizav К.Л.", ""};
// Menus file an entry only under a main category.
constexpr ShortcutTexts kStartMenuShortcut{u"Ферровес.desktop", u"Ферровес", u"Ферровес", "Utility;Calculator;"};

// The program's icon, one picture per size it ships.
constexpr const char* kIconPictures[] = {":/src/app/pictures/icon.png", ":/src/app/pictures/icon@2x.png"};

// rwxr-xr-x: launchers refuse entries on the desktop that are not executable.
constexpr mode_t kShortcutMode = 0755;
constexpr mode_t kIconMode = 0644;

[[noreturn]] void Fail(const QString& message) { throw calc::Error(message.toStdString()); }

// A path as messages quote it: isolated, so that no folder name can turn the sentence.
QString Quoted(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::string quoted = calc::Quoted(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return QString::fromUtf8(quoted.data(), static_cast<qsizetype>(quoted.size()));
}

[[noreturn]] void FailShortcut(const QString& file, const QString& reason) {
    Fail(QStringLiteral("Cannot write the shortcut %1: %2").arg(Quoted(file), reason));
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::generic_category().message(error).c_str()); }

// ---------------------------------------------------------------------------
// Folders

QString WithoutTrailingSlashes(QString path) {
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path;
}

// An XDG base folder: the variable when it holds an absolute path, otherwise
// the default under the home folder (the base directory rules make a relative
// value invalid, to be ignored).
QString XdgBase(const char* variable, const char* defaultUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(value)) return WithoutTrailingSlashes(value);
    return QDir::homePath() + QLatin1String(defaultUnderHome);
}

QString DataHome() { return XdgBase("XDG_DATA_HOME", "/.local/share"); }

// XDG_DESKTOP_DIR of user-dirs.dirs: "$HOME/..." or an absolute path; any other
// value is ignored like a missing one.
QString UserDirsDesktop() {
    QFile file(XdgBase("XDG_CONFIG_HOME", "/.config") + QStringLiteral("/user-dirs.dirs"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString key = QStringLiteral("XDG_DESKTOP_DIR=");
    QString folder;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r')) line.chop(1);
        if (!line.startsWith(key)) continue;
        QString value = line.mid(key.size());
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) value = value.mid(1, value.size() - 2);
        if (value == u"$HOME" || value.startsWith(u"$HOME/")) value = QDir::homePath() + value.mid(5);
        folder = value;  // the last line counts
    }
    return QDir::isAbsolutePath(folder) ? WithoutTrailingSlashes(folder) : QString();
}

QString MakeFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (error)
        Fail(QStringLiteral("Cannot create the folder %1: %2")
                 .arg(Quoted(folder), QString::fromLocal8Bit(error.message().c_str())));
    if (!QFileInfo(folder).isDir())
        Fail(QStringLiteral("Cannot create the folder %1: %2").arg(Quoted(folder), QStringLiteral("Not a directory")));
    return folder;
}

// ---------------------------------------------------------------------------
// Writing a file

struct Fault {
    bool active = false;
    WriteStep step = WriteStep::Create;
    int error = 0;
};
Fault gFault;

// True, with errno set, when a test has made this step fail.
bool Injected(WriteStep step) {
    if (!gFault.active || gFault.step != step) return false;
    errno = gFault.error;
    return true;
}

// Puts a new file with the bytes in place of the name: written beside it under
// a temporary name, synced, then renamed over the name itself. Readers see the
// old file or the new one, a link is replaced rather than followed, and a full
// disk leaves the old file as it was (a buffered write would only notice at a
// final flush that the rename no longer checks). Returns the reason of a
// failure, or an empty text.
QString ReplaceFile(const QString& file, const QByteArray& bytes, mode_t mode) {
    const QFileInfo info(file);
    QByteArray temporary = QFile::encodeName(info.path() + QStringLiteral("/.") + info.fileName()) + ".XXXXXX";
    const int fd = Injected(WriteStep::Create) ? -1 : ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return SystemReason(errno);

    int error = 0;
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0 && error == 0) {
        const ssize_t written = Injected(WriteStep::Write) ? -1 : ::write(fd, data, left);
        if (written < 0) {
            if (errno != EINTR) error = errno;
        } else if (written == 0) {
            error = EIO;
        } else {
            data += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    // On the new file, so that the name is executable or not at all.
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (error == 0 && (Injected(WriteStep::Sync) || ::fsync(fd) != 0)) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && Injected(WriteStep::Close)) error = errno;
    if (error == 0 && (Injected(WriteStep::Rename) || ::rename(temporary.constData(), QFile::encodeName(file).constData()) != 0))
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return SystemReason(error);
    }
    return {};
}

// A regular file (not a link) that already holds exactly these bytes.
bool Holds(const QString& file, const QByteArray& bytes) {
    struct stat st {};
    if (::lstat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_size != bytes.size()) return false;
    QFile in(file);
    return in.open(QIODevice::ReadOnly) && in.readAll() == bytes;
}

// ---------------------------------------------------------------------------
// Desktop entries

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

void CreateShortcut(const QString& folder, const ShortcutTexts& texts) {
    InstallIcons();
    WriteShortcut(FolderFile(folder, texts.file),
                  {QString::fromUtf16(texts.name), QString::fromUtf16(texts.comment), ProgramPath(),
                   QString::fromLatin1(kIconName), QString::fromLatin1(texts.categories)});
}

}  // namespace

ScopedWriteFault::ScopedWriteFault(WriteStep step, int error) { gFault = {true, step, error}; }
ScopedWriteFault::~ScopedWriteFault() { gFault = {}; }

QString DesktopFolder() {
    const QString folder = UserDirsDesktop();
    return folder.isEmpty() ? QDir::homePath() + QStringLiteral("/Desktop") : folder;
}

QString ApplicationsFolder() { return MakeFolder(DataHome() + QStringLiteral("/applications")); }

QString IconFolder(int size) {
    return MakeFolder(DataHome() + QStringLiteral("/icons/hicolor/%1x%1/apps").arg(size));
}

QString DesktopEntryExec(const QString& programPath) {
    const QString unsafe = UnsafeProgramPath(programPath);
    if (!unsafe.isEmpty()) Fail(QStringLiteral("Cannot make a shortcut to %1: %2").arg(Quoted(programPath), unsafe));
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

QString DesktopEntryText(const DesktopEntry& entry) {
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%2\nExec=%3\n")
                       .arg(EscapeStringValue(entry.name), EscapeStringValue(entry.comment),
                            DesktopEntryExec(entry.programPath));
    if (!entry.icon.isEmpty()) text += QStringLiteral("Icon=%1\n").arg(EscapeStringValue(entry.icon));
    if (!entry.categories.isEmpty()) text += QStringLiteral("Categories=%1\n").arg(entry.categories);
    return text;
}

void WriteShortcut(const QString& file, const DesktopEntry& entry) {
    const QString unsafe = UnsafeProgramPath(entry.programPath);
    if (!unsafe.isEmpty()) FailShortcut(file, unsafe);
    const QString reason = ReplaceFile(file, DesktopEntryText(entry).toUtf8(), kShortcutMode);
    if (!reason.isEmpty()) FailShortcut(file, reason);
}

void InstallIcons() {
    for (const char* picture : kIconPictures) {
        QFile source(QString::fromLatin1(picture));
        if (!source.open(QIODevice::ReadOnly))
            Fail(QStringLiteral("Cannot read the picture %1").arg(Quoted(source.fileName())));
        QByteArray bytes = source.readAll();
        QBuffer buffer(&bytes);
        const QSize size = QImageReader(&buffer).size();
        if (size.isEmpty()) Fail(QStringLiteral("Cannot read the picture %1").arg(Quoted(source.fileName())));
        const QString file = IconFolder(size.width()) + u'/' + QString::fromLatin1(kIconName) + QStringLiteral(".png");
        if (Holds(file, bytes)) continue;
        const QString reason = ReplaceFile(file, bytes, kIconMode);
        if (!reason.isEmpty()) Fail(QStringLiteral("Cannot write the icon %1: %2").arg(Quoted(file), reason));
    }
}

QString ProgramPath() { return QCoreApplication::applicationFilePath(); }

void OpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void CreateDesktopShortcut() { CreateShortcut(DesktopFolder(), kDesktopShortcut); }

void CreateStartMenuShortcut() { CreateShortcut(ApplicationsFolder(), kStartMenuShortcut); }

}  // namespace platform
