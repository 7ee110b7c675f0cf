#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace platform {

// A one-pixel 3D edge: raised with a light top-left, lowered with a dark one.
void DrawBevel(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight);

}  // namespace platform
