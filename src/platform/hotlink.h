#pragma once
// A text link that opens a web address in the default browser.

#include <QLabel>
#include <QUrl>

#include "platform/click.h"

namespace platform {

class TBUHotLink : public QLabel {
    Q_OBJECT
public:
    explicit TBUHotLink(QWidget* parent = nullptr);
    TBUHotLink(const QString& text, QWidget* parent = nullptr);

    void setUrl(const QUrl& url) { url_ = url; }
    QUrl url() const { return url_; }
    bool hovered() const { return hovered_; }

    // Opens the address, as a left click does.
    void click();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovered(bool on);

    QUrl url_;
    bool hovered_ = false;
    ClickTracker click_;
};

}  // namespace platform
