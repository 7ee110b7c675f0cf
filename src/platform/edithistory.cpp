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
        else if (selectionLength > 0)
            edit->setSelection(selectionStart, selectionLength);
        else
            edit->setCursorPosition(cursor);
        edit->setModified(modified);
    }
}

// Characters an edit from the old text to the new one put into the history:
// Qt keeps one entry for each character removed and each inserted. An edit
// removes at least the selection it replaces, so text of the selection that
// comes back as it was still counts.
qsizetype EditSize(const QString& before, const QString& after, qsizetype selected) {
    const qsizetype common = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < common && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
    const qsizetype removed = std::min(before.size(), std::max(before.size() - prefix - suffix, selected));
    const qsizetype inserted = after.size() - before.size() + removed;
    return removed + inserted + 1;
}

// Counts the user's edits of its field and their characters; a child of the
// field, so that a clearing still queued goes with it.
class UndoBound : public QObject {
public:
    explicit UndoBound(QLineEdit* edit) : QObject(edit), text_(edit->text()), selected_(edit->selectionLength()) {
        // The field tells of an edit before it tells of the selection the edit
        // removed and of the new text, so these still hold the state before it.
        connect(edit, &QLineEdit::selectionChanged, this, [this, edit] { selected_ = edit->selectionLength(); });
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { text_ = text; });
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
            // An undo steps back through the history without adding to it.
            if (!edit->isRedoAvailable()) characters_ += EditSize(text_, text, selected_);
            if (++edits_ < kUndoEdits && characters_ < kUndoCharacters) return;
            edits_ = 0;
            characters_ = 0;
            // After the edit has run its course, not from inside it.
            QMetaObject::invokeMethod(this, [edit] { ClearHistory(edit); }, Qt::QueuedConnection);
        });
    }

private:
    int edits_ = 0;
    qsizetype characters_ = 0;
    QString text_;        // the field's text before the edit being told of
    qsizetype selected_;  // the length of its selection then
};

}  // namespace

void BoundUndoHistory(QLineEdit* edit) { new UndoBound(edit); }

}  // namespace platform
