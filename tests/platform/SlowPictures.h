#pragma once
// Pictures the reader takes that froze the graph window for seconds, or did
// so on a scaled screen, for the tests of the painter's budget and the
// background benchmark.

#include <vector>

#include <QByteArray>

#include "platform/MetafileBounds.h"
#include "platform/MetafileWriter.h"

namespace duv::picturetest {

// A pen 250 wide drawing a line of 158 points to and fro across a 480 x 360
// picture, painting it 64 times over (784 bytes).
inline QByteArray WidePenPicture() {
    MetafileRecorder w(QSize(480, 360));
    w.setPen(GraphPen{Qt::red, 250, Qt::SolidLine});
    w.setBrush(std::nullopt);
    std::vector<QPoint> points;
    for (int i = 0; i < 158; ++i) points.emplace_back(i % 2 ? 380 : 100, 20 + 2 * i);
    w.polyline(points);
    return w.bytes();
}

// One-letter texts one unit high in a picture one unit high: at a graph's
// size each letter is as tall as the graph.
inline QByteArray LettersPicture(int letters = MaxPictureCharacters) {
    MetafileRecorder w(QSize(32767, 1));
    w.setFont(GraphFont{QStringLiteral("DejaVu Sans"), 1, false, 0});
    for (int i = 0; i < letters; ++i) w.text({i * 2, 0}, QStringLiteral("W"));
    return w.bytes();
}

// One line of the thinnest pen (one unit wide: a pixel at any size of the
// window) through 300 points, zigzagging from top to bottom across a 480 x
// 360 picture (1,322 bytes). At 1600 x 1000 it is a thin line, painted in
// milliseconds; on a screen scaled 1.25 or 2 the unit is wider than a pixel,
// and the line a path whose rows each hold the cells of hundreds of its
// pieces.
inline QByteArray ThinZigzagPicture() {
    MetafileRecorder w(QSize(480, 360));
    w.setPen(GraphPen{Qt::black, 0, Qt::SolidLine});
    std::vector<QPoint> points;
    for (int i = 0; i < 300; ++i) points.emplace_back(i * 8 / 5, i % 2 ? 360 : 0);
    w.polyline(points);
    return w.bytes();
}

// 512 labels of 32 letters, 40 units high, over a 1600 x 1000 picture:
// letters from the painter's cache at 1600 x 1000, drawn as paths on a screen
// scaled 2. Or as many labels of another height.
inline QByteArray LabelsPicture(int labels = 512, int height = 40) {
    MetafileRecorder w(QSize(1600, 1000));
    w.setFont(GraphFont{QStringLiteral("DejaVu Sans"), height, false, 0});
    for (int i = 0; i < labels; ++i)
        w.text({(i * 97) % 1200, (i * 61) % 960}, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"));
    return w.bytes();
}

}  // namespace duv::picturetest
