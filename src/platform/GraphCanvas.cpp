/*
 * Draws the graph primitives on a QPainter and holds the current pen, font, text colour and
 * alignment for later calls. TextOffset turns an alignment into the top-left of the text box.
 * GraphTextRect and text() both apply that offset and then the escapement, so a measured box
 * matches the drawn text.
 */
#include "platform/GraphCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QTransform>

namespace duv {

QFont ToQFont(const GraphFont& font) {
    QFont f(font.family);
    f.setPixelSize(std::max(1, font.pixelHeight));
    f.setBold(font.bold);
    return f;
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
    // Pushes the held defaults into the painter so that it matches them before any setter runs.
    painter_.setRenderHint(QPainter::Antialiasing, true);
    setPen(pen_);
    setBrush(std::nullopt);
    setFont(font_);
}

void PainterCanvas::setPen(const GraphPen& pen) {
    pen_ = pen;
    QPen p(pen.color, std::max(1, pen.width), pen.style);
    // Flat caps end lines exactly at their endpoints.
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(p);
}

void PainterCanvas::setBrush(std::optional<QColor> fill) {
    painter_.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
}

void PainterCanvas::setFont(const GraphFont& font) {
    font_ = font;
    painter_.setFont(ToQFont(font));
}

void PainterCanvas::line(QPoint from, QPoint to) { painter_.drawLine(from, to); }

void PainterCanvas::polyline(std::span<const QPoint> points) {
    painter_.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void PainterCanvas::polygon(std::span<const QPoint> points) {
    painter_.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void PainterCanvas::rectangle(const QRect& rect) {
    // The metafile's rectangle covers left..right-1; a pen of width 1 outlines it.
    if (pen_.style == Qt::NoPen) {
        // Without a pen, the whole rectangle is filled with the current brush.
        painter_.fillRect(rect, painter_.brush());
        return;
    }
    // The half-pixel inset and one-less size keep a 1-pixel outline on covered pixels: (10, 10, 5,
    // 5) is outlined from 10 to 14.
    painter_.drawRect(QRectF(rect.x() + 0.5, rect.y() + 0.5, rect.width() - 1.0, rect.height() - 1.0));
}

namespace {

// Where the text's box starts, left and top, from the anchor before turning.
QPoint TextOffset(const QFontMetrics& metrics, int align, int width) {
    int dx = 0;
    // Centre (6) contains the right bit (2), so it is tested first. Baseline (24) likewise
    // contains bottom (8). A centred text 40 pixels wide starts 20 to the left of the anchor.
    if ((align & AlignCenterText) == AlignCenterText) dx = -width / 2;
    else if (align & AlignRightText) dx = -width;
    int dy = 0;  // top
    if ((align & AlignBaselineText) == AlignBaselineText) dy = -metrics.ascent();
    else if (align & AlignBottomText) dy = -(metrics.ascent() + metrics.descent());
    return QPoint(dx, dy);
}

}  // namespace

QRect GraphTextRect(const GraphFont& font, int align, QPoint at, const QString& text) {
    const QFontMetrics metrics(ToQFont(font));
    const int width = metrics.horizontalAdvance(text);
    const QRect box(TextOffset(metrics, align, width), QSize(width, metrics.ascent() + metrics.descent()));
    if (font.escapement == 0) return box.translated(at);
    QTransform turn;
    turn.translate(at.x(), at.y());
    // Escapement counts counter-clockwise but Qt turns clockwise with Y down, so 900 becomes -90
    // degrees and the text runs upward.
    turn.rotate(-font.escapement / 10.0);
    return turn.mapRect(box);
}

void PainterCanvas::text(QPoint at, const QString& text) {
    const QFontMetrics metrics(painter_.font());
    const QPoint offset = TextOffset(metrics, align_, metrics.horizontalAdvance(text));
    // The save and restore keep the text colour and turn from outliving this call.
    painter_.save();
    painter_.setPen(textColor_);
    painter_.translate(at);
    if (font_.escapement != 0) painter_.rotate(-font_.escapement / 10.0);
    // drawText takes the baseline, which is one ascent below the box's top.
    painter_.drawText(QPoint(offset.x(), offset.y() + metrics.ascent()), text);
    painter_.restore();
}

}  // namespace duv
