#pragma once
// What a picture may hold. The reader refuses a picture that passes these
// bounds, and the recorder writes nothing that would take its picture past
// them, so every picture the program records is one its reader takes.
//
// The bounds are measured in the picture's own logical window. Only what
// lies within one window width and height around the window is drawn (and
// counted); no pen may be wider than the window's smaller side; all the
// fills, strokes and characters together may paint the window at most
// MaxPaintedWindows times over; and the counts of drawing records, points,
// characters, lengths of line and fonts have their limits. What painting a
// picture costs at the size it is painted is bounded as it is painted
// (platform/MetafileWork.h).

#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace duv {

struct MetafilePicture;
struct MetafileStep;

inline constexpr double MaxPaintedWindows = 64;
inline constexpr double MaxStrokedWindows = 1024;  // line length, in window sides
inline constexpr qint64 MaxPicturePoints = 65536;
inline constexpr qint64 MaxPictureCharacters = 16384;
inline constexpr int MaxPictureFonts = 64;
inline constexpr qint64 MaxPictureSteps = 100000;  // drawing records

// What the steps of a picture ask for so far, counted as the reader counts
// them, walking the steps with the pen, fill and font in force.
class PictureMeasure {
public:
    // Nothing counted, in no window: the room that nothing needs.
    PictureMeasure() = default;
    // Nothing counted yet in the picture's logical window.
    explicit PictureMeasure(const QRectF& window);

    // Counts one step as the reader does: a pen wider than the picture and
    // one font too many are refused at once, the totals by total().
    std::optional<QString> add(const MetafileStep& step);
    // Why the totals pass a bound; nothing when they keep to them.
    std::optional<QString> total() const;

    // Counts the step when the picture stays inside every bound with room
    // kept for what `room` counts (drawn after it, in the same window);
    // otherwise says which bound it would pass and counts nothing.
    std::optional<QString> admit(const MetafileStep& step, const PictureMeasure& room);

    qint64 steps() const { return steps_; }
    qint64 points() const { return points_; }
    qint64 characters() const { return characters_; }
    double painted() const { return painted_; }   // in windows
    double stroked() const { return stroked_; }   // in window sides
    int fonts() const { return static_cast<int>(fonts_.size()); }

private:
    using FontKey = std::tuple<QString, int, bool, int>;
    // What one step adds, before it is counted.
    struct Cost {
        std::optional<QString> refusal;
        qint64 points = 0;
        qint64 characters = 0;
        double painted = 0;
        double stroked = 0;
        std::optional<FontKey> font;
    };
    Cost cost(const MetafileStep& step) const;
    // Why totals of this much pass a bound. With keepClear a total that
    // only a different order of summing could take past its bound passes
    // too, so that what is admitted stays clear of it.
    static std::optional<QString> OverBounds(qint64 points, qint64 characters, double stroked, double painted,
                                             bool keepClear);
    void count(const MetafileStep& step, const Cost& cost);
    // What a line through the points, closed and filled for a shape, adds.
    void line(std::vector<QPointF> points, bool shape, Cost& cost) const;

    QRectF window_;
    double area_ = 1;
    double side_ = 1;
    QRectF drawn_;
    int penWidth_ = -1;    // before any pen the painter's own, which draws no outline
    bool filled_ = true;   // before any brush the painter's own, which fills
    double fontHeight_ = 0;
    std::set<FontKey> fonts_;
    QPoint position_;
    qint64 steps_ = 0;
    double painted_ = 0;
    double stroked_ = 0;
    qint64 points_ = 0;
    qint64 characters_ = 0;
};

// Why the picture asks for too much; nothing when it keeps to the bounds.
std::optional<QString> PictureOutOfBounds(const MetafilePicture& picture);

// The part of the area around a rectangle that is drawn: the rectangle and
// one width and one height more on each side.
QRectF DrawnArea(const QRectF& rect);

// The pieces of a line through the points that lie inside `area`; the line
// itself when every point does.
std::vector<std::vector<QPointF>> ClipPolyline(const std::vector<QPointF>& points, const QRectF& area);
// The part of a filled shape that lies inside `area` (empty when none does);
// the shape itself when every point lies inside.
std::vector<QPointF> ClipPolygon(const std::vector<QPointF>& points, const QRectF& area);

}  // namespace duv
