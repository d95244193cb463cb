/*
 * Routes each input log entry to a text box and then to the history file. LogInput picks the box:
 * the one in LogTextBox, or the input history window, which is loaded on demand. AppendToTextBox
 * accepts either Qt text box type and puts the text at the end. When the file write fails,
 * LogFailureLine's timestamped notice goes into the same box.
 */
#include "ui/InputLog.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include "model/Dates.h"
#include "model/Reports.h"
#include "ui/AppContext.h"
#include "ui/InputHistory.h"

namespace duv {

namespace {

QString BoxText(QString text) {
    // CR LF is replaced before a lone CR, so each CR LF becomes one line break and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

template <typename Box>
void AppendTo(Box* box, const QString& text) {
    // The text goes at the end whatever the user's caret or selection is, and the caret is then
    // left after it.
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
    // When LogToTextBox is set but LogTextBox holds no object, the box is null; AppendToTextBox
    // then returns false and nothing is shown, but the file write below still runs.
    QObject* box = IsSet(s.LogToTextBox) ? s.LogTextBox.data() : ctx.inputHistory().content;
    AppendToTextBox(box, text);
    // A log file that stops taking entries is said once, in the log itself:
    // the station goes on, and the file is closed after it.
    if (const auto failure = WriteHistoryText(s, text))
        AppendToTextBox(box, LogFailureLine(*failure, ctx.services.clock.now().time()));
}

QString LogFailureLine(const HistoryWriteFailure& failure, const QTime& time) {
    return LogTime(time) + QStringLiteral("  Log file \"%1\" not written: %2 - entries are shown here only\r\n")
                               .arg(failure.fileName, failure.reason);
}

}  // namespace duv
