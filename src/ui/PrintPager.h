#pragma once
// Puts printed lines on pages, one under the other, a new page when a line
// reaches the page height less the top margin.

#include <QtGlobal>

#include "ui/MessagePrintLayout.h"
#include "ui/PrintMeasure.h"

namespace duv {

class PrintPager {
public:
    // The job's scale makes the lines closer, every page alike.
    PrintPager(PrintJob& job, const PrintMetrics& metrics);

    // The next line, on a new page when this one is full.
    void line(const PaperLine& runs);
    // The next line starts a new page; this one holds a line.
    void newPage();

    // This page holds no line yet.
    bool fresh() const { return fresh_; }
    // The next line goes on a new page.
    bool full() const { return !fresh_ && y_ >= bottom_; }
    // How many more lines this page takes.
    qsizetype room() const;
    // How many lines a page takes.
    qsizetype pageLines() const { return pageLines_; }
    // So many lines take at most half the page's height less its margins.
    bool fitsHalfAPage(qsizetype lines) const;

private:
    qsizetype linesFrom(double y) const;

    PrintJob& job_;
    double step_ = 0;
    double bottom_ = 0;
    int page_ = 0;
    double y_ = PrintTopMarginTwips;  // where the next line goes
    bool fresh_ = true;
    qsizetype pageLines_ = 1;
};

}  // namespace duv
