#include "platform/bevel.h"

#include <QPainter>

namespace platform {

// Filled one-pixel rectangles, not lines: the same pixels as four pen lines
// (the bottom-right pair drawn last, over the corners), for a fraction of the
// cost of the line rasteriser, which the category bar pays seventeen times in
// the first frame.
void DrawBevel(QPainter& painter, QRect r, const QColor& topLeft, const QColor& bottomRight) {
    if (r.isEmpty()) return;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

TBevelPanel::TBevelPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::NoFrame);
    setContentsMargins(2, 2, 2, 2);
}

void TBevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    DrawBevel(p, rect(), dark, light);                         // outer, lowered
    DrawBevel(p, rect().adjusted(1, 1, -1, -1), light, dark);  // inner, raised
}

}  // namespace platform
