#include "platform/GraphRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <QFontMetrics>

#include "platform/MetafileReader.h"

namespace duv {

namespace {

using namespace graphset;

// At most this many labels or ticks on an axis; a finer interval is automatic.
constexpr double MaxAxisMarks = 200;

const std::array<QColor, 8> SetColours = {
    QColor(30, 80, 170), QColor(200, 45, 40), QColor(30, 140, 70), QColor(230, 140, 0),
    QColor(120, 60, 160), QColor(0, 140, 150), QColor(140, 90, 40), QColor(90, 90, 90)};

QColor SetColour(std::size_t set) { return SetColours[set % SetColours.size()]; }

GraphFont Font(int pixelHeight, bool bold = false) {
    GraphFont font;
    font.pixelHeight = pixelHeight;
    font.bold = bold;
    return font;
}

GraphPen Pen(const QColor& colour, int width = 1, Qt::PenStyle style = Qt::SolidLine) {
    return GraphPen{colour, width, style};
}

const GraphFont TitleFont = Font(16, true);
const GraphFont AxisTitleFont = Font(13, true);
const GraphFont TickFont = Font(11);
const GraphFont LabelFont = Font(10);

bool Finite(const GraphPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

template <typename F>
void ForEachPoint(const GraphModel& model, F f) {
    for (std::size_t s = 0; s < model.series().size(); ++s)
        for (const GraphPoint& p : model.series()[s].points)
            if (p.given && Finite(p)) f(s, p);
}

double NiceStep(double range) {
    if (!(range > 0) || !std::isfinite(range)) return 1;
    const double raw = range / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    return (norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10) * magnitude;
}

// A whole number of at least 1, or nothing (0, fractions, negatives).
std::optional<double> WholeInterval(double v) {
    if (v >= 1 && v <= 1e9 && v == std::floor(v)) return v;
    return std::nullopt;
}

bool Bars(const GraphModel& model) { return model.number(DrawStyle) == StyleBars; }

// The smallest gap between neighbouring X values of the first set (1 without any).
double XSpacing(const GraphModel& model) {
    std::vector<double> xs;
    for (const GraphPoint& p : model.series().front().points)
        if (p.given && Finite(p)) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    double gap = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (xs[i] - xs[i - 1] > 0) gap = std::min(gap, xs[i] - xs[i - 1]);
    return std::isfinite(gap) ? gap : 1;
}

void SnapEnds(GraphAxis& axis) {
    axis.min = std::floor(axis.min / axis.labelStep) * axis.labelStep;
    axis.max = std::ceil(axis.max / axis.labelStep) * axis.labelStep;
    if (axis.max <= axis.min) axis.max = axis.min + axis.labelStep;
    axis.first = axis.min;
}

}  // namespace

GraphAxis GraphXAxis(const GraphModel& model) {
    GraphAxis axis;
    if (model.number(XScale) == ScaleGiven) {
        const double lo = model.number(XMin), hi = model.number(XMax), divisions = model.number(XDivisions);
        if (hi > lo && divisions >= 1 && divisions <= MaxAxisMarks) {
            axis = {lo, hi, (hi - lo) / std::floor(divisions), (hi - lo) / std::floor(divisions), lo, false};
            return axis;
        }
    }
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    bool whole = true;  // places, judges, competitions: labels on whole numbers
    ForEachPoint(model, [&](std::size_t, const GraphPoint& p) {
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
        whole = whole && p.x == std::floor(p.x);
    });
    if (!std::isfinite(lo)) lo = 0, hi = 1;
    const double dataLo = lo;
    const double pad = Bars(model) || lo == hi ? XSpacing(model) / 2 : 0;
    lo -= pad;
    hi += pad;
    const auto labels = WholeInterval(model.number(XLabelInterval));
    const auto ticks = WholeInterval(model.number(XTickInterval));
    const double range = hi - lo;
    if (labels && range / *labels <= MaxAxisMarks) {
        // Labels every so many points, from the first point.
        axis.min = lo;
        axis.max = hi;
        axis.labelStep = *labels;
        axis.tickStep = ticks && range / *ticks <= MaxAxisMarks ? *ticks : *labels;
        axis.first = dataLo;
        axis.automatic = false;
        return axis;
    }
    axis.labelStep = axis.tickStep = whole ? std::max(1.0, NiceStep(range)) : NiceStep(range);
    axis.min = lo;
    axis.max = hi;
    if (pad == 0) SnapEnds(axis);
    else axis.first = std::ceil(lo / axis.labelStep) * axis.labelStep;
    return axis;
}

GraphAxis GraphYAxis(const GraphModel& model) {
    const bool errorBars = model.number(ErrorBars) != 0;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    ForEachPoint(model, [&](std::size_t, const GraphPoint& p) {
        lo = std::min(lo, errorBars ? p.y - p.below : p.y);
        hi = std::max(hi, errorBars ? p.y + p.above : p.y);
    });
    if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
    if (Bars(model)) lo = std::min(lo, 0.0), hi = std::max(hi, 0.0);
    if (hi == lo) lo -= 1, hi += 1;
    GraphAxis axis;
    axis.labelStep = axis.tickStep = NiceStep(hi - lo);
    axis.min = lo;
    axis.max = hi;
    SnapEnds(axis);
    return axis;
}

namespace {

int Decimals(double step) {
    if (!(step > 0)) return 0;
    double digits = -std::floor(std::log10(step) + 1e-9);
    if (std::abs(step * std::pow(10.0, digits) - std::round(step * std::pow(10.0, digits))) > 1e-6) digits += 1;
    return static_cast<int>(std::clamp(digits, 0.0, 6.0));
}

QString AxisNumber(double v, double step) {
    if (std::abs(v) < step * 1e-9) v = 0;
    return QString::number(v, 'f', Decimals(step));
}

int Px(double v) { return static_cast<int>(std::lround(std::clamp(v, -30000.0, 30000.0))); }

class Drawing {
public:
    Drawing(const GraphModel& model, GraphCanvas& canvas, QSize size)
        : model_(model), canvas_(canvas), size_(size), x_(GraphXAxis(model)), y_(GraphYAxis(model)) {}

