#pragma once
// Thin subclasses of the Qt widgets with the list, edit, radio and button
// behaviour the pages are written against. Handlers are plain callbacks; the
// controls run them through Dispatch when the user triggers them.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/dispatch.h"

namespace platform {

// Gives a widget its name and, when given, its place in logical pixels.
void Place(QWidget* widget, const QString& name, QRect bounds = {});

class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(const QString& name, const QString& caption, QWidget* parent, QRect bounds = {});
    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // The text's colour, and an underline; a self-sizing label keeps fitting its text.
    void setColour(const QColor& colour, bool underline = false);

private:
    bool autoSize_;  // placed without a size: it grows and shrinks with its caption
};

class EditHistory;

// A one-line text box, as a field and as the text box of a list. It cannot show
// a line break, so a paste or a drop keeps only the text before the first one.
// Its undo history is bounded (see edithistory.h).
class TLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TLineEdit(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Pastes the text as the user's paste; false where Qt's own paste does
    // just that, and is left to it.
    bool pasteText(const QString& text);
    void pasteClipboard();
    // Replaces the selection as the user's edit, as the field's own undo step.
    void replaceSelection(const QString& by);
    void undoStep();
    void redoStep();
    EditHistory* history_;
};

class TEdit : public TLineEdit {
    Q_OBJECT
public:
    TEdit(const QString& name, const QString& text, QWidget* parent, QRect bounds = {});
    // Sets the text, showing its beginning; writing the text already shown does
    // nothing (keeps the cursor and the undo history), where QLineEdit::setText
    // would reset both.
    void write(const QString& text);
    Handler onEnter;  // the field took the input focus (a click, Tab, or from code)

protected:
    void focusInEvent(QFocusEvent* event) override;
};

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& name, const QString& caption, QWidget* parent, QRect bounds = {});
    // Enables or disables the button. Disabling it while it has the focus leaves
    // the focus nowhere: QWidget::setEnabled would hand it on to the next control,
    // which then runs its enter handler though no user went there.
    void enable(bool enabled);
    Handler onClick;
};

// Runs the button's click handler as a click would, without moving the focus,
// also when the button is hidden or disabled. Errors go to the calling handler.
void FireClick(TButton* button);

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    TCheckBox(const QString& name, const QString& caption, QWidget* parent, QRect bounds = {});
    Handler onClick;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(const QString& name, const QString& caption, QWidget* parent, QRect bounds = {});
};

// A group of radio items, one always selected. onClick runs only when the user
// selects another item, after itemIndex() has taken it.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& name, const QString& caption, const QStringList& items, QWidget* parent,
                QRect bounds = {});
    int itemIndex() const { return index_; }
    void setItemIndex(int index);  // fires nothing
    QRadioButton* item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(buttons_.size()); }
    Handler onClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutItems();
    void userSelected(int index);
    std::vector<QRadioButton*> buttons_;
    int index_ = 0;
};

// An editable drop-down list that keeps its own selected index:
// - a pick by the user (popup, keyboard, or the wheel while the list has the
//   focus) shows the item's text, then runs onClick, then onChange;
// - typing runs only onChange and leaves no item selected;
// - setText/setItemIndex from code run nothing; setText keeps the selection;
// - emptyItems keeps the shown text and selects nothing; appendItem selects nothing.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    TComboBox(const QString& name, const QString& text, const QStringList& items, QWidget* parent, QRect bounds = {});

    QString text() const;
    void setText(const QString& text);
    int itemIndex() const { return index_; }
    void setItemIndex(int index);
    void emptyItems();
    void appendItem(const QString& text);
    QStringList items() const;
    // Shows the selected item's text again, whatever was written over it; with
    // nothing selected the text stays. Its page does this when it comes back.
    void showSelectedText();

    Handler onClick;
    Handler onChange;

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void picked(int index);
    void edited();
    void syncView();  // Qt's current index follows ours, the shown text untouched
    int index_ = -1;
};

}  // namespace platform
