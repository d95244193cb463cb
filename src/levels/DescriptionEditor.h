#pragma once
// The description editor of the spin and spiral calculators, without its
// widgets. A description is a text of tokens, each written "." + token + "."
// and joined directly (".back..C..C*."). The buttons change it one token at a
// time and remember each earlier text on the shared undo list, so that UNDO
// steps back through it.

#include <optional>

#include <QString>
#include <QStringList>

namespace duv {

struct DuvModule;

// "." + token + "."
QString WrapToken(const QString& token);

// The tokens of a description, in the order written. The first character is
// taken as the opening dot and skipped; a token runs to the next "." (or the
// end), and the character after that dot, the opening dot of the next token,
// is skipped too. Any text can be read: a typed description gives empty or
// odd tokens, never a failure.
QStringList ReadTokens(const QString& description);

// A token button: remembers the description on the undo list and returns it
// with the token appended.
QString AppendToken(DuvModule& state, const QString& description, const QString& token);

// The entry button that always goes first: refused (nothing returned, nothing
// remembered) when the description already begins with the token; otherwise
// remembers the description and returns it with the token in front.
std::optional<QString> PrefixToken(DuvModule& state, const QString& description,
                                   const QString& token);

// UNDO: the description from before the last change, or nothing when the
// undo list is empty.
std::optional<QString> UndoDescription(DuvModule& state);

// CLEAR: the undo list is emptied (its entries stay, out of reach).
void ClearDescription(DuvModule& state);

}  // namespace duv
