// Shortcuts as desktop entries, read back the way a launcher reads them, and
// web pages handed to the desktop.
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "calc/errors.h"
#include "support/url_recorder.h"

namespace {

// gtest prints these readably; QString it prints byte by byte.
std::string S(const QString& text) { return text.toStdString(); }
std::vector<std::string> S(const QStringList& texts) {
    std::vector<std::string> out;
    for (const QString& text : texts) out.push_back(text.toStdString());
    return out;
}

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

bool WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

unsigned Mode(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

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
    const Parsed unescaped = UnescapeString(raw);
    if (!unescaped.error.isEmpty()) return unescaped;
    const QString exec = unescaped.values.front();
    const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList args;
    qsizetype i = 0;
    while (i < exec.size()) {
        if (exec[i] == u' ') {
            ++i;
            continue;
        }
        QString arg;
        if (exec[i] == u'"') {
            for (++i;; ++i) {
                if (i == exec.size()) return {{}, "unclosed quote"};
                const QChar c = exec[i];
                if (c == u'"') break;
                if (c == u'`' || c == u'$') return {{}, QString("unescaped %1 in a quote").arg(c)};
                if (c == u'\\') {
                    if (++i == exec.size()) return {{}, "backslash at the end"};
                    if (!QStringLiteral("\"`$\\").contains(exec[i]))
                        return {{}, QString("\\%1 in a quote").arg(exec[i])};
                }
                arg += exec[i];
            }
            ++i;
            if (i < exec.size() && exec[i] != u' ') return {{}, "text right after a closing quote"};
        } else {
            for (; i < exec.size() && exec[i] != u' '; ++i) {
                if (reserved.contains(exec[i])) return {{}, QString("reserved %1 outside a quote").arg(exec[i])};
                arg += exec[i];
            }
        }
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
        keys[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return keys;
}

// desktop-file-validate's complaints, or empty when it has none. The one
// warning let through is for the start-menu entry, whose comment is its name.
QString Validate(const QString& file) {
    QProcess validator;
    validator.start("desktop-file-validate", {file});
    if (!validator.waitForFinished(30000)) return "desktop-file-validate did not run: " + validator.errorString();
    const QString output = QString::fromUtf8(validator.readAllStandardOutput() + validator.readAllStandardError());
    QStringList complaints;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts))
        if (!(line.contains(": warning: ") && line.endsWith("looks the same as that of key \"Name\"")))
            complaints += line;
    if (validator.exitStatus() != QProcess::NormalExit || validator.exitCode() != 0 || !complaints.isEmpty())
        return QString("exit %1: %2").arg(validator.exitCode()).arg(complaints.join(u'\n'));
    return {};
}

// Checks one entry the way a launcher would read it.
void ExpectEntry(const QString& file, const QString& name, const QString& comment, const QString& program) {
    SCOPED_TRACE(S(file));
    EXPECT_EQ(S(Validate(file)), "");
    const auto keys = Keys(ReadText(file));
    std::map<std::string, std::string> unescaped;
    for (const auto& [key, raw] : keys) {
        if (key == "Exec" || key == "[]" || key == "?") continue;
        const Parsed value = UnescapeString(raw);
        EXPECT_EQ(S(value.error), "") << S(key);
        if (value.error.isEmpty()) unescaped[S(key)] = S(value.values.front());
    }
    EXPECT_EQ(keys.count("?"), 0u);
    ASSERT_EQ(keys.count("[]"), 1u);
    EXPECT_EQ(S(keys.at("[]")), "[Desktop Entry]");
    const std::map<std::string, std::string> expected{
        {"Type", "Application"}, {"Name", S(name)}, {"Comment", S(comment)}};
    EXPECT_EQ(unescaped, expected);
    ASSERT_EQ(keys.count("Exec"), 1u);
    const Parsed exec = SplitExec(keys.at("Exec"));
    EXPECT_EQ(S(exec.error), "") << S(keys.at("Exec"));
    EXPECT_EQ(S(exec.values), S(QStringList{program})) << S(keys.at("Exec"));
    EXPECT_EQ(Mode(file), 0755u);
}

// Points HOME, the XDG folders and the desktop folder of user-dirs.dirs into
// a fresh folder, and puts back what was there after the test.
class DesktopShortcutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        for (const char* name : kVariables)
            if (qEnvironmentVariableIsSet(name)) saved_[name] = qgetenv(name);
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
        for (const char* name : kVariables) {
            if (saved_.count(name))
                qputenv(name, saved_[name]);
            else
                qunsetenv(name);
        }
    }

    void SetDesktopFolder(const QString& folder) {
        ASSERT_TRUE(WriteText(config_ + "/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + folder.toUtf8() + "\"\n"));
    }
    // Exactly what the command under test left in a folder.
    static QStringList Listing(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QString Applications() const { return data_ + "/applications"; }

    static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    QTemporaryDir root_;
    std::map<QString, QByteArray> saved_;
    QString home_, config_, data_, desktop_;
};

struct Command {
    const char* label;
    std::function<void()> run;
    QString folder, file, name, comment;
};

class DesktopCommandTest : public DesktopShortcutTest {
protected:
    std::vector<Command> Commands() const {
        return {
            {"desktop", platform::CreateDesktopShortcut, desktop_, "Ферросчёт.desktop", "Ферросчёт",
             "Ферросчёт Zidizav К.Л."},
            {"start menu", platform::CreateStartMenuShortcut, Applications(), "Ферровес.desktop", "Ферровес",
             "Ферровес"},
        };
    }
};

