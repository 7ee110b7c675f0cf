// What a long day of use costs in memory: after every page has been built, a
// random session of clicks, picks, typing, keys, menus and boxes runs through
// real Qt events, and the heap in use is compared between two points of it.
//
//   ferroves_memory_bench        the benchmark: heap and resident bytes per event
//   ferroves_memory_bench --events=N [--at-work | --typing] [--seed=S] [--every=K] [--hold]
//       one session of N events after the warm-up, printing the heap every K
//       events; --hold ends the process without tearing anything down, so that
//       a heap profiler's "leaked" list is what the session holds (compare two
//       lengths of session to see what grows).
//   ferroves_memory_bench --pastes [--hold]
//       the heap after every quantity field has taken kPastes pastes of
//       kPasteCharacters characters, and after each is set back to "1".
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/MainFrm.h"
#include "app/pagelist.h"
#include "app/startup.h"
#include "calc/quantity.h"
#include "pages/calcpage.h"
#include "platform/buttonbar.h"
#include "platform/locale.h"
#include "platform/pageframe.h"

namespace {

// Bytes the allocator has handed out and not had back.
std::size_t HeapInUse() {
    // glibc serves large blocks by mmap and counts them in hblkhd, apart from uordblks; without
    // the sum, a long text or a backing store could go unseen.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t ResidentBytes() {
    // The second figure in statm is the resident size in pages; the first is read only to get past
    // it. If the file can't be opened or read, the result is 0.
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Closes every modal box as soon as its own event loop runs, alternating the
// ways a user closes one.
class BoxCloser : public QObject {
public:
    // A filter on the application sees the events of the widgets in this thread, so boxes need no
    // registering. An instance must live for as long as a session may open one, or a modal box
    // would wait for a user who isn't there.
    BoxCloser() { qApp->installEventFilter(this); }
    ~BoxCloser() override { qApp->removeEventFilter(this); }
    int closed = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            // Modal top-level windows only: the main window, list popups and menus pass untouched.
            if (w->isWindow() && w->isModal()) {
                // Goes null if the box is deleted before the timer fires or while it is being
                // closed.
                QPointer<QWidget> box(w);
                // Show arrives before the box's own loop is running, so the closing is put off to
                // a zero timer, which that loop then runs. With this as context, the timer is
                // dropped if the closer is destroyed first.
                QTimer::singleShot(0, this, [this, box] {
                    if (!box || !box->isVisible()) return;
                    // Counted before the choice, so the first box gets its default button, the
                    // second Escape, the third the button again.
                    ++closed;
                    if (closed % 2 == 0) {
                        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key_Escape);
                    } else if (auto* message = qobject_cast<QMessageBox*>(box.data());
                               message && message->defaultButton()) {
                        message->defaultButton()->click();
                    }
                    // Catches an odd-numbered box with no default button, and one still open after
                    // the click or key. Without it the box's loop would go on and the session
                    // would hang.
                    if (box && box->isVisible()) {
                        if (auto* dialog = qobject_cast<QDialog*>(box.data())) dialog->reject();
                        else box->close();
                    }
                });
            }
        }
        // The event is only watched, never swallowed, so the box shows as usual.
        return false;
    }
};

