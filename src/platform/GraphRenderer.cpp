/*
 * Lays out and draws a graph from a GraphModel onto any GraphCanvas. Drawing::draw works in two
 * passes. layout() measures the titles, legend rows and axis labels, fixes the plot and data
 * rectangles and the axes, and reserves each text's place. The ground, the optional background,
 * the axes, the series and the legend box are then drawn, with every reserved text last. Texts,
 * markers and the legend box share one collision check, place(), so a text that would overlap
 * earlier ones is dropped instead of drawn. RenderGraph draws for real, and LayOutGraph returns
 * the same GraphDrawing through a NoCanvas.
 */
#include "platform/GraphRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <QFontMetrics>

#include "platform/MetafileReader.h"

namespace duv {

namespace {

using namespace graphset;

constexpr int Margin = 8;       // between the picture's edge and what it holds
constexpr int TextGap = 3;      // the least room left between two texts
constexpr int TickLength = 5;
constexpr int SwatchWidth = 12;
constexpr int LegendSpacing = 14;  // between two legend entries of a row
constexpr int LegendPad = 5;       // inside the legend's box

// Clearly different colours for the first sets: a panel of judges, a total
// with all its classes of skill. Further sets get colours of their own.
const std::array<QColor, 16> FirstSetColours = {
    QColor(31, 119, 180), QColor(214, 39, 40),  QColor(44, 160, 44),  QColor(255, 127, 14),
    QColor(148, 103, 189), QColor(23, 190, 207), QColor(140, 86, 75),  QColor(227, 119, 194),
    QColor(90, 90, 90),   QColor(188, 189, 34), QColor(0, 0, 140),    QColor(120, 0, 40),
    QColor(0, 110, 100),  QColor(210, 170, 0),  QColor(100, 160, 255), QColor(130, 200, 60)};

const std::vector<QColor>& SetColours() {
    // The list is built once, on the first call, and then holds MaxSets colours: the 16 fixed ones
    // and the generated rest.
    static const std::vector<QColor> colours = [] {
        std::vector<QColor> out(FirstSetColours.begin(), FirstSetColours.end());
        // Round the hues by the golden angle, in three shades, each colour
        // unlike every one before it.
        for (int s = static_cast<int>(out.size()); s < GraphModel::MaxSets; ++s) {
            // For example, s = 16 gives 2200.128, rounded to 2200, which is hue 40 after the
            // modulo below.
            const int hue = static_cast<int>(std::lround(s * 137.508));
            QColor colour;
            // Each nudge raises the hue by one degree until the colour equals none before it, by
            // exact QColor equality.
            for (int nudge = 0;; ++nudge) {
                // s % 3 picks the shade. For s = 16 that is 1, which gives saturation 200 and
                // value 155.
                colour = QColor::fromHsv((hue + nudge) % 360, 150 + 50 * (s % 3), 200 - 45 * (s % 3));
                if (std::find(out.begin(), out.end(), colour) == out.end()) break;
            }
            out.push_back(colour);
        }
        return out;
    }();
    return colours;
}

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

int TextHeight(const GraphFont& font) {
    const QFontMetrics metrics(ToQFont(font));
    // This is ascent plus descent, without the font's leading.
    return metrics.ascent() + metrics.descent();
}

int TextWidth(const GraphFont& font, const QString& text) {
    return QFontMetrics(ToQFont(font)).horizontalAdvance(text);
}

// The text, shortened with "..." to fit the width.
QString Fitted(const GraphFont& font, const QString& text, int width) {
    // Negative widths are raised to 0, so a cramped picture gives "..." or nothing instead of a
    // bad width.
    return QFontMetrics(ToQFont(font)).elidedText(text, Qt::ElideRight, std::max(0, width));
}

// Far-off coordinates are clamped before they become int, so 1e9 becomes 30000.
int Px(double v) { return static_cast<int>(std::lround(std::clamp(v, -30000.0, 30000.0))); }

// A text waiting to be drawn, once every text has its place.
struct PlacedText {
    GraphText where;
    QPoint at;
    GraphFont font;
    int align = 0;
    QColor colour;
};

class Drawing {
public:
    Drawing(const GraphModel& model, GraphCanvas& canvas, QSize size)
        : model_(model), canvas_(canvas), size_(size.expandedTo(QSize(1, 1))) {}

