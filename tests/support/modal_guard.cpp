/*
 * Watches the application's events for modal windows being shown, records what each one says and
 * closes it with the answer the test queued. The event filter just schedules the work; handle runs
 * later from the event loop, records the box first and then takes the oldest expected answer. With
 * no answer queued the test fails and the box is told to close, so that its modal loop can end.
 * The guard is reached through a global pointer that its constructor sets, so one must be alive
 * before instance is called.
 */
#include "support/modal_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/events.h"

namespace test {

namespace {
ModalGuard* g_instance = nullptr;

void sendKey(QWidget* w, int key) { keyClick(w->focusWidget() ? w->focusWidget() : w, key); }
}  // namespace

ModalGuard::ModalGuard() {
    g_instance = this;
    qApp->installEventFilter(this);
}

ModalGuard::~ModalGuard() {
    qApp->removeEventFilter(this);
    g_instance = nullptr;
}

ModalGuard& ModalGuard::instance() { return *g_instance; }

void ModalGuard::expect(ModalAnswer answer) { expected_.push_back(std::move(answer)); }

std::vector<ModalSeen> ModalGuard::take() {
    std::vector<ModalSeen> out;
    // Swapping leaves the record empty, so the next take starts afresh.
    out.swap(seen_);
    return out;
}

bool ModalGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w->isModal()) {
            // The box may be destroyed before the timer fires; the QPointer then reads null and
            // the box is not touched.
            QPointer<QWidget> box(w);
            // Answer once the box's own modal loop is running.
            QTimer::singleShot(0, this, [this, box] {
                if (box && box->isVisible()) handle(box);
            });
        }
    }
    return false;
}

void ModalGuard::handle(QWidget* box) {
    ModalSeen seen;
    seen.title = box->windowTitle();
    seen.className = QString::fromLatin1(box->metaObject()->className());
    if (auto* mb = qobject_cast<QMessageBox*>(box)) {
        seen.text = mb->text();
        seen.icon = mb->icon();
        for (QAbstractButton* b : mb->buttons()) seen.buttons << b->text();
    }
    seen_.push_back(seen);

    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected modal box \"" << seen.title.toStdString() << "\": " << seen.text.toStdString();
        if (auto* d = qobject_cast<QDialog*>(box)) d->done(QDialog::Rejected);
        else box->close();
        return;
    }
    // Taken off the queue before inspect runs, so a further box opened from there meets the next
    // answer, not this one.
    ModalAnswer answer = std::move(expected_.front());
    expected_.pop_front();
    if (answer.inspect) answer.inspect(box);
    // inspect may have closed the box itself; the answer is then used up without being sent.
    if (!box->isVisible()) return;
    switch (answer.kind) {
    case ModalAnswer::Escape: sendKey(box, Qt::Key_Escape); break;
    case ModalAnswer::Enter: sendKey(box, Qt::Key_Return); break;
    case ModalAnswer::CloseBox: {
        QCloseEvent close;
        QApplication::sendEvent(box, &close);
        if (close.isAccepted()) box->hide();
        break;
    }
    case ModalAnswer::Button: {
        QAbstractButton* target = nullptr;
        const auto buttons = box->findChildren<QAbstractButton*>();
        for (QAbstractButton* b : buttons) {
            if (answer.button.isEmpty() ? (qobject_cast<QPushButton*>(b) && static_cast<QPushButton*>(b)->isDefault())
                                        : b->text() == answer.button) {
                target = b;
                break;
            }
        }
        if (!target) {
            ADD_FAILURE() << "modal box has no button \"" << answer.button.toStdString() << "\"";
            // Rejecting ends a dialog's modal loop, so a wrong button text fails the test instead
            // of blocking it.
            if (auto* d = qobject_cast<QDialog*>(box)) d->done(QDialog::Rejected);
            return;
        }
        target->click();
        break;
    }
    }
}

void ExpectWarningBox(const ModalSeen& box) {
    EXPECT_EQ(box.text, QString::fromUtf8("Нет данных для расчета."));
    EXPECT_EQ(box.title, QString::fromUtf8("Зарнев К.Л., 2004 год"));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
}

}  // namespace test
