// What a background picture may ask of the painter. A picture of 592 bytes
// (window 1 unit by -1 x -1, a pen 8000 units wide, 20 polygons) took 25 s
// to paint on every repaint of the graph window. Now a picture that asks
// for too much is refused with the reader's reason, and what lies far
// outside the picture is left out of the drawing. (How long the pictures at
// the bounds take to paint: bench/GraphBench.cpp.)

#include <functional>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include "GraphControlProbe.h"
#include "GraphTestModels.h"
#include "PicturesAtBounds.h"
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
using namespace picturetest;

TEST(MetafileBounds, ThePictureThatTook25SecondsIsRefusedAndTheGraphIsDrawnWithoutIt) {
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
    const QImage image = graph.image();
    EXPECT_EQ(image.size(), ControlSize);
    EXPECT_EQ(GraphControlProbe::backgroundPaints(graph), 0);
}

class PictureAtItsBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(PictureAtItsBounds, IsTakenAndOneStepBeyondIsRefused) {
    const MetafileReadResult taken = ReadMetafile(GetParam().make(false));
    EXPECT_TRUE(taken.picture) << taken.error.toStdString();

    const MetafileReadResult beyond = ReadMetafile(GetParam().make(true));
    EXPECT_FALSE(beyond.picture.has_value());
    EXPECT_EQ(beyond.error, QString::fromUtf8(GetParam().refusal));
}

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
    EXPECT_EQ(run.text, "backdrop.wmf is not a plain file");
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
