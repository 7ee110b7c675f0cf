// Test entry: a QApplication on the offscreen platform, with every folder the
// program could touch pointed into a temporary directory.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "support/modal_guard.h"
#include "support/snapshot.h"
#include "support/window_report.h"

namespace {
// The offscreen platform warns about every raise and keyboard grab; keep the log readable.
void QuietHandler(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], test::kReportWindowsFlag) == 0) return test::ReportWindows(argc, argv);
    // --write-snapshots[=folder] writes the pages' snapshots instead of testing.
    bool writeSnapshots = false;
    QString snapshotFolder;
    const std::size_t flagLength = std::strlen(test::kWriteSnapshotsFlag);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], test::kWriteSnapshotsFlag, flagLength) != 0) continue;
        const char* rest = argv[i] + flagLength;
        // A longer flag that merely shares the prefix stays in place for GoogleTest; just the bare
        // flag or one followed by '=' is taken.
        if (*rest != '\0' && *rest != '=') continue;
        writeSnapshots = true;
        if (*rest == '=') snapshotFolder = QString::fromLocal8Bit(rest + 1);
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        // The next argument has slid into this slot, so the index steps back to examine it too.
        --i;
    }
    ::testing::InitGoogleTest(&argc, argv);
    // A platform already named in the environment wins over the offscreen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    const QByteArray root = home.path().toLocal8Bit();
    // Set before the QApplication exists, since Qt and the libraries under it may read these
    // folders while it starts.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
        const QByteArray dir = root + "/" + name;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        qputenv(name, dir);
    }
    // Qt warns about a runtime directory that others can access, hence the owner-only rights.
    QFile::setPermissions(QString::fromLocal8Bit(root + "/XDG_RUNTIME_DIR"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    // On Unix the QApplication constructor adopts the user's locale, so the numeric part is put
    // back to C after it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setFont(app::ProgramFont());
    // The guard needs qApp for its event filter, so it is declared after the application and
    // destroyed before it.
    test::ModalGuard guard;
    if (writeSnapshots) return test::WriteSnapshots(snapshotFolder);
    return RUN_ALL_TESTS();
}
