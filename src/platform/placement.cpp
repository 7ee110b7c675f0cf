/*
 * Places top-level windows by the size of the whole frame, although Qt is told only where the
 * client area goes. KeepCentred attaches an event filter that centres the window on Show and again
 * when window system events reveal a different frame. The filter remembers the corner, size and
 * margins it last used; CentreAgain and SetWindowFlagInPlace look it up by object name to compare
 * against them or to hold it back.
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
    return CentredFrameAt(available, frame, available);
}

// The far edge is applied before the near edge, so the near one wins when the frame does not fit:
// an area 1000 wide from 0 and a frame of 1200 give min(-100, -200) = -200, then 0. The + 1 is
// needed because QRect::right() is x + width - 1.
QPoint CentredFrameAt(const QRect& available, const QSize& frame, const QRect& on) {
    const int x = std::min(on.x() + (on.width() - frame.width()) / 2, available.right() + 1 - frame.width());
    const int y = std::min(on.y() + (on.height() - frame.height()) / 2, available.bottom() + 1 - frame.height());
    return {std::max(x, available.x()), std::max(y, available.y())};
}

namespace {

constexpr const char* kCentringName = "platform_centring";

QMargins FrameOf(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

QRect FrameGeometryOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameGeometry() : window->frameGeometry();
}

}  // namespace

// All-zero margins count as no frame yet. Without an owner, or for a null window, they are
// returned as they are.
QMargins ExpectedFrame(const QWidget* window) {
    const QMargins own = FrameOf(window);
    if (!own.isNull() || !window || !window->parentWidget()) return own;
    return FrameOf(window->parentWidget()->window());
}

namespace {

class Centring : public QObject {
public:
    Centring(QWidget* window, CentredAt when, CentredOn on) : QObject(window), window_(window), when_(when), on_(on) {
        setObjectName(QLatin1String(kCentringName));
    }

    // The next showing comes of a flag change, not of an opening.
    bool reshowing = false;

    // geometry() leaves the frame out, as at_ does; pos() would include it and never match on a
    // decorated window.
    void centreAgain() {
        if (centring_ && window_->isVisible() && window_->geometry().topLeft() == at_ && window_->size() != size_)
            centre(true);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == window_ && !event->spontaneous()) {
                // opened_ is read before it is set; the other way round, FirstOpening would never
                // centre.
                centring_ = !reshowing && (when_ == CentredAt::EveryOpening || !opened_);
                opened_ = true;
                if (centring_) centre(true);
                else used_ = FrameOf(window_);
                // X11 tells of the frame by no event of its own; the window is
                // exposed again once the window manager has framed it.
                QWindow* handle = window_->windowHandle();
                // Expose is delivered to the QWindow and not to the widget, so the filter has to
                // sit there too.
                if (handle && handle != handle_) {
                    handle_ = handle;
                    handle->installEventFilter(this);
                }
            }
            break;
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            if (event->spontaneous() && window_->isVisible() && FrameOf(window_) != used_) {
                if (centring_) centre(false);
                else used_ = FrameOf(window_);
            }
            break;
        default: break;
        }
        return false;
    }

private:
    void centre(bool showing) {
        const QMargins frame = showing ? ExpectedFrame(window_) : FrameOf(window_);
        const QWidget* owner = window_->parentWidget() ? window_->parentWidget()->window() : window_;
        QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        const QSize size = window_->size();
        // With margins of 8, 31, 8, 8 (left, top, right, bottom), a 400x300 client area is framed
        // at 416x339. In a 1920x1040 area the frame goes to (752, 350) and the client area to
        // (760, 381).
        const QSize framed(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
        const QRect on = on_ == CentredOn::Owner && owner != window_ ? FrameGeometryOf(owner) : area;
        const QPoint at = CentredFrameAt(area, framed, on) + QPoint(frame.left(), frame.top());
        // Stored before the move, so that events caused by setGeometry are already compared with
        // the new margins.
        used_ = frame;
        at_ = at;
        size_ = size;
        if (window_->geometry().topLeft() != at) window_->setGeometry(QRect(at, size));
        // Placed: a dialog is then not centred on its owner instead.
        window_->setAttribute(Qt::WA_Moved);
    }

    QWidget* window_;
    CentredAt when_;
    CentredOn on_;
    QPoint at_;  // where it was put, at that size
    QSize size_;
    QWindow* handle_ = nullptr;
    QMargins used_;
    bool opened_ = false;
    bool centring_ = false;  // until the frame of this showing has come
};

Centring* CentringOf(QWidget* window) {
    QObject* centring = window->findChild<QObject*>(QLatin1String(kCentringName), Qt::FindDirectChildrenOnly);
    return dynamic_cast<Centring*>(centring);
}

}  // namespace

// The filter is a child of the window and is deleted with it. Install it before the window is
// shown, or that opening goes unnoticed.
void KeepCentred(QWidget* window, CentredAt when, CentredOn on) {
    window->installEventFilter(new Centring(window, when, on));
}

void CentreAgain(QWidget* window) {
    if (Centring* centring = CentringOf(window)) centring->centreAgain();
}

void SetWindowFlagInPlace(QWidget* window, Qt::WindowType flag, bool on) {
    // Read first, because setWindowFlag hides the window.
    const bool visible = window->isVisible();
    Centring* centring = CentringOf(window);
    // Qt keeps the window's place across the flag change; showing it again must
    // not count as an opening, which would centre it.
    window->setWindowFlag(flag, on);
    if (!visible) return;
    // show() delivers the Show event before it returns, so the mark covers just this showing.
    if (centring) centring->reshowing = true;
    window->show();
    if (centring) centring->reshowing = false;
}

}  // namespace platform
