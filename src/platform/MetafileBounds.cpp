#include "platform/MetafileBounds.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include <QLineF>

#include "platform/MetafileReader.h"

namespace duv {

namespace {

bool Inside(const std::vector<QPointF>& points, const QRectF& area) {
    return std::all_of(points.begin(), points.end(), [&](QPointF p) { return area.contains(p); });
}

// The part of the segment inside `area` (Liang-Barsky); nothing when none is.
std::optional<QLineF> ClipSegment(QPointF a, QPointF b, const QRectF& area) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return std::nullopt;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return QLineF(a + t0 * (b - a), a + t1 * (b - a));
}

// One side of the area for the polygon clip: which points lie inside it and
// where a segment crosses it.
struct Edge {
    int axis;      // 0: x, 1: y
    double limit;
    bool keepBelow;
    bool inside(QPointF p) const {
        const double v = axis == 0 ? p.x() : p.y();
        return keepBelow ? v <= limit : v >= limit;
    }
    QPointF cross(QPointF a, QPointF b) const {
        const double va = axis == 0 ? a.x() : a.y();
        const double vb = axis == 0 ? b.x() : b.y();
        return a + (limit - va) / (vb - va) * (b - a);
    }
};

// The area of the smallest rectangle around the points.
double BoxArea(const std::vector<QPointF>& points) {
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return (right->x() - left->x()) * (bottom->y() - top->y());
}

// Walks the steps as the drawing does, with the pen, fill and font in force,
// and adds up what each asks of the painter, in windows.
class Measure {
public:
    explicit Measure(const MetafilePicture& picture)
        : window_(QRectF(picture.windowOrg, QSizeF(picture.windowExt)).normalized()),
          area_(window_.width() * window_.height()),
          side_(std::max(window_.width(), window_.height())),
          drawn_(DrawnArea(window_)) {}

    std::optional<QString> step(const MetafileStep& s) {
        switch (s.kind) {
        case MetafileStep::Pen:
            if (s.pen.width > std::min(window_.width(), window_.height()))
                return QStringLiteral("the picture asks for a pen wider than the picture");
            penWidth_ = s.pen.style == Qt::NoPen ? -1 : s.pen.width;
            return {};
        case MetafileStep::Brush: filled_ = s.brush.has_value(); return {};
        case MetafileStep::Font: {
            // The drawing makes no font taller than the picture.
            fontHeight_ = std::min<double>(s.font.pixelHeight, window_.height());
            fonts_.emplace(s.font.family, static_cast<int>(fontHeight_), s.font.bold, s.font.escapement);
            if (static_cast<int>(fonts_.size()) > MaxPictureFonts)
                return QStringLiteral("the picture uses more than %1 fonts").arg(MaxPictureFonts);
            return {};
        }
        case MetafileStep::TextColor:
        case MetafileStep::TextAlign: return {};
        case MetafileStep::MoveTo: position_ = s.points.front(); break;
        case MetafileStep::LineTo:
            line({QPointF(position_), QPointF(s.points.front())}, false);
            position_ = s.points.front();
            break;
        case MetafileStep::Polyline:
        case MetafileStep::Polygon: line(Points(s.points), s.kind == MetafileStep::Polygon); break;
        case MetafileStep::Rectangle: {
            const QRectF r(s.rect.topLeft(), QSizeF(s.rect.width(), s.rect.height()));
            line({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, true);
            break;
        }
        case MetafileStep::Text:
            characters_ += s.text.size();
            painted_ += static_cast<double>(s.text.size()) * fontHeight_ * fontHeight_ / area_;
            break;
        }
        points_ += static_cast<qint64>(s.points.size());
        return {};
    }

    std::optional<QString> total() const {
        if (points_ > MaxPicturePoints)
            return QStringLiteral("the picture draws more than %1 points").arg(MaxPicturePoints);
        if (characters_ > MaxPictureCharacters)
            return QStringLiteral("the picture writes more than %1 characters").arg(MaxPictureCharacters);
        if (stroked_ > MaxStrokedWindows)
            return QStringLiteral("the picture draws lines longer than %1 times its size").arg(MaxStrokedWindows);
        if (painted_ > MaxPaintedWindows)
            return QStringLiteral("the picture paints more than %1 times its area").arg(MaxPaintedWindows);
        return {};
    }

private:
    static std::vector<QPointF> Points(const std::vector<QPoint>& points) {
        return std::vector<QPointF>(points.begin(), points.end());
    }

    // A line through the points, closed and filled for a shape: only what
    // the drawing keeps counts. A fill walks every edge of its outline as a
    // stroke walks its line.
    void line(std::vector<QPointF> points, bool shape) {
        if (points.empty()) return;
        const bool filled = shape && filled_;
        if (filled) {
            const std::vector<QPointF> kept = ClipPolygon(points, drawn_);
            if (!kept.empty()) painted_ += BoxArea(kept) / area_;
        }
        if (shape) points.push_back(points.front());
        if (penWidth_ < 0 && !filled) return;  // nothing drawn
        double length = 0;
        for (const auto& piece : ClipPolyline(points, drawn_))
            for (std::size_t i = 1; i < piece.size(); ++i) length += QLineF(piece[i - 1], piece[i]).length();
        stroked_ += length / side_;
        if (penWidth_ > 0) painted_ += length * penWidth_ / area_;
    }

    QRectF window_;
    double area_;
    double side_;
    QRectF drawn_;
    int penWidth_ = -1;    // before any pen the painter's own, which draws no outline
    bool filled_ = true;   // before any brush the painter's own, which fills
    double fontHeight_ = 0;
    std::set<std::tuple<QString, int, bool, int>> fonts_;
    QPoint position_;
    double painted_ = 0;
    double stroked_ = 0;
    qint64 points_ = 0;
    qint64 characters_ = 0;
};

}  // namespace

QRectF DrawnArea(const QRectF& rect) {
    return rect.adjusted(-rect.width(), -rect.height(), rect.width(), rect.height());
}

std::vector<std::vector<QPointF>> ClipPolyline(const std::vector<QPointF>& points, const QRectF& area) {
    if (Inside(points, area)) return {points};
    std::vector<std::vector<QPointF>> pieces;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto kept = ClipSegment(points[i - 1], points[i], area);
        if (!kept) continue;
        // A piece goes on while its segments meet.
        if (pieces.empty() || pieces.back().back() != kept->p1()) pieces.push_back({kept->p1()});
        pieces.back().push_back(kept->p2());
    }
    return pieces;
}

std::vector<QPointF> ClipPolygon(const std::vector<QPointF>& points, const QRectF& area) {
    if (Inside(points, area)) return points;
    std::vector<QPointF> shape = points;
    for (const Edge& edge : {Edge{0, area.left(), false}, Edge{0, area.right(), true}, Edge{1, area.top(), false},
                             Edge{1, area.bottom(), true}}) {
        std::vector<QPointF> kept;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const QPointF a = shape[(i + shape.size() - 1) % shape.size()];
            const QPointF b = shape[i];
            if (edge.inside(b)) {
                if (!edge.inside(a)) kept.push_back(edge.cross(a, b));
                kept.push_back(b);
            } else if (edge.inside(a)) {
                kept.push_back(edge.cross(a, b));
            }
        }
        shape = std::move(kept);
        if (shape.empty()) break;
    }
    return shape;
}

std::optional<QString> PictureOutOfBounds(const MetafilePicture& picture) {
    Measure measure(picture);
    for (const MetafileStep& s : picture.steps)
        if (auto refusal = measure.step(s)) return refusal;
    return measure.total();
}

}  // namespace duv
