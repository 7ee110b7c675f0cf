#include "platform/edithistory.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

namespace platform {

namespace {

// Setting the text is the only way Qt offers to clear the history.
void ClearHistory(QLineEdit* edit) {
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectionLength();
    const bool modified = edit->isModified();
    {
        // The text stays as it is: nobody is to hear of a change.
        const QSignalBlocker block(edit);
        edit->QLineEdit::setText(text);
        if (selectionLength > 0 && cursor == selectionStart)
            edit->setSelection(selectionStart + selectionLength, -selectionLength);
        else if (selectionLength > 0) edit->setSelection(selectionStart, selectionLength);
        else edit->setCursorPosition(cursor);
        edit->setModified(modified);
    }
}

// Entries of Qt's own an edit may add beside its characters: a separator
// before it, one after it, and the selection it replaced.
constexpr qsizetype kEntriesOfAnEdit = 3;

// Entries an edit from the old text to the new one puts into the history: Qt
// keeps one for each character removed and each inserted. An edit removes at
// least the selection it replaces, so text of the selection that comes back
// as it was still counts.
qsizetype EditSize(const QString& before, const QString& after, qsizetype selected) {
    const qsizetype common = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < common && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
    const qsizetype removed = std::min(before.size(), std::max(before.size() - prefix - suffix, selected));
    const qsizetype inserted = after.size() - before.size() + removed;
    return removed + inserted + kEntriesOfAnEdit;
}

}  // namespace

EditHistory::EditHistory(QLineEdit* edit)
    : QObject(edit), edit_(edit), text_(edit->text()), selected_(edit->selectionLength()) {
    // The field tells of an edit before it tells of the selection the edit
    // removed and of the new text, so these still hold the state before it.
    connect(edit, &QLineEdit::selectionChanged, this, [this] { selected_ = edit_->selectionLength(); });
    connect(edit, &QLineEdit::textChanged, this, &EditHistory::changed);
    connect(edit, &QLineEdit::textEdited, this, &EditHistory::edited);
}

bool EditHistory::makeRoom(qsizetype removed, qsizetype inserted) {
    // A clearing still queued would take this edit with it.
    if (pending_) clear();
    const qsizetype size = removed + inserted + kEntriesOfAnEdit;
    if (size >= kUndoCharacters) return false;
    if (edits_ + 1 >= kUndoEdits || characters_ + size >= kUndoCharacters) clear();
    return true;
}

void EditHistory::editWithout(const QString& text, int cursor) {
    const int at = edit_->cursorPosition();
    const int start = edit_->hasSelectedText() ? edit_->selectionStart() : at;
    const int end = start + static_cast<int>(edit_->selectionLength());
    Step step{edit_->text(), at == start ? end : start, at, text, cursor};
    clear();
    set(text, cursor, cursor);
    own_ = std::move(step);
}

void EditHistory::set(const QString& text, int anchor, int cursor) {
    writing_ = true;
    {
        const QSignalBlocker block(edit_);
        edit_->QLineEdit::setText(text);
        if (anchor == cursor) edit_->setCursorPosition(cursor);
        else edit_->setSelection(anchor, cursor - anchor);
        edit_->setModified(true);
    }
    edits_ = 0;
    characters_ = 0;
    text_ = text;
    emit edit_->textEdited(text);
    emit edit_->textChanged(text);
    writing_ = false;
}

// The field's own step lies behind everything in Qt's history: it is undone
// once that is, and done again before it.
bool EditHistory::canUndo() const {
    return edit_->isUndoAvailable() || (own_ && !own_->undone && edit_->text() == own_->after);
}

bool EditHistory::canRedo() const {
    return edit_->isRedoAvailable() || (own_ && own_->undone && edit_->text() == own_->before);
}

void EditHistory::undo() {
    if (edit_->isUndoAvailable()) return step([this] { edit_->undo(); });
    if (!canUndo()) return;
    own_->undone = true;
    set(own_->before, own_->anchorBefore, own_->cursorBefore);
}

void EditHistory::redo() {
    if (edit_->isRedoAvailable()) return step([this] { edit_->redo(); });
    if (!canRedo()) return;
    own_->undone = false;
    set(own_->after, own_->cursorAfter, own_->cursorAfter);
}

void EditHistory::step(const std::function<void()>& undoOrRedo) {
    stepping_ = true;
    undoOrRedo();
    stepping_ = false;
}

void EditHistory::clear() {
    edits_ = 0;
    characters_ = 0;
    pending_ = false;
    own_.reset();
    if (edit_->isUndoAvailable() || edit_->isRedoAvailable()) ClearHistory(edit_);
}

void EditHistory::edited(const QString& text) {
    toldEdit_ = true;
    if (writing_ || stepping_) return;
    // An edit after the own step was undone leaves nothing to do again.
    if (own_ && own_->undone) own_.reset();
    characters_ += EditSize(text_, text, selected_);
    if (++edits_ < kUndoEdits && characters_ < kUndoCharacters) return;
    edits_ = 0;
    characters_ = 0;
    // After the edit has run its course, not from inside it.
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!pending_) return;
            pending_ = false;
            own_.reset();
            ClearHistory(edit_);
        },
        Qt::QueuedConnection);
}

void EditHistory::changed(const QString& text) {
    text_ = text;
    // A write by the program cleared the history: it starts afresh.
    if (!toldEdit_ && !writing_ && !edit_->isUndoAvailable()) {
        edits_ = 0;
        characters_ = 0;
        own_.reset();
    }
    toldEdit_ = false;
}

}  // namespace platform
