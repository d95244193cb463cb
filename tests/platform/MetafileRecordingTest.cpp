// A graph picture the program records is one its reader takes. A background
// just inside the painted-area bound was taken, while the graph recorded
// over it was refused when read back ("paints more than 64 times its
// area"). Now the recorder counts what it writes as the reader does, and the
// graph control lets the background take only the room the graph leaves:
// for a background at each bound of the reader, the graph control saves
// "draw$.wmf", and the reader and an independent one (wmf2svg) open it.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "GraphTestModels.h"
#include "PicturesAtBounds.h"
#include "model/FileIO.h"
#include "platform/GraphControl.h"
#include "platform/GraphRenderer.h"
#include "platform/MetafileBackdrop.h"
#include "platform/MetafileFormat.h"
#include "platform/MetafileReader.h"
#include "platform/MetafileWriter.h"
#include "support/Wmf2Svg.h"
#include "support/WriteFailure.h"

namespace duv {
namespace {

using namespace graphtest;
using namespace picturetest;

// A graph with texts of every kind: titles, a legend, axis and point labels.
void FillGraph(GraphControl& graph) {
    graph.resize(ControlSize);
    graph.set(NumPoints, 8);
    graph.set(LabelsShown, 1);
    graph.set(GraphTitle, QStringLiteral("Total points"));
    graph.set(LeftTitle, QStringLiteral("Points"));
    graph.set(BottomTitle, QStringLiteral("Place"));
    graph.set(Legend, QStringLiteral("Total"));
    for (int i = 1; i <= 8; ++i) {
        graph.set(ThisPoint, i);
        graph.set(XValue, i);
        graph.set(YValue, 40 + (i * 7) % 13);
        graph.set(PointLabel, QStringLiteral("S%1").arg(i));
    }
}

QStringList TextsOf(const MetafilePicture& picture) {
    QStringList texts;
    for (const MetafileStep& step : picture.steps)
        if (step.kind == MetafileStep::Text) texts << step.text;
    return texts;
}

// The little-endian number of `size` bytes at `at`, read byte by byte. (Not
// qFromLittleEndian on constData(): with optimisation and the sanitizers,
// GCC 12 takes that pointer for the one byte of an empty array's data and
// reports a read past it, though the loop below never reads an empty one.)
quint32 LittleEndianAt(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<uchar>(bytes.at(at + i));
    return value;
}

// How many records a metafile holds before its end record.
int Records(const QByteArray& bytes) {
    int count = 0;
    for (qsizetype at = wmf::PlaceableHeaderBytes + wmf::HeaderWords * 2; at + 6 <= bytes.size(); ++count) {
        const quint32 words = LittleEndianAt(bytes, at, 4);
        if (LittleEndianAt(bytes, at + 4, 2) == wmf::Eof || words < 3) break;
        at += qsizetype{words} * 2;
    }
    return count;
}

const BoundCase& Bound(const char* name) {
    for (const BoundCase& c : BoundCases)
        if (QLatin1String(c.name) == QLatin1String(name)) return c;
    throw std::invalid_argument(name);
}

// A background at a bound, and whether the graph's picture keeps all of it
// (or which bound the whole of it would pass with the graph over it).
struct RecordingCase {
    const char* bound;
    const char* passes;  // nothing: kept whole
};

void PrintTo(const RecordingCase& c, std::ostream* os) { *os << c.bound; }

class RecordedOverABackground : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(RecordedOverABackground, IsSavedAsAPictureItsReaderTakes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString backdrop = dir.filePath(QStringLiteral("backdrop.wmf"));
    const QString saved = dir.filePath(QStringLiteral("draw$.wmf"));
    const QByteArray background = Bound(GetParam().bound).make(false);
    ASSERT_TRUE(WriteFileAtomically(backdrop, background));

    GraphControl graph;
    QStringList messages;
    graph.onRefusedBackground = [&](const QString& m) { messages << m; };
    FillGraph(graph);
    graph.set(BackgroundFile, backdrop);
    graph.set(BackgroundStyle, BackgroundStretched);
    ASSERT_TRUE(graph.hasBackground()) << messages.join('|').toStdString();
    graph.set(PictureFile, saved);
    ASSERT_TRUE(graph.set(Action, ActionWrite)) << graph.model().error().toStdString();

    const MetafileReadResult read = ReadMetafileFile(saved);
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    // The graph is whole: every text it places is in the picture.
    const QStringList written = TextsOf(*read.picture);
    for (const GraphText& text : graph.drawing().texts)
        EXPECT_TRUE(written.contains(text.text)) << text.text.toStdString();

    // The background is kept whole (as the recorder wrote it before it kept
    // within the bounds), or as far as the room goes, and then said once.
    MetafileRecorder whole(ControlSize);
    const MetafileReadResult picture = ReadMetafile(background);
    RenderGraph(graph.model(), &*picture.picture, whole, ControlSize);
    if (!GetParam().passes) {
        EXPECT_TRUE(FileBytes(saved) == whole.bytes());
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    } else {
        // Whole, the reader would refuse it.
        EXPECT_EQ(ReadMetafile(whole.bytes()).error, QString::fromUtf8(GetParam().passes));
        EXPECT_LT(Records(FileBytes(saved)), Records(whole.bytes()));
        EXPECT_EQ(messages, QStringList{PartlyKeptBackgroundText(backdrop, QString::fromUtf8(GetParam().passes))});
        graph.set(Action, ActionWrite);
        EXPECT_EQ(messages.size(), 1);  // said once
    }

    if (!Wmf2SvgAvailable()) return;
    const SvgDrawing svg = ConvertWithWmf2Svg(FileBytes(saved));
    ASSERT_TRUE(svg.converted) << svg.error.toStdString();
    for (const char* text : {"Total points", "Points", "Place", "Total", "S1", "S8"})
        EXPECT_TRUE(svg.texts().contains(QString::fromUtf8(text))) << text;
}

const RecordingCase RecordingCases[] = {
    // Stretched over the graph, the tiny window's pen paints more.
    {"FarPolygonsInATinyWindow", "the picture paints more than 64 times its area"},
    {"PenAsWideAsThePicture", nullptr},
    {"FillsOverTheWholeDrawnArea", "the picture paints more than 64 times its area"},
    // Far outside the graph the lines are left out.
    {"FilledZigzag", nullptr},
    {"DashedZigzag", nullptr},
    {"ManyTexts", "the picture writes more than 16384 characters"},
    {"ManyFonts", "the picture uses more than 64 fonts"},
    {"ManyPoints", "the picture draws more than 65536 points"},
    {"ManyRecords", "the picture holds more than 100000 drawing records"},
};

INSTANTIATE_TEST_SUITE_P(Metafile, RecordedOverABackground, ::testing::ValuesIn(RecordingCases),
                         [](const auto& info) { return std::string(info.param.bound); });

// Every bound of the reader has a background in the table above.
TEST(RecordedOverABackground, EveryBoundHasACase) {
    QStringList refusals;
    for (const BoundCase& c : BoundCases) refusals << QString::fromUtf8(c.refusal);
    for (const char* bound :
         {"the picture asks for a pen wider than the picture", "the picture paints more than 64 times its area",
          "the picture draws lines longer than 1024 times its size", "the picture writes more than 16384 characters",
          "the picture uses more than 64 fonts", "the picture draws more than 65536 points",
          "the picture holds more than 100000 drawing records"})
        EXPECT_TRUE(refusals.contains(QString::fromUtf8(bound))) << bound;
    EXPECT_EQ(std::size(RecordingCases), std::size(BoundCases));
}

// What the recorder counts of what it wrote is what the reader counts of
// the file: 16-bit coordinates, texts cut to 4,000 characters and written in
// Windows-1252, long lines in records of 8,000 points, fonts told apart as
// the reader tells them.
TEST(MetafileRecorder, CountsWhatItWritesAsTheReaderDoes) {
    MetafileRecorder w(QSize(300, 200));
    w.keepWithinBounds();
    w.setPen(GraphPen{QColor(10, 20, 30, 40), 3, Qt::DashDotLine});
    w.setBrush(QColor(Qt::blue));
    w.polygon(std::vector<QPoint>{{-50000, 10}, {40000, 20}, {100, 90000}});
    w.rectangle(QRect(-40000, 5, 80000, 30));
    w.line({0, 0}, {70000, -70000});
    std::vector<QPoint> longLine;
    for (int i = 0; i < 17000; ++i) longLine.emplace_back(i % 300, i / 300 * 3);
    w.polyline(longLine);
    w.polygon(longLine);
    w.setFont(GraphFont{QStringLiteral("A face with a name longer than thirty-one letters"), 500, true, 900});
    w.text({10, 10}, QStringLiteral("x"));
    w.setFont(GraphFont{QStringLiteral("A face with a name longer than thirty-one letters, too"), 700, true, 900});
    w.text({10, 10}, QStringLiteral("\u20ac\u4e2d\u00e9"));
    w.setFont(GraphFont{QStringLiteral("DejaVu Sans"), 1, false, 0});
    w.text({10, 10}, QString(5000, QLatin1Char('x')));
    w.setPen(GraphPen{Qt::black, 0, Qt::NoPen});
    w.setBrush(std::nullopt);
    w.rectangle(QRect(1, 1, 5, 5));

    const MetafileReadResult read = ReadMetafile(w.bytes());
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    PictureMeasure reader(QRectF(QPointF(read.picture->windowOrg), QSizeF(read.picture->windowExt)));
    for (const MetafileStep& step : read.picture->steps) reader.add(step);
    const PictureMeasure& recorder = w.measure();
    EXPECT_EQ(recorder.steps(), reader.steps());
    EXPECT_EQ(recorder.points(), reader.points());
    EXPECT_EQ(recorder.characters(), reader.characters());
    EXPECT_EQ(recorder.fonts(), reader.fonts());
    EXPECT_EQ(recorder.characters(), 1 + 3 + 4000);
    EXPECT_EQ(recorder.fonts(), 2);  // two names the same in 31 letters, both as tall as the picture
    EXPECT_DOUBLE_EQ(recorder.painted(), reader.painted());
    EXPECT_DOUBLE_EQ(recorder.stroked(), reader.stroked());
}

// Within its bounds the recorder writes what it always wrote: the graph
// over the shipped background, byte for byte.
TEST(MetafileRecorder, KeepingWithinTheBoundsChangesNothingThatKeepsToThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString backdrop = dir.filePath(QStringLiteral("backdrop.wmf"));
    ASSERT_TRUE(WriteFileAtomically(backdrop, BackdropPicture()));
    GraphControl graph;
    FillGraph(graph);
    graph.set(BackgroundFile, backdrop);
    graph.set(BackgroundStyle, BackgroundStretched);
    MetafileRecorder plain(ControlSize);
    const MetafileReadResult picture = ReadMetafile(BackdropPicture());
    RenderGraph(graph.model(), &*picture.picture, plain, ControlSize);
    EXPECT_TRUE(graph.metafileBytes() == plain.bytes());
}

// Kept within the bounds with room for what follows, the recorder leaves
// out the drawing that would pass one and all after it, and says which; told
// again, it goes on.
TEST(MetafileRecorder, LeavesOutWhatWouldPassABoundWithTheRoomKept) {
    MetafileRecorder room(QSize(100, 100));
    room.keepWithinBounds();
    room.setFont(GraphFont{});
    room.text({0, 0}, QString(1000, QLatin1Char('r')));

    MetafileRecorder w(QSize(100, 100));
    w.keepWithinBounds(room.measure());
    for (int i = 0; i < 20; ++i) w.text({i, i}, QString(1000, QLatin1Char('b')));
    w.setPen(GraphPen{Qt::red, 1, Qt::SolidLine});  // after the cut: left out too
    w.line({0, 0}, {10, 10});
    EXPECT_EQ(w.leftOut(), QStringLiteral("the picture writes more than 16384 characters"));
    EXPECT_EQ(w.measure().characters(), 15000);
    w.keepWithinBounds();
    w.text({0, 0}, QString(1000, QLatin1Char('r')));
    w.line({0, 0}, {10, 10});

    const MetafileReadResult read = ReadMetafile(w.bytes());
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    const QStringList texts = TextsOf(*read.picture);
    EXPECT_EQ(texts.size(), 16);
    EXPECT_EQ(texts.back(), QString(1000, QLatin1Char('r')));
    EXPECT_EQ(read.picture->steps.back().kind, MetafileStep::LineTo);
}

}  // namespace
}  // namespace duv
