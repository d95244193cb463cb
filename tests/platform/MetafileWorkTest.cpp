// What a background picture asks of the painter is counted at the size it
// is painted, along both axes and in the pixels of the screen, and the
// painter stops where a graph's budget is spent. Two pictures the reader
// takes froze the graph window for seconds on every repaint: a pen 250 wide
// on a 480 x 360 picture (784 bytes), and 16,384 one-letter texts in a
// picture 32,767 wide and 1 high, whose letters are as tall as the window.
// Two more did so only on a screen scaled 1.25 or 2, where the work was
// counted in the window's pixels: a thin zigzag line and 512 labels.

#include <QtEndian>

#include <gtest/gtest.h>

#include "SlowPictures.h"
#include "TraceCanvas.h"
#include "platform/MetafileBackdrop.h"
#include "platform/MetafileBounds.h"
#include "platform/MetafileReader.h"
#include "platform/MetafileWork.h"
#include "platform/MetafileWriter.h"

namespace duv {
namespace {

MetafilePicture Read(const QByteArray& bytes) {
    MetafileReadResult read = ReadMetafile(bytes);
    EXPECT_TRUE(read.picture) << read.error.toStdString();
    return read.picture.value_or(MetafilePicture{});
}

using namespace picturetest;

TEST(MetafileWork, ThePicturesThatFrozeTheWindowAreTakenAndPaintedOnlyAsFarAsTheBudgetGoes) {
    const QByteArray wide = WidePenPicture();
    EXPECT_EQ(wide.size(), 784);
    const MetafilePicture widePen = Read(wide);
    const MetafilePicture letters = Read(LettersPicture(MaxPictureCharacters));
    for (QSize size : {QSize(1600, 1000), QSize(2560, 1440)}) {
        TraceCanvas pen;
        EXPECT_FALSE(PaintMetafile(widePen, pen, QRect(QPoint(0, 0), size)));
        EXPECT_TRUE(pen.polylines.empty());  // the one line is left out
        TraceCanvas text;
        EXPECT_FALSE(PaintMetafile(letters, text, QRect(QPoint(0, 0), size)));
        EXPECT_GT(text.texts.size(), 0u);
        EXPECT_LT(text.texts.size(), 100u) << "letters " << size.height() << " pixels tall";
    }
}

// The same letters: as tall as a graph 1000 pixels high they cost the
// painter far more than 20 pixels tall in a graph as wide.
TEST(MetafileWork, LettersAreCountedAtTheHeightTheyArePainted) {
    const MetafilePicture letters = Read(LettersPicture(8192));
    TraceCanvas tall;
    EXPECT_FALSE(PaintMetafile(letters, tall, QRect(0, 0, 1600, 1000)));
    TraceCanvas short_;
    EXPECT_TRUE(PaintMetafile(letters, short_, QRect(0, 0, 1600, 20)));
    EXPECT_EQ(short_.texts.size(), 8192u);
    EXPECT_LT(tall.texts.size() * 50, short_.texts.size());
}

// Lines one pixel wide are drawn pixel by pixel along their length: across
// a wide graph they cost the painter more than across a narrow one of the
// same area.
TEST(MetafileWork, LinesAreCountedAtTheLengthTheyArePainted) {
    MetafileRecorder w(QSize(100, 100));
    w.setPen(GraphPen{Qt::black, 0, Qt::SolidLine});  // one pixel wide at any size
    for (int i = 0; i < 1000; ++i) w.line({0, i % 100}, {100, i % 100});
    const MetafilePicture lines = Read(w.bytes());
    TraceCanvas wide;
    EXPECT_FALSE(PaintMetafile(lines, wide, QRect(0, 0, 6400, 250)));
    TraceCanvas narrow;
    EXPECT_TRUE(PaintMetafile(lines, narrow, QRect(0, 0, 250, 6400)));
    EXPECT_EQ(narrow.lines.size(), 1000u);
    EXPECT_LT(wide.lines.size() * 4, narrow.lines.size());
    // What is drawn is the picture's beginning, in its order.
    for (std::size_t i = 0; i < wide.lines.size(); ++i)
        EXPECT_EQ(wide.lines[i].first.y(), std::lround(static_cast<double>(i % 100) * 2.5)) << i;
}

// A picture that keeps to the budget is painted as it is drawn: every call,
// in order, on a screen of any scale.
TEST(MetafileWork, APictureWithinTheBudgetIsPaintedWhole) {
    const MetafilePicture backdrop = Read(BackdropPicture());
    for (QSize size : {QSize(513, 329), QSize(1600, 1000), QSize(60, 1000)})
        for (double scale : {1.0, 1.25, 2.0}) {
            TraceCanvas painted, drawn;
            EXPECT_TRUE(PaintMetafile(backdrop, painted, QRect(QPoint(0, 0), size), {}, scale)) << scale;
            DrawMetafile(backdrop, drawn, QRect(QPoint(0, 0), size));
            EXPECT_EQ(painted.pens, drawn.pens);
            EXPECT_EQ(painted.lines, drawn.lines);
            EXPECT_EQ(painted.polylines, drawn.polylines);
            EXPECT_EQ(painted.polygons, drawn.polygons);
            EXPECT_EQ(painted.rects, drawn.rects);
        }
}

// 850 lines one unit wide from side to side of a 1600 x 1000 picture, each
// crossing the others.
QByteArray CrossingLinesPicture() {
    MetafileRecorder w(QSize(1600, 1000));
    w.setPen(GraphPen{Qt::black, 1, Qt::SolidLine});
    for (int i = 0; i < 850; ++i) w.line({0, i}, {1600, 999 - i});
    return w.bytes();
}

// The thin zigzag again, each of its pieces a line of its own.
QByteArray ZigzagOfLinesPicture() {
    MetafileRecorder w(QSize(480, 360));
    w.setPen(GraphPen{Qt::black, 0, Qt::SolidLine});
    for (int i = 0; i + 1 < 300; ++i) w.line({i * 8 / 5, i % 2 ? 360 : 0}, {(i + 1) * 8 / 5, i % 2 ? 0 : 360});
    return w.bytes();
}

struct ScaledCase {
    const char* name;
    QByteArray (*make)();
    double scale;
    bool whole;
};

void PrintTo(const ScaledCase& c, std::ostream* os) { *os << c.name << " at " << c.scale; }

class PaintedOnAScaledScreen : public ::testing::TestWithParam<ScaledCase> {};

// Painted into a 1600 x 1000 window whose screen paints each unit as
// `scale` pixels, the picture is whole, or cut where its work in those
// pixels passes the window's budget.
TEST_P(PaintedOnAScaledScreen, IsCountedInThePixelsPainted) {
    const MetafilePicture picture = Read(GetParam().make());
    ASSERT_FALSE(picture.steps.empty());
    TraceCanvas painted, drawn;
    const QRect window(0, 0, 1600, 1000);
    EXPECT_EQ(PaintMetafile(picture, painted, window, {}, GetParam().scale), GetParam().whole);
    EXPECT_EQ(MetafilePaintFits(picture, window, {}, GetParam().scale), GetParam().whole);
    DrawMetafile(picture, drawn, window);
    const auto calls = [](const TraceCanvas& c) {
        return c.lines.size() + c.polylines.size() + c.polygons.size() + c.rects.size() + c.texts.size();
    };
    if (GetParam().whole) EXPECT_EQ(calls(painted), calls(drawn));
    else EXPECT_LT(calls(painted), calls(drawn));
}

const ScaledCase ScaledCases[] = {
    // A thin line at 1600 x 1000; wider than a pixel, one path of 299
    // pieces crossing every row hundreds of times: seconds of painting.
    {"ThinZigzag", ThinZigzagPicture, 1, true},
    {"ThinZigzag", ThinZigzagPicture, 1.25, false},
    {"ThinZigzag", ThinZigzagPicture, 2, false},
    // Its pieces one by one are single lines, each straight into its rows.
    {"ZigzagOfLines", ZigzagOfLinesPicture, 2, true},
    // Letters 40 units high: from the cache, or 80 pixels tall and paths.
    {"Labels", [] { return LabelsPicture(); }, 1, true},
    {"Labels", [] { return LabelsPicture(); }, 2, false},
    // 30 units high, 60 pixels at 2: still from the cache.
    {"LabelsOf30Units", [] { return LabelsPicture(256, 30); }, 2, true},
    // The budget stays the window's: about 60 ms of painting at 1600 x 1000
    // whatever the screen's pixels (lines that take about 90 at 2).
    {"CrossingLines", CrossingLinesPicture, 1, true},
    {"CrossingLines", CrossingLinesPicture, 2, false},
};

INSTANTIATE_TEST_SUITE_P(MetafileWork, PaintedOnAScaledScreen, ::testing::ValuesIn(ScaledCases),
                         [](const auto& info) {
                             return std::string(info.param.name) + "_at_" +
                                    std::to_string(static_cast<int>(info.param.scale * 100));
                         });

}  // namespace
}  // namespace duv
