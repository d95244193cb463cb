#include "ui/MessagePrintLayout.h"

#include <cmath>

namespace duv {

double NextTabStop(double xTwips, double stopTwips) {
    if (!(stopTwips > 0)) stopTwips = HalfInchTwips;
    // Counted from the margin, as a text box counts its stops from the start
    // of the line.
    const double stops = std::floor((xTwips - PrintLeftMarginTwips) / stopTwips) + 1;
    double next = PrintLeftMarginTwips + stops * stopTwips;
    // Rounding must never keep the position where it stands.
    while (next <= xTwips) next += stopTwips;
    return next;
}

QList<PrintPiece> LayoutMessageText(const QString& text, const PrintMetrics& metrics) {
    QList<PrintPiece> pieces;
    int page = 0;
    double x = PrintLeftMarginTwips;
    double y = PrintTopMarginTwips;
    QString pending;

    const auto printPending = [&] {
        if (!pending.isEmpty()) {
            pieces.append({page, x, y, pending});
            x += metrics.widthTwips(pending);
            pending.clear();
        }
    };

    for (const QChar ch : text) {
        if (ch == QLatin1Char('\t')) {
            printPending();
            x = NextTabStop(x, metrics.tabStopTwips);
        } else if (ch == QLatin1Char('\r')) {
            printPending();
            x = PrintLeftMarginTwips;
            y += metrics.lineHeightTwips;
            if (y >= metrics.pageHeightTwips - PrintTopMarginTwips) {
                ++page;
                y = PrintTopMarginTwips;
            }
        } else if (ch == QLatin1Char('\n')) {
            // ignored
        } else {
            pending += ch;
        }
    }
    printPending();
    return pieces;
}

}  // namespace duv
