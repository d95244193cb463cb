#pragma once
// Reads a printed PDF as a reader of the paper would: each page's size and
// every word with its box, through an independent reader, poppler's
// `pdftotext -bbox` (Debian package poppler-utils). Tests skip when the tool
// is not installed, unless the environment variable DUV_REQUIRE_PDFTOTEXT is
// 1 (scripts/test.sh sets it, and its install script provides the tool):
// then a missing tool fails the test that asks for it.

#include <QList>
#include <QString>
#include <QStringList>

namespace duv {

// Whether pdftotext can be run; when it cannot and DUV_REQUIRE_PDFTOTEXT is
// 1, also a failure of the running test.
bool PdfToTextAvailable();

// A word's box in points from the page's top left corner.
struct PdfWord {
    int page = 0;  // 0 = first page
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PdfPageSize {
    double width = 0, height = 0;
};

struct PdfWords {
    bool read = false;
    QString error;  // why the file could not be read
    QList<PdfPageSize> pages;
    QList<PdfWord> words;  // page by page, in reading order

    // The words grouped into printed lines (one page, one baseline), top to
    // bottom, each line's words left to right.
    QList<QList<PdfWord>> lines() const;
    // The words that lie outside their page less `margin` points on each side.
    QList<PdfWord> outside(double margin = 0) const;
};

PdfWords ReadPdfWords(const QString& pdfFile);

// Copies a printed file to DUV_SCREENSHOT_DIR/<name>.pdf when that is set,
// for a look by eye. False only when it could not be copied.
bool KeepPrint(const QString& pdfFile, const QString& name);

}  // namespace duv
