#pragma once
// Helpers of the level calculator tests.

#include <initializer_list>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QString>

#include "levels/DescriptionEditor.h"

namespace duv {

// The description the token buttons build for these tokens, in order.
inline QString Desc(std::initializer_list<const char*> tokens) {
    QString d;
    for (const char* t : tokens) d += WrapToken(QLatin1String(t));
    return d;
}

// Presses the buttons in order.
inline void Press(std::initializer_list<QAbstractButton*> buttons) {
    for (QAbstractButton* b : buttons) b->click();
}

// A report written with CR LF line ends as a multi-line box shows it.
inline QString Shown(const QString& crlfText) {
    QString t = crlfText;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

}  // namespace duv
