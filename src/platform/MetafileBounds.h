#pragma once
// What a picture may ask of the painter. A background picture is drawn on
// every repaint of a graph, stretched over the graph whatever its size, so
// the reader refuses a picture that asks for more than these bounds, and
// the drawing leaves out what lies far outside the picture's place: any
// picture that is taken paints in a small part of a second.
//
// The bounds are measured in the picture's own logical window, so they hold
// at any size it is drawn at. Only what lies within one window width and
// height around the window is drawn (and counted); no pen may be wider than
// the window's smaller side; all the fills, strokes and characters together
// may paint the window at most MaxPaintedWindows times over; and the counts
// of points, characters, lengths of line and fonts have their limits.

#include <optional>
#include <vector>

#include <QPointF>
#include <QRectF>
#include <QString>

namespace duv {

struct MetafilePicture;

inline constexpr double MaxPaintedWindows = 64;
inline constexpr double MaxStrokedWindows = 1024;  // line length, in window sides
inline constexpr qint64 MaxPicturePoints = 65536;
inline constexpr qint64 MaxPictureCharacters = 16384;
inline constexpr int MaxPictureFonts = 64;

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
