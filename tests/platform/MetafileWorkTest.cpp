// What a background picture asks of the painter is counted at the size it
// is painted, along both axes, and the painter stops where a graph's budget
// is spent. Two pictures the reader takes froze the graph window for
// seconds on every repaint: a pen 250 wide on a 480 x 360 picture (784
// bytes), and 16,384 one-letter texts in a picture 32,767 wide and 1 high,
// whose letters are as tall as the window.

#include <QtEndian>

#include <gtest/gtest.h>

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

// A pen 250 wide drawing a line of 158 points to and fro across a 480 x 360
// picture, painting it 64 times over.
QByteArray WidePenPicture() {
    MetafileRecorder w(QSize(480, 360));
    w.setPen(GraphPen{Qt::red, 250, Qt::SolidLine});
    w.setBrush(std::nullopt);
    std::vector<QPoint> points;
    for (int i = 0; i < 158; ++i) points.emplace_back(i % 2 ? 380 : 100, 20 + 2 * i);
    w.polyline(points);
    return w.bytes();
}

// One-letter texts one unit high in a picture one unit high.
QByteArray LettersPicture(int letters) {
    MetafileRecorder w(QSize(32767, 1));
    w.setFont(GraphFont{QStringLiteral("DejaVu Sans"), 1, false, 0});
    for (int i = 0; i < letters; ++i) w.text({i * 2, 0}, QStringLiteral("W"));
    return w.bytes();
}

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
// in order.
TEST(MetafileWork, APictureWithinTheBudgetIsPaintedWhole) {
    const MetafilePicture backdrop = Read(BackdropPicture());
    for (QSize size : {QSize(513, 329), QSize(1600, 1000), QSize(60, 1000)}) {
        TraceCanvas painted, drawn;
        EXPECT_TRUE(PaintMetafile(backdrop, painted, QRect(QPoint(0, 0), size)));
        DrawMetafile(backdrop, drawn, QRect(QPoint(0, 0), size));
        EXPECT_EQ(painted.pens, drawn.pens);
        EXPECT_EQ(painted.lines, drawn.lines);
        EXPECT_EQ(painted.polylines, drawn.polylines);
        EXPECT_EQ(painted.polygons, drawn.polygons);
        EXPECT_EQ(painted.rects, drawn.rects);
    }
}

}  // namespace
}  // namespace duv
