#include "ui/PrintPager.h"

#include <limits>

namespace duv {

namespace {

// More lines than any text holds: a page without an end.
constexpr qsizetype kEndless = std::numeric_limits<qsizetype>::max() / 4;

}  // namespace

PrintPager::PrintPager(PrintJob& job, const PrintMetrics& metrics)
    : job_(job),
      step_(metrics.lineHeightTwips * job.scale),
      bottom_(metrics.pageHeightTwips - PrintTopMarginTwips) {
    pageLines_ = 1 + linesFrom(PrintTopMarginTwips + step_);
}

// The lines that go on a page from y on, counted as the lines are placed.
qsizetype PrintPager::linesFrom(double y) const {
    if (!(step_ > 0)) return kEndless;
    qsizetype n = 0;
    for (; y < bottom_ && n < kEndless; y += step_) ++n;
    return n;
}

void PrintPager::line(const PaperLine& runs) {
    if (full()) {
        ++page_;
        y_ = PrintTopMarginTwips;
    }
    const double scale = job_.scale;
    for (const PrintRun& r : runs)
        job_.pieces.append({page_, PrintLeftMarginTwips + scale * (r.x - PrintLeftMarginTwips), y_, r.text});
    y_ += step_;
    fresh_ = false;
}

void PrintPager::newPage() {
    ++page_;
    y_ = PrintTopMarginTwips;
    fresh_ = true;
}

qsizetype PrintPager::room() const { return fresh_ ? pageLines_ : linesFrom(y_); }

bool PrintPager::fitsHalfAPage(qsizetype lines) const {
    return 2 * static_cast<double>(lines) * step_ <= bottom_ - PrintTopMarginTwips;
}

}  // namespace duv
