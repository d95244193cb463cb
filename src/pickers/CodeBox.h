#pragma once
// The editable code box of the code-building pickers. It refuses the
// characters that would break the files a code is written to (",", TAB, CR,
// LF, "*"), whether typed, pasted or set from code, and reports a
// double-click.

#include <QLineEdit>
#include <QValidator>

class CodeBoxValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    // Removes refused characters (keeping the cursor on the same text) and
    // accepts what remains.
    State validate(QString& input, int& pos) const override;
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
