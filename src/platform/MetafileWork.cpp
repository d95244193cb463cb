#include "platform/MetafileWork.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/MetafileBounds.h"

namespace duv {

namespace {

// The painter's work, measured with QPainter on a 1600 x 1000 image, each
// figure rounded up.
constexpr double CallWork = 1500;        // a drawing call
constexpr double StateWork = 300;        // choosing a pen, fill, font, colour or alignment
constexpr double FillPixelWork = 0.3;    // each pixel an antialiased path covers
constexpr double RectPixelWork = 0.1;    // each pixel of a plain filled rectangle
constexpr double ThinPixelWork = 40;     // each pixel along a line one pixel wide
constexpr double WidePenWork = 2500;     // the stroker's own work for a wide pen
constexpr double DashWork = 2500;        // and for each dash of a wide pen
// A single line of a wide pen is drawn straight into the rows it crosses,
// without a path: its columns, its rows, the pixels it covers, its dashes.
constexpr double LineColumnWork = 20;
constexpr double LineRowWork = 60;
constexpr double DashLineWork = 500;
constexpr double CellStepWork = 7.5;     // each cell an edge passes, each time it is walked
constexpr double EdgeLookWork = 4;       // each edge of a path, each time a band looks at it
constexpr double SpanWork = 60;          // each cell painted as a span of its own
constexpr double TextWork = 3000;        // laying out a text
constexpr double FaceWork = 4e6;         // loading a face
constexpr double SizeWork = 500000;      // setting up a face at a size
constexpr double NewLetterWork = 50000;  // drawing a letter into the cache
constexpr double CachedLetterWork = 300;       // a letter from the cache,
constexpr double CachedLetterPixelWork = 1.2;  // and each pixel of its square
constexpr int LargestCachedLetter = 64;        // pixels
constexpr double PathLetterWork = 40000;       // a letter drawn as a path
constexpr double PathTextPixelWork = 5;        // each pixel of the square of the text in view
constexpr double TurnedTextFactor = 1.5;       // turned letters from the cache

// The antialiased painter cuts a path in bands of rows, each holding at
// most PoolCells cells; a band that holds more is halved and painted again;
// and each band walks every edge that reaches into it, all along. A band is
// BandRows rows high while its cells fit, and never more than MostBands
// bands share the rows.
constexpr double PoolCells = 200;
constexpr double BandRows = 32;
constexpr double MostBands = 39;

// Below this much work a path's bands are counted from its cells alone
// (more than there are); above it row by row.
constexpr double RoughPathWork = 200000;

// The budget: about 60 ms of painting, and more in proportion to the area
// of a target larger than 1600 x 1000.
constexpr double LeastBudgetArea = 1600.0 * 1000.0;
constexpr double BudgetPixelWork = 60e6 / LeastBudgetArea;

// How many times the painter walks an edge for each row it crosses where
// the rows hold `cells` cells each: once for each band, and again for each
// band it had to halve.
double WalksPerRow(double cells, double rows) {
    const double bandRows = std::max(1.0, std::min(BandRows, PoolCells / std::max(cells, 1.0)));
    const double firstBand = std::max(BandRows, rows / MostBands);
    return (1 + std::log2(firstBand / bandRows)) / bandRows;
}

// The length of a dash and its gap, in pen widths, as QPainter draws them.
double DashPeriod(Qt::PenStyle style) { return style == Qt::DotLine ? 3 : 6; }

bool Dashed(const GraphPen& pen) { return pen.style == Qt::DashLine || pen.style == Qt::DotLine; }

// How far the part of the segment from a to b in view runs across and down.
std::pair<double, double> RunInView(QPointF a, QPointF b, const QRectF& seen) {
    auto run = [](QPointF p, QPointF q) { return std::make_pair(std::abs(q.x() - p.x()), std::abs(q.y() - p.y())); };
    if (seen.contains(a) && seen.contains(b)) return run(a, b);
    double across = 0, down = 0;
    for (const auto& piece : ClipPolyline({a, b}, seen)) {
        const auto [x, y] = run(piece.front(), piece.back());
        across += x;
        down += y;
    }
    return {across, down};
}

}  // namespace

double PaintBudget(QSize target) {
    const double area = static_cast<double>(std::max(0, target.width())) * std::max(0, target.height());
    return BudgetPixelWork * std::max(area, LeastBudgetArea);
}

PaintWork::PaintWork(const QRect& area, const QRect& visible, double scale)
    : scale_(scale),
      area_(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale),
      visible_(QPointF(visible.topLeft()) * scale, QSizeF(visible.size()) * scale) {}

double PaintWork::state() const { return StateWork; }

void PaintWork::addEdge(std::vector<Edge>& edges, QPointF a, QPointF b) const {
    const double dx = std::abs(b.x() - a.x());
    const double top = std::floor(std::min(a.y(), b.y()));
    const double rows = std::floor(std::max(a.y(), b.y())) - top + 1;
    // An edge within one row leaves a cell; one across rows leaves its cells
    // in each row it crosses.
    edges.push_back({top, rows, a.y() == b.y() ? 1.0 : dx / rows + 1, dx + rows, rows, 1});
}

double PaintWork::cells(const std::vector<Edge>& edges) const {
    // Only the painted rows are cut in bands; an edge is walked all along
    // (over its own rows) by each band it reaches into, and looked at by
    // every band.
    const double first = std::floor(visible_.top()), last = std::ceil(visible_.bottom());
    const double widest = visible_.width() + 2.0;
    const double height = std::max(1.0, last - first);
    auto from = [&](const Edge& e) { return std::clamp(e.top, first, last) - first; };
    auto to = [&](const Edge& e) { return std::clamp(e.top + e.rows, first, last) - first; };
    double perRow = 0, count = 0, top = height, bottom = 0, spans = 0;
    for (const Edge& e : edges) {
        perRow += e.perRow;
        spans += std::min(e.perRow, widest) * (to(e) - from(e)) * e.walkRows / e.rows;
        count += e.count;
        top = std::min(top, from(e));
        bottom = std::max(bottom, to(e));
    }
    if (bottom <= top) return 0;  // nothing in view: the painter passes it by
    // At most every edge's cells in one row.
    const double roughWalks = WalksPerRow(std::min(perRow, widest), height);
    double work = spans * SpanWork + count * (bottom - top) * roughWalks * EdgeLookWork;
    for (const Edge& e : edges) work += e.length * (1 + (to(e) - from(e)) * roughWalks * e.walkRows / e.rows) * CellStepWork;
    if (work <= RoughPathWork) return work;

    // Row by row: the cells of every edge crossing each painted row.
    std::vector<double>& walks = rows_;
    walks.assign(static_cast<std::size_t>(height) + 2, 0.0);
    for (const Edge& e : edges) {
        walks[static_cast<std::size_t>(from(e))] += e.perRow;
        walks[static_cast<std::size_t>(to(e))] -= e.perRow;
    }
    // Then how often the rows ask for each of their cells to be walked, and
    // those counts summed from the top.
    double running = 0, sum = 0;
    for (std::size_t i = 0; i + 1 < walks.size(); ++i) {
        running += walks[i];
        const double here = WalksPerRow(std::min(std::max(running, 0.0), widest), height);
        walks[i] = sum;
        sum += here;
    }
    walks.back() = sum;
    const auto at = [&](double row) { return walks[static_cast<std::size_t>(row)]; };
    work = spans * SpanWork + count * (at(bottom) - at(top)) * EdgeLookWork;
    for (const Edge& e : edges) work += e.length * (1 + (at(to(e)) - at(from(e))) * e.walkRows / e.rows) * CellStepWork;
    return work;
}

double PaintWork::stroke(std::span<const QPoint> points, bool closed) const {
    if (pen_.style == Qt::NoPen || points.size() < 2) return 0;
    const std::size_t segments = points.size() - (closed ? 0 : 1);
    auto segment = [&](std::size_t i) { return std::make_pair(pixel(points[i]), pixel(points[(i + 1) % points.size()])); };
    const double width = penPixels();
    if (thinPen()) {
        // Drawn pixel by pixel, where it can be seen.
        double pixels = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            const auto [a, b] = segment(i);
            const auto [across, down] = RunInView(a, b, visible_);
            pixels += std::max(across, down);
        }
        return pixels * ThinPixelWork;
    }
    // A wide pen is a path round each piece of the line, or round each dash.
    const bool dashed = Dashed(pen_);
    std::vector<Edge>& edges = edges_;
    edges.clear();
    double covered = 0, dashWork = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        const auto [a, b] = segment(i);
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF across = length > 0 ? QPointF(a.y() - b.y(), b.x() - a.x()) * (width / 2 / length)
                                          : QPointF(0, width / 2);
        covered += length * width;
        if (!dashed || length == 0) {
            addEdge(edges, a + across, b + across);
            addEdge(edges, a - across, b - across);
            addEdge(edges, a + across, a - across);
            addEdge(edges, b + across, b - across);
            continue;
        }
        // The dashes of the piece, spread along it: each a small outline of
        // its own, walked over its own rows.
        const double period = DashPeriod(pen_.style) * width;
        const double dashes = std::ceil(length / period);
        const double dx = std::abs(b.x() - a.x()), dy = std::abs(b.y() - a.y());
        const double endRows = std::abs(2 * across.x()) + 1;
        const double endCells = std::abs(2 * across.y()) + endRows;
        const double rows = dy + endRows + 1;
        const double dashRows = period * dy / length + endRows;
        const double dashCells = period * (dx + dy) / length + dashRows;
        dashWork += dashes * DashWork;
        edges.push_back({std::floor(std::min(a.y(), b.y()) - endRows / 2), rows,
                         2 * (dx / std::max(dy, 1.0) + 1) + 2 * dashes * endCells / rows,
                         2 * dashes * (dashCells + endCells), dashRows, 4 * dashes});
    }
    return WidePenWork + dashWork + covered * FillPixelWork + cells(edges);
}

