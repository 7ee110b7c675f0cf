#pragma once
// A label that takes clicks.

#include "platform/click.h"
#include "platform/controls.h"

namespace platform {

// A left press and release on the label runs onClick.
class TClickLabel : public TLabel {
    Q_OBJECT
public:
    TClickLabel(const QString& name, const QString& caption, QWidget* parent, QRect bounds = {});
    Handler onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker click_;
};

}  // namespace platform
