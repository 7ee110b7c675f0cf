/*
 * Holds a set of pages and shows one of them, building each page's widgets just before it is first
 * shown. A page change hides the old page, then moves the new one down in timed steps, waiting in
 * a nested event loop between them. During those waits other code can run and even destroy the
 * frame, so busy_ blocks a second slide and guarded pointers are checked after each wait.
 */
#include "platform/pageframe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "platform/controls.h"
#include "platform/dispatch.h"

namespace platform {

TabcPage::TabcPage(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setAutoFillBackground(true);
    hide();
}

void TabcPage::ensureBuilt() {
    if (built_) return;
    // Set before build(), so a call that comes back here from inside build() does not build twice.
    built_ = true;
    build();
}

void TabcPage::returning() {
    const auto lists = findChildren<TComboBox*>();
    for (TComboBox* list : lists) list->showSelectedText();
}

void TabcPage::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) Dispatch(onMouseMove);
    QWidget::mouseMoveEvent(event);
}

TabcAnimationFrame::TabcAnimationFrame(const QString& name, QWidget* parent, QRect bounds) : QWidget(parent) {
    setObjectName(name);
    setGeometry(bounds);
}

void TabcAnimationFrame::addPage(TabcPage* page) {
    page->setParent(this);
    page->setGeometry(rect());
    page->hide();
    pages_.push_back(page);
}

void TabcAnimationFrame::setInitialPage(TabcPage* page) {
    if (std::find(pages_.begin(), pages_.end(), page) == pages_.end()) return;
    if (active_) active_->hide();
    page->ensureBuilt();
    page->returning();
    page->setGeometry(rect());
    page->show();
    active_ = page;
}

namespace {

// Waits until the deadline while the event loop runs; no busy waiting.
void WaitUntil(const QElapsedTimer& clock, qint64 deadline) {
    const qint64 left = deadline - clock.elapsed();
    if (left <= 0) {
        // A late step still lets events through, so the page can be repainted at its new position.
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

QWidget* FirstTabStop(QWidget* page) {
    // The focus chain is a ring through the whole window: widgets outside the page are skipped,
    // and coming back to the page ends the search.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page) && !w->focusProxy()) return w;
    }
    return nullptr;
}

}  // namespace

void TabcAnimationFrame::setActivePage(TabcPage* page) {
    if (busy_ || !page || page == active_) return;
    if (std::find(pages_.begin(), pages_.end(), page) == pages_.end()) return;

    QPointer<TabcAnimationFrame> self(this);
    QPointer<TabcPage> incoming(page);
    QPointer<TabcPage> leaving(active_);
    if (leaving) {
        QWidget* focus = QApplication::focusWidget();
        // Moves the focus off the field while its page is still shown, before the new page is
        // built.
        if (focus && leaving->isAncestorOf(focus)) leaving->setFocus(Qt::OtherFocusReason);
    }
    busy_ = true;
    page->ensureBuilt();
    page->returning();
    if (leaving) leaving->hide();
    const int h = height();
    page->setGeometry(0, -h, width(), h);
    page->show();
    page->raise();

    QElapsedTimer clock;
    clock.start();
    const int stepTime = kAnimationTime / kSteps;
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplying before dividing lands the last step exactly on 0. With h = 400 the tops are
        // -320, -240, -160, -80 and 0.
        page->move(0, -h + h * step / kSteps);
        // Deadlines count from the start of the slide, 60 ms apart, so one slow step does not
        // delay the later ones.
        WaitUntil(clock, static_cast<qint64>(step) * stepTime);
        if (!self || !incoming) return;  // the window went away during the wait
    }
    // The frame may have been resized during the slide, when resizeEvent leaves the pages alone;
    // this takes the size it has now.
    page->setGeometry(rect());
    busy_ = false;
    active_ = page;
    if (QWidget* first = FirstTabStop(page)) first->setFocus(Qt::TabFocusReason);
}

void TabcAnimationFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (active_ && !busy_) active_->setGeometry(rect());
}

}  // namespace platform
