#include "ui/InputLog.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include "model/Reports.h"
#include "ui/AppContext.h"
#include "ui/InputHistory.h"

namespace duv {

namespace {

QString BoxText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

template <typename Box>
void AppendTo(Box* box, const QString& text) {
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(BoxText(text));
    cursor.movePosition(QTextCursor::End);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

}  // namespace

bool AppendToTextBox(QObject* box, const QString& text) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        AppendTo(plain, text);
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        AppendTo(rich, text);
        return true;
    }
    return false;
}

void LogInput(AppContext& ctx, const QString& text) {
    SharedState& s = ctx.state;
    if (IsSet(s.LogSuppressed)) return;
    if (text.isEmpty()) return;
    if (IsSet(s.LogToTextBox))
        AppendToTextBox(s.LogTextBox.data(), text);
    else
        AppendToTextBox(ctx.inputHistory().content, text);
    WriteHistoryText(s, text);
}

}  // namespace duv