template <class Done>
void WaitFor(Done done) {
    // Gives up after 2000 rounds of about 5 ms at the most, some 10 seconds, so a condition that
    // never comes can't stop the run. The caller isn't told which way the wait ended.
    for (int i = 0; i < 2000 && !done(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Plays a user by sending Qt events to the main window. Form5 must exist before a session is made,
// since the constructor looks up the button bar and the page frame in it by object name. The
// choices come from one seeded generator, so the same seed and the same calls draw the same
// numbers.
class Session {
public:
    explicit Session(unsigned seed) : random_(seed) {
        bar_ = Form5->findChild<platform::TabcButtonBar*>(QStringLiteral("abcButtonBar1"));
        frame_ = Form5->findChild<platform::TabcAnimationFrame*>(QStringLiteral("abcAnimationFrame1"));
    }

    // Shows every page once, so that what follows builds nothing.
    void buildEveryPage() {
        // Pages are reached by clicking their links, the same way the random steps reach them
        // later.
        for (platform::TabcButtonPage* category : bar_->pages())
            for (int i = 0; i < static_cast<int>(category->list()->items().size()); ++i) openLink(category, i);
    }

    // Opens every list of every page once: each list makes its popup window
    // (and its backing store) the first time, and keeps it.
    void openEveryList() {
        // Goes through the links again, because a list can only be opened while its page is the
        // active one.
        for (platform::TabcButtonPage* category : bar_->pages()) {
            for (int i = 0; i < static_cast<int>(category->list()->items().size()); ++i) {
                openLink(category, i);
                for (QComboBox* list : visible<QComboBox>()) {
                    list->showPopup();
                    WaitFor([&] { return list->view()->isVisible(); });
                    // Moves over the middle item, so that hover painting has also happened once
                    // before the measuring.
                    QTest::mouseMove(list->view()->viewport(), list->view()->viewport()->rect().center());
                    QTest::qWait(20);  // painted
                    list->hidePopup();
                    WaitFor([&] { return !list->view()->isVisible(); });
                }
            }
        }
    }

    // The values also travel as plain integers in the benchmark's arguments, and BM_MemoryPerEvent
    // casts them back.
    enum Mix { kAnything, kAtWork, kTyping };

    // May be called again and again: the generator isn't reseeded, so a later call carries on
    // where the last one stopped.
    void run(Mix mix, int events) {
        switch (mix) {
        case kAnything:
            for (int i = 0; i < events; ++i) step();
            break;
        case kAtWork: runAtWork(events); break;
        case kTyping: runTyping(events); break;
        }
    }

    // Gives 0 to n - 1, so pick(5) == 0 holds one time in five. n must be at least 1, which is why
    // callers return early on an empty list.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    template <class T>
    std::vector<T*> visible() const {
        // Looks only under the active page and keeps findChildren's order, which calculate() and
        // quantityField() rely on when they take the first match. The line edit inside an editable
        // combo box is found as well.
        std::vector<T*> out;
        for (T* w : frame_->activePage()->template findChildren<T*>())
            if (w->isVisible() && w->isEnabled()) out.push_back(w);
        return out;
    }

    void openCategory(platform::TabcButtonPage* category) {
        // Clicks only if another category is open, then waits for the bar to come to rest, so that
        // the link positions read next are final.
        if (bar_->activePage() != category) QTest::mouseClick(category->captionButton(), Qt::LeftButton);
        WaitFor([&] { return !bar_->animating(); });
    }

    void openLink(platform::TabcButtonPage* category, int item) {
        openCategory(category);
        platform::TabcButtonList* list = category->list();
        // Scrolled into view first, since the click goes to the middle of the item's rectangle and
        // would miss an item outside the list.
        list->scrollToItem(item);
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->itemRect(item).center());
        // Later steps ask the frame for its active page, so the change must be over before this
        // returns.
        WaitFor([&] { return !frame_->busy(); });
    }

    // Opens the link of that caption.
    void showPage(const QString& caption) {
        // The first link with the caption is opened and ends both loops; if there is none, nothing
        // happens.
        for (platform::TabcButtonPage* category : bar_->pages())
            for (int i = 0; i < static_cast<int>(category->list()->items().size()); ++i)
                if (category->list()->items()[static_cast<std::size_t>(i)].caption == caption)
                    return openLink(category, i);
    }

private:
    // A user at work: on one page for a while, typing quantities key by key
    // and calculating, now and then another size, mode or page.
    void runAtWork(int events) {
        for (int i = 0; i < events; ++i) {
            // The limits add up: 45 in 100 events type a key, 25 calculate (a quarter of those by
            // Enter), 10 pick an item, 5 hover, 2 choose a radio button, 2 follow a link, 1 uses
            // the menu and 10 press a key. A draw of 88 follows a link.
            const int kind = pick(100);
            if (kind < 45) typeKey();
            else if (kind < 70) calculate(pick(4) == 0);
            else if (kind < 80) pickItem();
            else if (kind < 85) hover();
            else if (kind < 87) chooseRadio();
            else if (kind < 89) randomLink();
            else if (kind < 90) menu();
            else pressKey();
            // Lets queued signals and repaints run between events, as they would between a user's
            // actions.
            QCoreApplication::processEvents();
        }
    }

    // Only typing and calculating on the page shown.
    void runTyping(int events) {
        // Not each page need have an editable quantity field, so up to 100 random links are tried.
        // This and the pick below happen on each call, outside the event count.
        for (int tries = 0; tries < 100 && !quantityField(); ++tries) randomLink();
        pickItem();
        for (int i = 0; i < events; ++i) {
            if (pick(5) == 0) calculate(false);
            else typeKey();
            QCoreApplication::processEvents();
        }
    }

    void step() {
        // Cumulative limits again, with weights 20, 20, 15, 15, 10, 10, 5, 3 and 2. A draw of 96
        // follows a random link.
        const int kind = pick(100);
        if (kind < 20) hover();
        else if (kind < 40) clickButton();
        else if (kind < 55) pickItem();
        else if (kind < 70) typeText();
        else if (kind < 80) chooseRadio();
        else if (kind < 90) pressKey();
        else if (kind < 95) openCategory(bar_->pages()[pick(static_cast<int>(bar_->pages().size()))]);
        else if (kind < 98) randomLink();
        else menu();
        QCoreApplication::processEvents();
    }

    void hover() {
        QWidget* page = frame_->activePage();
        const QPoint at(pick(page->width()), pick(page->height()));
        // childAt gives null where no child lies under the point; the page itself then takes the
        // move.
        QWidget* target = page->childAt(at);
        if (!target) target = page;
        // The point is in page coordinates and the event wants the target's own: (120, 80) over a
        // child placed at (100, 70) becomes (20, 10).
        QTest::mouseMove(target, target->mapFrom(page, at));
    }

    void clickButton() {
        const auto buttons = visible<QPushButton>();
        // If the click runs a modal box, it returns only once the box is closed, so a BoxCloser
        // has to be alive.
        if (!buttons.empty()) QTest::mouseClick(buttons[pick(static_cast<int>(buttons.size()))], Qt::LeftButton);
    }

    void pickItem() {
        const auto lists = visible<QComboBox>();
        if (lists.empty()) return;
        QComboBox* list = lists[pick(static_cast<int>(lists.size()))];
        if (list->count() == 0) return;
        list->setFocus(Qt::MouseFocusReason);
        list->showPopup();
        QAbstractItemView* view = list->view();
        WaitFor([&] { return view->isVisible(); });
        // The popup shows one column of the model below a root index, so both are needed to name
        // the item that the user would see.
        const QModelIndex item = view->model()->index(pick(list->count()), list->modelColumn(), view->rootIndex());
        // An item outside the viewport has no point there to move to, so it is scrolled in before
        // its rectangle is read.
        view->scrollTo(item);
        QTest::mouseMove(view->viewport(), view->visualRect(item).center());
        // Return commits the view's current item, so the drawn one is made current whatever the
        // mouse move did.
        view->setCurrentIndex(item);
        QTest::keyClick(view, Qt::Key_Return);
        WaitFor([&] { return !view->isVisible(); });
    }

    void typeText() {
        // Numbers mixed with texts that test the error path: "12a" is no number, "1.5" has a point
        // where the program is set to a comma, and 1E5000 is beyond even an 80-bit long double.
        // The empty text sends no key and leaves the field cleared.
        static const char* const texts[] = {"1", "2,5", "-3",    "0",   "1E5000",   "12a",
                                            "",  " 1",  "1,5E3", "1.5", "999999999"};
        std::vector<QLineEdit*> fields;
        for (QLineEdit* edit : visible<QLineEdit>())
            if (!edit->isReadOnly()) fields.push_back(edit);
        if (fields.empty()) return;
        QLineEdit* edit = fields[pick(static_cast<int>(fields.size()))];
        QTest::mouseClick(edit, Qt::LeftButton);
        // Cleared by keys and not by setText, which would also empty the field's undo history and
        // hide what typing costs.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const char* c = texts[pick(static_cast<int>(std::size(texts)))]; *c; ++c)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(QLatin1Char(*c)), Qt::NoModifier);
    }

    QLineEdit* quantityField() const {
        // An editable combo box is the parent of its own line edit, which is how that edit is told
        // from a quantity field. Null if the page has no match.
        for (QLineEdit* edit : visible<QLineEdit>())
            if (!edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parentWidget())) return edit;
        return nullptr;
    }

    void typeKey() {
        QLineEdit* edit = quantityField();
        if (!edit) return;
        // A click would move the cursor and drop the selection, so it is sent only when the focus
        // is elsewhere. A Ctrl+A from an earlier event thus still applies to this key.
        if (QApplication::focusWidget() != edit) QTest::mouseClick(edit, Qt::LeftButton);
        // A quantity is a few characters: a longer one is typed over.
        if (edit->text().size() >= 8) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // 0 to 9 type that digit, 10 a comma, 11 is Backspace, 12 selects the whole text and 13 is
        // Delete. With "12345678" in the field, the text is selected first, so a drawn 5 leaves
        // just "5".
        const int key = pick(14);
        if (key < 10)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(QChar(u'0' + key)), Qt::NoModifier);
        else if (key == 10)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral(","), Qt::NoModifier);
        else if (key == 11) QTest::keyClick(edit, Qt::Key_Backspace);
        else if (key == 12) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        else QTest::keyClick(edit, Qt::Key_Delete);
    }

    // The page's Calculate button (the first button a page builds), by mouse or by Enter.
    void calculate(bool byKey) {
        const auto buttons = visible<QPushButton>();
        if (buttons.empty()) return;
        if (byKey) {
            buttons.front()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(buttons.front(), Qt::Key_Return);
        } else {
            QTest::mouseClick(buttons.front(), Qt::LeftButton);
        }
    }

    void chooseRadio() {
        const auto items = visible<QRadioButton>();
        if (items.empty()) return;
        QRadioButton* item = items[pick(static_cast<int>(items.size()))];
        // A radio button takes clicks on its indicator and label only, and the middle of a wide
        // one can lie beyond a short label. A point 8 pixels in from the left falls at the
        // indicator.
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(8, item->height() / 2));
    }

    void pressKey() {
        static const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Down,  Qt::Key_Up,        Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_1,    Qt::Key_Home};
        // Keys go to the focused widget, so their effect depends on the steps before: Space
        // presses a button but types into a field. With no focus the page gets them.
        QWidget* target = QApplication::focusWidget();
        if (!target) target = frame_->activePage();
        QTest::keyClick(target, keys[pick(static_cast<int>(std::size(keys)))]);
    }

    void randomLink() {
        platform::TabcButtonPage* category = bar_->pages()[pick(static_cast<int>(bar_->pages().size()))];
        // The draw may name the page already shown; the link is clicked all the same.
        openLink(category, pick(static_cast<int>(category->list()->items().size())));
    }

    // Highlights an item, then either leaves the menu or runs one of the
    // commands that change nothing on disk.
    void menu() {
        static const char* const actions[] = {"N5", "N7", "N6"};
        auto* bar = Form5->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        QAction* action =
            Form5->findChild<QAction*>(QString::fromLatin1(actions[pick(static_cast<int>(std::size(actions)))]));
        if (!bar || !action) return;
        QMenu* menu = nullptr;
        // Finds the top-level menu that holds the action directly; submenus are not searched, and
        // without a match the step does nothing.
        for (QAction* top : bar->actions())
            if (top->menu() && top->menu()->actions().contains(action)) menu = top->menu();
        if (!menu) return;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        WaitFor([&] { return menu->isVisible(); });
        QTest::mouseMove(menu, menu->actionGeometry(action).center());
        if (pick(2) == 0) QTest::keyClick(menu, Qt::Key_Escape);
        else QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        WaitFor([&] { return !menu->isVisible(); });
        // A popup still open would take the input meant for the next step, so it is closed here.
        if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
    }

    // Shared by all the random choices: one draw added or removed anywhere shifts those after it,
    // and the same seed then gives a different session.
    std::mt19937 random_;
    // Both pointers belong to the main window and dangle once the windows are destroyed, so no
    // session method may be called after that.
    platform::TabcButtonBar* bar_ = nullptr;
    platform::TabcAnimationFrame* frame_ = nullptr;
};

