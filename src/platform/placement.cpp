/*
 * Works out a centred position for a window together with its frame, and an event filter applies
 * it. Showing the window centres it with the best frame size known by then; later events from the
 * window system centre it again only if the frame margins differ from those last used.
 */
#include "platform/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

QPoint CentredFrameAt(const QRect& available, const QSize& frame) {
    // In an area 1920 wide starting at 0, a frame of 800 goes to 560. One of 2000 would go to -40
    // and is held at 0 below.
    const int x = available.x() + (available.width() - frame.width()) / 2;
    const int y = available.y() + (available.height() - frame.height()) / 2;
    return {std::max(x, available.x()), std::max(y, available.y())};
}

namespace {

QMargins FrameOf(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

class Centring : public QObject {
public:
    explicit Centring(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            // A spontaneous show comes from the window system, such as a restore after minimizing,
            // and leaves the position alone.
            if (watched == window_ && !event->spontaneous()) {
                centre(true);
                // X11 tells of the frame by no event of its own; the window is
                // exposed again once the window manager has framed it.
                QWindow* handle = window_->windowHandle();
                // The native window can be replaced during the widget's life; the filter follows
                // it to the new one.
                if (handle && handle != handle_) {
                    handle_ = handle;
                    handle->installEventFilter(this);
                }
            }
            break;
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            // A move by the user leaves the margins as they were, so it does not trigger a
            // centring.
            if (event->spontaneous() && window_->isVisible() && FrameOf(window_) != used_) centre(false);
            break;
        default: break;
        }
        return false;
    }

private:
    void centre(bool showing) {
        QMargins frame = FrameOf(window_);
        if (showing && frame.isNull()) frame = FrameOf(window_->parentWidget() ? window_->parentWidget()->window() : nullptr);
        const QWidget* owner = window_->parentWidget() ? window_->parentWidget()->window() : window_;
        QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QSize size = window_->size();
        const QSize framed(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
        // setGeometry places the area inside the frame, so the margins are added to the frame's
        // corner. A frame at (560, 200) with margins 4 left and 30 top puts the contents at (564,
        // 230).
        const QPoint at = CentredFrameAt(screen->availableGeometry(), framed) + QPoint(frame.left(), frame.top());
        // Stored before the move, so that events the move brings about find the margins unchanged.
        used_ = frame;
        if (window_->geometry().topLeft() != at) window_->setGeometry(QRect(at, size));
    }

    QWidget* window_;
    QWindow* handle_ = nullptr;
    QMargins used_;
};

}  // namespace

// The filter is a child of the window and is deleted with it.
void KeepCentred(QWidget* window) { window->installEventFilter(new Centring(window)); }

}  // namespace platform