    void draw(const MetafilePicture* background) {
        layout();
        canvas_.setPen(Pen(Qt::white, 1, Qt::NoPen));
        canvas_.setBrush(QColor(Qt::white));
        canvas_.rectangle(QRect(QPoint(0, 0), size_));
        const int backgroundStyle = static_cast<int>(model_.number(BackgroundStyle));
        if (background && backgroundStyle != 0)
            DrawMetafile(*background, canvas_, backgroundStyle == BackgroundStretched ? QRect(QPoint(0, 0), size_) : plot_);
        axes();
        series();
        titles();
        legend();
    }

private:
    int width(const GraphFont& font, const QString& text) const {
        return QFontMetrics(ToQFont(font)).horizontalAdvance(text);
    }
    // Points at the ends of an axis stay clear of the frame.
    int px(double x) const { return data_.left() + Px((x - x_.min) / (x_.max - x_.min) * data_.width()); }
    int py(double y) const { return data_.bottom() - Px((y - y_.min) / (y_.max - y_.min) * data_.height()); }

    template <typename F>
    void marks(const GraphAxis& axis, double step, F f) const {
        const double eps = step * 1e-6;
        for (double v = axis.first, i = 0; v <= axis.max + eps && i <= MaxAxisMarks; ++i, v = axis.first + i * step)
            if (v >= axis.min - eps) f(v);
    }

    void layout() {
        int labelWidth = 0;
        marks(y_, y_.labelStep, [&](double v) { labelWidth = std::max(labelWidth, width(TickFont, AxisNumber(v, y_.labelStep))); });
        const bool upright = model_.number(LeftTitleStyle) == 1;
        const QString left = model_.text(LeftTitle);
        int l = 10 + labelWidth + 8;
        int t = 14;
        if (!left.isEmpty() && upright) l += AxisTitleFont.pixelHeight + 8;
        if (!left.isEmpty() && !upright) t += AxisTitleFont.pixelHeight + 6;
        if (!model_.text(GraphTitle).isEmpty()) t += TitleFont.pixelHeight + 10;
        const int legendWidth = size_.width() - 18 - l;
        t += legendLine() * static_cast<int>(legendRows(std::max(1, legendWidth)).size());
        int b = 10 + TickFont.pixelHeight + 8;
        if (!model_.text(BottomTitle).isEmpty()) b += AxisTitleFont.pixelHeight + 6;
        plot_ = QRect(QPoint(l, t), QPoint(size_.width() - 18, size_.height() - b));
        if (plot_.width() < 10) plot_.setRight(plot_.left() + 10);
        if (plot_.height() < 10) plot_.setBottom(plot_.top() + 10);
        const int inset = model_.number(DrawStyle) == StyleBars ? 0 : std::min(12, plot_.width() / 10);
        data_ = plot_.adjusted(inset, std::min(8, plot_.height() / 10), -inset, 0);
    }