double PaintWork::line(QPoint from, QPoint to) const {
    if (pen_.style == Qt::NoPen || thinPen()) {
        const QPoint points[2] = {from, to};
        return CallWork + stroke(points, false);
    }
    // A wide pen's single line needs no path.
    const QPointF a = pixel(from), b = pixel(to);
    const auto [across, down] = RunInView(a, b, visible_);
    const double width = penPixels();
    const double covered = std::min(std::hypot(across, down) * width, visible_.width() * visible_.height());
    double work = CallWork + across * LineColumnWork + down * LineRowWork + covered * FillPixelWork;
    if (Dashed(pen_)) work += std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) / (DashPeriod(pen_.style) * width)) * DashLineWork;
    return work;
}

double PaintWork::polyline(std::span<const QPoint> points) const { return CallWork + stroke(points, false); }

double PaintWork::polygon(std::span<const QPoint> points) const {
    double work = CallWork + stroke(points, true);
    if (filled_ && points.size() >= 2) {
        std::vector<Edge>& edges = edges_;
        edges.clear();
        int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
        for (std::size_t i = 0; i < points.size(); ++i) {
            addEdge(edges, pixel(points[i]), pixel(points[(i + 1) % points.size()]));
            left = std::min(left, points[i].x());
            right = std::max(right, points[i].x());
            top = std::min(top, points[i].y());
            bottom = std::max(bottom, points[i].y());
        }
        work += cells(edges) + (right - left + 1.0) * (bottom - top + 1.0) * scale_ * scale_ * FillPixelWork;
    }
    return work;
}

