#pragma once

#include <QColor>
#include <QFrame>
#include <QRect>

class QPainter;

namespace platform {

// A one-pixel 3D edge: raised with a light top-left, lowered with a dark one.
void DrawBevel(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight);

// A panel with a lowered outer and a raised inner bevel.
class TBevelPanel : public QFrame {
    Q_OBJECT
public:
    explicit TBevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