// Run before the first reading, so that what is allocated once and kept isn't counted as growth
// per event.
constexpr int kWarmUpEvents = 2000;

// Keeps the windows alive for its own lifetime. In the benchmarks it is declared ahead of the
// closer and the session, so it is destroyed after them.
struct Program {
    Program() {
        app::CreateWindows();
        // Fixed to a comma so that typed texts such as "2,5" are read as numbers whatever the
        // machine's locale.
        Form5->separator->set(U',');
        Form5->show();
        WaitFor([] { return Form5->isVisible(); });
    }
    ~Program() { app::DestroyWindows(); }
};

// Heap and resident memory per event after the warm-up, for a session of
// any events, one of a user at work, and one of nothing but typing and
// calculating (where a field's undo history would show most).
void BM_MemoryPerEvent(benchmark::State& state) {
    const auto mix = static_cast<Session::Mix>(state.range(0));
    const int events = static_cast<int>(state.range(1));
    Program program;
    BoxCloser closer;
    // A fixed seed, so that two runs of a mix can be compared.
    Session session(12345);
    // The order matters: pages, list popups and warm-up come before the baseline, or their
    // one-time cost would be spread over the events.
    session.buildEveryPage();
    session.openEveryList();
    session.run(mix, kWarmUpEvents);
    // Hands free pages back to the system, so the resident figure isn't swollen by memory that is
    // already freed. The same is done before the closing readings.
    malloc_trim(0);
    const std::size_t heapBefore = HeapInUse();
    const std::size_t residentBefore = ResidentBytes();
    for (auto _ : state) session.run(mix, events);
    malloc_trim(0);
    // 4000 events by 4 iterations make 16,000, so growth of 1,600,000 bytes shows as 100 bytes per
    // event.
    const double total = static_cast<double>(events) * static_cast<double>(state.iterations());
    // Converted before subtracting: the heap may have shrunk, and an unsigned difference would
    // wrap to a huge number.
    state.counters["heap_bytes_per_event"] =
        (static_cast<double>(HeapInUse()) - static_cast<double>(heapBefore)) / total;
    state.counters["rss_bytes_per_event"] =
        (static_cast<double>(ResidentBytes()) - static_cast<double>(residentBefore)) / total;
    state.counters["heap_MB"] = static_cast<double>(HeapInUse()) / 1e6;
}
// A fixed iteration count keeps the library from choosing its own and repeating the costly set-up
// while it looks for one.
BENCHMARK(BM_MemoryPerEvent)
    ->ArgNames({"mix", "events"})
    ->Args({Session::kAnything, 4000})
    ->Args({Session::kAtWork, 4000})
    ->Args({Session::kTyping, 4000})
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

