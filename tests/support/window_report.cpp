/*
 * Measures window placement in a separate process. The child shows the main window, then the About
 * box twice, and prints a line of coordinates for each; the parent starts that child with a
 * changed environment, waits for it to end and parses its output into a map. The printed field
 * order and the parser's indexes must change together.
 */
#include "support/window_report.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <gtest/gtest.h>

#include "app/AboutFrm.h"
#include "app/MainFrm.h"
#include "app/startup.h"

namespace test {

namespace {

// The window system may decorate a window some time after it is mapped.
void Settle() { QTest::qWait(400); }

void Print(const char* name, QWidget* w) {
    const QWindow* handle = w->windowHandle();
    // Without a native window handle, the widget's own frame geometry is used.
    const QRect frame = handle ? handle->frameGeometry() : w->frameGeometry();
    const QRect client = w->geometry();
    const QRect area = w->screen()->availableGeometry();
    std::printf("%s %d %d %d %d %d %d %d %d %d %d %d %d\n", name, frame.x(), frame.y(), frame.width(), frame.height(),
                client.x(), client.y(), client.width(), client.height(), area.x(), area.y(), area.width(),
                area.height());
    std::fflush(stdout);
}

}  // namespace

int ReportWindows(int argc, char** argv) {
    QApplication application(argc, argv);
    app::InitApplication();
    app::CreateWindows();
    Form5->show();
    // The nonzero exit code makes the parent discard the whole run, including lines already
    // printed.
    if (!QTest::qWaitForWindowExposed(Form5)) { std::fprintf(stderr, "main not exposed\n"); return 3; }
    Settle();
    Print("main", Form5);
    // The second pass shows the same box again after hiding it, so a shift between the two
    // placements becomes visible.
    for (const char* name : {"about", "about-again"}) {
        AboutBox->show();
        if (!QTest::qWaitForWindowExposed(AboutBox)) { std::fprintf(stderr, "%s not exposed\n", name); return 3; }
        Settle();
        Print(name, AboutBox);
        AboutBox->hide();
        Settle();
    }
    app::DestroyWindows();
    return 0;
}

std::map<QString, Placement> RunWindowReport(const QStringList& environment, const QStringList& wrapper) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the first '=' separates name from value: "A=b=c" sets A to "b=c".
    for (const QString& pair : environment) env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    child.setProcessEnvironment(env);
    QStringList args = wrapper;
    args << QCoreApplication::applicationFilePath() << QString::fromLatin1(kReportWindowsFlag);
    // With a wrapper, its first word is the program and this executable becomes an argument;
    // otherwise the executable is started directly.
    child.start(args.takeFirst(), args);
    std::map<QString, Placement> out;
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        ADD_FAILURE() << "the child run failed (" << child.exitCode() << "): "
                      << QString::fromLocal8Bit(child.readAllStandardError()).toStdString();
        return out;
    }
    for (const QString& line : QString::fromLocal8Bit(child.readAllStandardOutput()).split(u'\n')) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        // A placement is a name plus three rectangles of four numbers, 1 + 3 * 4 = 13 fields;
        // other output is skipped.
        if (f.size() != 13) continue;
        auto rect = [&](int i) { return QRect(f[i].toInt(), f[i + 1].toInt(), f[i + 2].toInt(), f[i + 3].toInt()); };
        out[f[0]] = {rect(1), rect(5), rect(9)};
    }
    return out;
}

}  // namespace test
