#pragma once
// Centring top-level windows on their screen from the frame they really have.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

namespace platform {

// Where the top-left corner of a window frame of that size goes: centred in the
// available area, but never above or left of it, so that a window larger than
// the screen still shows its title bar and menu.
QPoint CentredFrameAt(const QRect& available, const QSize& frame);

// The same for a frame centred on `on` (an owner's frame): moved into the
// available area as far as it fits there.
QPoint CentredFrameAt(const QRect& available, const QSize& frame, const QRect& on);

// The window manager's frame around the window: its own once it has been framed,
// until then (on X11 before it is mapped) its owner's, which is what it will get.
QMargins ExpectedFrame(const QWidget* window);

// Which openings of a window KeepCentred centres.
enum class CentredAt { EveryOpening, FirstOpening };

// What KeepCentred centres a window on: its screen, or its owner's frame.
enum class CentredOn { Screen, Owner };

// Centres the window on its screen (or its owner) when it is opened: at every
// opening, or only at the first one, later openings finding it where it was left.
// Its frame is known only once the window manager has decorated it (on X11 after
// the window is mapped): until then the frame is taken to be the owner's, and
// when the real frame arrives and differs, the window is centred again. Moves by
// the user are kept.
void KeepCentred(QWidget* window, CentredAt when = CentredAt::EveryOpening, CentredOn on = CentredOn::Screen);

// For a window that settles its size only as it shows: centres it again if
// KeepCentred centred it at this opening, its size has changed since, and it
// has not been moved since.
void CentreAgain(QWidget* window);

// Sets or clears a window flag. Qt does that by hiding a shown window; it is
// shown again where it stood, since that is no opening of it.
void SetWindowFlagInPlace(QWidget* window, Qt::WindowType flag, bool on);

}  // namespace platform
