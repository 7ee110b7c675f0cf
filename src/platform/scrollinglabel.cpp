/*
 * Rotates the label's own text on each timer tick, so the current text is the only record of the
 * scroll position and setText from outside starts afresh.
 */
#include "platform/scrollinglabel.h"

#include <QMouseEvent>

#include "platform/controls.h"

namespace platform {

TBUScrollingLabel::TBUScrollingLabel(const QString& name, const QString& text, QWidget* parent, QRect bounds)
    : QLabel(parent) {
    Place(this, name, bounds);
    setTextFormat(Qt::PlainText);
    setText(text);
    connect(&timer_, &QTimer::timeout, this, &TBUScrollingLabel::step);
}

void TBUScrollingLabel::setScrollInterval(int ms) { timer_.setInterval(ms); }

void TBUScrollingLabel::setScrolling(bool on) {
    // Starting a running QTimer would begin its interval anew and delay the next step.
    if (on == scrolling()) return;
    if (on) timer_.start();
    else timer_.stop();
}

void TBUScrollingLabel::step() {
    const QString shown = text();
    // Also keeps front() and back() off an empty string.
    if (shown.size() < 2) return;
    // "ABCD" becomes "BCDA" right to left, "DABC" left to right.
    setText(direction_ == sdRightToLeft ? shown.mid(1) + shown.front() : shown.back() + shown.chopped(1));
}

void TBUScrollingLabel::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
    QLabel::mousePressEvent(event);
}

void TBUScrollingLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (click_.release(event, this)) Dispatch(onClick);
}

}  // namespace platform
