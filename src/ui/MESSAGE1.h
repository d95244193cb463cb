#pragma once
// The Message Center: the report window of the analysis reports. Report text
// reaches it through ReportText (model/Reports.h); the program's context
// loads it, hidden, on the first text and the reports show it.

#include <optional>

#include <QMainWindow>
#include <QPageLayout>

class QAction;
class QPlainTextEdit;

namespace duv {

struct Services;

class MESSAGE1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MESSAGE1(Services& services, QWidget* parent = nullptr);

    // Appends report text to Text1.
    void appendText(const QString& text);

    // "Print": the printer set-up dialog, then the text of Text1 on the
    // printer. Nothing when Text1 is empty or the dialog is cancelled; a print
    // that cannot start says so.
    void printText();
    // "Print Setup": the printer set-up dialog.
    void printSetup();

    QPlainTextEdit* Text1 = nullptr;
    // Menu "File".
    QAction* ClearItem = nullptr;       // "Clear"
    QAction* PrintItem = nullptr;       // "Print"
    QAction* PrintSetupItem = nullptr;  // "Print Setup"
    QAction* FontItem = nullptr;        // "Font" (disabled)
    // Menu "History" (disabled).
    QAction* StartItem = nullptr;       // "Start"
    QAction* EndItem = nullptr;         // "End"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitText1();

    Services& services_;
    // The orientation last chosen in the printer set-up dialog.
    std::optional<QPageLayout::Orientation> orientation_;
};

}  // namespace duv
