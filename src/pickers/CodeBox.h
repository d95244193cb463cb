#pragma once
// The editable code box of the code-building pickers. It refuses the
// characters that would break the files a code is written to (",", TAB, CR,
// LF, "*"), whether typed, pasted or set from code, and reports a
// double-click.

#include <QLineEdit>

#include "platform/RefusingValidator.h"

namespace duv {

// Removes refused characters (keeping the cursor on the same text) and
// accepts what remains.
class CodeBoxValidator : public RefusingValidator {
    Q_OBJECT
public:
    explicit CodeBoxValidator(QObject* parent = nullptr);
};

class CodeBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CodeBox(QWidget* parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace duv
