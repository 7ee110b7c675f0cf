// Shortcuts as desktop entries, read back the way a launcher reads them, and
// web pages handed to the desktop.
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/shortcuts.h"
#include "calc/errors.h"
#include "platform/errors.h"
#include "support/url_recorder.h"

namespace {

// gtest prints these readably; QString it prints byte by byte.
std::string S(const QString& text) { return text.toStdString(); }
std::string S(const QByteArray& bytes) { return bytes.toStdString(); }
std::vector<std::string> S(const QStringList& texts) {
    std::vector<std::string> out;
    for (const QString& text : texts) out.push_back(text.toStdString());
    return out;
}

// A file that can't be opened reads as an empty string. ExpectEntry still fails on it, because
// Keys then finds no group line and the assertion on "[]" stops the check.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The marker text stands in for a failed open, so that a missing file doesn't compare equal to an
// expected value that happens to be empty.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A short write counts as failure, since the byte count has to match the text. Truncate matters
// when a test writes over a longer file: without it the old tail would stay.
bool WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Permission bits as stat sees them, so a link gives the mode of its target. The mask drops the
// file type: a regular file with st_mode 0100755 gives 0755. A path that can't be examined gives
// 0, which matches none of the modes expected here.
unsigned Mode(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// Result of both parsers below. UnescapeString puts exactly one string in values and SplitExec
// puts one per argument. On an error values is empty, so error has to be looked at before front()
// is called.
struct Parsed {
    QStringList values;
    QString error;  // empty when the text parsed
};

// The general un-escaping of a string value.
Parsed UnescapeString(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            out += value[i];
            continue;
        }
        if (++i == value.size()) return {{}, "backslash at the end of the value"};
        switch (value[i].unicode()) {
        case u's': out += u' '; break;
        case u'n': out += u'\n'; break;
        case u't': out += u'\t'; break;
        case u'r': out += u'\r'; break;
        case u'\\': out += u'\\'; break;
        default: return {{}, QString("unknown escape \\%1").arg(value[i])};
        }
    }
    return {{out}, {}};
}

// Splits an Exec value into the arguments a launcher runs, after the string
// un-escaping, by the quoting rules and with %% as the only field code allowed.
Parsed SplitExec(const QString& raw) {
    // The two layers must come off in this order, outermost first. One backslash in a path is
    // doubled by the quoting and doubled again by the string escaping, so the file holds four:
    // this call leaves two, and the quote loop below leaves one.
    const Parsed unescaped = UnescapeString(raw);
    if (!unescaped.error.isEmpty()) return unescaped;
    const QString exec = unescaped.values.front();
    // Characters that may not stand in an unquoted argument. The percent sign is absent because it
    // is dealt with after the quotes are gone, in the field code pass.
    const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList args;
    qsizetype i = 0;
    while (i < exec.size()) {
        // Blanks between arguments are skipped one at a time, so a run of them adds no empty
        // argument. An empty argument can still come from a pair of quotes with nothing inside.
        if (exec[i] == u' ') {
            ++i;
            continue;
        }
        QString arg;
        if (exec[i] == u'"') {
            // The loop has no condition of its own: it ends at the closing quote or returns an
            // error. The size check comes first in each round, before exec[i] is read, and on the
            // break i still stands on the closing quote.
            for (++i;; ++i) {
                if (i == exec.size()) return {{}, "unclosed quote"};
                const QChar c = exec[i];
                if (c == u'"') break;
                if (c == u'`' || c == u'$') return {{}, QString("unescaped %1 in a quote").arg(c)};
                // Inside a quote a backslash may stand before a double quote, a backquote, a
                // dollar sign or another backslash. The increment drops the backslash, and the
                // append below then takes the escaped character as it is, so an escaped quote
                // doesn't end the argument.
                if (c == u'\\') {
                    if (++i == exec.size()) return {{}, "backslash at the end"};
                    if (!QStringLiteral("\"`$\\").contains(exec[i]))
                        return {{}, QString("\\%1 in a quote").arg(exec[i])};
                }
                arg += exec[i];
            }
            // Steps over the closing quote. What follows must be a blank or the end, so a quoted
            // part can't be joined to more text: "a"b is an error and not the argument ab.
            ++i;
            if (i < exec.size() && exec[i] != u' ') return {{}, "text right after a closing quote"};
        } else {
            for (; i < exec.size() && exec[i] != u' '; ++i) {
                if (reserved.contains(exec[i])) return {{}, QString("reserved %1 outside a quote").arg(exec[i])};
                arg += exec[i];
            }
        }
        // Works on the finished argument, so quoted and unquoted text follow the same rule.
        // "100%%" becomes "100%", and "%%f" becomes a literal "%f" because the second percent sign
        // is skipped before the f is reached. A lone "%" or a real "%f" is refused, as a launcher
        // would replace or drop it.
        QString expanded;
        for (qsizetype k = 0; k < arg.size(); ++k) {
            if (arg[k] == u'%') {
                if (k + 1 == arg.size() || arg[k + 1] != u'%') return {{}, "a field code"};
                ++k;
            }
            expanded += arg[k];
        }
        args += expanded;
    }
    return {args, {}};
}

// Key to raw value of the one group of an entry; the group line is the key "[]".
std::map<QString, QString> Keys(const QString& text) {
    // Two made-up keys report on the structure: "[]" holds the group line and "?" a line that has
    // no equals sign. When a key occurs twice, the later line replaces the earlier one.
    std::map<QString, QString> keys;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'[')) {
            keys["[]"] = line;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            keys["?"] = line;
            continue;
        }
        // Cuts at the first equals sign, so further ones belong to the value. The value is still
        // escaped when it is trimmed: a leading or trailing blank that belongs to it survives if
        // it was written as \s, and a bare one is lost, which the comparison in ExpectEntry then
        // shows.
        keys[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return keys;
}

// desktop-file-validate's complaints, or empty when it has none. The one
// warning let through is for the start-menu entry, whose comment is its name.
QString Validate(const QString& file) {
    QProcess validator;
    validator.start("desktop-file-validate", {file});
    // The tool has to be installed where the tests run. A failed start or a run of more than 30
    // seconds comes back as a complaint, so the caller fails instead of passing without
    // validation.
    if (!validator.waitForFinished(30000)) return "desktop-file-validate did not run: " + validator.errorString();
    const QString output = QString::fromUtf8(validator.readAllStandardOutput() + validator.readAllStandardError());
    QStringList complaints;
    // Each remaining line of output counts as a complaint, hints and other warnings included, even
    // when the tool exits with 0. The filter checks the end of the line too, so a different
    // warning about the same key still gets through.
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts))
        if (!(line.contains(": warning: ") && line.endsWith("looks the same as that of key \"Name\"")))
            complaints += line;
    if (validator.exitStatus() != QProcess::NormalExit || validator.exitCode() != 0 || !complaints.isEmpty())
        return QString("exit %1: %2").arg(validator.exitCode()).arg(complaints.join(u'\n'));
    return {};
}

