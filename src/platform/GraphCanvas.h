#pragma once
// The drawing surface of the graph renderer: a few primitives that both the
// screen (QPainter) and a Windows metafile can hold, in whole logical units.
// The metafile recorder (platform/MetafileWriter.h) is the other surface.

#include <optional>
#include <span>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace duv {

struct GraphPen {
    QColor color = Qt::black;
    int width = 1;
    Qt::PenStyle style = Qt::SolidLine;  // SolidLine, DashLine, DotLine or NoPen
    bool operator==(const GraphPen&) const = default;
};

struct GraphFont {
    QString family = QStringLiteral("DejaVu Sans");
    int pixelHeight = 12;  // character height
    bool bold = false;
    int escapement = 0;    // tenths of a degree counter-clockwise: 0 or 900
    bool operator==(const GraphFont&) const = default;
};

// Text alignment, as the metafile's text-align mode holds it: one horizontal
// and one vertical flag, combined.
enum GraphTextAlign : int {
    AlignLeftText = 0,
    AlignRightText = 2,
    AlignCenterText = 6,
    AlignTopText = 0,
    AlignBottomText = 8,
    AlignBaselineText = 24,
};

// The font a GraphFont stands for on the screen (and for measuring).
QFont ToQFont(const GraphFont& font);

// The rectangle one line of text covers when it is anchored at the point by
// the alignment and turned by the font's escapement, as the canvases draw it.
QRect GraphTextRect(const GraphFont& font, int align, QPoint at, const QString& text);

class GraphCanvas {
public:
    virtual ~GraphCanvas() = default;
    virtual void setPen(const GraphPen& pen) = 0;
    // The fill of rectangles and polygons; nothing: hollow.
    virtual void setBrush(std::optional<QColor> fill) = 0;
    virtual void setFont(const GraphFont& font) = 0;
    virtual void setTextColor(const QColor& color) = 0;
    virtual void setTextAlign(int align) = 0;
    virtual void line(QPoint from, QPoint to) = 0;
    virtual void polyline(std::span<const QPoint> points) = 0;
    virtual void polygon(std::span<const QPoint> points) = 0;
    // From (left, top) up to (right, bottom) = rect.x() + width, rect.y() + height.
    virtual void rectangle(const QRect& rect) = 0;
    // One line of text anchored at the point by the current alignment.
    virtual void text(QPoint at, const QString& text) = 0;
};

// Draws on a QPainter.
class PainterCanvas final : public GraphCanvas {
public:
    explicit PainterCanvas(QPainter& painter);
    void setPen(const GraphPen& pen) override;
    void setBrush(std::optional<QColor> fill) override;
    void setFont(const GraphFont& font) override;
    void setTextColor(const QColor& color) override { textColor_ = color; }
    void setTextAlign(int align) override { align_ = align; }
    void line(QPoint from, QPoint to) override;
    void polyline(std::span<const QPoint> points) override;
    void polygon(std::span<const QPoint> points) override;
    void rectangle(const QRect& rect) override;
    void text(QPoint at, const QString& text) override;

private:
    QPainter& painter_;
    GraphPen pen_;
    GraphFont font_;
    QColor textColor_ = Qt::black;
    int align_ = AlignLeftText | AlignTopText;
};

// Takes every call and draws nothing: for a layout or a count alone.
class NoCanvas final : public GraphCanvas {
public:
    void setPen(const GraphPen&) override {}
    void setBrush(std::optional<QColor>) override {}
    void setFont(const GraphFont&) override {}
    void setTextColor(const QColor&) override {}
    void setTextAlign(int) override {}
    void line(QPoint, QPoint) override {}
    void polyline(std::span<const QPoint>) override {}
    void polygon(std::span<const QPoint>) override {}
    void rectangle(const QRect&) override {}
    void text(QPoint, const QString&) override {}
};

}  // namespace duv