    GraphDrawing draw(const GraphBackground& background) {
        // The layout runs first, since everything drawn afterwards uses plot_, data_ and the axes.
        layout();
        DrawGraphGround(canvas_, size_);
        const int backgroundStyle = static_cast<int>(model_.number(BackgroundStyle));
        // An unset background setting reads as 0, so a picture is drawn only when setting 4 is
        // given. Setting 4 stretches the picture over the whole graph; any other non-zero value
        // puts it over plot_.
        if (background && backgroundStyle != 0)
            background(canvas_, backgroundStyle == BackgroundStretched ? QRect(QPoint(0, 0), size_) : plot_);
        axes();
        series();
        legendBox();
        // The texts last, over every line and bar.
        GraphDrawing drawing;
        drawing.xLabels = xLabels_;
        drawing.yLabels = yLabels_;
        // Only texts that place() accepted are drawn and reported in drawing.texts.
        for (const PlacedText& t : texts_) {
            canvas_.setFont(t.font);
            canvas_.setTextAlign(t.align);
            canvas_.setTextColor(t.colour);
            canvas_.text(t.at, t.where.text);
            drawing.texts.push_back(t.where);
        }
        // One colour per set, so the reported colours match the drawn ones by index.
        for (std::size_t s = 0; s < model_.series().size(); ++s) drawing.setColours.push_back(GraphSetColour(s));
        drawing.markers = markers_;
        return drawing;
    }

private:
    // Takes a place for a text where it lies inside the picture (or the
    // rectangle given) and keeps clear of every text placed before, of the
    // legend's box and of the points' markers drawn; false, and nothing
    // placed, where it does not.
    bool place(const GraphFont& font, int align, const QColor& colour, QPoint at, const QString& text,
               std::optional<QRect> within = std::nullopt) {
        if (text.isEmpty()) return false;
        const QRect rect = GraphTextRect(font, align, at, text);
        // The text must lie wholly inside the picture and, when given, inside within.
        if (!QRect(QPoint(0, 0), size_).contains(rect) || (within && !within->contains(rect))) return false;
        // The gap is kept only from other texts. The legend box and the markers are checked
        // against the bare rectangle.
        const QRect clear = rect.adjusted(-TextGap, -TextGap, TextGap, TextGap);
        for (const PlacedText& t : texts_)
            if (clear.intersects(t.where.rect)) return false;
        if (legendBox_.isValid() && rect.intersects(legendBox_)) return false;
        for (const QRect& marker : markers_)
            if (rect.intersects(marker)) return false;
        // The first text placed keeps its room. That makes the order of calls the priority: graph
        // title, legend entries, flat left title, upright left title, bottom title, Y labels, X
        // labels, then point labels.
        texts_.push_back({{text, rect}, at, font, align, colour});
        return true;
    }

    // A linear map into data_. With x_ from 0 to 10 and data_ starting at 50 with width 200, x = 5
    // maps to 150. py measures up from the bottom instead.
    int px(double x) const { return data_.left() + Px((x - x_.min) / (x_.max - x_.min) * data_.width()); }
    int py(double y) const { return data_.bottom() - Px((y - y_.min) / (y_.max - y_.min) * data_.height()); }

    // The legend's entries: the sets with a legend text, in rows that fit.
    struct LegendEntry {
        std::size_t set;
        QString text;
        int width;  // swatch, text and the spacing after it
    };
    std::vector<std::vector<LegendEntry>> legendRows(int available) const {
        std::vector<std::vector<LegendEntry>> rows;
        int used = 0;
        for (std::size_t s = 0; s < model_.series().size(); ++s) {
            const QString legend = model_.series()[s].legend.trimmed();
            if (legend.isEmpty()) continue;
            // The text is shortened so that one entry alone fits a row after its swatch and the
            // 5-pixel gap.
            const QString text = Fitted(TickFont, legend, available - SwatchWidth - 5);
            const int width = SwatchWidth + 5 + TextWidth(TickFont, text) + LegendSpacing;
            // width includes the trailing spacing, so the fit test subtracts it. With 200
            // available and entries 94 wide, the first two fit (80, then 174), and the third (268)
            // starts a new row.
            if (rows.empty() || used + width - LegendSpacing > available) {
                rows.emplace_back();
                used = 0;
            }
            rows.back().push_back({s, text, width});
            used += width;
        }
        return rows;
    }