// What a shortcut must hold; icon and categories empty when it has none.
struct Expected {
    QString name, comment, program, icon, categories;
};

// Checks one entry the way a launcher would read it.
void ExpectEntry(const QString& file, const Expected& entry) {
    SCOPED_TRACE(S(file));
    EXPECT_EQ(S(Validate(file)), "");
    // From here the raw values go two ways: the plain string keys are un-escaped into one map and
    // compared as a whole, while Exec goes through SplitExec, because it carries quoting on top of
    // the string escapes.
    const auto keys = Keys(ReadText(file));
    std::map<std::string, std::string> unescaped;
    for (const auto& [key, raw] : keys) {
        if (key == "Exec" || key == "[]" || key == "?") continue;
        const Parsed value = UnescapeString(raw);
        EXPECT_EQ(S(value.error), "") << S(key);
        if (value.error.isEmpty()) unescaped[S(key)] = S(value.values.front());
    }
    EXPECT_EQ(keys.count("?"), 0u);
    // The at() calls below throw on a missing key, hence the fatal assertions before them. They
    // leave this function alone, and the calling test goes on.
    ASSERT_EQ(keys.count("[]"), 1u);
    EXPECT_EQ(S(keys.at("[]")), "[Desktop Entry]");
    // Comparing complete maps also finds keys that shouldn't be there, such as a URL left over
    // from an older entry. An icon or category that is empty in the expectation must have no line
    // at all, not a line with an empty value.
    std::map<std::string, std::string> expected{
        {"Type", "Application"}, {"Name", S(entry.name)}, {"Comment", S(entry.comment)}};
    if (!entry.icon.isEmpty()) expected["Icon"] = S(entry.icon);
    if (!entry.categories.isEmpty()) expected["Categories"] = S(entry.categories);
    EXPECT_EQ(unescaped, expected);
    ASSERT_EQ(keys.count("Exec"), 1u);
    const Parsed exec = SplitExec(keys.at("Exec"));
    EXPECT_EQ(S(exec.error), "") << S(keys.at("Exec"));
    // The list has one element, so this fails both when the path falls apart into several
    // arguments and when extra arguments follow the program.
    EXPECT_EQ(S(exec.values), S(QStringList{entry.program})) << S(keys.at("Exec"));
    EXPECT_EQ(Mode(file), 0755u);
}

// A path as the error messages quote it.
QString Quoted(const QString& path) { return QString::fromStdString(calc::Quoted(path.toStdString())); }

// Reads a picture built into the program through Qt's resource system. A name that isn't found
// gives empty bytes, so a test that relies on the content has to check for that first.
QByteArray Resource(const QString& name) {
    QFile file(":/src/app/pictures/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses lstat, which looks at the name itself and doesn't follow it, so a link whose target is
// missing is still reported as a link.
bool IsLink(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Points HOME, the XDG folders and the desktop folder of user-dirs.dirs into
// a fresh folder, and puts back what was there after the test.
class DesktopShortcutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        for (const char* name : kVariables)
            if (qEnvironmentVariableIsSet(name)) saved_[name] = qgetenv(name);
        saved_cwd_ = QDir::currentPath();
        home_ = root_.filePath("home");
        config_ = root_.filePath("config");
        data_ = root_.filePath("data");
        desktop_ = root_.filePath("Рабочий стол");
        ASSERT_TRUE(QDir().mkpath(home_));
        ASSERT_TRUE(QDir().mkpath(config_));
        qputenv("HOME", QFile::encodeName(home_));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data_));
        SetDesktopFolder(desktop_);
        ASSERT_TRUE(QDir().mkpath(desktop_));
    }
    void TearDown() override {
        QDir::setCurrent(saved_cwd_);
        for (const char* name : kVariables) {
            if (saved_.count(name)) qputenv(name, saved_[name]);
            else qunsetenv(name);
        }
    }

    // Replaces the whole file, so the last call decides. The folder is written between the quotes
    // as given, which lets a test pass "$HOME/Desktop" or a relative name for the code under test
    // to interpret.
    void SetDesktopFolder(const QString& folder) {
        ASSERT_TRUE(WriteText(config_ + "/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + folder.toUtf8() + "\"\n"));
    }
    // Exactly what the command under test left in a folder.
    static QStringList Listing(const QString& folder) {
        // Hidden and System bring in names that start with a dot and links that lead nowhere, so a
        // temporary file left by a failed write would show up.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QString Applications() const { return data_ + "/applications"; }
    // The installed icon of each picture the program ships.
    std::vector<std::pair<QString, QByteArray>> Icons(const QString& data) const {
        return {{data + "/icons/hicolor/32x32/apps/ferroves.png", Resource("icon.png")},
                {data + "/icons/hicolor/64x64/apps/ferroves.png", Resource("icon@2x.png")}};
    }

    static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    QTemporaryDir root_;
    std::map<QString, QByteArray> saved_;
    QString saved_cwd_;
    QString home_, config_, data_, desktop_;
};

struct Command {
    const char* label;
    void (*create)(const platform::WriteCalls&);
    QString folder, file;
    Expected entry;

    void run(const platform::WriteCalls& calls = platform::SystemWriteCalls()) const { create(calls); }
};

class DesktopCommandTest : public DesktopShortcutTest {
protected:
    std::vector<Command> Commands() const { return CommandsIn(desktop_, Applications()); }
    static std::vector<Command> CommandsIn(const QString& desktop, const QString& applications) {
        const QString program = platform::ProgramPath();
        return {
            {"desktop",
             app::CreateDesktopShortcut,
             desktop,
             "Ферросчёт.desktop",
             {"Ферросчёт", "Ферросчёт Zidizav К.Л.", program, "ferroves", ""}},
            {"start menu",
             app::CreateStartMenuShortcut,
             applications,
             "Ферровес.desktop",
             {"Ферровес", "Ферровес", program, "ferroves", "Utility;Calculator;"}},
        };
    }
};

TEST_F(DesktopCommandTest, EachCommandWritesItsOwnEntryInItsOwnFolder) {
    // The applications folder does not exist yet: the start-menu command makes it.
    ASSERT_FALSE(QFileInfo::exists(Applications()));
    EXPECT_EQ(S(platform::DesktopFolder()), S(QFile::encodeName(desktop_)));
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.label);
        ASSERT_NO_THROW(command.run());
    }
    EXPECT_EQ(S(platform::ApplicationsFolder()), S(QFile::encodeName(Applications())));
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.label);
        EXPECT_EQ(S(Listing(command.folder)), S(QStringList{command.file}));
        ExpectEntry(command.folder + "/" + command.file, command.entry);
    }
    EXPECT_TRUE(QFileInfo(platform::ProgramPath()).isAbsolute());
}

