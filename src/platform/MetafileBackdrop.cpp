/*
 * Records a fixed 800×520 picture of an ice rink and returns the recorder's bytes. The picture is
 * a banded background, a rounded board outline, three vertical lines and five circles. The curved
 * shapes are approximated as point lists by two helpers and drawn as a polygon or as polylines.
 * Each pen and brush stays set for the calls that follow it until replaced.
 */
#include "platform/MetafileBackdrop.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/MetafileWriter.h"

namespace duv {

namespace {

constexpr int Width = 800;
constexpr int Height = 520;

// A rounded rectangle as a polygon.
std::vector<QPoint> RoundedRect(const QRect& r, int radius) {
    // Nine points per corner, one every 11.25 degrees, give 36 points in all. The corners run from
    // the top right anticlockwise on screen, because y subtracts the sine. Corner 0 runs from
    // (right, top + radius) to (right − radius, top), and the straight edges come from joining
    // consecutive corners.
    std::vector<QPoint> points;
    const QPoint centres[4] = {{r.right() - radius, r.top() + radius}, {r.left() + radius, r.top() + radius},
                               {r.left() + radius, r.bottom() - radius}, {r.right() - radius, r.bottom() - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= 8; ++step) {
            const double a = (corner * 90 + step * 90.0 / 8) * std::numbers::pi / 180;
            points.emplace_back(centres[corner].x() + static_cast<int>(std::lround(radius * std::cos(a))),
                                centres[corner].y() - static_cast<int>(std::lround(radius * std::sin(a))));
        }
    }
    return points;
}

std::vector<QPoint> Circle(QPoint centre, int radius) {
    std::vector<QPoint> points;
    // 48 points, one every 7.5 degrees. The list is not closed; the callers append its first point
    // to close the polyline.
    for (int step = 0; step < 48; ++step) {
        const double a = step * 2 * std::numbers::pi / 48;
        points.emplace_back(centre.x() + static_cast<int>(std::lround(radius * std::cos(a))),
                            centre.y() + static_cast<int>(std::lround(radius * std::sin(a))));
    }
    return points;
}

}  // namespace

QByteArray BackdropPicture() {
    MetafileRecorder picture(QSize(Width, Height));
    // The hall: a soft band from white to ice blue.
    picture.setPen(GraphPen{Qt::white, 1, Qt::NoPen});
    // 520 / 13 is exactly 40 pixels per band, and the extra pixel overlaps the next band. Band 12
    // ends at the colour (226, 240, 255).
    for (int band = 0; band < 13; ++band) {
        picture.setBrush(QColor(250 - band * 2, 252 - band, 255));
        picture.rectangle(QRect(0, band * Height / 13, Width, Height / 13 + 1));
    }
    // The ice with its boards.
    const QRect rink(40, 36, Width - 80, Height - 72);
    picture.setPen(GraphPen{QColor(196, 212, 228), 4, Qt::SolidLine});
    picture.setBrush(QColor(240, 247, 252));
    const auto boards = RoundedRect(rink, 110);
    picture.polygon(boards);
    // The centre line, the two blue lines and the circles.
    const int cx = Width / 2, cy = Height / 2;
    picture.setPen(GraphPen{QColor(238, 200, 200), 3, Qt::SolidLine});
    picture.line({cx, rink.top()}, {cx, rink.bottom()});
    picture.setPen(GraphPen{QColor(200, 215, 240), 3, Qt::SolidLine});
    picture.line({cx - 130, rink.top()}, {cx - 130, rink.bottom()});
    picture.line({cx + 130, rink.top()}, {cx + 130, rink.bottom()});
    picture.setBrush(std::nullopt);
    picture.setPen(GraphPen{QColor(210, 222, 240), 2, Qt::SolidLine});
    auto centre = Circle({cx, cy}, 62);
    centre.push_back(centre.front());
    picture.polyline(centre);
    // Four smaller circles sit 260 pixels either side of the centre and 110 above and below it.
    for (int side : {-1, 1}) {
        for (int row : {-1, 1}) {
            auto spot = Circle({cx + side * 260, cy + row * 110}, 40);
            spot.push_back(spot.front());
            picture.polyline(spot);
        }
    }
    return picture.bytes();
}

}  // namespace duv
