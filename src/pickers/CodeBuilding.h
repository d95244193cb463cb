#pragma once
// How the code-building pickers (jumps, dance lifts) build an element code in
// their code box: tokens joined by "+", closed by "+comb" or "+seq", with the
// shared undo list. Plain functions on text, so they are tested without
// widgets.

#include <QString>

#include "model/SharedState.h"

namespace duv {

// Adds a token: pushes the current text on the undo list, then appends "+"
// (unless the text is "") and the token. Returns the new text.
QString AddCodeToken(DuvModule& s, const QString& text, const QString& token);

// Closes a built code with a suffix such as "comb" or "seq": pushes the
// current text, then appends "+" and the suffix with no further test (an empty
// text becomes "+comb"). Returns the code handed back.
QString CloseCode(DuvModule& s, const QString& text, const QString& suffix);

// The code that ENTER hands back: the text unchanged, or "" (nothing picked)
// when the text is empty or only blanks.
QString EnteredCode(const QString& text);

// True for the characters a code box refuses: ",", TAB, CR, LF and "*"
// (the separators of the content and protocol files, and the mark of an
// invalid element).
bool IsRefusedCodeCharacter(QChar c);

// The text without the refused characters.
QString WithoutRefusedCodeCharacters(const QString& text);

}  // namespace duv
