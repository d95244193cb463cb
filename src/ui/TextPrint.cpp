#include "ui/TextPrint.h"

#include <algorithm>
#include <memory>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "platform/Services.h"
#include "ui/MessagePrintLayout.h"

namespace duv {

void PrintText(const QString& text, const QFont& screenFont,
               std::optional<QPageLayout::Orientation> orientation, Services& services) {
    std::unique_ptr<QPrinter> printer = services.printers.create();
    printer->setFullPage(true);  // positions count from the paper's edge
    if (orientation) printer->setPageOrientation(*orientation);

    // The screen font, sized in the printer's own pixels.
    const double dpi = printer->resolution();
    QFont font = screenFont;
    const double points = screenFont.pointSizeF() > 0 ? screenFont.pointSizeF()
                                                      : screenFont.pixelSize() * 72.0 / 96.0;
    font.setPixelSize(std::max(1, qRound(points * dpi / 72.0)));

    QPainter painter;
    if (!BeginPrint(painter, *printer, services.dialogs)) return;
    painter.setFont(font);
    const QFontMetricsF fm(font, printer.get());
    const auto toTwips = [dpi](double px) { return px * 1440.0 / dpi; };
    const auto toPixels = [dpi](double twips) { return twips * dpi / 1440.0; };

    PrintMetrics metrics;
    metrics.widthTwips = [&](const QString& s) { return toTwips(fm.horizontalAdvance(s)); };
    metrics.lineHeightTwips = toTwips(fm.lineSpacing());
    metrics.pageHeightTwips = toTwips(printer->pageLayout().fullRectPixels(printer->resolution()).height());

    // The walk ends lines at CR.
    QString walk = text;
    walk.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    walk.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    int page = 0;
    for (const PrintPiece& piece : LayoutMessageText(walk, metrics)) {
        while (page < piece.page) {
            printer->newPage();
            ++page;
        }
        painter.drawText(QPointF(toPixels(piece.x), toPixels(piece.y) + fm.ascent()), piece.text);
    }
    painter.end();  // the document goes to the printer
}

}  // namespace duv
