#pragma once
// Pictures at each bound the reader has, and one step beyond it: built by
// hand where the recorder would not write them.

#include <functional>
#include <ostream>

#include <QByteArray>

#include "platform/GraphCanvas.h"
#include "platform/MetafileBounds.h"
#include "platform/MetafileFormat.h"
#include "platform/MetafileWriter.h"

namespace duv::picturetest {

// A placeable metafile put together record by record.
class HandMadePicture {
public:
    void record(std::uint16_t function, std::initializer_list<int> words) {
        put32(records_, static_cast<std::uint32_t>(3 + words.size()));
        put16(records_, function);
        for (int w : words) put16(records_, w);
        ++objects_;
    }
    QByteArray bytes(int objects) const {
        QByteArray out;
        put32(out, wmf::PlaceableKey);
        put16(out, 0);
        for (int v : {0, 0, 100, 100, 96}) put16(out, v);  // frame and units per inch
        put32(out, 0);
        put16(out, wmf::PlaceableChecksum(out.constData()));
        QByteArray body = records_;
        put32(body, 3);
        put16(body, wmf::Eof);
        put16(out, 1);
        put16(out, wmf::HeaderWords);
        put16(out, wmf::MetafileVersion);
        put32(out, static_cast<std::uint32_t>((wmf::HeaderWords * 2 + body.size()) / 2));
        put16(out, objects);
        put32(out, 3 + 1 + 2 * 4);  // the longest record: a polygon of four points
        put16(out, 0);
        return out + body;
    }

private:
    static void put16(QByteArray& b, int v) {
        b.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF));
    }
    static void put32(QByteArray& b, std::uint32_t v) {
        put16(b, static_cast<int>(v & 0xFFFF));
        put16(b, static_cast<int>(v >> 16));
    }
    QByteArray records_;
    int objects_ = 0;
};

// The picture that took 25 s, as a file of 592 bytes; or with another pen
// and fewer polygons.
inline QByteArray SlowPicture(int penWidth = 8000, int polygons = 20) {
    HandMadePicture p;
    p.record(wmf::SetWindowOrg, {0, 0});
    p.record(wmf::SetWindowExt, {-1, -1});
    p.record(wmf::CreatePenIndirect, {wmf::PenSolid, penWidth, 0, 0x00FF, 0x0000});
    p.record(wmf::SelectObject, {0});
    p.record(wmf::CreateBrushIndirect, {wmf::BrushSolid, 0xFF00, 0x0000, 0});
    p.record(wmf::SelectObject, {1});
    for (int i = 0; i < polygons; ++i) p.record(wmf::Polygon, {4, -30000 + i, -30000, 30000, -30000, 30000, 30000 - i, 0, 3});
    return p.bytes(2);
}

// A picture at a bound, with what the reader says of it one step beyond.
struct BoundCase {
    const char* name;
    std::function<QByteArray(bool beyond)> make;
    const char* refusal;
};

// A line zigzagging across the window and one window beyond on each side:
// `points` points, each segment about three window sides long.
inline std::vector<QPoint> Zigzag(int points) {
    std::vector<QPoint> out;
    for (int i = 0; i < points; ++i) out.emplace_back(i % 2 ? 199 : -99, (i / 2) % 300 - 100);
    return out;
}

inline const BoundCase BoundCases[] = {
    // The slow picture with a pen as wide as its window, and as many of its
    // polygons as the area allows: they reach thousands of windows out, and
    // only what lies near the window is drawn.
    {"FarPolygonsInATinyWindow", [](bool beyond) { return SlowPicture(beyond ? 2 : 1, 7); },
     "the picture asks for a pen wider than the picture"},
    {"FillsOverTheWholeDrawnArea",
     [](bool beyond) {
         MetafileRecorder w(QSize(100, 100));
         w.setPen(GraphPen{Qt::red, 1, Qt::SolidLine});
         w.setBrush(QColor(Qt::blue));
         for (int i = 0; i < (beyond ? 8 : 7); ++i)
             w.polygon(std::vector<QPoint>{{-100, -100}, {200, -100}, {200, 200}, {-100, 200 - i}});
         return w.bytes();
     },
     "the picture paints more than 64 times its area"},
    {"FilledZigzag",
     [](bool beyond) {
         MetafileRecorder w(QSize(100, 100));
         w.setPen(GraphPen{Qt::red, 0, Qt::NoPen});
         w.setBrush(QColor(Qt::blue));
         w.polygon(Zigzag(beyond ? 350 : 320));
         return w.bytes();
     },
     "the picture draws lines longer than 1024 times its size"},
    {"DashedZigzag",
     [](bool beyond) {
         MetafileRecorder w(QSize(100, 100));
         w.setPen(GraphPen{Qt::red, 1, Qt::DashLine});
         w.polyline(Zigzag(beyond ? 350 : 330));
         return w.bytes();
     },
     "the picture draws lines longer than 1024 times its size"},
    {"ManyTexts",
     [](bool beyond) {
         MetafileRecorder w(QSize(100, 100));
         w.setFont(GraphFont{QStringLiteral("DejaVu Sans"), 2, false, 0});
         for (int i = 0; i < MaxPictureCharacters / 4 + (beyond ? 1 : 0); ++i)
             w.text({i % 100, i / 100 % 100}, QStringLiteral("Wxyz"));
         return w.bytes();
     },
     "the picture writes more than 16384 characters"},
    {"ManyFonts",
     [](bool beyond) {
         MetafileRecorder w(QSize(100, 100));
         for (int i = 0; i < MaxPictureFonts + (beyond ? 1 : 0); ++i) {
             w.setFont(GraphFont{QStringLiteral("Face %1").arg(i), 8, i % 2 == 1, 0});
             w.text({i, 50}, QStringLiteral("Aa"));
         }
         return w.bytes();
     },
     "the picture uses more than 64 fonts"},
    {"ManyPoints",
     [](bool beyond) {
         MetafileRecorder w(QSize(100, 100));
         std::vector<QPoint> points;
         for (int i = 0; i < 8000; ++i) points.emplace_back(i % 100, i / 100 % 100);
         for (int k = 0; k < 8; ++k) w.polyline(points);
         w.polyline(std::vector<QPoint>(MaxPicturePoints - 8 * 8000 + (beyond ? 1 : 0), QPoint(5, 5)));
         return w.bytes();
     },
     "the picture draws more than 65536 points"},
    {"PenAsWideAsThePicture",
     [](bool beyond) {
         HandMadePicture p;
         p.record(wmf::SetWindowOrg, {0, 0});
         p.record(wmf::SetWindowExt, {120, 200});
         p.record(wmf::CreatePenIndirect, {wmf::PenSolid, beyond ? 121 : 120, 0, 0x8040, 0x0020});
         p.record(wmf::SelectObject, {0});
         for (int y : {10, 60, 110}) {
             p.record(wmf::MoveTo, {y, 0});
             p.record(wmf::LineTo, {120 - y, 200});
         }
         return p.bytes(1);
     },
     "the picture asks for a pen wider than the picture"},
    {"ManyRecords",
     [](bool beyond) {
         MetafileRecorder w(QSize(100, 100));
         for (qint64 i = 0; i < MaxPictureSteps + (beyond ? 1 : 0); ++i)
             w.setTextAlign(i % 2 ? AlignLeftText : AlignRightText);
         return w.bytes();
     },
     "the picture holds more than 100000 drawing records"},
};

inline void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

}  // namespace duv::picturetest
