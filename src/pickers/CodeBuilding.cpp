/*
 * Each change pushes the prior text onto the shared undo list before returning the new text, so an
 * undo restores the box as it was before that click.
 */
#include "pickers/CodeBuilding.h"

#include "model/UndoList.h"

namespace duv {

QString AddCodeToken(DuvModule& s, const QString& text, const QString& token) {
    PushUndo(s, text);
    QString code = text;
    if (!code.isEmpty()) code += QLatin1Char('+');
    code += token;
    return code;
}

QString CloseCode(DuvModule& s, const QString& text, const QString& suffix) {
    PushUndo(s, text);
    return text + QLatin1Char('+') + suffix;
}

QString EnteredCode(const QString& text) {
    // A blank-only text counts as nothing picked; any other text goes back untrimmed, with its
    // blanks.
    return text.trimmed().isEmpty() ? QString() : text;
}

bool IsRefusedCodeCharacter(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n') || c == QLatin1Char('*');
}

QString WithoutRefusedCodeCharacters(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!IsRefusedCodeCharacter(c)) out += c;
    }
    return out;
}

}  // namespace duv
