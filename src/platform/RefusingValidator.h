#pragma once
// An entry-box validator that refuses a set of characters, typed, pasted or
// set from code: they are removed, the cursor stays on the same text, and
// what remains is accepted.

#include <functional>

#include <QString>
#include <QValidator>

namespace duv {

using RefusedCharacterTest = std::function<bool(QChar)>;

// Removes every refused character from `input`, moving `pos` back by the
// characters removed before it. Returns whether anything was removed.
bool RemoveRefusedCharacters(QString& input, int& pos, const RefusedCharacterTest& refused);

class RefusingValidator : public QValidator {
    Q_OBJECT
public:
    // Refuses the characters `refused` holds.
    explicit RefusingValidator(const QString& refused, QObject* parent = nullptr);
    // Refuses the characters the test is true for.
    explicit RefusingValidator(RefusedCharacterTest refused, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    RefusedCharacterTest refused_;
};

}  // namespace duv