    void layout() {
        const int w = size_.width(), h = size_.height();
        const int tickHeight = TextHeight(TickFont);
        const bool upright = model_.number(LeftTitleStyle) == 1;
        const QString leftTitle = model_.text(LeftTitle);
        const QString bottomTitle = model_.text(BottomTitle);

        // From the top: the graph title, the legend and a flat left title,
        // each in a band of its own.
        int top = Margin;
        const QString title = model_.text(GraphTitle);
        if (!title.isEmpty()) {
            place(TitleFont, AlignCenterText | AlignTopText, Qt::black, {w / 2, top},
                  Fitted(TitleFont, title, w - 2 * Margin));
            top += TextHeight(TitleFont) + TextGap + 2;
        }
        const int legendRight = w - Margin - LegendPad - 1;
        const int line = tickHeight + 4;
        auto rows = legendRows(legendRight - Margin - LegendPad);
        // The legend takes at most a third of the picture's height.
        rows.resize(std::min(rows.size(), static_cast<std::size_t>(std::max(1, h / 3 / line))));
        if (!rows.empty()) {
            int y = top + 2;
            int leftmost = legendRight;
            for (const auto& row : rows) {
                // Starting at -LegendSpacing drops the last entry's trailing spacing, so each row
                // ends exactly at legendRight.
                int total = -LegendSpacing;
                for (const LegendEntry& e : row) total += e.width;
                int x = legendRight - total;
                leftmost = std::min(leftmost, x);
                for (const LegendEntry& e : row) {
                    // Swatches are kept as rectangles and drawn later by legendBox(), so the box
                    // can cover the series first.
                    swatches_.push_back({e.set, QRect(x, y + 2, SwatchWidth, std::max(2, tickHeight - 4))});
                    place(TickFont, AlignLeftText | AlignTopText, Qt::black, {x + SwatchWidth + 5, y}, e.text);
                    x += e.width;
                }
                y += line;
            }
            // The box spans from the leftmost row start to legendRight, with padding on both
            // sides. The bands below it start beneath it.
            legendBox_ = QRect(QPoint(leftmost - LegendPad, top), QPoint(legendRight + LegendPad, y - 2));
            top = legendBox_.bottom() + TextGap + 3;
        }
        if (!leftTitle.isEmpty() && !upright) {
            place(AxisTitleFont, AlignLeftText | AlignTopText, Qt::black, {Margin, top},
                  Fitted(AxisTitleFont, leftTitle, w - 2 * Margin));
            top += TextHeight(AxisTitleFont) + TextGap;
        }

        // From the bottom: the bottom title, then the X labels under their ticks.
        int bottom = h - Margin;
        // The bottom title's baseline is the bottom margin, taken before the bands are subtracted.
        const int bottomTitleBaseline = bottom;
        if (!bottomTitle.isEmpty()) bottom -= TextHeight(AxisTitleFont) + TextGap;
        bottom -= tickHeight + TickLength + 2;
        // The plot keeps at least 10 pixels of height, even if texts then crowd it.
        bottom = std::max(bottom, top + 10);

        // The Y axis fitted to the height: a label's height and a gap apart.
        const int insetTop = std::min(tickHeight / 2 + 2, (bottom - top) / 4);
        y_ = GraphYAxis(model_);
        FitAxisToLength(y_, std::max(1, bottom - top - insetTop), true,
                        [&](const GraphAxis&) { return tickHeight + TextGap + 1; });
        int labelWidth = 0;
        ForEachMark(y_, y_.labelStep,
                    [&](double v) { labelWidth = std::max(labelWidth, TextWidth(TickFont, AxisLabel(v, y_.labelStep))); });
        // The left edge of the plot follows from the widest Y label, plus the tick and a 3-pixel
        // gap.
        int left = Margin + labelWidth + TickLength + 3;
        if (!leftTitle.isEmpty() && upright) left += TextHeight(AxisTitleFont) + TextGap + 1;

        // The X axis fitted to the width: the widest label and a gap apart;
        // room at the right for half of the last label.
        x_ = GraphXAxis(model_);
        const bool bars = GraphDrawsBars(model_);
        auto widest = [](const GraphAxis& axis) {
            int most = 0;
            ForEachMark(axis, axis.labelStep,
                        [&](double v) { most = std::max(most, TextWidth(TickFont, AxisLabel(v, axis.labelStep))); });
            return most;
        };
        // For lines, the data inset of up to 12 pixels already gives room, so the reserve for half
        // the last label is smaller by 12. The reserve is never under 10.
        int right = w - Margin - std::max(10, widest(x_) / 2 - (bars ? 0 : 12));
        plot_ = QRect(QPoint(left, top), QPoint(std::max(right, left + 10), std::max(bottom, top + 10)));
        // Line graphs keep their end markers off the frame, with an inset of 12 pixels or a tenth
        // of the plot's width, whichever is less. Bars use the full width.
        const int insetX = bars ? 0 : std::min(12, plot_.width() / 10);
        data_ = plot_.adjusted(insetX, insetTop, -insetX, 0);
        const bool snapped = x_.automatic && x_.first == x_.min;
        FitAxisToLength(x_, std::max(1, data_.width()), snapped,
                        [&](const GraphAxis& axis) { return widest(axis) + 2 * TextGap + 4; });

        // The axis titles, then the tick labels.
        if (!leftTitle.isEmpty() && upright) {
            GraphFont turned = AxisTitleFont;
            turned.escapement = 900;
            place(turned, AlignCenterText | AlignTopText, Qt::black, {Margin, plot_.center().y()},
                  Fitted(AxisTitleFont, leftTitle, plot_.height()));
        }
        if (!bottomTitle.isEmpty()) {
            const int centre = plot_.center().x();
            place(AxisTitleFont, AlignCenterText | AlignBottomText, Qt::black, {centre, bottomTitleBaseline},
                  Fitted(AxisTitleFont, bottomTitle, 2 * std::min(centre - Margin, w - Margin - centre)));
        }
        ForEachMark(y_, y_.labelStep, [&](double v) {
            const QString label = AxisLabel(v, y_.labelStep);
            // Only labels that were placed go into yLabels_, so GraphDrawing reports what is
            // really shown.
            if (place(TickFont, AlignRightText | AlignTopText, Qt::black,
                      {plot_.left() - TickLength - 3, py(v) - tickHeight / 2}, label))
                yLabels_ << label;
        });
        ForEachMark(x_, x_.labelStep, [&](double v) {
            const QString label = AxisLabel(v, x_.labelStep);
            if (place(TickFont, AlignCenterText | AlignTopText, Qt::black, {px(v), plot_.bottom() + TickLength + 2}, label))
                xLabels_ << label;
        });
    }

