#pragma once
// The report table and the Message Center's pending text: the state behind
// ReportText, ClearReportTable and WriteHtmlTable (see model/Reports.h).

#include <functional>

#include <QString>

#include "model/Types.h"

namespace duv {

constexpr int ReportRows = 160;     // rows 0..159
constexpr int ReportColumns = 20;   // columns 0..19
using ReportTableType = Table2<QString, ReportRows, ReportColumns>;  // row fastest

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
};

}  // namespace duv