    void axes() {
        const QColor grid(200, 200, 200);
        canvas_.setPen(Pen(grid, 1, Qt::DotLine));
        marks(y_, y_.tickStep, [&](double v) { canvas_.line({plot_.left(), py(v)}, {plot_.right(), py(v)}); });
        canvas_.setPen(Pen(Qt::black));
        canvas_.setBrush(std::nullopt);
        canvas_.rectangle(QRect(plot_.topLeft(), plot_.size() + QSize(1, 1)));
        marks(y_, y_.tickStep, [&](double v) { canvas_.line({plot_.left() - 5, py(v)}, {plot_.left(), py(v)}); });
        marks(x_, x_.tickStep, [&](double v) { canvas_.line({px(v), plot_.bottom()}, {px(v), plot_.bottom() + 5}); });
        canvas_.setFont(TickFont);
        canvas_.setTextColor(Qt::black);
        canvas_.setTextAlign(AlignRightText | AlignBaselineText);
        marks(y_, y_.labelStep, [&](double v) {
            canvas_.text({plot_.left() - 8, py(v) + TickFont.pixelHeight / 3}, AxisNumber(v, y_.labelStep));
        });
        canvas_.setTextAlign(AlignCenterText | AlignTopText);
        marks(x_, x_.labelStep, [&](double v) { canvas_.text({px(v), plot_.bottom() + 7}, AxisNumber(v, x_.labelStep)); });
    }

    bool inside(const GraphPoint& p) const {
        const double eps = (x_.max - x_.min) * 1e-9;
        return p.x >= x_.min - eps && p.x <= x_.max + eps;
    }

    void series() {
        const int style = static_cast<int>(model_.number(DrawStyle, StyleLinesMarkers));
        const bool bars = style == StyleBars;
        const bool errorBars = model_.number(ErrorBars) != 0;
        const bool labels = model_.number(LabelsShown) == 1;
        const auto sets = model_.series().size();
        const double slot = std::max(2.0, XSpacing(model_) / (x_.max - x_.min) * data_.width() * 0.8);
        const int barWidth = std::max(1, static_cast<int>(slot / static_cast<double>(sets)));
        const int base = py(std::clamp(0.0, y_.min, y_.max));
        for (std::size_t s = 0; s < sets; ++s) {
            const QColor colour = SetColour(s);
            std::vector<std::pair<QPoint, const GraphPoint*>> at;
            const int offset = bars ? Px((static_cast<double>(s) - (static_cast<double>(sets) - 1) / 2) * barWidth) : 0;
            for (const GraphPoint& p : model_.series()[s].points)
                if (p.given && Finite(p) && inside(p)) at.push_back({QPoint(px(p.x) + offset, py(p.y)), &p});
            if (bars) {
                canvas_.setPen(Pen(colour.darker(140)));
                canvas_.setBrush(colour);
                for (const auto& [c, p] : at) {
                    const int left = c.x() - barWidth / 2;
                    canvas_.rectangle(QRect(QPoint(left, std::min(c.y(), base)),
                                            QPoint(left + barWidth - 1, std::max(c.y(), base))));
                }
            }
            if (!bars && style != StyleMarkers) {
                canvas_.setPen(Pen(colour, 2));
                std::vector<QPoint> line;
                for (const auto& [c, p] : at) line.push_back(c);
                if (line.size() >= 2) canvas_.polyline(line);
            }
            if (!bars && style != StyleLines) {
                canvas_.setPen(Pen(colour.darker(150)));
                canvas_.setBrush(colour);
                for (const auto& [c, p] : at) {
                    const std::array<QPoint, 4> diamond = {c + QPoint(0, -4), c + QPoint(4, 0), c + QPoint(0, 4),
                                                           c + QPoint(-4, 0)};
                    canvas_.polygon(diamond);
                }
            }
            if (errorBars) {
                canvas_.setPen(Pen(bars ? QColor(Qt::black) : colour.darker(150)));
                for (const auto& [c, p] : at) {
                    if (p->below == 0 && p->above == 0) continue;
                    const int low = py(p->y - p->below), high = py(p->y + p->above);
                    const int cap = std::clamp(barWidth / 4, 3, 6);
                    canvas_.line({c.x(), low}, {c.x(), high});
                    canvas_.line({c.x() - cap, low}, {c.x() + cap, low});
                    canvas_.line({c.x() - cap, high}, {c.x() + cap, high});
                }
            }
            if (labels) {
                canvas_.setFont(LabelFont);
                canvas_.setTextColor(colour.darker(150));
                canvas_.setTextAlign(AlignCenterText | AlignBottomText);
                for (const auto& [c, p] : at) {
                    if (p->label.isEmpty()) continue;
                    // Kept whole inside the graph at its left and right edges.
                    const int half = width(LabelFont, p->label) / 2 + 2;
                    const int x = std::clamp(c.x(), half, std::max(half, size_.width() - half));
                    canvas_.text({x, c.y() - 7}, p->label);
                }
            }
        }
    }

