#pragma once
// The report table and the Message Center's pending text: the state behind
// ReportText, ClearReportTable and WriteHtmlTable (see model/Reports.h).

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/Types.h"

namespace duv {

// The report table's cells by row and cell. It grows as a report fills it, so
// no row or cell of a long report is lost; a cell never set reads as "".
class ReportTableType {
public:
    const QString& operator()(int row, int cell) const {
        static const QString empty;
        if (row < 0 || cell < 0 || row >= static_cast<int>(rows_.size())) return empty;
        const QStringList& r = rows_[static_cast<std::size_t>(row)];
        return cell < r.size() ? r.at(cell) : empty;
    }
    void set(int row, int cell, const QString& text) {
        if (row < 0 || cell < 0) return;
        if (row >= static_cast<int>(rows_.size())) rows_.resize(static_cast<std::size_t>(row) + 1);
        QStringList& r = rows_[static_cast<std::size_t>(row)];
        while (r.size() <= cell) r.append(QString());
        r[cell] = text;
    }
    void clear() { rows_.clear(); }

private:
    std::vector<QStringList> rows_;
};

// A write to the history file that did not get through: the file was cut back
// to what it held before and closed.
struct HistoryWriteFailure {
    QString fileName;  // the file's name, without its folder
    QString reason;    // the system's text ("No space left on device")
};

struct ReportState {
    ReportTableType ReportTable{};
    Integer ReportRowCount = 0;   // rows completed
    Integer ReportCellCount = 0;  // cells in the row being filled
    Integer ReportWidth = 0;      // most cells in any completed row

    // Text sent to the Message Center that no window has taken yet. The
    // program's context installs MessageCenterListener, which loads the window
    // and moves this text into it; without a listener the text stays here.
    QString MessageCenterText;
    std::function<void()> MessageCenterListener;

    // A failed history write of a report (a heading or a table) that no screen
    // has shown yet. The program's context installs HistoryFailureListener,
    // which takes it and shows it; without a listener it stays here.
    std::optional<HistoryWriteFailure> HistoryFailure;
    std::function<void()> HistoryFailureListener;
};

}  // namespace duv
