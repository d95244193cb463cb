/*
 * Reads and edits descriptions made of dot-wrapped tokens. Every change first pushes the old text
 * with PushUndo, so that UndoDescription can pop it back, and ClearDescription resets the list.
 */
#include "levels/DescriptionEditor.h"

#include "model/UndoList.h"

namespace duv {

QString WrapToken(const QString& token) {
    return QLatin1Char('.') + token + QLatin1Char('.');
}

QStringList ReadTokens(const QString& description) {
    QStringList tokens;
    const qsizetype length = description.size();
    // p and q count characters from 1, as the reading is defined.
    qsizetype p = 1;
    // Example ".back..C." (length 9): start 1, dot at 5, token "back", p = 7; start 7, dot at 8,
    // token "C", p = 10, which ends the loop. A text of one character or none gives no tokens.
    while (p < length) {
        const qsizetype start = p;  // index of character p + 1
        const qsizetype dot = description.indexOf(QLatin1Char('.'), start);
        const qsizetype q = dot < 0 ? length + 1 : dot + 1;
        tokens << description.mid(start, q - 1 - start);
        p = q + 1;
    }
    return tokens;
}

QString AppendToken(DuvModule& state, const QString& description, const QString& token) {
    PushUndo(state, description);
    return description + WrapToken(token);
}

std::optional<QString> PrefixToken(DuvModule& state, const QString& description,
                                   const QString& token) {
    const QString wrapped = WrapToken(token);
    // An empty description has nothing to start with the token, so the token is simply wrapped;
    // the empty text is still remembered.
    if (description.isEmpty()) {
        PushUndo(state, description);
        return wrapped;
    }
    // The refusal comes before PushUndo, so the undo list stays unchanged.
    if (description.startsWith(wrapped)) return std::nullopt;
    PushUndo(state, description);
    return wrapped + description;
}

std::optional<QString> UndoDescription(DuvModule& state) { return PopUndo(state); }

void ClearDescription(DuvModule& state) { ResetUndo(state); }

}  // namespace duv
