/*
 * Draws a text label as a link, red at rest and blue under the mouse, and opens its address on a
 * click. Enter, leave and hide events all go through setHovered, which keeps the flag and the
 * palette in step. Press and release go to the click tracker, and a release it confirms runs
 * click() inside Dispatch.
 */
#include "platform/hotlink.h"

#include <QMouseEvent>

#include "platform/desktop.h"
#include "platform/dispatch.h"

namespace platform {

TBUHotLink::TBUHotLink(QWidget* parent) : TBUHotLink(QString(), parent) {}

TBUHotLink::TBUHotLink(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    // Gives the label its resting red before the first mouse event.
    setHovered(false);
}

void TBUHotLink::setHovered(bool on) {
    hovered_ = on;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, on ? Qt::blue : Qt::red);
    setPalette(pal);
}

void TBUHotLink::click() { OpenUrl(url_); }

void TBUHotLink::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QLabel::enterEvent(event);
}

void TBUHotLink::leaveEvent(QEvent* event) {
    setHovered(false);
    QLabel::leaveEvent(event);
}

void TBUHotLink::hideEvent(QHideEvent* event) {
    // A window closed under the mouse sends no leave: the link would come back blue.
    setHovered(false);
    QLabel::hideEvent(event);
}

void TBUHotLink::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
    event->accept();
}

void TBUHotLink::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.release(event, this)) Dispatch([this] { click(); });
}

}  // namespace platform
