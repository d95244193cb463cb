/*
 * Keeps undo texts in the module's fixed array, with UndoCount as the number of live entries
 * counted from the oldest slot. A push writes at UndoCount, and a pop reads just below it.
 */
#include "model/UndoList.h"

#include <algorithm>

namespace duv {

void ResetUndo(DuvModule& s) { s.UndoCount = 0; }

void PushUndo(DuvModule& s, const QString& codeBoxText) {
    const int size = static_cast<int>(s.UndoList.size());
    if (s.UndoCount < 0) s.UndoCount = 0;
    // When the list is full, every entry shifts down one slot, dropping slot 0, and the new text
    // goes into the last slot.
    if (s.UndoCount >= size) {
        std::rotate(s.UndoList.begin(), s.UndoList.begin() + 1, s.UndoList.end());
        s.UndoCount = static_cast<Integer>(size - 1);
    }
    s.UndoList[static_cast<std::size_t>(s.UndoCount)] = codeBoxText;
    ++s.UndoCount;
}

std::optional<QString> PopUndo(DuvModule& s) {
    if (s.UndoCount <= 0) return std::nullopt;
    if (s.UndoCount > static_cast<int>(s.UndoList.size())) s.UndoCount = static_cast<Integer>(s.UndoList.size());
    --s.UndoCount;
    return s.UndoList[static_cast<std::size_t>(s.UndoCount)];
}

}  // namespace duv
