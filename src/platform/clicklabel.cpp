/*
 * Turns a label into a click target by pairing a left press with a left release inside its bounds.
 */
#include "platform/clicklabel.h"

#include <QMouseEvent>

namespace platform {

TClickLabel::TClickLabel(const QString& name, const QString& caption, QWidget* parent, QRect bounds)
    : TLabel(name, caption, parent, bounds) {}

void TClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before onClick runs, so each press gives at most one click.
    pressed_ = false;
    event->accept();
    if (click) Dispatch(onClick);
}

}  // namespace platform