    void axes() {
        canvas_.setPen(Pen(QColor(200, 200, 200), 1, Qt::DotLine));
        // The dotted grid goes first, so the frame and the ticks are drawn over it.
        ForEachMark(y_, y_.labelStep, [&](double v) { canvas_.line({plot_.left(), py(v)}, {plot_.right(), py(v)}); });
        canvas_.setPen(Pen(Qt::black));
        canvas_.setBrush(std::nullopt);
        canvas_.rectangle(QRect(plot_.topLeft(), plot_.size() + QSize(1, 1)));
        ForEachMark(y_, y_.tickStep, [&](double v) { canvas_.line({plot_.left() - TickLength, py(v)}, {plot_.left(), py(v)}); });
        ForEachMark(x_, x_.tickStep, [&](double v) { canvas_.line({px(v), plot_.bottom()}, {px(v), plot_.bottom() + TickLength}); });
    }

    bool inside(const GraphPoint& p) const {
        // The tolerance is relative to the range, 1e-8 for 0..10, so a point at the maximum that
        // picks up rounding still counts. Only X is tested; Y values beyond the range still reach
        // Px's clamp.
        const double eps = (x_.max - x_.min) * 1e-9;
        return p.x >= x_.min - eps && p.x <= x_.max + eps;
    }

