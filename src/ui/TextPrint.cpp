#include "ui/TextPrint.h"

#include <algorithm>
#include <memory>

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "platform/Services.h"
#include "platform/TextWidth.h"

namespace duv {

namespace {

// The screen font, sized in the printer's own pixels.
QFont PrinterFont(const QFont& screenFont, const QPrinter& printer) {
    QFont font = screenFont;
    const double points = screenFont.pointSizeF() > 0 ? screenFont.pointSizeF()
                                                      : screenFont.pixelSize() * 72.0 / 96.0;
    font.setPixelSize(std::max(1, qRound(points * printer.resolution() / 72.0)));
    return font;
}

}  // namespace

PrintJob LayoutForPrinter(const QString& text, const QFont& screenFont, double tabStopTwips, const QPrinter& printer) {
    const double dpi = printer.resolution();
    const QFontMetricsF fm(PrinterFont(screenFont, printer), &printer);
    const auto toTwips = [dpi](double px) { return px * 1440.0 / dpi; };
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    // As far from the right edge as the left margin is from the left, or
    // further where the printer cannot print so near the edge.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const double rightMargin = std::max(PrintLeftMarginTwips, layout.minimumMargins().right() * 20.0);

    PrintMetrics metrics;
    metrics.widthTwips = FontTextWidth(screenFont);
    metrics.printedWidthTwips = [fm, toTwips](const QString& s) { return toTwips(fm.horizontalAdvance(s)); };
    metrics.lineHeightTwips = toTwips(fm.lineSpacing());
    metrics.pageHeightTwips = toTwips(paper.height());
    metrics.tabStopTwips = tabStopTwips;
    metrics.rightEdgeTwips = toTwips(paper.width()) - rightMargin;

    // The walk ends lines at CR.
    QString walk = text;
    walk.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    walk.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return LayoutMessageText(walk, metrics);
}

void PrintText(const QString& text, const QFont& screenFont, double tabStopTwips,
               std::optional<QPageLayout::Orientation> orientation, Services& services) {
    std::unique_ptr<QPrinter> printer = services.printers.create();
    printer->setFullPage(true);  // positions count from the paper's edge
    if (orientation) printer->setPageOrientation(*orientation);
    const PrintJob job = LayoutForPrinter(text, screenFont, tabStopTwips, *printer);

    QPainter painter;
    if (!BeginPrint(painter, *printer, services.dialogs)) return;
    const QFont font = PrinterFont(screenFont, *printer);
    painter.setFont(font);
    const QFontMetricsF fm(font, printer.get());
    const double dpi = printer->resolution();
    const auto toPixels = [dpi](double twips) { return twips * dpi / 1440.0; };
    int page = 0;
    for (const PrintPiece& piece : job.pieces) {
        while (page < piece.page) {
            printer->newPage();
            ++page;
        }
        const QPointF at(toPixels(piece.x), toPixels(piece.y));
        if (job.scale == 1) {
            painter.drawText(at + QPointF(0, fm.ascent()), piece.text);
            continue;
        }
        // The type made smaller for the whole job, each piece at its place.
        painter.save();
        painter.translate(at);
        painter.scale(job.scale, job.scale);
        painter.drawText(QPointF(0, fm.ascent()), piece.text);
        painter.restore();
    }
    painter.end();  // the document goes to the printer
}

}  // namespace duv
