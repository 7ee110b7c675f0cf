/*
 * Makes a label behave as a link: the text is red, turns blue while the mouse is over it, and a
 * left press and release inside the label opens the stored address. The click runs through
 * Dispatch, so an error while opening ends there and not in Qt's event loop.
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
    // Pressing another button while the left one is held clears the flag too, which cancels the
    // click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TBUHotLink::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the label also cancels, so a user can drag off it to change their mind.
    const bool clicked = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    event->accept();
    if (clicked) Dispatch([this] { click(); });
}

}  // namespace platform
