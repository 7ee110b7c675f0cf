/*
 * Measures where the program's windows end up by running the test program a second time as a child
 * process. RunWindowReport starts the child and parses its output; in the child, ReportWindows
 * builds the windows, shows the main one and plays one scenario: Openings, Moves or Boxes. Their
 * helpers wait until a window is exposed and settled before Print writes its line. The two sides
 * share the format of that line, a name and twelve numbers, so Print and the parser must change
 * together.
 */
#include "support/window_report.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "app/AboutFrm.h"
#include "app/MainFrm.h"
#include "app/startup.h"
#include "calc/errors.h"
#include "pipes/seamless/Error.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"

namespace test {

namespace {

// The window system may decorate a window some time after it is mapped.
void Settle() { QTest::qWait(400); }

// The name must hold no space, since the parent splits the line at spaces and takes exactly 13
// fields.
void Print(const char* name, QWidget* w) {
    const QWindow* handle = w->windowHandle();
    // The native window knows the decorations the window system added; the widget's own frame is
    // used only when there is no native window yet.
    const QRect frame = handle ? handle->frameGeometry() : w->frameGeometry();
    const QRect client = w->geometry();
    const QRect area = w->screen()->availableGeometry();
    std::printf("%s %d %d %d %d %d %d %d %d %d %d %d %d\n", name, frame.x(), frame.y(), frame.width(), frame.height(),
                client.x(), client.y(), client.width(), client.height(), area.x(), area.y(), area.width(),
                area.height());
    // Output to a pipe is buffered, so each line is flushed at once.
    std::fflush(stdout);
}

// Waits until the window is shown and framed (a busy window manager frames it
// late), then lets the window system settle it.
bool Shown(const char* name, QWidget* w) {
    if (!QTest::qWaitForWindowExposed(w)) {
        std::fprintf(stderr, "%s not exposed\n", name);
        return false;
    }
    // A missing frame is only reported, after three seconds, and does not fail the run, as a
    // window may have no decorations at all.
    if (!QTest::qWaitFor([w] { return !w->windowHandle()->frameMargins().isNull(); }, 3000))
        std::fprintf(stderr, "%s not framed\n", name);
    Settle();
    return true;
}

// Shows the window and prints where it is once settled.
bool ShowAndPrint(const char* name, QWidget* w) {
    w->show();
    if (!Shown(name, w)) return false;
    Print(name, w);
    return true;
}

// Moved as the window system moves a window whose title bar the user drags.
void MoveBy(const char* name, QWidget* w, QPoint by) {
    // Moves the frame's corner, decorations included: a frame at 300,200 moved by -70,55 goes to
    // 230,255. The window must have been shown before, or it has no native handle.
    w->windowHandle()->setFramePosition(w->windowHandle()->framePosition() + by);
    Settle();
    Print(name, w);
}

bool Openings() {
    for (const char* name : {"about", "about-again"}) {
        if (!ShowAndPrint(name, AboutBox)) return false;
        AboutBox->hide();
        Settle();
    }
    return true;
}

bool Moves() {
    if (!ShowAndPrint("tolerance", Form1)) return false;
    MoveBy("tolerance-moved", Form1, {-70, 55});
    Form1->hide();
    Settle();
    // Opened again after being moved and hidden, so the parent can compare this place with both
    // earlier ones.
    if (!ShowAndPrint("tolerance-again", Form1)) return false;
    Form1->hide();
    Settle();
    MoveBy("main-moved", Form5, {40, 30});
    for (const auto& [action, name] : {std::pair{"N5", "main-on-top"}, std::pair{"N7", "main-off-top"}}) {
        Form5->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        // Waits without calling show(), so the form has to be visible again through the action
        // itself.
        if (!Shown(name, Form5)) return false;
        Print(name, Form5);
    }
    return true;
}

// Prints where the modal box that `open` shows is once settled, then closes it.
bool PrintModal(const char* name, const std::function<void()>& open) {
    bool printed = false;
    // Must be queued before open(), which blocks in the box's modal loop until the box is closed;
    // the timer then fires inside that loop. Without an active message box nothing is printed and
    // the result is false.
    QTimer::singleShot(0, [&] {  // within the box's own modal loop
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (Shown(name, box)) {
            Print(name, box);
            printed = true;
        }
        // Done even when the box was not exposed in time, as open() would otherwise not return.
        box->done(QMessageBox::Ok);
    });
    open();
    if (!printed) std::fprintf(stderr, "%s was not shown\n", name);
    return printed;
}

bool Boxes() {
    // With the main window away from the centre, a box centred on it can be told from one centred
    // on the screen.
    MoveBy("main-moved", Form5, {-250, 90});
    const auto warning = [] { Form5->BUMessageBox1->execute(); };
    if (!PrintModal("warning", warning) ||
        !PrintModal("error", [] { platform::Dispatch([] { throw calc::ConvertError("x"); }); }) ||
        !PrintModal("question", [] {
            platform::PromptDialog(QString::fromUtf8("У Вас не сделан выбор!"), platform::DialogType::Error,
                                   QMessageBox::Yes);
        }))
        return false;
    Form5->findChild<QAction*>(QStringLiteral("N5"))->trigger();  // always on top
    return Shown("main-on-top", Form5) && PrintModal("warning-on-top", warning);
}

}  // namespace

int ReportWindows(int argc, char** argv) {
    // The arguments are read before QApplication is made, since it may take out of argv those it
    // knows itself. An absent or unknown scenario means Openings.
    const bool moves = argc > 2 && std::strcmp(argv[2], "moves") == 0;
    const bool boxes = argc > 2 && std::strcmp(argv[2], "boxes") == 0;
    QApplication application(argc, argv);
    app::InitApplication();
    app::CreateWindows();
    const bool done = ShowAndPrint("main", Form5) && (moves ? Moves() : boxes ? Boxes() : Openings());
    app::DestroyWindows();
    return done ? 0 : 3;
}

std::map<QString, Placement> RunWindowReport(const QStringList& environment, const QStringList& wrapper,
                                             WindowScenario scenario) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Split at the first equals sign only: "A=b=c" sets A to "b=c". The rest of the environment is
    // inherited.
    for (const QString& pair : environment) env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    child.setProcessEnvironment(env);
    QStringList args = wrapper;
    args << QCoreApplication::applicationFilePath() << QString::fromLatin1(kReportWindowsFlag);
    if (scenario == WindowScenario::Moves) args << QStringLiteral("moves");
    if (scenario == WindowScenario::Boxes) args << QStringLiteral("boxes");
    // The first word is the program: the wrapper if there is one, followed by its own arguments
    // and this program's path, else this program. The list is passed by reference, so start sees
    // it with that word already removed.
    child.start(args.takeFirst(), args);
    std::map<QString, Placement> out;
    // Not finishing within 30 seconds, a crash and a nonzero exit code all count as failure, and
    // no placement is returned, even if some were printed.
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        ADD_FAILURE() << "the child run failed (" << child.exitCode()
                      << "): " << QString::fromLocal8Bit(child.readAllStandardError()).toStdString();
        return out;
    }
    for (const QString& line : QString::fromLocal8Bit(child.readAllStandardOutput()).split(u'\n')) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        if (f.size() != 13) continue;
        auto rect = [&](int i) { return QRect(f[i].toInt(), f[i + 1].toInt(), f[i + 2].toInt(), f[i + 3].toInt()); };
        // Numbers 1 to 4 are the frame, 5 to 8 the client area and 9 to 12 the screen's available
        // area, each as x, y, width, height. If a name comes twice, the later line wins.
        out[f[0]] = {rect(1), rect(5), rect(9)};
    }
    return out;
}

}  // namespace test
