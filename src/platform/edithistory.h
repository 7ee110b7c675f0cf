#pragma once
// Qt keeps every edit of a line edit for undo for as long as the field lives,
// so a quantity field typed into all day grows without end, and every pasted
// character costs 16 bytes of history, the characters it replaced as much.
// Nor does Qt give that memory back when the history is cleared: it keeps
// room for as many entries as the history ever held, until the field goes.
// So the history is bounded before an edit, not only after it.

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>

class QLineEdit;

namespace platform {

// Edits a field keeps for undo before its history starts afresh.
inline constexpr int kUndoEdits = 100;
// Characters inserted and removed by the edits a field keeps for undo, with a
// few entries of Qt's own an edit (about 1 MiB of history in all), before it
// starts afresh.
inline constexpr qsizetype kUndoCharacters = 64 * 1024;

// Bounds the field's undo history: after every kUndoEdits edits by the user, or
// once they have inserted and removed kUndoCharacters characters, it is
// cleared, keeping the text, cursor, selection and modified state. A child of
// the field, so that a clearing still queued goes with it.
class EditHistory : public QObject {
public:
    explicit EditHistory(QLineEdit* edit);

    // Before an edit by the user that removes and inserts that many characters:
    // when the edit would carry the history past its bound, the history starts
    // afresh first, so that the edit itself can still be undone. False when
    // not even a fresh history could keep the edit.
    bool makeRoom(qsizetype removed, qsizetype inserted);
    // An edit by the user made without the history, which it clears: the field
    // takes the text, the cursor goes to `cursor`, and the field tells of the
    // edit as it does of any.
    void editWithout(const QString& text, int cursor);
    // Runs an undo or redo, which steps through the history without adding to it.
    void step(const std::function<void()>& undoOrRedo);

private:
    void clear();
    void edited(const QString& text);
    void changed(const QString& text);

    QLineEdit* edit_;
    int edits_ = 0;
    qsizetype characters_ = 0;
    QString text_;        // the field's text before the edit being told of
    qsizetype selected_;  // the length of its selection then
    bool toldEdit_ = false;  // the change being told of is an edit, not a write by the program
    bool writing_ = false;   // inside editWithout
    bool stepping_ = false;  // inside step
    bool pending_ = false;   // a clearing is queued
};

}  // namespace platform