// Long pastes into every quantity field, as from a spreadsheet column copied
// whole: what the fields hold then, and once each is set back to "1".
constexpr int kPastes = 30;
// Counts the leading "1," too. At two bytes per QString character a paste is 100,000 bytes, so a
// field that kept its 30 pastes would hold about 3 MB.
constexpr qsizetype kPasteCharacters = 50000;

// Heap in use at three moments: pages built, fields full of pasted text, fields set back.
struct PasteFigures {
    std::size_t built = 0;
    std::size_t pasted = 0;
    std::size_t reset = 0;
    int fields = 0;
};

// Needs a live Program, and a BoxCloser in case a paste or click brings up a modal box.
PasteFigures PasteIntoEveryQuantity(Session& session) {
    PasteFigures figures;
    session.buildEveryPage();
    malloc_trim(0);
    figures.built = HeapInUse();
    // "1," and 49,998 fives: a well-formed number, only very long. This text and the clipboard are
    // still held at the last reading, so the heap doesn't come back quite to the first figure.
    const QString text = QStringLiteral("1,") + QString(kPasteCharacters - 2, u'5');
    QGuiApplication::clipboard()->setText(text);
    std::vector<pages::TCalcPage*> calcPages;
    for (const app::PageLink& link : app::kPageLinks) {
        // Links may lead to pages of other kinds; the cast gives null for those and they are
        // skipped.
        auto* page = qobject_cast<pages::TCalcPage*>(Form5->page(QString::fromUtf8(link.page)));
        if (!page) continue;
        session.showPage(QString::fromUtf8(link.caption));
        auto* field = page->findChild<QLineEdit*>(QString::fromUtf8(page->decl().quantity.field));
        if (!field) continue;
        QTest::mouseClick(field, Qt::LeftButton);
        for (int i = 0; i < kPastes; ++i) {
            // With the old text selected, each paste replaces the one before. The field's text
            // therefore doesn't add up, and growth with the number of pastes comes from what is
            // kept besides it.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        calcPages.push_back(page);
        ++figures.fields;
    }
    malloc_trim(0);
    figures.pasted = HeapInUse();
    // Set back only after the second reading, which has to see the fields full at the same time.
    for (pages::TCalcPage* page : calcPages) page->ResetInputs();
    QCoreApplication::processEvents();
    malloc_trim(0);
    figures.reset = HeapInUse();
    return figures;
}

void BM_PastedQuantities(benchmark::State& state) {
    Program program;
    BoxCloser closer;
    Session session(12345);
    PasteFigures figures;
    // Each iteration overwrites the figures, so the counters show the last one; the registration
    // asks for just one.
    for (auto _ : state) figures = PasteIntoEveryQuantity(session);
    state.counters["fields"] = figures.fields;
    state.counters["heap_MB_built"] = static_cast<double>(figures.built) / 1e6;
    state.counters["heap_MB_pasted"] = static_cast<double>(figures.pasted) / 1e6;
    state.counters["heap_MB_set_back"] = static_cast<double>(figures.reset) / 1e6;
}
BENCHMARK(BM_PastedQuantities)->Iterations(1)->Unit(benchmark::kMillisecond);

int Argument(int argc, char** argv, const char* name, int fallback) {
    // The name must be followed by '=', so "--events" alone or a longer name doesn't match. Equal
    // first n characters mean that argv[i][n] is at worst the terminator. The first match wins,
    // and text that is no number gives 0.
    const std::size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, n) == 0 && argv[i][n] == '=') return std::atoi(argv[i] + n + 1);
    return fallback;
}

