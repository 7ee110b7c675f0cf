#pragma once
// A flat glyph button that takes no focus, as tool bars have them.

#include <QToolButton>

#include "platform/dispatch.h"

namespace platform {

class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    TSpeedButton(const QString& name, QWidget* parent, QRect bounds = {});
    // The glyph strip holds numGlyphs square images side by side: the normal
    // one first, then the one for the disabled state.
    void setGlyph(const QPixmap& strip, int numGlyphs);
    Handler onClick;
};

}  // namespace platform
