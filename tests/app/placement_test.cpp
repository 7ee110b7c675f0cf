// Where the main window, the About box and the tolerance dialog open: centred on
// the screen from the frame they really have, and never with the title bar or
// menu above the screen; and where they stay once the user has moved them. Where
// the message boxes open: centred on the main window.
#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/placement.h"
#include "support/window_report.h"

// Points read as points in a failure.
static void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace {

using test::Placement;

void ExpectCentred(const Placement& p, const char* name) {
    const QPoint off = p.frame.center() - p.available.center();
    EXPECT_LE(std::abs(off.x()), 1) << name << " is " << off.x() << " px off the centre across";
    EXPECT_LE(std::abs(off.y()), 1) << name << " is " << off.y() << " px off the centre down";
}

void ExpectTopLeftInside(const Placement& p, const char* name) {
    EXPECT_GE(p.frame.left(), p.available.left()) << name;
    EXPECT_GE(p.frame.top(), p.available.top()) << name << ": the title bar is above the screen";
}

// The tolerance dialog opens centred the first time and later where it was left;
// the main window stays where the user moved it when always-on-top is turned on
// and off.
void ExpectMovesKept(const std::map<QString, Placement>& placed) {
    for (const char* name :
         {"tolerance", "tolerance-moved", "tolerance-again", "main-moved", "main-on-top", "main-off-top"})
        ASSERT_EQ(placed.count(name), 1u) << name << " was not reported";
    ExpectCentred(placed.at("tolerance"), "the tolerance dialog at its first opening");
    const QPoint moved = placed.at("tolerance-moved").frame.topLeft();
    ASSERT_NE(moved, placed.at("tolerance").frame.topLeft()) << "the move did not happen";
    EXPECT_EQ(placed.at("tolerance-again").frame.topLeft(), moved) << "the tolerance dialog at its next opening";
    const QPoint main = placed.at("main-moved").frame.topLeft();
    ASSERT_NE(main, placed.at("main").frame.topLeft()) << "the move did not happen";
    EXPECT_EQ(placed.at("main-on-top").frame.topLeft(), main) << "after \"Установить приоритет\"";
    EXPECT_EQ(placed.at("main-off-top").frame.topLeft(), main) << "after \"Снять приоритет\"";
}

TEST(WindowPlacement, MovedWindowsStayWhereTheyWereLeft) {
    ExpectMovesKept(test::RunWindowReport({"QT_QPA_PLATFORM=offscreen"}, {}, test::WindowScenario::Moves));
}

TEST(WindowPlacement, CentredFrameKeepsTheTopLeftInTheArea) {
    const QRect area(0, 30, 1000, 600);
    const struct {
        QSize frame;
        QPoint at;
    } cases[] = {
        {{400, 300}, {300, 180}},  // fits: centred
        {{400, 700}, {300, 30}},   // too tall: at the top
        {{1200, 300}, {0, 180}},   // too wide: at the left
        {{1200, 700}, {0, 30}},    // neither fits
        {{1000, 600}, {0, 30}},    // exactly the area
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::CentredFrameAt(area, c.frame), c.at) << c.frame.width() << "x" << c.frame.height();
}

// A box centred on its owner moves into the area as far as it fits there.
TEST(WindowPlacement, CentredOnAnOwnerStaysInTheArea) {
    const QRect area(0, 30, 1000, 600);
    const struct {
        QRect owner;
        QSize frame;
        QPoint at;
    } cases[] = {
        {{100, 100, 500, 400}, {200, 100}, {250, 250}},  // within: centred on the owner
        {{-300, 100, 500, 400}, {200, 100}, {0, 250}},   // owner off the left edge
        {{800, 500, 500, 400}, {200, 100}, {800, 530}},  // owner off the right and bottom
        {{100, 100, 500, 400}, {1200, 700}, {0, 30}},    // larger than the area
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::CentredFrameAt(area, c.frame, c.owner), c.at) << c.owner.x() << "," << c.owner.y();
}

// At twice the scale the offscreen screen (800 x 600) holds 400 x 300 logical
// pixels: smaller than either window.
TEST(WindowPlacement, LargerThanTheScreenOpensWithItsTopLeftOnIt) {
    const auto placed = test::RunWindowReport({"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=2"});
    ASSERT_EQ(placed.size(), 3u) << "the child run failed";
    const Placement& main = placed.at("main");
    ASSERT_GT(main.frame.height(), main.available.height()) << "the window must be larger than the screen here";
    for (const auto& [name, p] : placed) ExpectTopLeftInside(p, name.toUtf8().constData());
    // The About box fits across: there it is still centred.
    const Placement& about = placed.at("about");
    EXPECT_LE(std::abs(about.frame.center().x() - about.available.center().x()), 1);
}

// Under a real X server a window manager decorates a window only after it is
// mapped, so its frame is unknown when it is placed. Runs where Xvfb and a
// window manager are installed.
class UnderAWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"xvfb-run", "Xvfb", "openbox", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
    }
    std::map<QString, Placement> run(const char* screen, QStringList environment = {},
                                     test::WindowScenario scenario = test::WindowScenario::Openings) {
        environment << "QT_QPA_PLATFORM=xcb";
        // Starts the window manager and waits until it has taken the screen (it
        // announces itself a moment before it frames new windows).
        const QString script = QStringLiteral(
            "openbox >/dev/null 2>&1 & "
            "for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; "
            "sleep 0.05; done; sleep 0.5; exec \"$@\"");
        // Tests running side by side each look for a free display from a place of their own.
        const QString from = QString::number(100 + QCoreApplication::applicationPid() % 800);
        return test::RunWindowReport(
            environment,
            {"xvfb-run", "-a", "-n", from, "-s", QStringLiteral("-screen 0 %1").arg(screen), "sh", "-c", script, "sh"},
            scenario);
    }
};

