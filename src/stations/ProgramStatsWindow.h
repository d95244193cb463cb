#pragma once
// The window the four program statistics forms share: caption "Program
// Statistics", one multi-line text box Text1 over the whole window, which
// the form's load fills with its discipline's report. Each showing is a new
// load, so the report is always written afresh from the current values.

#include <QDialog>
#include <QString>

#include "stations/ProgramStatistics.h"

class QPlainTextEdit;
class QWidget;

namespace duv {

class AppContext;
struct SharedState;

class ProgramStatsWindow : public QDialog {
    Q_OBJECT
public:
    QPlainTextEdit* Text1 = nullptr;

    // The report as written, line ends CR LF.
    const QString& reportText() const { return report_; }

protected:
    // The load: writes the report of the values in the shared state.
    ProgramStatsWindow(const SharedState& s, StatisticsReport report, QWidget* parent);

private:
    QString report_;
};

// Shows the statistics form of CurrentSegmentCode modally, with the values
// of the last CalcPoints (the practice station's double click on its
// component total runs that first).
void ShowProgramStatistics(AppContext& ctx, QWidget* parent = nullptr);

}  // namespace duv
