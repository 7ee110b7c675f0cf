#pragma once
// A heading drawn with a lowered emboss: a light copy below and right of the
// letters, so they look pressed into the face.

#include <QLabel>

namespace platform {

class TabcRotLabel : public QLabel {
    Q_OBJECT
public:
    TabcRotLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