    void titles() {
        canvas_.setTextColor(Qt::black);
        const QString title = model_.text(GraphTitle);
        if (!title.isEmpty()) {
            canvas_.setFont(TitleFont);
            canvas_.setTextAlign(AlignCenterText | AlignTopText);
            canvas_.text({size_.width() / 2, 8}, title);
        }
        const QString bottom = model_.text(BottomTitle);
        if (!bottom.isEmpty()) {
            canvas_.setFont(AxisTitleFont);
            canvas_.setTextAlign(AlignCenterText | AlignBottomText);
            canvas_.text({plot_.center().x(), size_.height() - 6}, bottom);
        }
        const QString left = model_.text(LeftTitle);
        if (left.isEmpty()) return;
        if (model_.number(LeftTitleStyle) == 1) {
            GraphFont upright = AxisTitleFont;
            upright.escapement = 900;
            canvas_.setFont(upright);
            canvas_.setTextAlign(AlignCenterText | AlignTopText);
            canvas_.text({8, plot_.center().y()}, left);
        } else {
            canvas_.setFont(AxisTitleFont);
            canvas_.setTextAlign(AlignLeftText | AlignBottomText);
            canvas_.text({8, plot_.top() - 6}, left);
        }
    }

    // The legend: one entry (swatch and text) per set with a legend text, in
    // rows above the frame, right-aligned, as many to a row as fit.
    static constexpr int SwatchWidth = 12;
    int entryWidth(std::size_t set) const {
        return SwatchWidth + 5 + width(TickFont, model_.series()[set].legend.trimmed()) + 14;
    }
    std::vector<std::vector<std::size_t>> legendRows(int available) const {
        std::vector<std::vector<std::size_t>> rows;
        int used = 0;
        for (std::size_t s = 0; s < model_.series().size(); ++s) {
            if (model_.series()[s].legend.trimmed().isEmpty()) continue;
            if (rows.empty() || used + entryWidth(s) > available) {
                rows.emplace_back();
                used = 0;
            }
            rows.back().push_back(s);
            used += entryWidth(s);
        }
        return rows;
    }
    static int legendLine() { return TickFont.pixelHeight + 6; }

    void legend() {
        const auto rows = legendRows(plot_.width());
        if (rows.empty()) return;
        int widest = 0;
        for (const auto& row : rows) {
            int total = 0;
            for (std::size_t s : row) total += entryWidth(s);
            widest = std::max(widest, total);
        }
        int y = plot_.top() - legendLine() * static_cast<int>(rows.size()) - 2;
        // A light box holds the entries.
        canvas_.setPen(Pen(QColor(160, 160, 160)));
        canvas_.setBrush(QColor(255, 255, 255));
        canvas_.rectangle(QRect(std::max(plot_.left(), plot_.right() - widest + 14) - 5, y - 1, std::min(widest, plot_.width()) - 14 + 11,
                                legendLine() * static_cast<int>(rows.size()) - 2));
        canvas_.setFont(TickFont);
        canvas_.setTextColor(Qt::black);
        canvas_.setTextAlign(AlignLeftText | AlignTopText);
        for (const auto& row : rows) {
            int total = 0;
            for (std::size_t s : row) total += entryWidth(s);
            int x = std::max(plot_.left(), plot_.right() - total + 14);
            for (std::size_t s : row) {
                canvas_.setPen(Pen(SetColour(s).darker(140)));
                canvas_.setBrush(SetColour(s));
                canvas_.rectangle(QRect(x, y + 2, SwatchWidth, TickFont.pixelHeight - 2));
                canvas_.text({x + SwatchWidth + 5, y}, model_.series()[s].legend.trimmed());
                x += entryWidth(s);
            }
            y += legendLine();
        }
    }

    const GraphModel& model_;
    GraphCanvas& canvas_;
    QSize size_;
    GraphAxis x_;
    GraphAxis y_;
    QRect plot_;
    QRect data_;  // where the axes' ranges lie, inside the frame
};

}  // namespace

void RenderGraph(const GraphModel& model, const MetafilePicture* background, GraphCanvas& canvas, QSize size) {
    Drawing(model, canvas, size).draw(background);
}

}  // namespace duv
