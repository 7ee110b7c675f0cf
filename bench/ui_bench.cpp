// What a user waits for: start-up to the first painted frame (against an empty
// window with a menu bar, in the same run), one Calculate, the error box for a
// very long quantity, and the CPU a page slide takes while it waits.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/MainFrm.h"
#include "app/startup.h"
#include "calc/quantity.h"
#include "platform/controls.h"
#include "platform/pageframe.h"

namespace {

// Notes the first paint that reaches the window or any of its children.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Construction to the end of the first paint pass, in nanoseconds.
template <class Make>
qint64 FirstFrame(Make make) {
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    QWidget* window = make();
    window->show();
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 ns = clock.nsecsElapsed();
    qApp->removeEventFilter(&watch);
    if (window == Form5) app::DestroyWindows();
    else delete window;
    QCoreApplication::processEvents();
    return ns;
}

QWidget* MakeEmptyWindow() {
    auto* w = new QMainWindow;
    w->menuBar()->addMenu(QStringLiteral("Menu"))->addAction(QStringLiteral("Item"));
    w->setCentralWidget(new QWidget);
    w->resize(535, 480);
    return w;
}

QWidget* MakeMainWindow() {
    app::CreateWindows();
    return Form5;
}

// Warm: the same process builds the window again and again.
void BM_WarmStartEmptyWindow(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(static_cast<double>(FirstFrame(MakeEmptyWindow)) * 1e-9);
}
void BM_WarmStartMainWindow(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(static_cast<double>(FirstFrame(MakeMainWindow)) * 1e-9);
}
BENCHMARK(BM_WarmStartEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_WarmStartMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// Start-up as a user meets it: the first window of a fresh process, so that the
// font database, style and platform set-up count for both windows alike, and
// the program's own set-up before its window counts for it. The
// two kinds run alternately (this program again, with --first-frame=KIND), and
// the medians are compared, which keeps the machine's drift out of the ratio.
struct ColdRun {
    double firstFrameMs = -1;
    double initMs = -1;  // the part of it app::InitApplication takes, the font's loading included
};

ColdRun ColdFirstFrame(const char* kind) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-frame=") + QLatin1String(kind)});
    child.waitForFinished(30000);
    const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(u' ');
    bool frameOk = false, initOk = false;
    ColdRun run;
    if (figures.size() == 2) {
        run.firstFrameMs = figures[0].toDouble(&frameOk) * 1e-6;
        run.initMs = figures[1].trimmed().toDouble(&initOk) * 1e-6;
    }
    if (!frameOk || !initOk) return {};
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_ColdStart(benchmark::State& state) {
    std::vector<double> empty, main, init;
    for (auto _ : state) {
        const ColdRun e = ColdFirstFrame("empty");
        const ColdRun m = ColdFirstFrame("main");
        if (e.firstFrameMs < 0 || m.firstFrameMs < 0) {
            state.SkipWithError("child failed");
            return;
        }
        empty.push_back(e.firstFrameMs);
        main.push_back(m.firstFrameMs);
        init.push_back(m.initMs);
        state.SetIterationTime((e.firstFrameMs + m.firstFrameMs) * 1e-3);
    }
    state.counters["empty_median_ms"] = Median(empty);
    state.counters["main_median_ms"] = Median(main);
    state.counters["ratio"] = Median(main) / Median(empty);
    // Before either window: numbers, the font (loaded from its file) and the locale.
    state.counters["init_median_ms"] = Median(init);
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

// One Calculate on the railway page: the click's handler to the result text.
void BM_Calculate(benchmark::State& state) {
    app::CreateWindows();
    Form5->show();
    auto* page = Form5->page(QStringLiteral("abcPage32"));
    page->ensureBuilt();
    auto* list = Form5->findChild<platform::TComboBox*>(QStringLiteral("ComboBox40"));
    auto* quantity = Form5->findChild<platform::TEdit*>(QStringLiteral("Edit62"));
    auto* result = Form5->findChild<platform::TEdit*>(QStringLiteral("Edit63"));
    auto* calculate = Form5->findChild<platform::TButton*>(QStringLiteral("Button63"));
    list->setItemIndex(1);
    int n = 0;
    for (auto _ : state) {
        quantity->write(QString::number(++n % 1000 + 1));
        calculate->click();
        benchmark::DoNotOptimize(result->text());
    }
    app::DestroyWindows();
}
BENCHMARK(BM_Calculate)->Unit(benchmark::kMicrosecond);

// Closes the first message box once its first paint has gone out, noting when.
class BoxWatch : public QObject {
public:
    explicit BoxWatch(const QElapsedTimer& clock) : clock_(clock) {}
    qint64 shownNs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || shownNs >= 0 || !watched->isWidgetType()) return false;
        auto* box = qobject_cast<QMessageBox*>(static_cast<QWidget*>(watched)->window());
        if (!box || timing_) return false;
        timing_ = true;
        // Runs once the paint pass is over.
        QTimer::singleShot(0, box, [this, box] {
            shownNs = clock_.nsecsElapsed();
            box->done(QMessageBox::Ok);
        });
        return false;
    }

private:
    const QElapsedTimer& clock_;
    bool timing_ = false;
};

// A 50,000-character quantity that is no number: Calculate to the error box's
// first painted frame.
void BM_LongQuantityErrorBox(benchmark::State& state) {
    app::CreateWindows();
    Form5->show();
    auto* page = Form5->page(QStringLiteral("abcPage32"));
    page->ensureBuilt();
    Form5->findChild<platform::TComboBox*>(QStringLiteral("ComboBox40"))->setItemIndex(1);
    Form5->findChild<platform::TEdit*>(QStringLiteral("Edit62"))->write(QString(49999, u'1') + u'x');
    auto* calculate = Form5->findChild<platform::TButton*>(QStringLiteral("Button63"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QElapsedTimer clock;
        BoxWatch watch(clock);
        qApp->installEventFilter(&watch);
        clock.start();
        calculate->click();  // returns once the box is closed
        qApp->removeEventFilter(&watch);
        if (watch.shownNs < 0) {
            state.SkipWithError("no box was painted");
            break;
        }
        state.SetIterationTime(static_cast<double>(watch.shownNs) * 1e-9);
    }
    app::DestroyWindows();
}
BENCHMARK(BM_LongQuantityErrorBox)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The share of one core the process uses while a page slides in.
void BM_SlideCpuShare(benchmark::State& state) {
    app::CreateWindows();
    Form5->show();
    QCoreApplication::processEvents();
    auto* frame = Form5->abcAnimationFrame1;
    auto* a = Form5->page(QStringLiteral("abcPage32"));
    auto* b = Form5->page(QStringLiteral("abcPage33"));
    a->ensureBuilt();
    b->ensureBuilt();
    double cpu = 0, wall = 0;
    bool toA = true;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double before = CpuSeconds();
        frame->setActivePage(toA ? a : b);
        cpu += CpuSeconds() - before;
        wall += static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        toA = !toA;
    }
    state.counters["cpu_share_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
    app::DestroyWindows();
}
BENCHMARK(BM_SlideCpuShare)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (first.startsWith(QLatin1String("--first-frame="))) {
        // The empty window is a plain Qt program's; the program's own set-up
        // (numbers, its font loaded from file, locale) counts against the main window.
        if (!first.endsWith(QLatin1String("main"))) {
            std::printf("%lld 0\n", static_cast<long long>(FirstFrame(MakeEmptyWindow)));
            return 0;
        }
        QElapsedTimer init;
        init.start();
        app::InitApplication();
        const qint64 initNs = init.nsecsElapsed();
        std::printf("%lld %lld\n", static_cast<long long>(initNs + FirstFrame(MakeMainWindow)),
                    static_cast<long long>(initNs));
        return 0;
    }
    app::InitApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// ---- The seamless pipe page and its tolerance dialog: what runs only when the
// user first gets there, and a diameter change that rebuilds the wall list.
#include "pipes/seamless/Error.h"

namespace {

// Runs the event loop until a paint has gone out, or 100 ms have passed.
void UntilPainted(PaintWatch& watch) {
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// From the act to the end of the first paint that follows, in seconds.
template <class Act>
double SecondsToPaint(Act act) {
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    act();
    UntilPainted(watch);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    qApp->removeEventFilter(&watch);
    return seconds;
}

// Fresh windows, shown and painted, so that only what follows is timed.
void FreshWindows() {
    app::CreateWindows();
    SecondsToPaint([] { Form5->show(); });
}

// In fresh windows each time, from `show` to its first painted frame.
template <class Show>
void TimeFirstShow(benchmark::State& state, Show show) {
    for (auto _ : state) {
        FreshWindows();
        state.SetIterationTime(SecondsToPaint(show));
        app::DestroyWindows();
    }
}

// The page shown for the first time, its widgets built on the way.
void BM_SeamlessPageFirstShow(benchmark::State& state) {
    TimeFirstShow(state, [] { Form5->abcAnimationFrame1->setInitialPage(Form5->page(QStringLiteral("abcPage35"))); });
}
BENCHMARK(BM_SeamlessPageFirstShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// A picked diameter to the next painted frame: footnote, result, and the wall
// list emptied and refilled, between the two longest lists (38 and 35 walls).
void BM_SeamlessDiameterChange(benchmark::State& state) {
    FreshWindows();
    platform::TabcPage* page = Form5->page(QStringLiteral("abcPage35"));
    Form5->abcAnimationFrame1->setInitialPage(page);
    QCoreApplication::processEvents();
    auto* diameters = Form5->findChild<platform::TComboBox*>(QStringLiteral("ComboBox44"));
    const int picks[2] = {diameters->findText(QStringLiteral("299")), diameters->findText(QStringLiteral("377"))};
    int n = 0;
    for (auto _ : state) state.SetIterationTime(SecondsToPaint([&] { emit diameters->activated(picks[++n % 2]); }));
    app::DestroyWindows();
}
BENCHMARK(BM_SeamlessDiameterChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// The dialog's first showing, its controls built on the way.
void BM_ToleranceDialogFirstShow(benchmark::State& state) {
    TimeFirstShow(state, [] { Form1->show(); });
}
BENCHMARK(BM_ToleranceDialogFirstShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
