#include "platform/edithistory.h"

#include <QLineEdit>
#include <QSignalBlocker>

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

// Counts the user's edits of its field; a child of the field, so that a
// clearing still queued goes with it.
class UndoBound : public QObject {
public:
    explicit UndoBound(QLineEdit* edit) : QObject(edit) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            if (++edits_ < kUndoEdits) return;
            edits_ = 0;
            // After the edit has run its course, not from inside it.
            QMetaObject::invokeMethod(this, [edit] { ClearHistory(edit); }, Qt::QueuedConnection);
        });
    }

private:
    int edits_ = 0;
};

}  // namespace

void BoundUndoHistory(QLineEdit* edit) { new UndoBound(edit); }

}  // namespace platform
