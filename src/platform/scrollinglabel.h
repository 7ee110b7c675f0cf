#pragma once
// A one-line label whose text creeps sideways by one character per interval,
// wrapping round, while scrolling is on.

#include <QLabel>
#include <QTimer>

#include "platform/click.h"
#include "platform/dispatch.h"

namespace platform {

class TBUScrollingLabel : public QLabel {
    Q_OBJECT
public:
    enum ScrollDirection { sdRightToLeft, sdLeftToRight };

    TBUScrollingLabel(const QString& name, const QString& text, QWidget* parent, QRect bounds = {});

    void setScrollInterval(int ms);
    int scrollInterval() const { return timer_.interval(); }
    void setScrollDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection scrollDirection() const { return direction_; }
    // Off, the text stands still where it is; on again, it goes on from there.
    void setScrolling(bool on);
    bool scrolling() const { return timer_.isActive(); }
    // One move: the first character goes to the end (right to left), or the last to the front.
    void step();

    Handler onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker click_;
    ScrollDirection direction_ = sdRightToLeft;
    QTimer timer_;
};

}  // namespace platform
