#pragma once

#include <QStatusBar>

namespace platform {

// One text across the whole width. Also receives the hints of hovered controls and
// highlighted menu items, which the main window forwards as status tips.
class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    TStatusBar(const QString& name, QWidget* parent);
    QString simpleText() const { return currentMessage(); }
    void setSimpleText(const QString& text);
};

}  // namespace platform
