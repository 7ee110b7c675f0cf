/*
 * Remembers whether the latest press was the left button and judges the next left release by it.
 */
#include "platform/click.h"

#include <QMouseEvent>
#include <QWidget>

namespace platform {

void ClickTracker::press(const QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

bool ClickTracker::release(const QMouseEvent* event, const QWidget* widget) {
    // Another button's release leaves a pending left press standing.
    if (event->button() != Qt::LeftButton) return false;
    const bool click = pressed_ && widget->rect().contains(event->position().toPoint());
    pressed_ = false;
    return click;
}

}  // namespace platform
