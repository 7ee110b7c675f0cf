/*
 * Draws a block of text lines at a vertical offset that a timer lowers by one pixel per tick.
 * Timer steps and mouse drags both pass the new offset through wrapped(), so the text comes round
 * again in either direction. Holding the left button stops the timer, and releasing it starts the
 * timer again only if scrolling is switched on.
 */
#include "platform/scrolltext.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

TBUScrollText::TBUScrollText(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the background first, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setInterval(kStepMs);
    connect(&timer_, &QTimer::timeout, this, &TBUScrollText::step);
    layoutLines();
}

void TBUScrollText::setLines(const QStringList& lines) {
    lines_ = lines;
    layoutLines();
    update();
}

void TBUScrollText::layoutLines() {
    lineHeight_ = fontMetrics().height();
    blockHeight_ = lineHeight_ * int(lines_.size());
}

void TBUScrollText::setActive(bool on) {
    active_ = on;
    if (on) {
        layoutLines();
        offset_ = height();
        // While the text is held the timer stays off; the release starts it.
        if (!dragging_) timer_.start();
    } else {
        timer_.stop();
    }
    update();
}

// With height 100 and block height 60 the period is 160: a top of -60 becomes 100, and 101 becomes
// -59.
int TBUScrollText::wrapped(int top) const {
    const int period = height() + blockHeight_;
    if (period <= 0) return top;
    int below = (height() - top) % period;
    // The remainder is negative when top lies below the bottom edge, as a drag downwards can make
    // it.
    if (below < 0) below += period;
    return height() - below;
}

void TBUScrollText::step() {
    offset_ = wrapped(offset_ - 1);
    update();
}

void TBUScrollText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    for (int i = 0; i < int(lines_.size()); ++i) {
        const int y = offset_ + i * lineHeight_;
        // Skips lines wholly above or below the widget.
        if (y + lineHeight_ <= 0 || y >= height()) continue;
        p.drawText(QRect(0, y, width(), lineHeight_), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, lines_[i]);
    }
}

void TBUScrollText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragging_ = true;
    dragStartY_ = event->position().toPoint().y();
    // Drags are measured from the offset at the press, so wrapping during the drag does not add
    // up.
    dragStartOffset_ = offset_;
    timer_.stop();
}

void TBUScrollText::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return QWidget::mouseMoveEvent(event);
    offset_ = wrapped(dragStartOffset_ + event->position().toPoint().y() - dragStartY_);
    update();
}

void TBUScrollText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    if (active_) timer_.start();
}

}  // namespace platform