TEST_F(DesktopCommandTest, EachCommandWritesItsOwnEntryInItsOwnFolder) {
    // The applications folder does not exist yet: the start-menu command makes it.
    ASSERT_FALSE(QFileInfo::exists(Applications()));
    EXPECT_EQ(S(platform::DesktopFolder()), S(desktop_));
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.label);
        ASSERT_NO_THROW(command.run());
    }
    EXPECT_EQ(S(platform::ApplicationsFolder()), S(Applications()));
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.label);
        EXPECT_EQ(S(Listing(command.folder)), S(QStringList{command.file}));
        ExpectEntry(command.folder + "/" + command.file, command.name, command.comment,
                    platform::ProgramPath());
    }
    EXPECT_TRUE(QFileInfo(platform::ProgramPath()).isAbsolute());
}

TEST_F(DesktopCommandTest, RunningACommandAgainReplacesTheEntry) {
    ASSERT_TRUE(QDir().mkpath(Applications()));
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.label);
        const QString file = command.folder + "/" + command.file;
        ASSERT_TRUE(WriteText(file, "[Desktop Entry]\nType=Link\nName=old\nURL=http://old/\nExtra=1\n"));
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ASSERT_NO_THROW(command.run());
        const QString first = ReadText(file);
        ASSERT_NO_THROW(command.run());
        EXPECT_EQ(S(ReadText(file)), S(first));
        EXPECT_EQ(S(Listing(command.folder)), S(QStringList{command.file}));
        ExpectEntry(file, command.name, command.comment, platform::ProgramPath());
    }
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
        ASSERT_NO_THROW(platform::WriteShortcut(file, "Ферровес", "Масса проката", path));
        ExpectEntry(file, "Ферровес", "Масса проката", path);
    }
}

TEST_F(DesktopShortcutTest, NamesAndCommentsKeepEveryCharacter) {
    const QStringList texts = {" leading blank", "trailing blank ", "back\\slash", "two\nlines", "tab\tand\rcr",
                               "Ферросчёт Zidizav К.Л."};
    const QString file = root_.filePath("entry.desktop");
    for (const QString& text : texts) {
        SCOPED_TRACE(S(text));
        ASSERT_NO_THROW(platform::WriteShortcut(file, text, "Comment: " + text, "/usr/bin/ferroves"));
        ExpectEntry(file, text, "Comment: " + text, "/usr/bin/ferroves");
    }
}

TEST_F(DesktopShortcutTest, PathsThatCannotBeSpeltAreRefusedWithoutWriting) {
    const QString file = root_.filePath("entry.desktop");
    for (const QString& path : {QString(), QString("/opt/bell\a/ferroves"), QString("/opt/nul") + QChar(0) + "x",
                                QString("/opt/del\x7f")}) {
        SCOPED_TRACE(S(path));
        EXPECT_THROW(platform::DesktopEntryExec(path), calc::Error);
        try {
            platform::WriteShortcut(file, "Ферровес", "Ферровес", path);
            ADD_FAILURE() << "no error";
        } catch (const calc::Error& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains("'" + file + "': ")) << error.what();
        }
        EXPECT_FALSE(QFileInfo::exists(file));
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
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    struct Case {
        const char* label;
        std::function<void()> setUp;
        std::function<void()> run;
        QString named;  // the path the message names
        bool needsNonRoot;
    };
    const std::vector<Case> cases = {
        {"missing desktop folder", [&] { SetDesktopFolder(root_.filePath("no such folder")); },
         platform::CreateDesktopShortcut, root_.filePath("no such folder/Ферросчёт.desktop"), false},
        {"desktop folder under a file", [&] { SetDesktopFolder(plain + "/Desktop"); },
         platform::CreateDesktopShortcut, plain + "/Desktop/Ферросчёт.desktop", false},
        {"applications folder under a file", [&] { qputenv("XDG_DATA_HOME", QFile::encodeName(plain)); },
         platform::CreateStartMenuShortcut, plain + "/applications", false},
        {"read-only desktop folder",
         [&] {
             SetDesktopFolder(readOnly);
             QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         platform::CreateDesktopShortcut, readOnly + "/Ферросчёт.desktop", true},
        {"read-only applications folder",
         [&] {
             qputenv("XDG_DATA_HOME", QFile::encodeName(root_.filePath("read-only data")));
             QFile::setPermissions(readOnlyApplications, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         platform::CreateStartMenuShortcut, readOnlyApplications + "/Ферровес.desktop", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.needsNonRoot && ::geteuid() == 0) continue;  // root writes into read-only folders
        c.setUp();
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const calc::Error& error) {
            const QString message = QString::fromUtf8(error.what());
            const QString quoted = "'" + c.named + "': ";
            EXPECT_TRUE(message.contains(quoted)) << error.what();
            EXPECT_FALSE(message.endsWith(quoted)) << "no reason given: " << error.what();
        }
        EXPECT_FALSE(QFileInfo::exists(c.named));
    }
    // QTemporaryDir must be able to remove them.
    QFile::setPermissions(readOnlyApplications, writable);
    QFile::setPermissions(readOnly, writable);
}

TEST(DesktopOpenUrlTest, TheAddressGoesToTheDesktopHandler) {
    test::UrlRecorder catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    const QUrl url("https://example.org/ferroves/?a=1&b=Ферро#x");
    platform::OpenUrl(url);
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(catcher.opened, QList<QUrl>{url});
}

}  // namespace
