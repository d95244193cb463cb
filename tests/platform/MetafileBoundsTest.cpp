// What a background picture may ask of the painter. A picture of 592 bytes
// (window 1 unit by -1 x -1, a pen 8000 units wide, 20 polygons) took 25 s
// to paint on every repaint of the graph window. Now a picture that asks
// for too much is refused with the reader's reason, what lies far outside
// the picture is left out of the drawing, and whatever the reader takes
// paints in a small part of a second.

#include <chrono>
#include <functional>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include "GraphTestModels.h"
#include "TraceCanvas.h"
#include "model/FileIO.h"
#include "platform/GraphControl.h"
#include "platform/GraphRenderer.h"
#include "platform/MetafileBounds.h"
#include "platform/MetafileFormat.h"
#include "platform/MetafileReader.h"
#include "platform/MetafileWriter.h"
#include "support/ChildProcess.h"

namespace duv {
namespace {

using namespace graphtest;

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
QByteArray SlowPicture(int penWidth = 8000, int polygons = 20) {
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

// The least time of three paintings of a graph over the picture, at the
// size of the graph control in its window.
double SecondsToPaint(const MetafilePicture* picture) {
    GraphModel g = Points(5);
    g.set(BackgroundStyle, BackgroundStretched);
    double least = 1e9;
    for (int round = 0; round < 3; ++round) {
        QImage image(ControlSize, QImage::Format_RGB32);
        const auto start = std::chrono::steady_clock::now();
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        RenderGraph(g, picture, canvas, ControlSize);
        painter.end();
        least = std::min(least, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return least;
}

constexpr double WellUnderASecond = 0.5;

TEST(MetafileBounds, ThePictureThatTook25SecondsIsRefusedAndTheGraphPaintsAtOnce) {
    const QByteArray bytes = SlowPicture();
    ASSERT_EQ(bytes.size(), 592);
    EXPECT_EQ(ReadMetafile(bytes).error, "the picture asks for a pen wider than the picture");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("backdrop.wmf"));
    ASSERT_TRUE(WriteFileAtomically(file, bytes));
    GraphControl graph;
    graph.resize(ControlSize);
    QStringList messages;
    graph.onRefusedBackground = [&](const QString& m) { messages << m; };
    graph.set(graphset::NumPoints, 3);
    graph.set(graphset::BackgroundFile, file);
    graph.set(graphset::BackgroundStyle, graphset::BackgroundStretched);
    EXPECT_FALSE(graph.hasBackground());
    EXPECT_EQ(messages, QStringList{"The background picture \"backdrop.wmf\" cannot be shown: "
                                    "the picture asks for a pen wider than the picture."});
    const auto start = std::chrono::steady_clock::now();
    const QImage image = graph.image();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), WellUnderASecond);
    EXPECT_EQ(image.size(), ControlSize);
}

// A picture at a bound, with what the reader says of it one step beyond.
struct BoundCase {
    const char* name;
    std::function<QByteArray(bool beyond)> make;
    const char* refusal;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class PictureAtItsBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(PictureAtItsBounds, IsTakenAndPaintsWellUnderASecondAndOneStepBeyondIsRefused) {
    const MetafileReadResult taken = ReadMetafile(GetParam().make(false));
    ASSERT_TRUE(taken.picture) << taken.error.toStdString();
    EXPECT_LT(SecondsToPaint(&*taken.picture), WellUnderASecond);

    const MetafileReadResult beyond = ReadMetafile(GetParam().make(true));
    EXPECT_FALSE(beyond.picture.has_value());
    EXPECT_EQ(beyond.error, QString::fromUtf8(GetParam().refusal));
}

// A line zigzagging across the window and one window beyond on each side:
// `points` points, each segment about three window sides long.
std::vector<QPoint> Zigzag(int points) {
    std::vector<QPoint> out;
    for (int i = 0; i < points; ++i) out.emplace_back(i % 2 ? 199 : -99, (i / 2) % 300 - 100);
    return out;
}

const BoundCase BoundCases[] = {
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
};

INSTANTIATE_TEST_SUITE_P(Pictures, PictureAtItsBounds, ::testing::ValuesIn(BoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What lies far outside the target is left out, and what lies inside it is
// drawn as before: the painter is never handed a point more than one target
// width or height outside the target, nor a pen wider or a font taller than
// the target.
TEST(MetafileBounds, TheDrawingLeavesOutWhatLiesFarOutsideAndKeepsWhatShows) {
    MetafileRecorder w(QSize(100, 100));
    w.setPen(GraphPen{Qt::black, 100, Qt::SolidLine});
    w.setFont(GraphFont{QStringLiteral("DejaVu Sans"), 400, false, 0});  // taller than the picture
    w.setBrush(QColor(Qt::blue));
    const std::vector<QPoint> triangle{{-20000, -20000}, {20000, 50}, {50, 30000}};
    w.polygon(triangle);
    w.line({-30000, 50}, {30000, 50});
    w.rectangle(QRect(-30000, 40, 60000, 20));
    w.polygon(std::vector<QPoint>{{-9000, -9000}, {-8000, -9000}, {-8000, -8000}});  // wholly far away
    const MetafileReadResult read = ReadMetafile(w.bytes());
    ASSERT_TRUE(read.picture) << read.error.toStdString();

    const QRect target(10, 20, 200, 100);
    TraceCanvas canvas;
    DrawMetafile(*read.picture, canvas, target);
    const QRect allowed(target.x() - 200, target.y() - 100, 3 * 200 + 1, 3 * 100 + 1);
    ASSERT_EQ(canvas.polygons.size(), 1u);
    ASSERT_EQ(canvas.lines.size(), 1u);
    ASSERT_EQ(canvas.rects.size(), 1u);
    for (QPoint p : canvas.polygons[0]) EXPECT_TRUE(allowed.contains(p)) << p.x() << ", " << p.y();
    EXPECT_EQ(canvas.rects[0], QRect(-190, 60, 600, 20));
    EXPECT_EQ(canvas.lines[0], std::make_pair(QPoint(-190, 70), QPoint(410, 70)));
    EXPECT_EQ(canvas.pens.back().width, 100);  // at most the target's smaller side
    EXPECT_EQ(canvas.fonts.back().pixelHeight, 100);

    // Inside the target the clipped triangle covers what the whole one did.
    QPolygonF whole;
    for (QPoint p : triangle) whole << QPointF(target.x() + p.x() * 2.0, target.y() + p.y() * 1.0);
    QPolygonF drawn;
    for (QPoint p : canvas.polygons[0]) drawn << QPointF(p);
    for (int x = target.left() + 3; x < target.right(); x += 7)
        for (int y = target.top() + 3; y < target.bottom(); y += 7)
            EXPECT_EQ(drawn.containsPoint(QPointF(x, y), Qt::OddEvenFill),
                      whole.containsPoint(QPointF(x, y), Qt::OddEvenFill))
                << x << ", " << y;
}

// A named pipe given as the background picture is refused at once (in a
// child process that is ended after a few seconds, should the read wait).
TEST(MetafileBounds, ANamedPipeIsRefusedAtOnce) {
    const ChildRun run =
        ReadNamedPipe(QStringLiteral("backdrop.wmf"), [](const QString& pipe) { return ReadMetafileFile(pipe).error; });
    ASSERT_TRUE(run.finished) << run.failure.toStdString();
    EXPECT_EQ(run.text, "the file is not a plain file");
}

// A small picture costs little memory: the reader takes what the file holds,
// not its limit of 8 MB (in a child process held to 4 MB more).
TEST(MetafileBounds, ASmallPictureIsReadInLittleMemory) {
    if (!MemoryLimitsApply()) GTEST_SKIP() << "a sanitizer's memory has no bound";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("backdrop.wmf"));
    ASSERT_TRUE(WriteFileAtomically(file, SlowPicture(1, 7)));
    const ChildRun run = RunInChild(
        [&] {
            const MetafileReadResult read = ReadMetafileFile(file);
            return read.picture ? QStringLiteral("read") : read.error;
        },
        30, qint64(4) << 20);
    ASSERT_TRUE(run.finished) << run.failure.toStdString();
    EXPECT_EQ(run.text, "read");
}

}  // namespace
}  // namespace duv
