#include "platform/rotlabel.h"

#include <QPainter>

namespace platform {

TabcRotLabel::TabcRotLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignCenter);
}

void TabcRotLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QRect r = contentsRect();
    // The light edge below and right makes the letters look pressed in; the
    // letters themselves keep the text colour, so they read as live text.
    p.setPen(palette().color(QPalette::Light));
    p.drawText(r.translated(1, 1), int(alignment()), text());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r, int(alignment()), text());
}

}  // namespace platform