TEST_F(DesktopCommandTest, EachCommandInstallsTheProgramIconAtEverySize) {
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.label);
        // Clears what the previous command installed. Without this the second round would pass on
        // the icons of the first, even if its own command installed none.
        QDir(data_ + "/icons").removeRecursively();
        ASSERT_NO_THROW(command.run());
        for (const auto& [file, picture] : Icons(data_)) {
            SCOPED_TRACE(S(file));
            ASSERT_FALSE(picture.isEmpty());
            EXPECT_EQ(ReadFile(file), picture);
            EXPECT_EQ(Mode(file), 0644u);
            EXPECT_EQ(S(Listing(QFileInfo(file).path())), S(QStringList{"ferroves.png"}));
        }
    }
    // The resources are the sizes the folders say.
    EXPECT_EQ(QImage::fromData(Resource("icon.png")).size(), QSize(32, 32));
    EXPECT_EQ(QImage::fromData(Resource("icon@2x.png")).size(), QSize(64, 64));
}

TEST_F(DesktopCommandTest, RunningACommandAgainReplacesTheEntry) {
    ASSERT_TRUE(QDir().mkpath(Applications()));
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.label);
        const QString file = command.folder + "/" + command.file;
        // The old entry has a different type and two keys that a new one doesn't carry, so an
        // update that merged into the file would fail the map comparison in ExpectEntry. The mode
        // is set to 0600 next, so 0755 has to come from the command.
        ASSERT_TRUE(WriteText(file, "[Desktop Entry]\nType=Link\nName=old\nURL=http://old/\nExtra=1\n"));
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ASSERT_NO_THROW(command.run());
        const QString first = ReadText(file);
        // The second run starts from the command's own output and must give the same text, so
        // nothing is appended or altered by repeating it.
        ASSERT_NO_THROW(command.run());
        EXPECT_EQ(S(ReadText(file)), S(first));
        EXPECT_EQ(S(Listing(command.folder)), S(QStringList{command.file}));
        ExpectEntry(file, command.entry);
    }
}

// A name in the folder that is a link is replaced by the entry itself; what the
// link points at, inside the folder or not, stays as it was.
TEST_F(DesktopCommandTest, ALinkIsReplacedAndItsTargetLeftAlone) {
    const QString outside = root_.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(Applications()));
    struct Target {
        const char* label;
        QString path;
        bool exists;
    };
    const std::vector<Target> targets = {
        {"file outside the folder", outside + "/notes.txt", true},
        {"missing file outside the folder", outside + "/missing.txt", false},
        {"relative link to a sibling", "", true},
    };
    std::vector<QString> links;
    for (const Command& command : Commands()) links.push_back(command.folder + "/" + command.file);
    for (const auto& [file, picture] : Icons(data_)) links.push_back(file);
    for (const Target& target : targets) {
        SCOPED_TRACE(target.label);
        QDir(data_ + "/icons").removeRecursively();
        for (const auto& [file, picture] : Icons(data_)) ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        std::map<QString, QString> targetOf;
        for (const QString& link : links) {
            QFile::remove(link);
            QString path = target.path;
            if (path.isEmpty()) {
                path = link + ".orig";  // beside the link, named relatively
                ASSERT_TRUE(WriteText(path, "sibling\n"));
                ASSERT_EQ(::symlink(QFile::encodeName(QFileInfo(path).fileName()).constData(),
                                    QFile::encodeName(link).constData()),
                          0);
            } else {
                if (target.exists) {
                    ASSERT_TRUE(WriteText(path, "keep me\n"));
                }
                ASSERT_TRUE(QFile::link(path, link));
            }
            if (target.exists) {
                ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            }
            targetOf[link] = path;
        }
        for (const Command& command : Commands()) {
            SCOPED_TRACE(command.label);
            ASSERT_NO_THROW(command.run());
            ExpectEntry(command.folder + "/" + command.file, command.entry);
        }
        for (const auto& [link, path] : targetOf) {
            SCOPED_TRACE(S(link));
            EXPECT_FALSE(IsLink(link));
            if (target.exists) {
                EXPECT_EQ(ReadFile(path), target.path.isEmpty() ? QByteArray("sibling\n") : QByteArray("keep me\n"));
                EXPECT_EQ(Mode(path), 0600u);
            } else {
                EXPECT_FALSE(QFileInfo::exists(path));
            }
        }
        for (const auto& [file, picture] : Icons(data_)) EXPECT_EQ(ReadFile(file), picture);
        EXPECT_EQ(S(Listing(outside)),
                  S(target.exists && !target.path.isEmpty() ? QStringList{"notes.txt"} : QStringList{}));
        QFile::remove(outside + "/notes.txt");
    }
}

