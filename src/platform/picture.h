#pragma once
// A still picture scaled to the widget; a 2x file beside it is used on
// high-DPI screens.

#include <QIcon>
#include <QWidget>
#include <functional>

namespace platform {

class TRxGIFAnimator : public QWidget {
    Q_OBJECT
public:
    explicit TRxGIFAnimator(QWidget* parent = nullptr);

    // A PNG path (file or ":/" resource); "NAME@2x.png" beside it is found
    // by itself.
    void setPicture(const QString& path);
    QString picture() const { return path_; }
    bool hasPicture() const { return !icon_.isNull(); }
    // What is drawn at the given device pixel ratio.
    QPixmap pixmapFor(qreal devicePixelRatio) const;

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString path_;
    QIcon icon_;
    bool pressed_ = false;
};

}  // namespace platform