    void series() {
        // Without setting 20, lines with markers are drawn.
        const int style = static_cast<int>(model_.number(DrawStyle, StyleLinesMarkers));
        const bool bars = style == StyleBars;
        const bool errorBars = model_.number(ErrorBars) != 0;
        const bool labels = model_.number(LabelsShown) == 1;
        const auto sets = model_.series().size();
        // The point labels once every set's markers are known.
        std::vector<std::pair<std::vector<std::pair<QPoint, const GraphPoint*>>, QColor>> labelled;
        // A slot is 80% of the pixel width of one X spacing, and never under 2. For example,
        // spacing 1 over 0..10 across 400 pixels gives a slot of 32; with 3 sets each bar is 10
        // wide.
        const double slot = std::max(2.0, GraphXSpacing(model_) / (x_.max - x_.min) * data_.width() * 0.8);
        const int barWidth = std::max(1, static_cast<int>(slot / static_cast<double>(sets)));
        // Bars rise from zero, or from the nearer end of the Y range when zero lies outside it.
        const int base = py(std::clamp(0.0, y_.min, y_.max));
        for (std::size_t s = 0; s < sets; ++s) {
            const QColor colour = GraphSetColour(s);
            std::vector<std::pair<QPoint, const GraphPoint*>> at;
            // The offsets centre a group of bars on its point: with 3 sets and bars 10 wide they
            // are -10, 0 and 10.
            const int offset = bars ? Px((static_cast<double>(s) - (static_cast<double>(sets) - 1) / 2) * barWidth) : 0;
            for (const GraphPoint& p : model_.series()[s].points)
                if (p.given && FinitePoint(p) && inside(p)) at.push_back({QPoint(px(p.x) + offset, py(p.y)), &p});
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
                // A polyline needs two points, so a set with one drawable point shows only its
                // marker.
                if (line.size() >= 2) canvas_.polyline(line);
            }
            if (!bars && style != StyleLines) {
                canvas_.setPen(Pen(colour.darker(150)));
                canvas_.setBrush(colour);
                for (const auto& [c, p] : at) {
                    const std::array<QPoint, 4> diamond = {c + QPoint(0, -4), c + QPoint(4, 0), c + QPoint(0, 4),
                                                           c + QPoint(-4, 0)};
                    canvas_.polygon(diamond);
                    // Each 9x9 marker box is recorded so that later point labels avoid it. Bars
                    // record none.
                    markers_.push_back(QRect(c - QPoint(4, 4), QSize(9, 9)));
                }
            }
            if (errorBars) {
                canvas_.setPen(Pen(bars ? QColor(Qt::black) : colour.darker(150)));
                for (const auto& [c, p] : at) {
                    if (p->below == 0 && p->above == 0) continue;
                    const int low = py(p->y - p->below), high = py(p->y + p->above);
                    // The cap's half-width follows the bar's width within 3 to 6 pixels; bars 10
                    // wide give 3.
                    const int cap = std::clamp(barWidth / 4, 3, 6);
                    canvas_.line({c.x(), low}, {c.x(), high});
                    canvas_.line({c.x() - cap, low}, {c.x() + cap, low});
                    canvas_.line({c.x() - cap, high}, {c.x() + cap, high});
                }
            }
            // Labels wait until every set is drawn, so every marker is in markers_ before any
            // label looks for room.
            if (labels) labelled.push_back({std::move(at), colour.darker(150)});
        }
        for (const auto& [at, colour] : labelled) pointLabels(at, colour);
    }

