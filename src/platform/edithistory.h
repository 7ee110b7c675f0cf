#pragma once
// Qt keeps every edit of a line edit for undo for as long as the field lives,
// so a quantity field typed into all day grows without end, and every pasted
// character costs 16 bytes of history, the characters it replaced as much.
// Nor does Qt give that memory back when the history is cleared: it keeps
// room for as many entries as the history ever held, until the field goes.
// So Qt's history is bounded before an edit, and small: an edit too large for
// it is kept as one step of the field's own, its texts before and after,
// which go when the history moves on.

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class QLineEdit;

namespace platform {

// Edits a field keeps in Qt's history before it starts afresh.
inline constexpr int kUndoEdits = 100;
// Characters inserted and removed by the edits kept in Qt's history, with a
// few entries of Qt's own an edit (about 64 KiB of history in all), before it
// starts afresh. A larger edit is the field's own step.
inline constexpr qsizetype kUndoCharacters = 4 * 1024;

// Bounds the field's undo history: after every kUndoEdits edits by the user, or
// once they have inserted and removed kUndoCharacters characters, Qt's history
// is cleared, keeping the text, cursor, selection and modified state. A child
// of the field, so that a clearing still queued goes with it.
class EditHistory : public QObject {
public:
    explicit EditHistory(QLineEdit* edit);

    // Before an edit by the user that removes and inserts that many characters:
    // when the edit would carry Qt's history past its bound, the history starts
    // afresh first, so that the edit itself can still be undone. False when the
    // edit is too large for it: it is then to be made by editWithout.
    bool makeRoom(qsizetype removed, qsizetype inserted);
    // An edit by the user made without Qt's history, which it clears, and kept
    // as the field's own undo step: the field takes the text, the cursor goes
    // to `cursor`, and the field tells of the edit as it does of any.
    void editWithout(const QString& text, int cursor);
    // Undo and redo: through Qt's history, then the field's own step.
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;

private:
    // The field's own step: the texts on either side of it, the selection it
    // replaced (its anchor first, so that it is taken back as it was made) and
    // the cursor after it.
    struct Step {
        QString before;
        int anchorBefore;
        int cursorBefore;
        QString after;
        int cursorAfter;
        bool undone = false;
    };

    void clear();
    // As the user's edit, without Qt's history: the text, and the selection
    // from the anchor to the cursor.
    void set(const QString& text, int anchor, int cursor);
    void step(const std::function<void()>& undoOrRedo);
    void edited(const QString& text);
    void changed(const QString& text);

    QLineEdit* edit_;
    int edits_ = 0;
    qsizetype characters_ = 0;
    QString text_;        // the field's text before the edit being told of
    qsizetype selected_;  // the length of its selection then
    std::optional<Step> own_;
    bool toldEdit_ = false;  // the change being told of is an edit, not a write by the program
    bool writing_ = false;   // inside set
    bool stepping_ = false;  // inside step
    bool pending_ = false;   // a clearing is queued
};

}  // namespace platform
