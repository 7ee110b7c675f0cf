// The shortcut commands on a real full disk, through the menu: a small tmpfs
// holds the home and XDG folders. Mounting needs root (and a runner that lets
// it); elsewhere the test is skipped and the write-failure cases of
// desktop_test.cpp cover the same logic through write calls that fail a step.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "calc/errors.h"
#include "platform/text.h"
#include "support/fixture.h"

namespace {

using platform::U;

// Gives each test a tmpfs of its own, points the home and XDG variables at it, and lets the test
// use up its space before triggering a menu command. The window is created first and the variables
// change afterwards, so the tests rely on the commands looking up their folders when triggered.
// Teardown puts the environment back and unmounts the disk, but only if the mount was reached. The
// tests then compare the error box and the files left on the disk with what a failed write should
// leave.
class FullDisk : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a small filesystem needs root";
        ASSERT_TRUE(root_.isValid());
        disk_ = root_.filePath("disk");
        ASSERT_TRUE(QDir().mkpath(disk_));
        // 64k is 16 blocks of 4096 bytes, enough for the entries and icons yet filled in a few
        // writes.
        if (::mount("tmpfs", QFile::encodeName(disk_).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        // Set straight after the mount, so that an assertion failing further down still gets the
        // disk unmounted and the variables restored.
        mounted_ = true;
        for (const char* name : kVariables)
            if (qEnvironmentVariableIsSet(name)) saved_[name] = qgetenv(name);
        qputenv("HOME", QFile::encodeName(disk_ + "/home"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk_ + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(disk_ + "/data"));
        ASSERT_TRUE(QDir().mkpath(desktop()));
        ASSERT_TRUE(QDir().mkpath(disk_ + "/config"));
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp, when nothing was mounted and no variable was
        // changed.
        if (mounted_) {
            for (const char* name : kVariables) {
                // A name missing from the map was unset before the test, which differs from being
                // set to an empty value.
                if (saved_.count(name)) qputenv(name, saved_[name]);
                else qunsetenv(name);
            }
            ::umount2(QFile::encodeName(disk_).constData(), MNT_DETACH);
        }
        MainWindowTest::TearDown();
    }

    QString desktop() const { return disk_ + "/home/Desktop"; }
    QString applications() const { return disk_ + "/data/applications"; }
    QString filler() const { return disk_ + "/filler"; }

    // Takes every free block of the disk.
    void Fill() {
        // Appending lets a second call continue an existing filler instead of overwriting blocks
        // it already holds.
        const int fd = ::open(QFile::encodeName(filler()).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        // Whole blocks go first for speed; single bytes then use up any remainder too small for a
        // block. Each loop ends at the first write that fails.
        for (std::size_t size : {block.size(), std::size_t{1}})
            while (::write(fd, block.data(), size) > 0) {
            }
        ::close(fd);
    }

    // Hidden and system entries count too, so a temporary file left by a failed write shows up. A
    // folder that does not exist also lists as empty.
    static QStringList Listing(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Every variable SetUp changes must be listed here, or it would still point at the unmounted
    // disk in later tests.
    static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    QTemporaryDir root_;
    QString disk_;
    bool mounted_ = false;
    std::map<QString, QByteArray> saved_;
};

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

unsigned Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(FullDisk, AShortcutCommandKeepsTheOldEntryAndReportsTheFailure) {
    const struct {
        const char* action;
        QString folder;
        QString file;
    } commands[] = {
        {"N1", desktop(), U("Ферросчёт.desktop")},
        {"N4", applications(), U("Ферровес.desktop")},
    };
    // Besides creating the entries, this installs the icons while there is room, so the later
    // failures name the shortcut alone.
    for (const auto& command : commands) {
        ui->trigger(command.action);  // with room to spare: no box
        ASSERT_TRUE(ui->boxes().empty());
    }
    // The order matters: the first pass must leave both entries in place, because the second
    // begins by removing them.
    for (const bool before : {true, false}) {
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(command.action) + (before ? ", entry there before" : ", no entry before"));
            const QString file = command.folder + "/" + command.file;
            // Frees the space taken in the previous round; filling again after the entry is
            // removed also takes the blocks that entry held.
            QFile::remove(filler());
            if (!before) {
                ASSERT_TRUE(QFile::remove(file));
            }
            const QByteArray old = Read(file);
            Fill();
            ui->expectBox();
            ui->trigger(command.action);
            const auto seen = ui->boxes();
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
            const QString quoted = QString::fromStdString(calc::Quoted(file.toStdString()));
            EXPECT_EQ(seen[0].text, "Cannot write the shortcut " + quoted + ": " +
                                        QString::fromLocal8Bit(std::strerror(ENOSPC)) + ".");
            if (before) {
                EXPECT_EQ(Read(file), old);
                // The old entry must keep its permissions as well as its bytes.
                EXPECT_EQ(Mode(file), 0755u);
                EXPECT_EQ(Listing(command.folder), QStringList{command.file});
            } else {
                EXPECT_EQ(Listing(command.folder), QStringList{});
            }
        }
    }
}

// Icons are tried, and reported, each on its own: a full disk before the first
// command names the entry and both icons, each with the system's reason.
TEST_F(FullDisk, BeforeTheIconsAreInstalledEveryFileIsReported) {
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const auto quoted = [](const QString& path) { return QString::fromStdString(calc::Quoted(path.toStdString())); };
    const QString icons = disk_ + "/data/icons/hicolor";
    Fill();
    ui->expectBox();
    ui->trigger("N1");
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Cannot write the shortcut " + quoted(desktop() + U("/Ферросчёт.desktop")) + ": " + reason +
                                ".\nCannot write the icon " + quoted(icons + "/32x32/apps/ferroves.png") + ": " +
                                reason + ".\nCannot write the icon " + quoted(icons + "/64x64/apps/ferroves.png") +
                                ": " + reason + ".");
    EXPECT_EQ(Listing(desktop()), QStringList{});
}

}  // namespace
