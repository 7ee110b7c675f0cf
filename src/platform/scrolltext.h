#pragma once
// Lines of centred text that creep upwards through the widget, over and over;
// the mouse can hold the text and drag it up and down.

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace platform {

class TBUScrollText : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStepMs = 50;

    explicit TBUScrollText(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    const QStringList& lines() const { return lines_; }

    // Switching on lays the lines out again and starts the text just below
    // the bottom edge; switching off stops it where it is.
    void setActive(bool on);
    bool active() const { return active_; }
    // Whether the automatic scroll is running (not while the text is held).
    bool scrolling() const { return timer_.isActive(); }

    // The text block's top, in widget coordinates.
    int offset() const { return offset_; }
    int blockHeight() const { return blockHeight_; }
    int lineHeight() const { return lineHeight_; }
    // One scroll step: up by one pixel, back below the bottom edge once the
    // last line has left the top.
    void step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layoutLines();
    // Brings a top position into (-blockHeight, height()], the range the
    // scroll runs through.
    int wrapped(int top) const;

    QStringList lines_;
    bool active_ = false;
    int offset_ = 0;
    int lineHeight_ = 0;
    int blockHeight_ = 0;
    bool dragging_ = false;
    int dragStartY_ = 0;
    int dragStartOffset_ = 0;
    QTimer timer_;
};

}  // namespace platform
