#pragma once
// Printing goes to the printer the user picked; when an output file is set
// (as in tests, or with DUV_PRINT_TO_PDF) every print job becomes a PDF file.

#include <memory>

#include <QString>

class QPrinter;

class Printers {
public:
    virtual ~Printers() = default;
    // A printer ready for a new job.
    virtual std::unique_ptr<QPrinter> create();

    // Print to this PDF file instead of a printer (empty: the real printer).
    void setPdfOutput(const QString& path) { pdfOutput_ = path; }
    const QString& pdfOutput() const { return pdfOutput_; }

private:
    QString pdfOutput_ = qEnvironmentVariable("DUV_PRINT_TO_PDF");
};