double PaintWork::rectangle(const QRect& rect) const {
    const double area = std::abs(static_cast<double>(rect.width()) * rect.height()) * scale_ * scale_;
    if (pen_.style == Qt::NoPen) return CallWork / 5 + area * RectPixelWork;
    const QPoint corners[4] = {rect.topLeft(), rect.topLeft() + QPoint(rect.width(), 0),
                               rect.topLeft() + QPoint(rect.width(), rect.height()),
                               rect.topLeft() + QPoint(0, rect.height())};
    double work = CallWork + stroke(corners, true);
    if (filled_) work += area * FillPixelWork + 2.0 * (std::abs(rect.height()) * scale_ + 1) * CellStepWork;
    return work;
}

PaintWork::FontKey PaintWork::fontKey() const {
    return {font_.family, font_.bold, std::max(1, font_.pixelHeight), font_.escapement};
}

double PaintWork::text(const QString& text) const {
    const FontKey key = fontKey();
    const auto engine = engines_.find(key);
    double work = TextWork;
    // The first letter of a face loads it, of a size sets it up.
    if (engine == engines_.end()) {
        work += SizeWork;
        if (!faces_.count({font_.family, font_.bold})) work += FaceWork;
    }
    const double letters = text.size();
    const double height = std::get<2>(key) * scale_;
    if (height > LargestCachedLetter) {
        // Large letters: one path for the text. Its letters in view share
        // rows and bands, and the painter walks the cells of all of them in
        // each: about the square of the stretch of text in view (letters of
        // a wide face each as wide as tall, at most across the area).
        const double stretch = std::min(letters * height, std::max(area_.width(), area_.height()) + height);
        return work + letters * PathLetterWork + stretch * stretch * PathTextPixelWork;
    }
    // Letters from the cache, each drawn the first time.
    const double turned = font_.escapement != 0 ? TurnedTextFactor : 1;
    const qint64 id = engine == engines_.end() ? -1 : engine->second;
    std::set<QChar> firstTime;
    for (QChar c : text)
        if (id < 0 || !glyphs_.count((id << 16) | c.unicode())) firstTime.insert(c);
    return work + turned * (firstTime.size() * NewLetterWork +
                            letters * (CachedLetterWork + height * height * CachedLetterPixelWork));
}

