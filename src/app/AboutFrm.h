#pragma once
// The About box: heading, scrolling description, version, a link to the
// program's web page and OK.

#include <QDialog>
#include <QFrame>
#include <QLabel>

namespace platform {
class TBUHotLink;
class TBUScrollText;
class TButton;
class TLabel;
}  // namespace platform

// The program's web page, opened by the About box's link.
inline constexpr const char* kProgramPageUrl = "https://ferroves.example.org/";

// A heading drawn with a lowered emboss: a light copy below and right of the
// letters, so they look pressed into the face.
class TabcRotLabel : public QLabel {
    Q_OBJECT
public:
    TabcRotLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A panel with a lowered outer and a raised inner bevel.
class TBevelPanel : public QFrame {
    Q_OBJECT
public:
    explicit TBevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    static const QStringList& descriptionLines();

    explicit TAboutBox(QWidget* parent);

    // Built at the first showing (or by ensureBuilt); nullptr until then.
    TBevelPanel* Panel1 = nullptr;
    TabcRotLabel* abcRotLabel1 = nullptr;
    platform::TBUScrollText* BUScrollText1 = nullptr;
    platform::TLabel* Version = nullptr;
    platform::TBUHotLink* BUHotLink1 = nullptr;
    platform::TButton* OKButton = nullptr;

    // Builds the controls now, as the first showing does.
    void ensureBuilt();
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void OKButtonClick();
};
