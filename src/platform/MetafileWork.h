#pragma once
// What painting a picture asks of the painter at the size it is painted,
// and a canvas that stops passing drawing on when a budget is spent.
//
// QPainter's antialiased painting costs more than the area it covers. A
// path (a filled shape, a polyline wider than a pixel, a text of large letters)
// is cut into cells along its edges, and the cells of one pixel row are kept
// in a list that each new cell of the row walks: a path whose edges cross a
// row many times (a zigzag, a dashed wide pen, a word of large letters)
// costs about the square of its cells per row. A line one pixel wide is
// drawn pixel by pixel along its longer axis; a single line of a wider pen
// straight into the rows it crosses. Letters up to 64 pixels tall come from
// a cache; taller ones are drawn as paths. The work is counted in
// units of about a nanosecond of painting on the machine it was measured on.
//
// On a scaled screen the painter paints each unit of the canvas as `scale`
// pixels (1.25 or 2, say): the work is counted in those pixels. A pen one
// unit wide is then wider than a pixel, and its polylines are paths; letters
// of 40 units are 80 pixels tall at 2, and paths too.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <unordered_set>
#include <vector>

#include <QPointF>
#include <QRect>
#include <QSize>

#include "platform/GraphCanvas.h"

namespace duv {

// The work one painting of a picture into a target of this size may take:
// about 60 ms of painting up to 1600 x 1000 pixels, and in proportion to the
// area beyond.
double PaintBudget(QSize target);

// The work of the painter's calls, with the pen, fill and font in force;
// `area` is where the drawing lands (its rows and columns).
class PaintWork {
public:
    // `area` is where drawing may land; `visible` the part the painter
    // paints; both in the canvas's units, each painted as `scale` pixels.
    PaintWork(const QRect& area, const QRect& visible, double scale);

    void setPen(const GraphPen& pen) { pen_ = pen; }
    void setBrush(bool filled) { filled_ = filled; }
    void setFont(const GraphFont& font) { font_ = font; }

    double state() const;
    double line(QPoint from, QPoint to) const;
    double polyline(std::span<const QPoint> points) const;
    double polygon(std::span<const QPoint> points) const;
    double rectangle(const QRect& rect) const;
    double text(const QString& text) const;
    // Counts the faces, sizes and letters the text leaves ready for later ones.
    void drew(const QString& text);

private:
    struct Edge {
        double top;      // the first row it crosses
        double rows;     // how many rows it crosses
        double perRow;   // its cells in each of them
        double length;   // the cells and rows it passes
        double walkRows; // the rows over which each of its cells is walked
        double count;    // the edges it stands for
    };
    // The pen's work along the points, closed for a shape.
    double stroke(std::span<const QPoint> points, bool closed) const;
    // The cells of the edges, and the walks along the rows they share.
    double cells(const std::vector<Edge>& edges) const;
    void addEdge(std::vector<Edge>& edges, QPointF a, QPointF b) const;

    using FontKey = std::tuple<QString, bool, int, int>;
    FontKey fontKey() const;
    // Where a point of the canvas is painted, in pixels.
    QPointF pixel(QPoint p) const { return QPointF(p) * scale_; }
    // How wide the painter paints the pen, in pixels: a pen one unit wide
    // is wider than a pixel on a scaled screen, and then no thin line.
    double penPixels() const { return std::max(1, pen_.width) * scale_; }
    bool thinPen() const { return penPixels() <= 1 + 1e-9; }

    double scale_;
    QRectF area_;     // in pixels
    QRectF visible_;  // in pixels
    std::set<std::pair<QString, bool>> faces_;
    std::map<FontKey, int> engines_;
    std::unordered_set<qint64> glyphs_;
    // Room for the edges of a path and the walks of its rows.
    mutable std::vector<Edge> edges_;
    mutable std::vector<double> rows_;
    GraphPen pen_;
    bool filled_ = true;  // until told, as if the canvas fills
    GraphFont font_;
};

// Passes drawing on to another canvas while its work stays within the
// budget: the first call that would pass it, and everything after it, is
// left out.
class BudgetCanvas final : public GraphCanvas {
public:
    // `area`, `visible` and `scale` as for PaintWork.
    BudgetCanvas(GraphCanvas& canvas, const QRect& area, const QRect& visible, double scale, double budget)
        : canvas_(canvas), work_(area, visible, scale), budget_(budget) {}

    // Whether something was left out.
    bool cut() const { return cut_; }

    void setPen(const GraphPen& pen) override;
    void setBrush(std::optional<QColor> fill) override;
    void setFont(const GraphFont& font) override;
    void setTextColor(const QColor& color) override;
    void setTextAlign(int align) override;
    void line(QPoint from, QPoint to) override;
    void polyline(std::span<const QPoint> points) override;
    void polygon(std::span<const QPoint> points) override;
    void rectangle(const QRect& rect) override;
    void text(QPoint at, const QString& text) override;

private:
    // Whether the call of this much work goes on; counts it when it does.
    bool spend(double work);

    GraphCanvas& canvas_;
    PaintWork work_;
    double budget_;
    double spent_ = 0;
    bool cut_ = false;
};

}  // namespace duv
