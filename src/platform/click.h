#pragma once
// What a click on a control that is no button is: a left press and a left
// release over it, with no other button pressed between them.

class QMouseEvent;
class QWidget;

namespace platform {

class ClickTracker {
public:
    // From the control's mousePressEvent.
    void press(const QMouseEvent* event);
    // From its mouseReleaseEvent: true when this release ends a click on the widget.
    bool release(const QMouseEvent* event, const QWidget* widget);

private:
    bool pressed_ = false;
};

}  // namespace platform
