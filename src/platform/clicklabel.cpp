/*
 * Passes the label's mouse events through a ClickTracker and dispatches onClick when a release
 * completes a click.
 */
#include "platform/clicklabel.h"

#include <QMouseEvent>

namespace platform {

TClickLabel::TClickLabel(const QString& name, const QString& caption, QWidget* parent, QRect bounds)
    : TLabel(name, caption, parent, bounds) {}

void TClickLabel::mousePressEvent(QMouseEvent* event) {
    // Other buttons' presses go in too, since they cancel a pending click.
    click_.press(event);
    event->accept();
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.release(event, this)) Dispatch(onClick);
}

}  // namespace platform
