#pragma once
// Modal boxes: the shared warning box, the error box and the question dialog.

#include <QMessageBox>
#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace platform {

// The program's message box: its text shown as plain text, the platform's English
// button captions, no icons on its buttons, centred on its owner. It is at least
// as wide as its title needs in a window manager's bolder title font, with room
// for its icon and buttons. A text too long for a label, too tall for two thirds
// of the screen or with a run too wide for the box is shown in a read-only view
// that wraps it anywhere and scrolls; Ctrl+C copies the message.
class MessageBox : public QMessageBox {
public:
    MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* owner);

    // The least width for a title: 1.3 times its width in the program's font, and
    // room for a title bar's icon and buttons.
    static int WidthForTitle(const QString& title);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The box's size at most, without the window manager's frame: on the screen,
    // and around a long text (two thirds of the screen high).
    struct Room {
        int width = 0;
        int longTextWidth = 0;
        int longTextHeight = 0;
    };
    Room room() const;
    int heightFor(int width) const;
    void fit();
    void showInView();
    void sizeView(const Room& room);
    QPlainTextEdit* view_ = nullptr;
    bool viewSized_ = false;
    bool fitting_ = false;
};

// A message box component with fixed text and title (no visible area of its own).
class TBUMessageBox : public QObject {
    Q_OBJECT
public:
    TBUMessageBox(const QString& name, const QString& text, const QString& title, QObject* parent);
    // Shows the box modally above all windows and returns the button pressed.
    QMessageBox::StandardButton execute();
    const QString& text() const { return text_; }
    const QString& title() const { return title_; }

private:
    QString text_;
    QString title_;
};

// The message boxes the owner holds show their buttons as text only, whatever
// the desktop's style puts on dialog buttons (an old-style tick on OK).
void TextOnlyMessageButtons(QWidget* owner);

enum class DialogType { Warning, Error, Information, Confirmation };

// What PromptDialog returns when the box is closed other than by a button.
constexpr QMessageBox::StandardButton kNoAnswer = QMessageBox::Cancel;

// A message dialog with the platform's English caption for its type and English
// button captions. A close by the title bar is kNoAnswer, never one of the
// buttons, also when the only button is Yes. Esc answers through a Cancel or No
// button and does nothing in a box without one.
QMessageBox::StandardButton PromptDialog(const QString& text, DialogType type, QMessageBox::StandardButtons buttons);

}  // namespace platform
