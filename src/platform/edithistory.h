#pragma once
// Qt keeps every edit of a line edit for undo for as long as the field lives,
// so a quantity field typed into all day grows without end, and every pasted
// character costs some 16 bytes of history, the characters it replaced as much.

#include <QtGlobal>

class QLineEdit;

namespace platform {

// Edits a field keeps for undo before its history starts afresh.
inline constexpr int kUndoEdits = 100;
// Characters inserted and removed by the edits a field keeps for undo (about
// 1 MiB of history) before it starts afresh.
inline constexpr qsizetype kUndoCharacters = 64 * 1024;

// Bounds the field's undo history: after every kUndoEdits edits by the user, or
// once they have inserted and removed kUndoCharacters characters, it is
// cleared, keeping the text, cursor, selection and modified state.
void BoundUndoHistory(QLineEdit* edit);

}  // namespace platform
