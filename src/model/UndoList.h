#pragma once
// The shared undo stack of the code-building dialogs (element pickers and
// level calculators): earlier texts of a code box, oldest first.

#include <optional>

#include <QString>

#include "model/SharedState.h"

namespace duv {

// UndoCount := 0; the entries stay, unread.
void ResetUndo(DuvModule& s);
// Pushes the code box's current text. When the list is full (64) the oldest
// entry is dropped to make room.
void PushUndo(DuvModule& s, const QString& codeBoxText);
// When there is an entry: takes the newest off and returns it (the caller puts
// it into its code box); otherwise returns nothing.
std::optional<QString> PopUndo(DuvModule& s);

}  // namespace duv
