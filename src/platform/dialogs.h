#pragma once
// Modal boxes: the shared warning box and the question dialog.

#include <QMessageBox>
#include <QObject>
#include <QString>

namespace platform {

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
// button captions. A close by Esc or the title bar is kNoAnswer, never one of the
// buttons — also when the only button is Yes.
QMessageBox::StandardButton PromptDialog(const QString& text, DialogType type, QMessageBox::StandardButtons buttons);

}  // namespace platform