// The base directory rules make a relative XDG value invalid: it is ignored, and
// nothing is written under the current folder.
TEST_F(DesktopCommandTest, RelativeXdgFoldersAreIgnored) {
    const QString current = root_.filePath("current");
    ASSERT_TRUE(QDir().mkpath(current + "/config"));
    ASSERT_TRUE(QDir::setCurrent(current));
    // A user-dirs.dirs that a relative config folder would find.
    ASSERT_TRUE(
        WriteText(current + "/config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + QFile::encodeName(current) + "\"\n"));
    const QString homeDesktop = home_ + "/Desktop";
    const QString homeData = home_ + "/.local/share";
    ASSERT_TRUE(QDir().mkpath(homeDesktop));
    struct Case {
        const char* label;
        const char* variable;
        QByteArray value;
        const char* desktopDir;  // user-dirs.dirs value of the real config folder, or null
    };
    const std::vector<Case> cases = {
        {"relative data folder", "XDG_DATA_HOME", "data", nullptr},
        {"data folder starting with a dot", "XDG_DATA_HOME", "./data", nullptr},
        {"data folder with a tilde", "XDG_DATA_HOME", "~/data", nullptr},
        {"relative config folder", "XDG_CONFIG_HOME", "config", nullptr},
        {"relative desktop in user-dirs.dirs", nullptr, "", "Desktop"},
        {"desktop under $HOME in user-dirs.dirs", nullptr, "", "$HOME/Desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
        qunsetenv("XDG_DATA_HOME");
        SetDesktopFolder(c.desktopDir ? QString(c.desktopDir) : homeDesktop);
        if (c.variable) qputenv(c.variable, c.value);
        QDir(homeData).removeRecursively();
        for (const Command& command : CommandsIn(homeDesktop, homeData + "/applications")) {
            SCOPED_TRACE(command.label);
            QFile::remove(command.folder + "/" + command.file);
            ASSERT_NO_THROW(command.run());
            ExpectEntry(command.folder + "/" + command.file, command.entry);
        }
        for (const auto& [file, picture] : Icons(homeData)) EXPECT_EQ(ReadFile(file), picture);
        EXPECT_EQ(S(Listing(current)), S(QStringList{"config"}));
        EXPECT_EQ(S(Listing(current + "/config")), S(QStringList{"user-dirs.dirs"}));
    }
}

// The data folders the commands have to make (the data folder itself, those
// above it, applications/ and the icon folders) are the user's alone, as the
// base directory rules ask; folders that are there keep their mode.
TEST_F(DesktopCommandTest, FoldersTheCommandsMakeAreTheUsersAlone) {
    const mode_t umaskBefore = ::umask(022);
    struct Case {
        const char* label;
        const char* dataHome;                  // XDG_DATA_HOME below the case's folder; null: unset
        std::map<QString, unsigned> existing;  // below the case's folder, with their modes
    };
    const std::vector<Case> cases = {
        {"the data folder made", "data", {{"home", 0755}}},
        {"the folders above it made too", "new/data", {{"home", 0755}}},
        {"the data folder there", "data", {{"home", 0755}, {"data", 0755}}},
        {"applications and icons there",
         "data",
         {{"home", 0755}, {"data", 0750}, {"data/applications", 0755}, {"data/icons", 0711}}},
        {"under the home", nullptr, {{"home", 0755}}},
        {"under the home, its .local there", nullptr, {{"home", 0755}, {"home/.local", 0755}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        const QString base = root_.filePath(QString("case %1").arg(i));
        for (const auto& [folder, mode] : c.existing) {
            ASSERT_TRUE(QDir().mkpath(base + "/" + folder));
            ASSERT_EQ(::chmod(QFile::encodeName(base + "/" + folder).constData(), mode), 0);
        }
        qputenv("HOME", QFile::encodeName(base + "/home"));
        if (c.dataHome) qputenv("XDG_DATA_HOME", QFile::encodeName(base + "/" + c.dataHome));
        else qunsetenv("XDG_DATA_HOME");
        for (const Command& command : Commands()) {
            SCOPED_TRACE(command.label);
            ASSERT_NO_THROW(command.run());
        }
        std::map<QString, unsigned> modes;
        QDirIterator folders(base, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (folders.hasNext()) {
            const QString folder = folders.next();
            modes[folder.mid(base.size() + 1)] = Mode(folder);
        }
        const QString data = c.dataHome ? QString(c.dataHome) : "home/.local/share";
        for (const QString& made : {data + "/applications", data + "/icons/hicolor/64x64/apps"})
            ASSERT_EQ(modes.count(made), 1u) << S(made);
        for (const auto& [folder, mode] : modes) {
            const auto there = c.existing.find(folder);
            EXPECT_EQ(mode, there == c.existing.end() ? 0700u : there->second) << S(folder);
        }
    }
    ::umask(umaskBefore);
}

// The texts, the folder and the icon are the caller's: nothing of the
// program's own shortcuts slips in.
TEST_F(DesktopShortcutTest, AShortcutCarriesTheTextsAndTheIconItIsGiven) {
    const QString folder = root_.filePath("ярлыки");
    ASSERT_TRUE(QDir().mkpath(folder));
    platform::Icon icon{"example-icon", {}};
    std::vector<std::pair<QString, QByteArray>> installed;  // the icon file and the picture it must hold
    for (const int size : {16, 48}) {
        const QString picture = root_.filePath(QString("picture %1.png").arg(size));
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(picture));
        icon.pictures += picture;
        const QString file = data_ + QString("/icons/hicolor/%1x%1/apps/example-icon.png").arg(size);
        installed.push_back({file, ReadFile(picture)});
    }
    const platform::ShortcutTexts texts{"Пример.desktop", "Пример", "Пример вес", "Office;"};
    ASSERT_NO_THROW(platform::CreateShortcut(QFile::encodeName(folder), texts, icon));
    EXPECT_EQ(S(Listing(folder)), S(QStringList{"Пример.desktop"}));
    ExpectEntry(folder + "/Пример.desktop",
                {"Пример", "Пример вес", platform::ProgramPath(), "example-icon", "Office;"});
    for (const auto& [file, picture] : installed) {
        SCOPED_TRACE(S(file));
        EXPECT_EQ(ReadFile(file), picture);
        EXPECT_EQ(Mode(file), 0644u);
    }
    EXPECT_EQ(S(Listing(data_ + "/icons/hicolor")), S(QStringList{"16x16", "48x48"}));
}

TEST_F(DesktopShortcutTest, AnyProgramPathStaysOneArgument) {
    const QStringList paths = {
        "/usr/bin/ferroves",
        "/opt/Ферро вес/bin/ferroves",
        "/opt/say \"hi\"/ferroves",
        "/opt/$HOME/${PATH}/ferroves",
        "/opt/`id`/$(id)/ferroves",
        "/opt/back\\slash\\\\/ferroves\\",
        "/opt/100%/%f %u %%/ferroves%",
        "/opt/Ферросчёт/Zidizav К.Л./ферровес",
        "/opt/it's; a & b | c > d < e ~ * ? # (x)/ferroves",
        "/opt/two\nlines/tab\there/cr\rhere",
        " /opt/blank at both ends ",
        "\"/opt/a\" \"b\"",
    };
    const QString file = root_.filePath("entry.desktop");
    for (const QString& path : paths) {
        SCOPED_TRACE(S(path));
        const Parsed exec = SplitExec(platform::DesktopEntryExec(path));
        EXPECT_EQ(S(exec.error), "") << S(platform::DesktopEntryExec(path));
        EXPECT_EQ(S(exec.values), S(QStringList{path}));
        ASSERT_NO_THROW(platform::WriteShortcut(QFile::encodeName(file), {"Ферровес", "Масса проката", path, {}, {}}));
        ExpectEntry(file, {"Ферровес", "Масса проката", path, {}, {}});
    }
}

TEST_F(DesktopShortcutTest, NamesAndCommentsKeepEveryCharacter) {
    const QStringList texts = {" leading blank", "trailing blank ", "back\\slash",
                               "two\nlines",     "tab\tand\rcr",    "Ферросчёт Zidizav К.Л."};
    const QString file = root_.filePath("entry.desktop");
    for (const QString& text : texts) {
        SCOPED_TRACE(S(text));
        const Expected entry{text, "Comment: " + text, "/usr/bin/ferroves", " icon " + text, {}};
        ASSERT_NO_THROW(platform::WriteShortcut(
            QFile::encodeName(file), {entry.name, entry.comment, entry.program, entry.icon, entry.categories}));
        ExpectEntry(file, entry);
    }
}

TEST_F(DesktopShortcutTest, PathsThatCannotBeSpeltAreRefusedWithoutWriting) {
    const QString file = root_.filePath("entry.desktop");
    for (const QString& path :
         {QString(), QString("/opt/bell\a/ferroves"), QString("/opt/nul") + QChar(0) + "x", QString("/opt/del\x7f")}) {
        SCOPED_TRACE(S(path));
        EXPECT_THROW(platform::DesktopEntryExec(path), platform::Error);
        try {
            platform::WriteShortcut(QFile::encodeName(file), {"Ферровес", "Ферровес", path, {}, {}});
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& error) {
            EXPECT_TRUE(QString::fromStdString(error.message()).contains(Quoted(file) + ": ")) << error.message();
        }
        EXPECT_FALSE(QFileInfo::exists(file));
    }
}

enum class WriteStep { Create, Write, Sync, Close, Rename };

// The system's write calls, but for the one step that fails with the error
// code, as a full or failing disk makes it fail.
class FailingStep : public platform::WriteCalls {
public:
    FailingStep(WriteStep step, int error) : step_(step), error_(error) {}
    int CreateTemporary(char* name) const override {
        return Fails(WriteStep::Create) ? -1 : system_.CreateTemporary(name);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) const override {
        return Fails(WriteStep::Write) ? -1 : system_.Write(fd, data, size);
    }
    int Sync(int fd) const override { return Fails(WriteStep::Sync) ? -1 : system_.Sync(fd); }
    // A close that fails has still released the descriptor.
    int Close(int fd) const override {
        const int result = system_.Close(fd);
        return Fails(WriteStep::Close) ? -1 : result;
    }
    int Rename(const char* from, const char* to) const override {
        return Fails(WriteStep::Rename) ? -1 : system_.Rename(from, to);
    }

private:
    // True, with errno set, for the failing step.
    bool Fails(WriteStep step) const {
        if (step != step_) return false;
        errno = error_;
        return true;
    }
    const platform::WriteCalls& system_ = platform::SystemWriteCalls();
    WriteStep step_;
    int error_;
};

// Whichever step of the write fails, the old entry stays as it was, no
// temporary file is left, and the error names the file and the system's reason.
TEST_F(DesktopCommandTest, AFailedWriteKeepsTheOldEntry) {
    ASSERT_TRUE(QDir().mkpath(Applications()));
    ASSERT_NO_THROW(platform::InstallIcons(app::ProgramIcon()));
    const QByteArray old = "[Desktop Entry]\nType=Application\nName=old\nExec=old\n";
    const struct {
        WriteStep step;
        int error;
    } faults[] = {
        {WriteStep::Create, ENOSPC}, {WriteStep::Write, ENOSPC}, {WriteStep::Write, EDQUOT},  {WriteStep::Sync, ENOSPC},
        {WriteStep::Sync, EIO},      {WriteStep::Close, EIO},    {WriteStep::Rename, EACCES},
    };
    for (const auto& fault : faults) {
        for (const bool before : {true, false}) {
            for (const Command& command : Commands()) {
                SCOPED_TRACE(testing::Message() << command.label << ", step " << static_cast<int>(fault.step) << ", "
                                                << std::strerror(fault.error) << (before ? ", old entry" : ", none"));
                const QString file = command.folder + "/" + command.file;
                QFile::remove(file);
                if (before) {
                    ASSERT_TRUE(WriteText(file, old));
                    ASSERT_TRUE(QFile::setPermissions(
                        file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
                }
                try {
                    command.run(FailingStep(fault.step, fault.error));
                    ADD_FAILURE() << "no error";
                } catch (const platform::Error& error) {
                    EXPECT_EQ(error.message(), S("Cannot write the shortcut " + Quoted(file) + ": " +
                                                 QString::fromLocal8Bit(std::strerror(fault.error))));
                }
                EXPECT_EQ(S(Listing(command.folder)), S(before ? QStringList{command.file} : QStringList{}));
                if (before) {
                    EXPECT_EQ(ReadFile(file), old);
                    EXPECT_EQ(Mode(file), 0700u);
                }
            }
        }
    }
    // Nothing was left behind by the icons either.
    for (const auto& [file, picture] : Icons(data_))
        EXPECT_EQ(S(Listing(QFileInfo(file).path())), S(QStringList{"ferroves.png"}));
}

// When no write succeeds, the old entry stays and the box names the entry and
// every icon, each with the system's reason.
TEST_F(DesktopCommandTest, AFailedIconWriteIsReportedWithTheEntryItKeptFromBeingWritten) {
    ASSERT_TRUE(QDir().mkpath(Applications()));
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.label);
        QDir(data_ + "/icons").removeRecursively();
        const QString file = command.folder + "/" + command.file;
        ASSERT_TRUE(WriteText(file, "old\n"));
        try {
            command.run(FailingStep(WriteStep::Write, ENOSPC));
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.message(),
                      S("Cannot write the shortcut " + Quoted(file) + ": " + reason + ".\n" + "Cannot write the icon " +
                        Quoted(Icons(data_)[0].first) + ": " + reason + ".\n" + "Cannot write the icon " +
                        Quoted(Icons(data_)[1].first) + ": " + reason));
        }
        EXPECT_EQ(ReadFile(file), "old\n");
        for (const auto& [icon, picture] : Icons(data_))
            EXPECT_EQ(S(Listing(QFileInfo(icon).path())), S(QStringList{}));
    }
}

// An icon that cannot be written keeps neither the entry nor the other icon
// from being written; the box names the icon file itself.
TEST_F(DesktopCommandTest, AnIconThatCannotBeWrittenLeavesTheEntryWritten) {
    ASSERT_TRUE(QDir().mkpath(Applications()));
    const QString icon = Icons(data_)[0].first;
    const QString sizeFolder = QFileInfo(QFileInfo(icon).path()).path();
    struct Case {
        const char* label;
        std::function<void()> block;
        QString reason;  // empty: any reason the system gives
    };
    const std::vector<Case> cases = {
        {"a folder in the icon's place", [&] { ASSERT_TRUE(QDir().mkpath(icon + "/inside")); },
         QString::fromLocal8Bit(std::strerror(EISDIR))},
        {"a file in the place of the icon's folders",
         [&] {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(sizeFolder).path()));
             ASSERT_TRUE(WriteText(sizeFolder, "a file\n"));
         },
         {}},
    };
    for (const Case& c : cases) {
        for (const Command& command : Commands()) {
            SCOPED_TRACE(testing::Message() << c.label << ", " << command.label);
            QDir(data_ + "/icons").removeRecursively();
            QFile::remove(command.folder + "/" + command.file);
            c.block();
            try {
                command.run();
                ADD_FAILURE() << "no error";
            } catch (const platform::Error& error) {
                const QString message = QString::fromStdString(error.message());
                const QString named = "Cannot write the icon " + Quoted(icon) + ": ";
                if (c.reason.isEmpty()) {
                    EXPECT_TRUE(message.startsWith(named) && message.size() > named.size()) << error.message();
                    EXPECT_FALSE(message.contains(u'\n')) << error.message();
                } else {
                    EXPECT_EQ(S(message), S(named + c.reason));
                }
            }
            ExpectEntry(command.folder + "/" + command.file, command.entry);
            EXPECT_EQ(ReadFile(Icons(data_)[1].first), Icons(data_)[1].second);
        }
        QFile::remove(sizeFolder);
    }
}

