#include "ui/TextPrint.h"

#include <algorithm>
#include <memory>

#include <QFont>
#include <QFontMetricsF>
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

QList<PrintPiece> LayoutForPrinter(const QString& text, const QFont& screenFont, double tabStopTwips,
                                   const QPrinter& printer) {
    const double dpi = printer.resolution();
    const QFontMetricsF fm(PrinterFont(screenFont, printer), &printer);
    const auto toTwips = [dpi](double px) { return px * 1440.0 / dpi; };

    PrintMetrics metrics;
    metrics.widthTwips = FontTextWidth(screenFont);
    metrics.lineHeightTwips = toTwips(fm.lineSpacing());
    metrics.pageHeightTwips = toTwips(printer.pageLayout().fullRectPixels(printer.resolution()).height());
    metrics.tabStopTwips = tabStopTwips;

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
    const QList<PrintPiece> pieces = LayoutForPrinter(text, screenFont, tabStopTwips, *printer);

    QPainter painter;
    if (!BeginPrint(painter, *printer, services.dialogs)) return;
    const QFont font = PrinterFont(screenFont, *printer);
    painter.setFont(font);
    const QFontMetricsF fm(font, printer.get());
    const double dpi = printer->resolution();
    const auto toPixels = [dpi](double twips) { return twips * dpi / 1440.0; };
    int page = 0;
    for (const PrintPiece& piece : pieces) {
        while (page < piece.page) {
            printer->newPage();
            ++page;
        }
        painter.drawText(QPointF(toPixels(piece.x), toPixels(piece.y) + fm.ascent()), piece.text);
    }
    painter.end();  // the document goes to the printer
}

}  // namespace duv