bool Flag(int argc, char** argv, const char* name) {
    // Matches the whole argument, so "--hold=1" doesn't count as "--hold".
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which reads the variable as it is constructed. A platform the
    // user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::InitApplication();

    if (Flag(argc, argv, "--pastes")) {
        auto* program = new Program;
        BoxCloser closer;
        Session session(1);
        const PasteFigures f = PasteIntoEveryQuantity(session);
        std::printf(
            "%d quantity fields, %d pastes of %lld characters each: heap %zu built, %zu pasted, %zu set back to 1\n",
            f.fields, kPastes, static_cast<long long>(kPasteCharacters), f.built, f.pasted, f.reset);
        std::fflush(stdout);
        // _exit skips destructors and doesn't flush stdio, hence the fflush just before it.
        if (Flag(argc, argv, "--hold")) _exit(0);
        delete program;
        return 0;
    }

    // -1 stands for a missing option; --events=0 still runs the warm-up and prints its figures.
    const int events = Argument(argc, argv, "--events", -1);
    if (events >= 0) {
        // If both flags are given, --typing wins.
        const Session::Mix mix = Flag(argc, argv, "--typing")    ? Session::kTyping
                                 : Flag(argc, argv, "--at-work") ? Session::kAtWork
                                                                 : Session::kAnything;
        const int every = Argument(argc, argv, "--every", 0);
        auto* program = new Program;
        BoxCloser closer;
        Session session(static_cast<unsigned>(Argument(argc, argv, "--seed", 1)));
        session.buildEveryPage();
        malloc_trim(0);
        const std::size_t built = HeapInUse();
        session.openEveryList();
        malloc_trim(0);
        std::printf("every list opened once: heap %zu -> %zu bytes\n", built, HeapInUse());
        session.run(mix, kWarmUpEvents);
        malloc_trim(0);
        const std::size_t before = HeapInUse();
        for (int done = 0; done < events;) {
            // The last chunk may be short: 10,000 events with --every=3000 run as 3000, 3000, 3000
            // and 1000. Without --every the whole session is one chunk.
            const int chunk = every > 0 ? std::min(every, events - done) : events - done;
            session.run(mix, chunk);
            done += chunk;
            if (every > 0) {
                malloc_trim(0);
                std::printf("%d events: heap %zu, resident %zu\n", done, HeapInUse(), ResidentBytes());
                std::fflush(stdout);
            }
        }
        malloc_trim(0);
        const std::size_t after = HeapInUse();
        // Dividing by zero events is avoided by printing 0.0. The box count includes those closed
        // in the warm-up.
        std::printf("heap in use: %zu -> %zu bytes over %d events (%.1f bytes per event), %d boxes\n", before, after,
                    events, events ? (static_cast<double>(after) - static_cast<double>(before)) / events : 0.0,
                    closer.closed);
        std::fflush(stdout);
        if (Flag(argc, argv, "--hold")) _exit(0);
        // The closer is still alive here, so a modal box shown during the teardown would be closed
        // too.
        delete program;
        return 0;
    }

    // Reached only without --pastes and --events, so the library never sees the options of the two
    // single-session modes.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
