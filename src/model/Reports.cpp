/*
 * Routes report text to the Message Center buffer, to the history file as headings, and into the
 * report table as cells. Table text is split on TAB and CR into cells and rows; WriteHtmlTable
 * later turns the completed rows into one HTML table and writes it in one piece. The history file
 * must be opened with OpenHistoryFile before headings or tables are written, and ClearReportTable
 * resets the table between reports. A failed history write closes the file and stores the failure,
 * which the installed listener is told about and TakeHistoryFailure hands over once.
 */
#include "model/Reports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/Ansi.h"
#include "model/FileIO.h"

namespace duv {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Counts up without ever wrapping round.
void CountUp(Integer& counter) {
    // A counter at 32767 stays at 32767 instead of wrapping.
    if (counter < 32767) ++counter;
}

void StoreCell(ReportState& r, QString& cell) {
    // The cell is stored at the current row and cell, and the buffer is emptied for the next cell.
    r.ReportTable.set(r.ReportRowCount, r.ReportCellCount, cell);
    CountUp(r.ReportCellCount);
    cell.clear();
}

void EndRow(ReportState& r) {
    // A row with no cells is not counted, so two CRs in a row end only one row; ReportWidth grows
    // only from completed rows.
    if (r.ReportCellCount <= 0) return;
    if (r.ReportCellCount > r.ReportWidth) r.ReportWidth = r.ReportCellCount;
    r.ReportCellCount = 0;
    CountUp(r.ReportRowCount);
}

void SplitIntoCells(ReportState& r, const QString& text) {
    QString cell;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\t')) {
            // Empty cells are dropped, so "a<TAB><TAB>b" gives two cells, not three.
            if (!cell.isEmpty()) StoreCell(r, cell);
        } else if (ch == QLatin1Char('\r')) {
            if (!cell.isEmpty()) StoreCell(r, cell);
            EndRow(r);
        } else if (ch == QLatin1Char('\n')) {
            // ignored
        } else {
            cell += ch;
        }
    }
    // The open row is continued by the next call, but the cell is not: "ab" then "c" gives the two
    // cells "ab" and "c".
    if (!cell.isEmpty()) StoreCell(r, cell);  // the row stays open
}

// A piece of a report for the history file; a failure is kept for the
// screen that shows it.
void WriteReportPiece(SharedState& s, const QString& text) {
    std::optional<HistoryWriteFailure> failure = WriteHistoryText(s, text);
    if (!failure) return;
    s.Reports.HistoryFailure = std::move(failure);
    // The failure is stored before the listener runs, so the listener can take it with
    // TakeHistoryFailure.
    if (s.Reports.HistoryFailureListener) s.Reports.HistoryFailureListener();
}

}  // namespace

// Only &, <, > and " are escaped, which covers text inside elements and double-quoted attributes.
QString HtmlEscape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default: out += ch;
        }
    }
    return out;
}

void ReportText(SharedState& s, int flags, const QString& text) {
    if (text.isEmpty()) return;
    // The Message Center receives text whether or not a history file is open.
    if (flags & ReportToMessageCenter) {
        s.Reports.MessageCenterText += text;
        if (s.Reports.MessageCenterListener) s.Reports.MessageCenterListener();
    }
    // Headings and table cells are dropped entirely while no history file is open.
    if (!IsSet(s.HistoryFileOpen)) return;
    if (flags & ReportAsHeading)
        WriteReportPiece(s, QStringLiteral("<h3 align=\"center\">") + HtmlEscape(text) + QStringLiteral("</h3>"));
    if (flags & ReportToTable) SplitIntoCells(s.Reports, text);
}

void ClearReportTable(SharedState& s) {
    ReportState& r = s.Reports;
    r.ReportTable.clear();
    r.ReportRowCount = 0;
    r.ReportCellCount = 0;
    r.ReportWidth = 0;
}

QString HtmlTableText(const SharedState& s) {
    const ReportState& r = s.Reports;
    QString out;
    out += QStringLiteral("<div align=\"center\">") + kCrLf;
    out += QStringLiteral("<center>") + kCrLf;
    out += QStringLiteral("<table border=\"1\" cellspacing=\"0\" width=\"100%\">") + kCrLf;
    for (int row = 0; row < r.ReportRowCount; ++row) {
        out += QStringLiteral("<tr>") + kCrLf;
        // Odd rows (1, 3, 5...) are shaded grey.
        const QString opening = (row % 2 == 1)
                                    ? QStringLiteral("<td align=\"center\" bgcolor=\"#C0C0C0\"><b>")
                                    : QStringLiteral("<td align=\"center\"><b>");
        // Each completed row gets ReportWidth cells, and unset cells read as "", so short rows are
        // padded; a row still open is left out.
        for (int col = 0; col < r.ReportWidth; ++col)
            out += opening + HtmlEscape(r.ReportTable(row, col)) + QStringLiteral("</b></td>") + kCrLf;
        out += QStringLiteral("</tr>") + kCrLf;
    }
    out += QStringLiteral("</table>") + kCrLf;
    out += QStringLiteral("</center>") + kCrLf;
    out += QStringLiteral("</div>") + kCrLf;
    return out;
}

void WriteHtmlTable(SharedState& s) {
    if (!IsSet(s.HistoryFileOpen)) return;
    WriteReportPiece(s, HtmlTableText(s));  // one composed block, one write
}

void CloseHistoryFile(SharedState& s) {
    if (s.HistoryFile) {
        s.HistoryFile->close();
        s.HistoryFile.reset();
    }
    s.HistoryFileOpen = FlagClear;
}

void OpenHistoryFile(SharedState& s, const QString& path) {
    // Any open file is closed first, so a failure below leaves no history file open.
    CloseHistoryFile(s);
    if (path.isEmpty()) {
        s.LastError = ErrorFileAccess;
        return;
    }
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) {
        s.LastError = ErrorPathNotFound;
        return;
    }
    // An existing file is removed before it is opened, and if it cannot be removed the open is
    // refused.
    if (info.exists() && !QFile::remove(path)) {
        s.LastError = ErrorFileAccess;
        return;
    }
    auto file = std::make_unique<QFile>(path);
    // Unbuffered: every entry reaches the file when it is logged.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        s.LastError = ErrorFileAccess;
        return;
    }
    s.HistoryFile = std::move(file);
    // A new history file starts with logging no longer suppressed.
    s.LogSuppressed = FlagClear;
    s.HistoryFileOpen = FlagSet;
    s.LastError = 0;
}

std::optional<HistoryWriteFailure> WriteHistoryText(SharedState& s, const QString& text) {
    if (!IsSet(s.HistoryFileOpen) || !s.HistoryFile || text.isEmpty()) return std::nullopt;
    QString reason;
    if (AppendToOpenFile(*s.HistoryFile, ToAnsi(text), &reason)) return std::nullopt;
    // The name is captured before CloseHistoryFile resets the file.
    HistoryWriteFailure failure{QFileInfo(s.HistoryFile->fileName()).fileName(), reason};
    CloseHistoryFile(s);
    s.LastError = ErrorFileAccess;
    return failure;
}

std::optional<HistoryWriteFailure> TakeHistoryFailure(SharedState& s) {
    std::optional<HistoryWriteFailure> failure;
    // Swapping leaves the stored failure empty, so each failure is handed over only once.
    failure.swap(s.Reports.HistoryFailure);
    return failure;
}

QString TakeMessageCenterText(SharedState& s) {
    QString text;
    text.swap(s.Reports.MessageCenterText);
    return text;
}

}  // namespace duv