// A command that cannot write reports the file it meant to write and why.
TEST_F(DesktopCommandTest, AFolderThatCannotTakeTheEntryIsReported) {
    const QString plain = root_.filePath("plain file");
    ASSERT_TRUE(WriteText(plain, "not a folder\n"));
    const QString readOnly = root_.filePath("read-only");
    const QString readOnlyApplications = root_.filePath("read-only data/applications");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(QDir().mkpath(readOnlyApplications));
    ASSERT_NO_THROW(platform::InstallIcons(app::ProgramIcon()));
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    struct Case {
        const char* label;
        std::function<void()> setUp;
        void (*run)(const platform::WriteCalls&);
        QString named;  // the path the message names
        bool needsNonRoot;
    };
    const std::vector<Case> cases = {
        {"missing desktop folder", [&] { SetDesktopFolder(root_.filePath("no such folder")); },
         app::CreateDesktopShortcut, root_.filePath("no such folder/Ферросчёт.desktop"), false},
        {"desktop folder under a file", [&] { SetDesktopFolder(plain + "/Desktop"); }, app::CreateDesktopShortcut,
         plain + "/Desktop/Ферросчёт.desktop", false},
        {"applications folder under a file", [&] { qputenv("XDG_DATA_HOME", QFile::encodeName(plain)); },
         app::CreateStartMenuShortcut, plain + "/applications", false},
        {"read-only desktop folder",
         [&] {
             qputenv("XDG_DATA_HOME", QFile::encodeName(data_));
             SetDesktopFolder(readOnly);
             QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         app::CreateDesktopShortcut, readOnly + "/Ферросчёт.desktop", true},
        {"read-only applications folder",
         [&] {
             qputenv("XDG_DATA_HOME", QFile::encodeName(root_.filePath("read-only data")));
             QFile::setPermissions(readOnlyApplications, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         app::CreateStartMenuShortcut, readOnlyApplications + "/Ферровес.desktop", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.needsNonRoot && ::geteuid() == 0) continue;  // root writes into read-only folders
        c.setUp();
        try {
            c.run(platform::SystemWriteCalls());
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& error) {
            const QString message = QString::fromStdString(error.message());
            const QString quoted = Quoted(c.named) + ": ";
            EXPECT_TRUE(message.contains(quoted)) << error.message();
            EXPECT_FALSE(message.endsWith(quoted)) << "no reason given: " << error.message();
        }
        EXPECT_FALSE(QFileInfo::exists(c.named));
    }
    // QTemporaryDir must be able to remove them.
    QFile::setPermissions(readOnlyApplications, writable);
    QFile::setPermissions(readOnly, writable);
}

// user-dirs.dirs is written to be sourced by the shell: blanks before a line,
// the value in double quotes with the shell's escapes in them.
TEST_F(DesktopShortcutTest, UserDirsLinesAreReadAsTheShellReadsThem) {
    const QByteArray home = QFile::encodeName(home_);
    const QByteArray fallback = home + "/Desktop";
    const struct {
        const char* label;
        QByteArray text;
        QByteArray folder;
    } cases[] = {
        {"plain", "XDG_DESKTOP_DIR=\"$HOME/Стол\"\n", home + "/Стол"},
        {"blanks before the line", "   XDG_DESKTOP_DIR=\"$HOME/Стол\"\n", home + "/Стол"},
        {"a tab before the line", "\t XDG_DESKTOP_DIR=\"/srv/стол\"\n", "/srv/стол"},
        {"escaped quotes", "XDG_DESKTOP_DIR=\"$HOME/say \\\"hi\\\"\"\n", home + "/say \"hi\""},
        {"escaped backslashes", "XDG_DESKTOP_DIR=\"/a\\\\b\\\\\\\\c\"\n", "/a\\b\\\\c"},
        {"escaped dollar and backquote", "XDG_DESKTOP_DIR=\"$HOME/\\$5 \\`x\\`\"\n", home + "/$5 `x`"},
        {"other backslashes stay", "XDG_DESKTOP_DIR=\"/a\\b\\n\"\n", "/a\\b\\n"},
        {"an escaped $HOME is no home", "XDG_DESKTOP_DIR=\"\\$HOME/Стол\"\n", fallback},
        {"the home itself", "XDG_DESKTOP_DIR=\"$HOME\"\n", home},
        {"trailing slashes", "XDG_DESKTOP_DIR=\"$HOME/Стол//\"\n", home + "/Стол"},
        {"without quotes", "XDG_DESKTOP_DIR=/srv/стол\n", "/srv/стол"},
        {"carriage return", "XDG_DESKTOP_DIR=\"/srv/стол\"\r\n", "/srv/стол"},
        {"no newline at the end", "XDG_DESKTOP_DIR=\"/srv/стол\"", "/srv/стол"},
        {"a comment", "# XDG_DESKTOP_DIR=\"/srv/стол\"\n", fallback},
        {"another folder", "XDG_DOWNLOAD_DIR=\"/srv/стол\"\n", fallback},
        {"relative", "XDG_DESKTOP_DIR=\"Стол\"\n", fallback},
        {"$HOME without a slash", "XDG_DESKTOP_DIR=\"$HOMEСтол\"\n", fallback},
        {"the last line counts", "XDG_DESKTOP_DIR=\"/srv/a\"\n  XDG_DESKTOP_DIR=\"/srv/b\"\n", "/srv/b"},
        {"a later relative line cancels", "XDG_DESKTOP_DIR=\"/srv/a\"\nXDG_DESKTOP_DIR=\"b\"\n", fallback},
        {"bytes that are not UTF-8", "XDG_DESKTOP_DIR=\"$HOME/\xff\xfe\"\n", home + "/\xff\xfe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(WriteText(config_ + "/user-dirs.dirs", c.text));
        EXPECT_EQ(S(platform::DesktopFolder()), S(c.folder));
    }
}

// Writes into the named FIFO whenever someone opens it for reading, which lets
// a reader stuck in open() go on; says whether that ever happened.
class FifoWatch {
public:
    explicit FifoWatch(const QByteArray& fifo)
        : thread_([this, fifo] {
              while (!done_) {
                  const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      opened_ = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~FifoWatch() { Stop(); }
    bool Opened() {
        Stop();
        return opened_;
    }

private:
    void Stop() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
    }
    std::atomic<bool> done_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

// A user-dirs.dirs that is no plain file, or too big for one, is not read: the
// desktop folder is then the one under the home, as with no file at all.
TEST_F(DesktopCommandTest, AUserDirsThatIsNoPlainFileIsNotRead) {
    const QString file = config_ + "/user-dirs.dirs";
    const QString fifo = root_.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << std::strerror(errno);
    const QString homeDesktop = home_ + "/Desktop";
    ASSERT_TRUE(QDir().mkpath(homeDesktop));
    const QByteArray line = "XDG_DESKTOP_DIR=\"" + QFile::encodeName(desktop_) + "\"\n";
    // The line, filled up with comments to the given size.
    const auto sized = [&](qsizetype size) {
        QByteArray text = line;
        while (text.size() < size) text += QByteArray(std::min<qsizetype>(80, size - text.size()) - 1, '#') + '\n';
        return text;
    };
    struct Case {
        const char* label;
        std::function<void()> make;
        QString watched;  // a FIFO that must not be opened; empty for none
        QString folder;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); }, file, homeDesktop},
        {"a link to a FIFO", [&] { ASSERT_TRUE(QFile::link(fifo, file)); }, fifo, homeDesktop},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(file)); }, {}, homeDesktop},
        {"beyond the size limit",
         [&] { ASSERT_TRUE(WriteText(file, sized(platform::kConfigFileLimit + 1))); },
         {},
         homeDesktop},
        {"at the size limit", [&] { ASSERT_TRUE(WriteText(file, sized(platform::kConfigFileLimit))); }, {}, desktop_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(file).removeRecursively();
        ::unlink(QFile::encodeName(file).constData());
        c.make();
        const Command command = CommandsIn(c.folder, Applications()).front();
        ASSERT_EQ(std::string(command.label), "desktop");
        QFile::remove(command.folder + "/" + command.file);
        std::optional<FifoWatch> watch;
        if (!c.watched.isEmpty()) watch.emplace(QFile::encodeName(c.watched));
        EXPECT_EQ(S(platform::DesktopFolder()), S(QFile::encodeName(c.folder)));
        ASSERT_NO_THROW(command.run());
        if (watch) {
            EXPECT_FALSE(watch->Opened()) << "the FIFO was opened for reading";
        }
        ExpectEntry(command.folder + "/" + command.file, command.entry);
    }
}

// The home the user database gives the real user, as a shell would find it.
std::optional<QByteArray> DatabaseHome() {
    const struct passwd* entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/') return std::nullopt;
    return QFile::encodeName(QDir::cleanPath(QFile::decodeName(entry->pw_dir)));
}

// The values of HOME that name no home folder of an absolute path.
struct UnusableHome {
    const char* label;
    std::optional<QByteArray> value;  // none: unset
};
const UnusableHome kUnusableHomes[] = {
    {"unset", std::nullopt},          {"empty", QByteArray("")},
    {"relative", QByteArray("home")}, {"starting with a dot", QByteArray("./home")},
    {"a tilde", QByteArray("~")},
};

void SetHome(const std::optional<QByteArray>& value) {
    if (value) qputenv("HOME", *value);
    else qunsetenv("HOME");
}

// Only reads: the real user's home is not the tests' to write into.
TEST_F(DesktopShortcutTest, AHomeVariableWithoutAnAbsolutePathGivesWayToTheUserDatabase) {
    QFile::remove(config_ + "/user-dirs.dirs");
    const std::optional<QByteArray> home = DatabaseHome();
    for (const UnusableHome& c : kUnusableHomes) {
        SCOPED_TRACE(c.label);
        SetHome(c.value);
        if (!home) {
            EXPECT_THROW(platform::DesktopFolder(), platform::Error);
            continue;
        }
        EXPECT_EQ(S(platform::HomeFolder()), S(*home));
        EXPECT_EQ(S(platform::DesktopFolder()), S(*home + "/Desktop"));
    }
}

// For the life of the object the user database gives the real user the home
// given (any bytes, empty for none): a copy of the passwd file with only that
// user is bound over /etc/passwd in a mount namespace of this thread's own.
// Needs root and a runner that lets it unshare; otherwise Ok() is false.
class ScopedUserDatabase {
public:
    ScopedUserDatabase(const QString& folder, const QByteArray& home) {
        if (::geteuid() != 0) {
            why_ = "binding over /etc/passwd needs root";
            return;
        }
        const QByteArray file = QFile::encodeName(folder + "/passwd");
        const QByteArray entry = "ferroves:x:" + QByteArray::number(::getuid()) + ':' + QByteArray::number(::getgid()) +
                                 "::" + home + ":/bin/sh\n";
        std::ofstream(file.constData(), std::ios::binary) << entry.toStdString();
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(file.constData(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0) {
            why_ = std::string("cannot bind over /etc/passwd here: ") + std::strerror(errno);
            return;
        }
        bound_ = true;
    }
    ~ScopedUserDatabase() {
        if (bound_) ::umount2("/etc/passwd", MNT_DETACH);
    }
    bool Ok() const { return bound_; }
    const std::string& Why() const { return why_; }

private:
    bool bound_ = false;
    std::string why_;
};

// With no usable HOME the commands write under the user database's home, and
// nothing under the current folder or the root of the file system.
TEST_F(DesktopCommandTest, WithoutAUsableHomeVariableTheCommandsWriteUnderTheUserDatabasesHome) {
    const QString home = root_.filePath("database home");
    ASSERT_TRUE(QDir().mkpath(home + "/Desktop"));
    const QString current = root_.filePath("current");
    ASSERT_TRUE(QDir().mkpath(current));
    ASSERT_TRUE(QDir::setCurrent(current));
    ScopedUserDatabase database(root_.path(), QFile::encodeName(home));
    if (!database.Ok()) GTEST_SKIP() << database.Why();
    const bool rootHadLocal = QFileInfo::exists("/.local");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString data = home + "/.local/share";
    for (const UnusableHome& c : kUnusableHomes) {
        SCOPED_TRACE(c.label);
        SetHome(c.value);
        QDir(home + "/.local").removeRecursively();
        for (const Command& command : CommandsIn(home + "/Desktop", data + "/applications")) {
            SCOPED_TRACE(command.label);
            QFile::remove(command.folder + "/" + command.file);
            ASSERT_NO_THROW(command.run());
            ExpectEntry(command.folder + "/" + command.file, command.entry);
        }
        for (const auto& [file, picture] : Icons(data)) EXPECT_EQ(ReadFile(file), picture);
        EXPECT_EQ(S(Listing(current)), S(QStringList{}));
        EXPECT_EQ(QFileInfo::exists("/.local"), rootHadLocal);
    }
}

// With neither HOME nor the user database naming a home, a command that needs
// it says so and writes nothing at all.
TEST_F(DesktopShortcutTest, WithNoHomeAnywhereACommandThatNeedsOneWritesNothing) {
    const QString current = root_.filePath("current");
    ASSERT_TRUE(QDir().mkpath(current));
    ASSERT_TRUE(QDir::setCurrent(current));
    for (const QByteArray& databaseHome : {QByteArray(""), QByteArray("relative")}) {
        SCOPED_TRACE("database home \"" + databaseHome.toStdString() + "\"");
        ScopedUserDatabase database(root_.path(), databaseHome);
        if (!database.Ok()) GTEST_SKIP() << database.Why();
        const bool rootHadLocal = QFileInfo::exists("/.local");
        struct Case {
            const char* label;
            void (*run)(const platform::WriteCalls&);
            bool xdgFolders;  // XDG_DATA_HOME and XDG_CONFIG_HOME set, user-dirs.dirs under $HOME
        };
        const Case cases[] = {
            {"desktop", app::CreateDesktopShortcut, false},
            {"start menu", app::CreateStartMenuShortcut, false},
            {"desktop under $HOME of user-dirs.dirs", app::CreateDesktopShortcut, true},
        };
        for (const UnusableHome& home : kUnusableHomes) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "HOME " << home.label << ", " << c.label);
                SetHome(home.value);
                if (c.xdgFolders) {
                    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
                    qputenv("XDG_DATA_HOME", QFile::encodeName(data_));
                    SetDesktopFolder("$HOME/Desktop");
                } else {
                    qunsetenv("XDG_CONFIG_HOME");
                    qunsetenv("XDG_DATA_HOME");
                }
                try {
                    c.run(platform::SystemWriteCalls());
                    ADD_FAILURE() << "no error";
                } catch (const platform::Error& error) {
                    EXPECT_EQ(error.message(), "Cannot find the home folder: HOME holds no absolute path and the "
                                               "user database has none");
                }
                EXPECT_EQ(S(Listing(current)), S(QStringList{}));
                EXPECT_FALSE(QFileInfo::exists(data_));
                EXPECT_EQ(QFileInfo::exists("/.local"), rootHadLocal);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Folder names that are not UTF-8: written as the bytes they are.

QByteArray Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "(unreadable)";
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::vector<std::string> ByteListing(const QByteArray& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString(), error))
        names.push_back(entry.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(DesktopShortcutTest, FolderNamesThatAreNotUtf8AreWrittenAsTheyAre) {
    const QByteArray root = QFile::encodeName(root_.path());
    struct Case {
        const char* label;
        QByteArray home;
        QByteArray config;    // XDG_CONFIG_HOME; empty: unset
        QByteArray data;      // XDG_DATA_HOME; empty: unset
        QByteArray userDirs;  // the line of user-dirs.dirs; empty: none
        QByteArray desktop;   // where the desktop entry goes
        QByteArray dataHome;  // where the start-menu entry and the icons go
    };
    const QByteArray home = root + "/home\xff\xfe";
    const std::vector<Case> cases = {
        {"home", home, {}, {}, {}, home + "/Desktop", home + "/.local/share"},
        {"home with user-dirs.dirs",
         home,
         {},
         {},
         "XDG_DESKTOP_DIR=\"$HOME/\xd0\xa1\xff\"\n",
         home + "/\xd0\xa1\xff",
         home + "/.local/share"},
        {"XDG folders", root + "/home", root + "/config\xc0", root + "/data\xe9",
         "XDG_DESKTOP_DIR=\"" + root + "/desk\xe9\"\n", root + "/desk\xe9", root + "/data\xe9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<std::string> before = ByteListing(root);
        qputenv("HOME", c.home);
        for (const auto& [variable, value] : {std::pair{"XDG_CONFIG_HOME", c.config}, {"XDG_DATA_HOME", c.data}}) {
            if (value.isEmpty()) qunsetenv(variable);
            else qputenv(variable, value);
        }
        std::filesystem::create_directories(c.desktop.toStdString());
        if (!c.userDirs.isEmpty()) {
            const QByteArray config = c.config.isEmpty() ? c.home + "/.config" : c.config;
            std::filesystem::create_directories(config.toStdString());
            std::ofstream((config + "/user-dirs.dirs").toStdString(), std::ios::binary) << c.userDirs.toStdString();
        }
        std::vector<std::string> made = before;  // and the folders the case names
        for (const QByteArray& folder : {c.home, c.config, c.data, c.desktop})
            if (folder.startsWith(root + '/'))
                made.push_back(folder.mid(root.size() + 1).split('/').front().toStdString());
        std::sort(made.begin(), made.end());
        made.erase(std::unique(made.begin(), made.end()), made.end());

        EXPECT_EQ(S(platform::DesktopFolder()), S(c.desktop));
        ASSERT_NO_THROW(app::CreateDesktopShortcut());
        ASSERT_NO_THROW(app::CreateStartMenuShortcut());
        const QByteArray desktopEntry =
            platform::DesktopEntryText({"Ферросчёт", "Ферросчёт Zidizav К.Л.", platform::ProgramPath(), "ferroves", ""})
                .toUtf8();
        const QByteArray startMenuEntry = platform::DesktopEntryText({"Ферровес", "Ферровес", platform::ProgramPath(),
                                                                      "ferroves", "Utility;Calculator;"})
                                              .toUtf8();
        EXPECT_EQ(Bytes((c.desktop + "/Ферросчёт.desktop").toStdString()), desktopEntry);
        EXPECT_EQ(Bytes((c.dataHome + "/applications/Ферровес.desktop").toStdString()), startMenuEntry);
        const QByteArray icons = c.dataHome + "/icons/hicolor";
        EXPECT_EQ(Bytes((icons + "/32x32/apps/ferroves.png").toStdString()), Resource("icon.png"));
        EXPECT_EQ(Bytes((icons + "/64x64/apps/ferroves.png").toStdString()), Resource("icon@2x.png"));
        EXPECT_EQ(ByteListing(root), made) << "nothing beside the folders named";
        std::filesystem::remove_all(c.home.toStdString());
    }
}

TEST(DesktopOpenUrlTest, TheAddressGoesToTheDesktopHandler) {
    test::UrlRecorder catcher;
    // Qt calls the handler by name, so "open" has to be a slot of the recorder. While it is
    // registered, https addresses go to it and no browser is started.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    // A query with two parameters, Cyrillic letters and a fragment, so a loss or double encoding
    // in any of these parts would make the recorded address differ.
    const QUrl url("https://example.org/ferroves/?a=1&b=Ферро#x");
    platform::OpenUrl(url);
    // The registration holds for the whole process, so it is taken back before the check and later
    // tests find the usual behaviour.
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(catcher.opened, QList<QUrl>{url});
}

}  // namespace
