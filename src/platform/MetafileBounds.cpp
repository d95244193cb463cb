/*
 * Measures what a parsed picture asks of its painter and refuses it once it passes fixed bounds.
 * PictureMeasure walks the steps in order. count() keeps the pen width, fill, font height and pen
 * position that earlier steps set, and cost() prices the next step against that state without
 * changing it. add() followed by total() checks a whole picture, while admit() checks one step
 * against the totals so far plus those of a second measure, and counts it only when every bound
 * holds. Lines and shapes are clipped to the drawn area before their lengths and areas count.
 */
#include "platform/MetafileBounds.h"

#include <algorithm>
#include <cmath>

#include <QLineF>

#include "platform/MetafileReader.h"

namespace duv {

namespace {

// An empty list counts as inside, so the clip functions hand it back unchanged.
bool Inside(const std::vector<QPointF>& points, const QRectF& area) {
    return std::all_of(points.begin(), points.end(), [&](QPointF p) { return area.contains(p); });
}

// The part of the segment inside `area` (Liang-Barsky); nothing when none is.
std::optional<QLineF> ClipSegment(QPointF a, QPointF b, const QRectF& area) {
    // Each side gives a pair p, q in the order left, right, top, bottom, and t runs from 0 at a to
    // 1 at b. For a=(-5,0), b=(5,0) in a 10 by 10 area at the origin, the left side gives t0=0.5,
    // the right gives 1.5 (capped at 1), and the kept part runs from (0,0) to (5,0).
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this side: wholly outside it when q is negative, otherwise
        // this side never limits it.
        if (p[k] == 0) {
            if (q[k] < 0) return std::nullopt;
            continue;
        }
        const double t = q[k] / p[k];
        // A negative p marks where the segment enters across this side, raising the start; a
        // positive one marks where it leaves, lowering the end.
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
    // With keepBelow a point on the limit or below it is inside; without it, one on the limit or
    // above.
    bool inside(QPointF p) const {
        const double v = axis == 0 ? p.x() : p.y();
        return keepBelow ? v <= limit : v >= limit;
    }
    QPointF cross(QPointF a, QPointF b) const {
        const double va = axis == 0 ? a.x() : a.y();
        const double vb = axis == 0 ? b.x() : b.y();
        // ClipPolygon calls this only when one end is inside and the other is not, so va and vb
        // differ and the division is defined.
        return a + (limit - va) / (vb - va) * (b - a);
    }
};

// The area of the smallest rectangle around the points.
double BoxArea(const std::vector<QPointF>& points) {
    // The points must not be empty, because the iterators are dereferenced; the one caller checks
    // this first. A triangle at (0,0), (4,0), (0,3) counts as its whole 4 by 3 box, 12.
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return (right->x() - left->x()) * (bottom->y() - top->y());
}

std::vector<QPointF> Points(const std::vector<QPoint>& points) { return std::vector<QPointF>(points.begin(), points.end()); }

// A total that sums the same steps in another order may come out a little
// larger: what is admitted keeps clear of the bound by more than that.
bool Passes(double total, double bound) { return total > bound * (1 - 1e-9); }

// A recording after other drawing may choose its pen, fill, font, text
// colour and alignment once more than the same recording alone.
constexpr qint64 StateSteps = 5;

QString TooManyFontsText() { return QStringLiteral("the picture uses more than %1 fonts").arg(MaxPictureFonts); }

}  // namespace

QRectF DrawnArea(const QRectF& rect) {
    // A 100 by 50 window at the origin grows to the rectangle from (-100,-50) to (200,100).
    return rect.adjusted(-rect.width(), -rect.height(), rect.width(), rect.height());
}

std::vector<std::vector<QPointF>> ClipPolyline(const std::vector<QPointF>& points, const QRectF& area) {
    if (Inside(points, area)) return {points};
    std::vector<std::vector<QPointF>> pieces;
    // Each segment is clipped on its own, so a line that leaves the area and comes back yields
    // separate pieces; a single point outside yields none.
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
    // Clips against one side at a time, feeding each pass's output to the next.
    for (const Edge& edge : {Edge{0, area.left(), false}, Edge{0, area.right(), true}, Edge{1, area.top(), false},
                             Edge{1, area.bottom(), true}}) {
        std::vector<QPointF> kept;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            // a is the point before b, wrapping to the last point for the first, so the closing
            // edge is clipped as well.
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
        // Once nothing is left, the remaining sides cannot add anything back.
        if (shape.empty()) break;
    }
    return shape;
}

PictureMeasure::PictureMeasure(const QRectF& window)
    : window_(window.normalized()),
      area_(window_.width() * window_.height()),
      side_(std::max(window_.width(), window_.height())),
      drawn_(DrawnArea(window_)) {}

// Reads only the state that earlier count() calls left, so a step is priced before its own pen,
// fill or position take effect.
PictureMeasure::Cost PictureMeasure::cost(const MetafileStep& s) const {
    Cost c;
    switch (s.kind) {
    case MetafileStep::Pen:
        if (s.pen.width > std::min(window_.width(), window_.height()))
            c.refusal = QStringLiteral("the picture asks for a pen wider than the picture");
        return c;
    case MetafileStep::Font: {
        // The drawing makes no font taller than the picture.
        const double height = std::min<double>(s.font.pixelHeight, window_.height());
        // The height is truncated to an int for the key, so fonts that differ only above the
        // window's height, or below one unit, count once.
        FontKey key(s.font.family, static_cast<int>(height), s.font.bold, s.font.escapement);
        if (!fonts_.count(key)) c.font = std::move(key);
        return c;
    }
    case MetafileStep::Brush:
    case MetafileStep::TextColor:
    case MetafileStep::TextAlign: return c;
    case MetafileStep::MoveTo: break;
    // Runs from the position left by the last MoveTo or LineTo that was counted.
    case MetafileStep::LineTo: line({QPointF(position_), QPointF(s.points.front())}, false, c); break;
    case MetafileStep::Polyline:
    case MetafileStep::Polygon: line(Points(s.points), s.kind == MetafileStep::Polygon, c); break;
    case MetafileStep::Rectangle: {
        const QRectF r(s.rect.topLeft(), QSizeF(s.rect.width(), s.rect.height()));
        line({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, true, c);
        break;
    }
    case MetafileStep::Text:
        c.characters = s.text.size();
        // Each character counts as a square of the font height: 10 characters at height 20 in a
        // 1000 by 500 window paint 10*400/500000 = 0.008 windows.
        c.painted = static_cast<double>(s.text.size()) * fontHeight_ * fontHeight_ / area_;
        break;
    }
    // Pen, font, brush, colour and alignment returned earlier with no points. A MoveTo, LineTo or
    // text step counts its one point, and a rectangle none.
    c.points = static_cast<qint64>(s.points.size());
    return c;
}

void PictureMeasure::count(const MetafileStep& s, const Cost& c) {
    switch (s.kind) {
    // An invisible pen is kept as -1, which line() reads as no outline. A width of 0 keeps its
    // length counted but paints nothing.
    case MetafileStep::Pen: penWidth_ = s.pen.style == Qt::NoPen ? -1 : s.pen.width; break;
    case MetafileStep::Brush: filled_ = s.brush.has_value(); break;
    case MetafileStep::Font: fontHeight_ = std::min<double>(s.font.pixelHeight, window_.height()); break;
    case MetafileStep::MoveTo:
    case MetafileStep::LineTo: position_ = s.points.front(); break;
    default: break;
    }
    // Only keys that cost() found new are set, so each font is held once.
    if (c.font) fonts_.insert(*c.font);
    ++steps_;
    points_ += c.points;
    characters_ += c.characters;
    painted_ += c.painted;
    stroked_ += c.stroked;
}

// Only what the drawing keeps counts. A fill walks every edge of its outline
// as a stroke walks its line.
void PictureMeasure::line(std::vector<QPointF> points, bool shape, Cost& c) const {
    if (points.empty()) return;
    // Only a closed shape drawn with a brush in force is filled.
    const bool filled = shape && filled_;
    if (filled) {
        const std::vector<QPointF> kept = ClipPolygon(points, drawn_);
        // The fill is clipped before the closing point is added, and its box is counted in
        // windows.
        if (!kept.empty()) c.painted += BoxArea(kept) / area_;
    }
    // The closing edge is added only for the stroke length.
    if (shape) points.push_back(points.front());
    // A fill without a pen still walks its outline, so its length counts towards stroked.
    if (penWidth_ < 0 && !filled) return;  // nothing drawn
    double length = 0;
    for (const auto& piece : ClipPolyline(points, drawn_))
        for (std::size_t i = 1; i < piece.size(); ++i) length += QLineF(piece[i - 1], piece[i]).length();
    c.stroked += length / side_;
    // A 100-unit line with pen width 2 in a 100 by 100 window paints 200/10000 = 0.02 windows.
    if (penWidth_ > 0) c.painted += length * penWidth_ / area_;
}

std::optional<QString> PictureMeasure::add(const MetafileStep& step) {
    // A refused step is not counted. The font limit is tested only after counting, so the font
    // that goes past it is already held.
    const Cost c = cost(step);
    if (c.refusal) return c.refusal;
    count(step, c);
    if (fonts() > MaxPictureFonts) return TooManyFontsText();
    return {};
}

std::optional<QString> PictureMeasure::OverBounds(qint64 points, qint64 characters, double stroked, double painted,
                                                  bool keepClear) {
    // Without keepClear a total equal to its bound still keeps to it.
    const auto passes = [keepClear](double total, double bound) {
        return keepClear ? Passes(total, bound) : total > bound;
    };
    // The bounds are tested in this order and only the first one passed is named.
    if (points > MaxPicturePoints)
        return QStringLiteral("the picture draws more than %1 points").arg(MaxPicturePoints);
    if (characters > MaxPictureCharacters)
        return QStringLiteral("the picture writes more than %1 characters").arg(MaxPictureCharacters);
    if (passes(stroked, MaxStrokedWindows))
        return QStringLiteral("the picture draws lines longer than %1 times its size").arg(MaxStrokedWindows);
    if (passes(painted, MaxPaintedWindows))
        return QStringLiteral("the picture paints more than %1 times its area").arg(MaxPaintedWindows);
    return {};
}

std::optional<QString> PictureMeasure::total() const {
    return OverBounds(points_, characters_, stroked_, painted_, false);
}

std::optional<QString> PictureMeasure::admit(const MetafileStep& step, const PictureMeasure& room) {
    const Cost c = cost(step);
    if (c.refusal) return c.refusal;
    // cost() sets a font only when this measure lacks it, so when room lacks it too it is new to
    // both sets, hence the +1.
    if (c.font && !room.fonts_.count(*c.font)) {
        std::set<FontKey> all = fonts_;
        all.insert(room.fonts_.begin(), room.fonts_.end());
        if (static_cast<int>(all.size()) + 1 > MaxPictureFonts) return TooManyFontsText();
    }
    // An empty room needs no steps. A room of 4 steps needs 9, so with 99990 steps counted the
    // step is still admitted, since 99990+1+9 is 100000.
    const qint64 roomSteps = room.steps_ > 0 ? room.steps_ + StateSteps : 0;
    if (steps_ + 1 + roomSteps > MaxPictureSteps)
        return QStringLiteral("the picture holds more than %1 drawing records").arg(MaxPictureSteps);
    if (auto over = OverBounds(points_ + c.points + room.points_, characters_ + c.characters + room.characters_,
                               stroked_ + c.stroked + room.stroked_, painted_ + c.painted + room.painted_, true))
        return over;
    // Counted only once every check has passed, so a refused step leaves the measure as it was.
    count(step, c);
    return {};
}

std::optional<QString> PictureOutOfBounds(const MetafilePicture& picture) {
    // The measure uses the window the reader settled on, which ReadMetafile sets from the frame
    // when no usable extent was given.
    PictureMeasure measure(QRectF(picture.windowOrg, QSizeF(picture.windowExt)));
    for (const MetafileStep& s : picture.steps)
        if (auto refusal = measure.add(s)) return refusal;
    return measure.total();
}

}  // namespace duv
