#pragma once
// Printing goes to the printer the user picked, or into a PDF file the user
// picked in the printer dialog; when an output file is set (as in tests, or
// with DUV_PRINT_TO_PDF) every print job becomes that PDF file instead.

#include <memory>

#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QDateTime;

class QPainter;
class QPrinter;

namespace duv {

class Dialogs;

// Said when a print job cannot start (no printer, or a printer that refuses
// the job).
inline const QString PrintNotStartedText =
    QStringLiteral("The print could not be started: no printer is ready.");

// What the user picked in the printer set-up dialog.
struct PrinterChoice {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString printerName;  // empty: the system's default printer
    QString pdfFile;      // not empty: the job goes into this PDF file
    QPageSize pageSize;   // the paper picked (not valid: the printer's own)
};

// The PDF file the printer dialog proposes: "Print<date>_<time>.pdf" in
// `folder`, with "_2", "_3" before the extension when a file of that name is
// there already, so that a print never proposes a file written before.
QString ProposedPdfFile(const QString& folder, const QDateTime& now);

class Printers {
public:
    virtual ~Printers() = default;
    // A printer ready for a new job. A PDF file picked in the dialog serves
    // this one job: the next job asks again rather than overwrite it.
    virtual std::unique_ptr<QPrinter> create();

    // Takes the destination and the paper picked in the printer set-up
    // dialog; the paper stays for later jobs, as the printer does.
    void choose(const PrinterChoice& choice);

    // Whether a job can start without asking where it goes: an output file
    // is set, a PDF file was picked for the next job, or a printer is
    // installed.
    bool ready() const;

    // The printer the user picked in the printer set-up dialog (empty: the
    // system's default printer).
    void setPrinterName(const QString& name) { printerName_ = name; }
    const QString& printerName() const { return printerName_; }
    // The PDF file picked for the next job (empty: none).
    const QString& chosenPdf() const { return chosenPdf_; }
    // The paper picked (not valid: the printer's own).
    const QPageSize& pageSize() const { return pageSize_; }

    // Print to this PDF file instead of a printer (empty: the real printer).
    // It overrides whatever the dialog picks.
    void setPdfOutput(const QString& path) { pdfOutput_ = path; }
    const QString& pdfOutput() const { return pdfOutput_; }

protected:
    // Whether the system has a printer installed.
    virtual bool printerInstalled() const;

private:
    QString printerName_;
    QString chosenPdf_;
    QPageSize pageSize_;
    QString pdfOutput_ = qEnvironmentVariable("DUV_PRINT_TO_PDF");
};

// Starts a print job: the painter begins on the printer. When the job cannot
// start, says so once through the dialogs and answers false.
bool BeginPrint(QPainter& painter, QPrinter& printer, Dialogs& dialogs);

// Makes sure a job has somewhere to go: when no printer is installed (and no
// file is set) the printer set-up dialog is shown, which offers a PDF file.
// False when the user cancelled it: then nothing is printed.
bool EnsurePrintDestination(Printers& printers, Dialogs& dialogs);

}  // namespace duv