void PaintWork::drew(const QString& text) {
    const FontKey key = fontKey();
    faces_.insert({font_.family, font_.bold});
    const qint64 id = engines_.emplace(key, static_cast<int>(engines_.size())).first->second;
    if (std::get<2>(key) * scale_ > LargestCachedLetter) return;
    for (QChar c : text) glyphs_.insert((id << 16) | c.unicode());
}

bool BudgetCanvas::spend(double work) {
    if (cut_ || spent_ + work > budget_) {
        cut_ = true;
        return false;
    }
    spent_ += work;
    return true;
}

void BudgetCanvas::setPen(const GraphPen& pen) {
    if (!spend(work_.state())) return;
    work_.setPen(pen);
    canvas_.setPen(pen);
}

void BudgetCanvas::setBrush(std::optional<QColor> fill) {
    if (!spend(work_.state())) return;
    work_.setBrush(fill.has_value());
    canvas_.setBrush(fill);
}

void BudgetCanvas::setFont(const GraphFont& font) {
    if (!spend(work_.state())) return;
    work_.setFont(font);
    canvas_.setFont(font);
}

void BudgetCanvas::setTextColor(const QColor& color) {
    if (spend(work_.state())) canvas_.setTextColor(color);
}

void BudgetCanvas::setTextAlign(int align) {
    if (spend(work_.state())) canvas_.setTextAlign(align);
}

void BudgetCanvas::line(QPoint from, QPoint to) {
    if (spend(work_.line(from, to))) canvas_.line(from, to);
}

void BudgetCanvas::polyline(std::span<const QPoint> points) {
    if (spend(work_.polyline(points))) canvas_.polyline(points);
}

void BudgetCanvas::polygon(std::span<const QPoint> points) {
    if (spend(work_.polygon(points))) canvas_.polygon(points);
}

void BudgetCanvas::rectangle(const QRect& rect) {
    if (spend(work_.rectangle(rect))) canvas_.rectangle(rect);
}

void BudgetCanvas::text(QPoint at, const QString& text) {
    if (!spend(work_.text(text))) return;
    work_.drew(text);
    canvas_.text(at, text);
}

}  // namespace duv
