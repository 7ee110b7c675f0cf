/*
 * Makes a flat button whose icon is cut from a strip of images and whose clicks pass the current
 * onClick to Dispatch.
 */
#include "platform/speedbutton.h"

#include <QIcon>

#include "platform/controls.h"

namespace platform {

TSpeedButton::TSpeedButton(const QString& name, QWidget* parent, QRect bounds) : QToolButton(parent) {
    Place(this, name, bounds);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    // onClick is read at click time, so it may be assigned or replaced after construction.
    connect(this, &QToolButton::clicked, this, [this] { Dispatch(onClick); });
}

void TSpeedButton::setGlyph(const QPixmap& strip, int numGlyphs) {
    if (numGlyphs < 1 || strip.isNull()) return;
    // A 32x16 strip with two glyphs gives side 16, so the disabled image starts at x = 16; further
    // images are ignored.
    const int side = strip.width() / numGlyphs;
    QIcon icon;
    icon.addPixmap(strip.copy(0, 0, side, strip.height()), QIcon::Normal);
    if (numGlyphs > 1) icon.addPixmap(strip.copy(side, 0, side, strip.height()), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(side, strip.height()));
}

}  // namespace platform
