#include "platform/picture.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

TRxGIFAnimator::TRxGIFAnimator(QWidget* parent) : QWidget(parent) {}

void TRxGIFAnimator::setPicture(const QString& path) {
    path_ = path;
    icon_ = QIcon();
    icon_.addFile(path);
    // QIcon looks for the 2x file only when the application starts at 2x;
    // a window moved to a high-DPI screen needs it too.
    const int dot = path.lastIndexOf(u'.');
    const QString twice = dot > path.lastIndexOf(u'/') ? path.left(dot) + QStringLiteral("@2x") + path.mid(dot)
                                                       : path + QStringLiteral("@2x");
    if (QFileInfo::exists(twice)) icon_.addFile(twice);
    update();
}

QPixmap TRxGIFAnimator::pixmapFor(qreal devicePixelRatio) const {
    return icon_.pixmap(size(), devicePixelRatio);
}

void TRxGIFAnimator::paintEvent(QPaintEvent*) {
    if (icon_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // QIcon keeps the aspect ratio; the picture is meant to fill the rect.
    p.drawPixmap(rect(), pixmapFor(devicePixelRatioF()));
}

void TRxGIFAnimator::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TRxGIFAnimator::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    event->accept();
    if (clicked && onClick) onClick();
}

}  // namespace platform
