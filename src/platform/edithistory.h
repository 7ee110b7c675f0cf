#pragma once
// Qt keeps every edit of a line edit for undo for as long as the field lives,
// so a quantity field typed into all day grows without end.

class QLineEdit;

namespace platform {

// Edits a field keeps for undo before its history starts afresh.
inline constexpr int kUndoEdits = 100;

// Bounds the field's undo history: after every kUndoEdits edits by the user it
// is cleared, keeping the text, cursor, selection and modified state.
void BoundUndoHistory(QLineEdit* edit);

}  // namespace platform
