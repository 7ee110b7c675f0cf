#pragma once
// A still picture scaled to the widget; the 2x version beside it is used on
// high-DPI screens.

#include <QIcon>
#include <QImage>
#include <QWidget>

#include "platform/click.h"
#include "platform/dispatch.h"

namespace platform {

class TRxGIFAnimator : public QWidget {
    Q_OBJECT
public:
    explicit TRxGIFAnimator(QWidget* parent = nullptr);

    // A PNG path (file or ":/" resource); "NAME@2x.png" beside it is found by
    // itself. Pre-decoded "NAME.argb" files beside them are preferred.
    void setPicture(const QString& path);
    QString picture() const { return path_; }
    bool hasPicture() const;
    // What is drawn at the given device pixel ratio.
    QImage imageFor(qreal devicePixelRatio) const;

    Handler onClick;  // run through Dispatch

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString path_;
    mutable QImage images_[2];  // 1x and 2x, read when first needed
    ClickTracker click_;
};

// Reads a picture file: the pre-decoded pixels when they exist, else the PNG.
QImage LoadPicture(const QString& pngPath);
// The icon of a PNG as QIcon(pngPath) makes it (the "@2x" file beside it only on
// a high-DPI screen), from the pre-decoded pixels.
QIcon LoadIcon(const QString& pngPath);

}  // namespace platform
