#pragma once
// Printing goes to the printer the user picked; when an output file is set
// (as in tests, or with DUV_PRINT_TO_PDF) every print job becomes a PDF file.

#include <memory>

#include <QString>

class QPainter;
class QPrinter;

namespace duv {

class Dialogs;

// Said when a print job cannot start (no printer, or a printer that refuses
// the job).
inline const QString PrintNotStartedText =
    QStringLiteral("The print could not be started: no printer is ready.");

class Printers {
public:
    virtual ~Printers() = default;
    // A printer ready for a new job.
    virtual std::unique_ptr<QPrinter> create();

    // The printer the user picked in the printer set-up dialog (empty: the
    // system's default printer).
    void setPrinterName(const QString& name) { printerName_ = name; }
    const QString& printerName() const { return printerName_; }

    // Print to this PDF file instead of a printer (empty: the real printer).
    void setPdfOutput(const QString& path) { pdfOutput_ = path; }
    const QString& pdfOutput() const { return pdfOutput_; }

private:
    QString printerName_;
    QString pdfOutput_ = qEnvironmentVariable("DUV_PRINT_TO_PDF");
};

// Starts a print job: the painter begins on the printer. When the job cannot
// start, says so once through the dialogs and answers false.
bool BeginPrint(QPainter& painter, QPrinter& printer, Dialogs& dialogs);

}  // namespace duv
