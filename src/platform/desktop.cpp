#include "platform/desktop.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QImageReader>
#include <QList>
#include <QStringDecoder>
#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"

namespace platform {
namespace {

// rwxr-xr-x: launchers refuse entries on the desktop that are not executable.
constexpr mode_t kShortcutMode = 0755;
constexpr mode_t kIconMode = 0644;

[[noreturn]] void Fail(const QString& message) { throw FileError(message.toStdString()); }

// Several failures of one command go into one box, a sentence each.
[[noreturn]] void Fail(const QStringList& failures) { Fail(failures.join(QStringLiteral(".\n"))); }

// A text as messages quote it: isolated, so that no folder name can turn the sentence.
QString Quoted(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::string quoted = calc::Quoted(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return QString::fromUtf8(quoted.data(), static_cast<qsizetype>(quoted.size()));
}

// A path as messages quote it; bytes that are not UTF-8 show as replacement characters.
QString Quoted(const QByteArray& path) { return Quoted(QFile::decodeName(path)); }

QString ShortcutFailure(const QByteArray& file, const QString& reason) {
    return QStringLiteral("Cannot write the shortcut %1: %2").arg(Quoted(file), reason);
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::generic_category().message(error).c_str()); }

// ---------------------------------------------------------------------------
// Folders

QByteArray WithoutTrailingSlashes(QByteArray path) {
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

// The base with the tail ("" or starting with a slash) after it; the root
// does not double the slash.
QByteArray Join(const QByteArray& base, const QByteArray& tail) {
    if (tail.isEmpty()) return base;
    return base == "/" ? tail : base + tail;
}

// An absolute path without empty, "." and ".." parts, as Qt cleans a home path.
QByteArray CleanPath(const QByteArray& path) {
    QList<QByteArray> parts;
    for (const QByteArray& part : path.split('/')) {
        if (part.isEmpty() || part == ".") continue;
        if (part == "..") {
            if (!parts.isEmpty()) parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return '/' + parts.join('/');
}

// The home the user database gives the real user, as it spells it; empty for none.
QByteArray UserDatabaseHome() {
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
    for (;;) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == EINTR) continue;
        if (error == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || !found->pw_dir) return {};
        return QByteArray(found->pw_dir);
    }
}

// An XDG base folder: the variable when it holds an absolute path, otherwise
// the default under the home folder (the base directory rules make a relative
// value invalid, to be ignored).
QByteArray XdgBase(const char* variable, const char* defaultUnderHome) {
    const QByteArray value = qgetenv(variable);
    if (value.startsWith('/')) return WithoutTrailingSlashes(value);
    return Join(HomeFolder(), defaultUnderHome);
}

QByteArray DataHome() { return XdgBase("XDG_DATA_HOME", "/.local/share"); }

QByteArray IconFolderUnder(const QByteArray& dataHome, int size) {
    return dataHome + "/icons/hicolor/" + QByteArray::number(size) + 'x' + QByteArray::number(size) + "/apps";
}

// Inside double quotes a backslash escapes the characters the shell lets it escape.
QByteArray UnescapeQuoted(const QByteArray& value) {
    QByteArray out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[i + 1];
            if (next == '"' || next == '\\' || next == '$' || next == '`') {
                out += next;
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

// A value of XDG_DESKTOP_DIR: "$HOME/..." or an absolute path, in double quotes
// or not; empty for any other value, which is ignored like a missing one.
QByteArray DesktopDirValue(QByteArray value) {
    const bool quoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
    if (quoted) value = value.mid(1, value.size() - 2);
    // Read before unescaping: \$HOME is the text $HOME, not the home.
    const bool underHome = value == "$HOME" || value.startsWith("$HOME/");
    if (underHome) value = value.mid(5);
    if (quoted) value = UnescapeQuoted(value);
    if (underHome) value = Join(HomeFolder(), value);
    return value.startsWith('/') ? WithoutTrailingSlashes(value) : QByteArray();
}

// XDG_DESKTOP_DIR of user-dirs.dirs, a file written to be sourced by the shell;
// the last line that sets it counts.
QByteArray UserDirsDesktop() {
    const std::optional<QByteArray> text =
        ReadRegularFile(XdgBase("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs", kConfigFileLimit);
    if (!text) return {};
    const QByteArray key = "XDG_DESKTOP_DIR=";
    std::optional<QByteArray> value;
    for (QByteArray line : text->split('\n')) {
        while (line.endsWith('\r')) line.chop(1);
        qsizetype start = 0;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
        if (line.mid(start, key.size()) == key) value = line.mid(start + key.size());
    }
    return value ? DesktopDirValue(*value) : QByteArray();
}

// Makes the folder and those above it that are missing, each for the user
// alone (0700), as the base directory rules ask of the data folders; folders
// that are there keep their mode. Returns why it could not, or an empty text.
QString CreateFolder(const QByteArray& folder) {
    for (qsizetype end = folder.indexOf('/', 1);; end = folder.indexOf('/', end + 1)) {
        const QByteArray part = end < 0 ? folder : folder.left(end);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) return SystemReason(errno);
        if (end < 0) break;
    }
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return QStringLiteral("Not a directory");
    return {};
}

QByteArray MakeFolder(const QByteArray& folder) {
    const QString reason = CreateFolder(folder);
    if (!reason.isEmpty()) Fail(QStringLiteral("Cannot create the folder %1: %2").arg(Quoted(folder), reason));
    return folder;
}

// ---------------------------------------------------------------------------
// Writing a file

class SystemCalls final : public WriteCalls {
public:
    int CreateTemporary(char* name) const override { return ::mkostemp(name, O_CLOEXEC); }
    ssize_t Write(int fd, const void* data, std::size_t size) const override { return ::write(fd, data, size); }
    int Sync(int fd) const override { return ::fsync(fd); }
    int Close(int fd) const override { return ::close(fd); }
    int Rename(const char* from, const char* to) const override { return ::rename(from, to); }
};

// Puts a new file with the bytes in place of the name: written beside it under
// a temporary name, synced, then renamed over the name itself. Readers see the
// old file or the new one, a link is replaced rather than followed, and a full
// disk leaves the old file as it was (a buffered write would only notice at a
// final flush that the rename no longer checks). Returns the reason of a
// failure, or an empty text.
QString ReplaceFile(const QByteArray& file, const QByteArray& bytes, mode_t mode, const WriteCalls& calls) {
    const qsizetype slash = file.lastIndexOf('/');
    QByteArray temporary = file.left(slash + 1) + '.' + file.mid(slash + 1) + ".XXXXXX";
    const int fd = calls.CreateTemporary(temporary.data());
    if (fd < 0) return SystemReason(errno);

    int error = 0;
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0 && error == 0) {
        const ssize_t written = calls.Write(fd, data, left);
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
    if (error == 0 && calls.Sync(fd) != 0) error = errno;
    if (calls.Close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && calls.Rename(temporary.constData(), file.constData()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return SystemReason(error);
    }
    return {};
}

// A regular file (not a link) that already holds exactly these bytes.
bool Holds(const QByteArray& file, const QByteArray& bytes) {
    struct stat st {};
    if (::lstat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_size != bytes.size()) return false;
    return ReadRegularFile(file, bytes.size()) == bytes;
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

// The running program's path for the Exec value of the entry. Qt gives no path
// for a program whose path is not UTF-8, and an entry could not hold one.
QString EntryProgramPath(const QByteArray& entry) {
    const QByteArray program = ProgramFile();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8(program);
    if (utf8.hasError())
        Fail(ShortcutFailure(entry, QStringLiteral("the program path %1 cannot be written in a desktop entry, "
                                                   "which holds UTF-8 only")
                                        .arg(Quoted(program))));
    return path;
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
            if (i == 0 || i == value.size() - 1) out += u"\\s";
            else out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

// Installs each picture under the data folder; returns a failure message for
// each one that could not be installed, naming the icon file.
QStringList InstallIconsUnder(const QByteArray& dataHome, const Icon& icon, const WriteCalls& calls) {
    QStringList failures;
    for (const QString& picture : icon.pictures) {
        QFile source(picture);
        QByteArray bytes;
        if (source.open(QIODevice::ReadOnly)) bytes = source.readAll();
        QBuffer buffer(&bytes);
        const QSize size = QImageReader(&buffer).size();
        if (size.isEmpty()) {
            failures += QStringLiteral("Cannot read the picture %1").arg(Quoted(source.fileName()));
            continue;
        }
        const QByteArray folder = IconFolderUnder(dataHome, size.width());
        const QByteArray file = folder + '/' + icon.name.toUtf8() + ".png";
        QString reason = CreateFolder(folder);
        if (reason.isEmpty() && Holds(file, bytes)) continue;
        if (reason.isEmpty()) reason = ReplaceFile(file, bytes, kIconMode, calls);
        if (!reason.isEmpty()) failures += QStringLiteral("Cannot write the icon %1: %2").arg(Quoted(file), reason);
    }
    return failures;
}

}  // namespace

const WriteCalls& SystemWriteCalls() {
    static const SystemCalls calls;
    return calls;
}

QByteArray HomeFolder() {
    QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/')) home = UserDatabaseHome();
    if (!home.startsWith('/'))
        Fail(QStringLiteral("Cannot find the home folder: HOME holds no absolute path and the user database has none"));
    return CleanPath(home);
}

QByteArray DesktopFolder() {
    const QByteArray folder = UserDirsDesktop();
    return folder.isEmpty() ? Join(HomeFolder(), "/Desktop") : folder;
}

QByteArray ApplicationsFolder() { return MakeFolder(DataHome() + "/applications"); }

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
        case u'\\':
            quoted += u'\\';
            quoted += c;
            break;
        case u'%': quoted += u"%%"; break;  // otherwise read as a field code
        default: quoted += c;
        }
    }
    quoted += u'"';
    return EscapeStringValue(quoted);
}

QString DesktopEntryText(const DesktopEntry& entry) {
    QString text =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%2\nExec=%3\n")
            .arg(EscapeStringValue(entry.name), EscapeStringValue(entry.comment), DesktopEntryExec(entry.programPath));
    if (!entry.icon.isEmpty()) text += QStringLiteral("Icon=%1\n").arg(EscapeStringValue(entry.icon));
    if (!entry.categories.isEmpty()) text += QStringLiteral("Categories=%1\n").arg(entry.categories);
    return text;
}

void WriteShortcut(const QByteArray& file, const DesktopEntry& entry, const WriteCalls& calls) {
    const QString unsafe = UnsafeProgramPath(entry.programPath);
    if (!unsafe.isEmpty()) Fail(ShortcutFailure(file, unsafe));
    const QString reason = ReplaceFile(file, DesktopEntryText(entry).toUtf8(), kShortcutMode, calls);
    if (!reason.isEmpty()) Fail(ShortcutFailure(file, reason));
}

void InstallIcons(const Icon& icon, const WriteCalls& calls) {
    const QStringList failures = InstallIconsUnder(DataHome(), icon, calls);
    if (!failures.isEmpty()) Fail(failures);
}

void CreateShortcut(const QByteArray& folder, const ShortcutTexts& texts, const Icon& icon, const WriteCalls& calls) {
    // Before anything is written: without a home, nothing is.
    const QByteArray dataHome = DataHome();
    const QStringList iconFailures = InstallIconsUnder(dataHome, icon, calls);
    QStringList failures;
    try {
        const QByteArray file = Join(folder, '/' + texts.fileName.toUtf8());
        WriteShortcut(file, {texts.name, texts.comment, EntryProgramPath(file), icon.name, texts.categories}, calls);
    } catch (const Error& error) {
        failures += QString::fromStdString(error.message());
    }
    failures += iconFailures;
    if (!failures.isEmpty()) Fail(failures);
}

QByteArray ProgramFile() {
    // The link's bytes: Qt decodes them and then finds no such file.
    QByteArray path(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t size = ::readlink("/proc/self/exe", path.data(), static_cast<std::size_t>(path.size()));
        if (size < 0) break;
        if (size < path.size()) {
            path.truncate(size);
            // A program file replaced while it runs names a path that is gone.
            if (::access(path.constData(), F_OK) == 0) return path;
            break;
        }
        path.resize(path.size() * 2);
    }
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

QString ProgramPath() { return QFile::decodeName(ProgramFile()); }

void OpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace platform
