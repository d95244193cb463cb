/*
 * Records the pens, fonts and geometry it is given in public vectors, in call order, so tests can
 * check what a drawing produced. Brush, text colour and alignment are accepted and dropped, and
 * text keeps only its position, not its string.
 */
#pragma once
// A canvas that writes down what it is asked to draw, for the tests of the
// metafile drawing.

#include <utility>
#include <vector>

#include "platform/GraphCanvas.h"

namespace duv {

class TraceCanvas final : public GraphCanvas {
public:
    void setPen(const GraphPen& p) override { pens.push_back(p); }
    void setBrush(std::optional<QColor>) override {}
    void setFont(const GraphFont& f) override { fonts.push_back(f); }
    void setTextColor(const QColor&) override {}
    void setTextAlign(int) override {}
    void line(QPoint a, QPoint b) override { lines.push_back({a, b}); }
    // The points are copied out of the span into a vector of their own, so the record outlasts the
    // caller's buffer.
    void polyline(std::span<const QPoint> p) override { polylines.emplace_back(p.begin(), p.end()); }
    void polygon(std::span<const QPoint> p) override { polygons.emplace_back(p.begin(), p.end()); }
    void rectangle(const QRect& r) override { rects.push_back(r); }
    void text(QPoint at, const QString&) override { texts.push_back(at); }
    std::vector<GraphPen> pens;
    std::vector<GraphFont> fonts;
    std::vector<std::pair<QPoint, QPoint>> lines;
    std::vector<std::vector<QPoint>> polylines;
    std::vector<std::vector<QPoint>> polygons;
    std::vector<QRect> rects;
    std::vector<QPoint> texts;
};

}  // namespace duv