TEST_F(UnderAWindowManager, WindowsAreCentredOnTheirRealFrameFromTheFirstOpening) {
    const auto placed = run("1366x768x24");
    ASSERT_EQ(placed.size(), 3u) << "the child run failed";
    for (const auto& [name, p] : placed) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_GT(p.frame.height(), p.client.height()) << "the window manager put no frame around it";
        ExpectCentred(p, name.toUtf8().constData());
    }
}

TEST_F(UnderAWindowManager, MovedWindowsStayWhereTheyWereLeft) {
    const auto placed = run("1366x768x24", {}, test::WindowScenario::Moves);
    ASSERT_EQ(placed.count("tolerance"), 1u) << "the child run failed";
    const Placement& tolerance = placed.at("tolerance");
    ASSERT_GT(tolerance.frame.height(), tolerance.client.height()) << "the window manager put no frame around it";
    ExpectMovesKept(placed);
}

// The shared warning box, the error box and the question open centred on the
// main window, wherever the user has put it, and also when it is always on top.
TEST_F(UnderAWindowManager, BoxesAreCentredOnTheMainWindow) {
    const auto placed = run("1366x768x24", {}, test::WindowScenario::Boxes);
    for (const char* name : {"main", "main-moved", "warning", "error", "question", "warning-on-top"})
        ASSERT_EQ(placed.count(name), 1u) << name << " was not reported";
    const QRect main = placed.at("main-moved").frame;
    ASSERT_GT(std::abs(main.center().x() - placed.at("main").frame.center().x()), 100) << "the move did not happen";
    for (const char* name : {"warning", "error", "question", "warning-on-top"}) {
        const Placement& box = placed.at(name);
        ASSERT_GT(box.frame.height(), box.client.height()) << name << ": the window manager put no frame around it";
        const QPoint off = box.frame.center() - main.center();
        EXPECT_LE(std::abs(off.x()), 1) << name << " is " << off.x() << " px off the main window's centre across";
        EXPECT_LE(std::abs(off.y()), 1) << name << " is " << off.y() << " px off the main window's centre down";
    }
}

TEST_F(UnderAWindowManager, TwiceTheScaleKeepsTheMenuOnTheScreen) {
    const auto placed = run("1366x768x24", {"QT_SCALE_FACTOR=2"});
    ASSERT_EQ(placed.size(), 3u) << "the child run failed";
    for (const auto& [name, p] : placed) ExpectTopLeftInside(p, name.toUtf8().constData());
}

}  // namespace
