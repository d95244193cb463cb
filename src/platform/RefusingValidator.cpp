/*
 * Removes refused characters and accepts what remains. The string constructor turns the refused
 * characters into the same kind of test the function constructor takes.
 */
#include "platform/RefusingValidator.h"

#include <utility>

namespace duv {

bool RemoveRefusedCharacters(QString& input, int& pos, const RefusedCharacterTest& refused) {
    QString kept;
    kept.reserve(input.size());
    int keptPos = 0;
    // Example with '#' refused: "a#b#c" with pos 4 (before c) keeps "abc". Only a and b come
    // before index 4, so pos becomes 2, which is still before c.
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (refused(c)) continue;
        kept += c;
        if (i < pos) ++keptPos;
    }
    // When nothing was removed, input and pos are left untouched.
    if (kept.size() == input.size()) return false;
    input = kept;
    pos = keptPos;
    return true;
}

RefusingValidator::RefusingValidator(const QString& refused, QObject* parent)
    : RefusingValidator(RefusedCharacterTest([refused](QChar c) { return refused.contains(c); }), parent) {}

RefusingValidator::RefusingValidator(RefusedCharacterTest refused, QObject* parent)
    : QValidator(parent), refused_(std::move(refused)) {}

QValidator::State RefusingValidator::validate(QString& input, int& pos) const {
    // The answer is always Acceptable, so the box never holds text Qt marks as intermediate or
    // invalid.
    RemoveRefusedCharacters(input, pos, refused_);
    return Acceptable;
}

}  // namespace duv
