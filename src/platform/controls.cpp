#include "platform/controls.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <limits>

#include "platform/edithistory.h"
#include "platform/errors.h"
#include "platform/framestyle.h"

namespace platform {

void Place(QWidget* widget, const QString& name, QRect bounds) {
    widget->setObjectName(name);
    if (bounds.isValid()) widget->setGeometry(bounds);
}

TLabel::TLabel(const QString& name, const QString& caption, QWidget* parent, QRect bounds)
    : QLabel(caption, parent), autoSize_(!bounds.isValid()) {
    Place(this, name, bounds);
    if (autoSize_) adjustSize();
}

void TLabel::setCaption(const QString& caption) {
    if (caption == text()) return;
    setText(caption);
    if (autoSize_) adjustSize();
}

void TLabel::setColour(const QColor& colour, bool underline) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
    if (autoSize_) adjustSize();
}

namespace {

// The text before its first line break: a one-line box shows no more.
QString FirstLine(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\r' || text[i] == u'\n') return text.left(i);
    return text;
}

// Qt begins a new undo step where the cursor moves or a selection goes; moving
// it away and back begins one without changing what the user sees.
void BeginUndoStep(QLineEdit* edit) {
    if (edit->hasSelectedText() || edit->text().isEmpty()) return;
    const int at = edit->cursorPosition();
    edit->setCursorPosition(at > 0 ? at - 1 : at + 1);
    edit->setCursorPosition(at);
}

// Keys by which Qt replaces or removes the selection.
bool ReplacesSelection(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Cut)) return true;
    if ((event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) return false;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) return true;
    return !event->text().isEmpty() && event->text().front().isPrint();
}

}  // namespace

TLineEdit::TLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent), history_(new EditHistory(this)) {}

bool TLineEdit::pasteText(const QString& pasted) {
    if (pasted.isEmpty() && !hasSelectedText()) return false;
    const QString line = FirstLine(pasted);
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype removed = hasSelectedText() ? selectionLength() : 0;
    if (!history_->makeRoom(removed, line.size())) {
        history_->editWithout(QString(text()).replace(start, removed, line), start + static_cast<int>(line.size()));
        return true;
    }
    if (line.size() == pasted.size()) return false;
    // One undo step, as any paste.
    BeginUndoStep(this);
    insert(line);
    BeginUndoStep(this);
    return true;
}

void TLineEdit::pasteClipboard() {
    if (!isReadOnly() && !pasteText(QGuiApplication::clipboard()->text())) QLineEdit::paste();
}

void TLineEdit::undoStep() { history_->undo(); }

void TLineEdit::redoStep() { history_->redo(); }

void TLineEdit::replaceSelection(const QString& by) {
    const int start = selectionStart();
    history_->editWithout(QString(text()).replace(start, selectionLength(), by), start + static_cast<int>(by.size()));
}

void TLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        if (!isReadOnly()) event->matches(QKeySequence::Undo) ? history_->undo() : history_->redo();
        event->accept();
        return;
    }
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        // Where Ctrl+Shift+Insert pastes at all, it pastes the selection.
        const bool selection =
            event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (pasteText(QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard))) {
            event->accept();
            return;
        }
    } else if (!isReadOnly() && hasSelectedText() && ReplacesSelection(event) &&
               !history_->makeRoom(selectionLength(), event->text().size())) {
        // Too large for Qt's history: the field's own step.
        if (event->matches(QKeySequence::Cut)) copy();
        const bool removes =
            event->matches(QKeySequence::Cut) || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
        replaceSelection(removes ? QString() : event->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection, where the desktop has one.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        const QString selection = QGuiApplication::clipboard()->text(QClipboard::Selection);
        deselect();
        if (pasteText(selection)) return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu's Undo, Redo and Paste do what their keys do.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, &TLineEdit::pasteClipboard);
        } else if (disconnect(action, SIGNAL(triggered()), this, SLOT(undo()))) {
            connect(action, &QAction::triggered, this, &TLineEdit::undoStep);
            action->setEnabled(!isReadOnly() && history_->canUndo());
        } else if (disconnect(action, SIGNAL(triggered()), this, SLOT(redo()))) {
            connect(action, &QAction::triggered, this, &TLineEdit::redoStep);
            action->setEnabled(!isReadOnly() && history_->canRedo());
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TLineEdit::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    const QString line = FirstLine(dropped);
    // A text dragged in from elsewhere too large for Qt's history is the field's
    // own step; one moved within the field is Qt's to move.
    if (!isReadOnly() && !dropped.isNull() && !history_->makeRoom(0, line.size()) && event->source() != this) {
        const int at = cursorPositionAt(event->position().toPoint());
        history_->editWithout(QString(text()).insert(at, line), at + static_cast<int>(line.size()));
        event->acceptProposedAction();
        return;
    }
    if (isReadOnly() || line.size() == dropped.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData first;
    first.setText(line);
    QDropEvent drop(event->position(), event->possibleActions(), &first, event->buttons(), event->modifiers(),
                    event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

TEdit::TEdit(const QString& name, const QString& text, QWidget* parent, QRect bounds) : TLineEdit(text, parent) {
    Place(this, name, bounds);
    // Qt's default of 32767 characters would cut a longer paste without a word,
    // and the cut text would be computed as if typed.
    setMaxLength(std::numeric_limits<int>::max());
    setCursorPosition(0);
}

void TEdit::write(const QString& text) {
    if (text == QLineEdit::text()) return;
    QLineEdit::setText(text);
    // A text longer than the field reads from its start: a result's sign and
    // first digits, not its last.
    setCursorPosition(0);
}

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The window coming back, or a menu closing, hands the focus back without
    // entering the field anew.
    const bool back = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (onEnter && !back) Dispatch(onEnter);
}

TButton::TButton(const QString& name, const QString& caption, QWidget* parent, QRect bounds)
    : QPushButton(caption, parent) {
    Place(this, name, bounds);
    // Enter on a focused button clicks it.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] { Dispatch(onClick); });
}

void TButton::enable(bool enabled) {
    if (!enabled && hasFocus()) clearFocus();
    QPushButton::setEnabled(enabled);
}

void FireClick(TButton* button) {
    if (button && button->onClick) button->onClick();
}

TCheckBox::TCheckBox(const QString& name, const QString& caption, QWidget* parent, QRect bounds)
    : QCheckBox(caption, parent) {
    Place(this, name, bounds);
    connect(this, &QCheckBox::clicked, this, [this] { Dispatch(onClick); });
}

TGroupBox::TGroupBox(const QString& name, const QString& caption, QWidget* parent, QRect bounds)
    : QGroupBox(caption, parent) {
    Place(this, name, bounds);
    DrawAsCaptionedFrame(this);
}

TRadioGroup::TRadioGroup(const QString& name, const QString& caption, const QStringList& items, QWidget* parent,
                         QRect bounds)
    : QGroupBox(caption, parent) {
    Place(this, name, bounds);
    DrawAsCaptionedFrame(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(name + QStringLiteral("_Item%1").arg(i));
        button->setChecked(i == 0);
        connect(button, &QRadioButton::clicked, this, [this, i] { userSelected(i); });
        buttons_.push_back(button);
    }
    layoutItems();
}

void TRadioGroup::setItemIndex(int index) {
    if (index < 0 || index >= count() || index == index_) return;
    index_ = index;
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

void TRadioGroup::userSelected(int index) {
    // Clicking the item already selected changes nothing and fires nothing.
    if (index == index_) return;
    index_ = index;
    Dispatch(onClick);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layoutItems();
}

// Items in one column, 8 px in: the height below the caption's line, less 5 px,
// is shared out in equal rows, what does not share evenly split above and below.
void TRadioGroup::layoutItems() {
    if (buttons_.empty()) return;
    const int line = fontMetrics().height();
    const int rows = count();
    const int share = std::max(0, height() - line - 5);
    const int rowHeight = share / rows;
    const int top = line + 1 + share % rows / 2;
    const int width = std::max(0, this->width() - 10);
    for (int i = 0; i < rows; ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(8, top + i * rowHeight, width, rowHeight);
}

TComboBox::TComboBox(const QString& name, const QString& text, const QStringList& items, QWidget* parent, QRect bounds)
    : QComboBox(parent) {
    Place(this, name, bounds);
    setEditable(true);
    setLineEdit(new TLineEdit(QString(), this));
    // Qt's default would let the wheel take the focus on its way to scrolling the list.
    setFocusPolicy(Qt::StrongFocus);
    // Qt's defaults would add typed text on Enter and complete typing into an item.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    // When the text box loses focus or takes Enter, Qt looks its text up among the
    // items and selects (and activates) a match. Typing must never select.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    setMaxVisibleItems(16);
    lineEdit()->installEventFilter(this);
    {
        const QSignalBlocker block(this);
        addItems(items);
    }
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(0);
    connect(this, &QComboBox::activated, this, &TComboBox::picked);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::edited);
}

QString TComboBox::text() const { return lineEdit()->text(); }

void TComboBox::setText(const QString& text) {
    if (text == lineEdit()->text()) return;
    const QSignalBlocker block(this);
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(0);
}

void TComboBox::setItemIndex(int index) {
    if (index == index_) return;
    if (index >= count()) return;
    if (index < 0) {
        index_ = -1;
        setText(QString());
        return;
    }
    index_ = index;
    syncView();
    setText(itemText(index));
}

void TComboBox::emptyItems() {
    const QString shown = lineEdit()->text();
    {
        const QSignalBlocker block(this);
        clear();  // wipes the shown text
    }
    index_ = -1;
    setText(shown);
}

void TComboBox::appendItem(const QString& text) {
    if (count() >= maxCount()) throw ListInsertError();
    const QString shown = lineEdit()->text();
    {
        const QSignalBlocker block(this);
        addItem(text);  // the first item into an empty list would become current
    }
    if (lineEdit()->text() != shown) setText(shown);
}

QStringList TComboBox::items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << itemText(i);
    return out;
}

void TComboBox::syncView() {
    if (currentIndex() == index_) return;
    const QString shown = lineEdit()->text();
    const int cursor = lineEdit()->cursorPosition();
    const QSignalBlocker block(this);
    setCurrentIndex(index_);  // also rewrites (or wipes) the shown text
    if (lineEdit()->text() != shown) {
        lineEdit()->setText(shown);
        lineEdit()->setCursorPosition(cursor);
    }
}

void TComboBox::showPopup() {
    syncView();
    QComboBox::showPopup();
}

void TComboBox::picked(int index) {
    if (index < 0 || index >= count()) return;
    index_ = index;
    setText(itemText(index));
    Dispatch([this] {
        if (onClick) onClick();
        if (onChange) onChange();
    });
}

void TComboBox::edited() {
    index_ = -1;
    Dispatch(onChange);
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt would look the typed text up on Enter and select a matching item.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->ignore();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: syncView(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: event->ignore(); return;
    default: break;
    }
    QComboBox::keyPressEvent(event);
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    // The wheel belongs to the focused control: resting the mouse on a list while
    // scrolling must not pick a size. A focused list moves as its arrow keys do.
    if (!hasFocus() && !lineEdit()->hasFocus()) {
        event->ignore();
        return;
    }
    syncView();
    QComboBox::wheelEvent(event);
}

void TComboBox::showSelectedText() {
    if (index_ >= 0 && index_ < count()) setText(itemText(index_));
}

}  // namespace platform