    // Each label inside the frame: centred above its point, else beside its
    // marker (right, left), else above it to the right or left, else below it
    // (centred, right, left). A label that finds no place clear of the other
    // texts and of every point's marker is left out.
    void pointLabels(const std::vector<std::pair<QPoint, const GraphPoint*>>& at, const QColor& colour) {
        // The frame is inset so that labels keep off the plot's border lines.
        const QRect frame = plot_.adjusted(2, 2, -1, -1);
        const int beside = TextHeight(LabelFont) / 2;
        for (const auto& [c, p] : at) {
            if (p->label.isEmpty()) continue;
            const int half = TextWidth(LabelFont, p->label) / 2 + 1;
            // x keeps a centred label inside the frame. The inner max keeps the clamp's range
            // valid when the frame is narrower than the label.
            const int x = std::clamp(c.x(), frame.left() + half, std::max(frame.left() + half, frame.right() - half));
            const std::pair<int, QPoint> places[] = {
                {AlignCenterText | AlignBottomText, {x, c.y() - 6}},
                {AlignLeftText | AlignTopText, {c.x() + 7, c.y() - beside}},
                {AlignRightText | AlignTopText, {c.x() - 7, c.y() - beside}},
                {AlignLeftText | AlignBottomText, {c.x() + 5, c.y() - 6}},
                {AlignRightText | AlignBottomText, {c.x() - 5, c.y() - 6}},
                {AlignCenterText | AlignTopText, {x, c.y() + 6}},
                {AlignLeftText | AlignTopText, {c.x() + 5, c.y() + 6}},
                {AlignRightText | AlignTopText, {c.x() - 5, c.y() + 6}},
            };
            // The first place in the order above that place() accepts is taken.
            for (const auto& [align, where] : places)
                if (place(LabelFont, align, colour, where, p->label, frame)) break;
        }
    }

    void legendBox() {
        // A graph with no legend texts has an invalid legend box and draws nothing here.
        if (!legendBox_.isValid()) return;
        canvas_.setPen(Pen(QColor(160, 160, 160)));
        canvas_.setBrush(QColor(255, 255, 255));
        // The box is drawn after the series, so its white fill covers any lines beneath it. Its
        // texts come later, in draw().
        canvas_.rectangle(QRect(legendBox_.topLeft(), legendBox_.size() + QSize(1, 1)));
        for (const auto& [set, rect] : swatches_) {
            canvas_.setPen(Pen(GraphSetColour(set).darker(140)));
            canvas_.setBrush(GraphSetColour(set));
            canvas_.rectangle(rect);
        }
    }

    const GraphModel& model_;
    GraphCanvas& canvas_;
    QSize size_;
    GraphAxis x_;
    GraphAxis y_;
    QRect plot_;
    QRect data_;  // where the axes' ranges lie, inside the frame
    QRect legendBox_;
    std::vector<std::pair<std::size_t, QRect>> swatches_;
    std::vector<PlacedText> texts_;
    std::vector<QRect> markers_;  // every point's marker drawn so far
    QStringList xLabels_;
    QStringList yLabels_;
};

}  // namespace

QColor GraphSetColour(std::size_t set) {
    const auto& colours = SetColours();
    // The modulo wraps indices past the table's MaxSets colours.
    return colours[set % colours.size()];
}

void DrawGraphGround(GraphCanvas& canvas, QSize size) {
    // With no pen, the white fill alone covers the picture, with no outline.
    canvas.setPen(Pen(Qt::white, 1, Qt::NoPen));
    canvas.setBrush(QColor(Qt::white));
    canvas.rectangle(QRect(QPoint(0, 0), size.expandedTo(QSize(1, 1))));
}

GraphDrawing RenderGraph(const GraphModel& model, const GraphBackground& background, GraphCanvas& canvas, QSize size) {
    return Drawing(model, canvas, size).draw(background);
}

GraphDrawing RenderGraph(const GraphModel& model, const MetafilePicture* background, GraphCanvas& canvas, QSize size) {
    GraphBackground whole;
    // A null picture leaves the callback empty, so no background is drawn; otherwise the whole
    // picture is drawn through DrawMetafile.
    if (background)
        whole = [background](GraphCanvas& on, const QRect& target) { DrawMetafile(*background, on, target); };
    return RenderGraph(model, whole, canvas, size);
}

GraphDrawing LayOutGraph(const GraphModel& model, QSize size) {
    NoCanvas canvas;
    // An empty background callback means layout and drawing run without any picture.
    return Drawing(model, canvas, size).draw({});
}

}  // namespace duv
