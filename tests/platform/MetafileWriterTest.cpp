// The metafile recorder's bytes, worked out by hand from the format, and the
// round trip through the program's own reader.

#include <QtEndian>

#include <gtest/gtest.h>

#include "platform/MetafileReader.h"
#include "platform/MetafileWriter.h"

namespace duv {
namespace {

QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

TEST(MetafileWriter, TinyDrawingHasTheHandWorkedBytes) {
    MetafileRecorder wmf(QSize(100, 50));
    wmf.setPen(GraphPen{QColor(255, 0, 0), 1, Qt::SolidLine});
    wmf.line({10, 20}, {30, 40});
    wmf.rectangle(QRect(5, 6, 10, 4));
    wmf.text({7, 8}, QStringLiteral("Hi"));

    const QByteArray expected =
        // Placeable header: key, handle 0, frame 0,0-100,50, 96 units an inch,
        // reserved, checksum 0xCDD7^0x9AC6^0x0064^0x0032^0x0060 = 0x5727.
        Hex("d7cdc69a 0000 0000 0000 6400 3200 6000 00000000 2757")
        // Metafile header: in memory, 9 words, version 3, 66 words in all
        // (9 + 54 of records + 3 of the end), 1 object, longest record 8 words.
        + Hex("0100 0900 0003 42000000 0100 08000000 0000")
        + Hex("04000000 0301 0800")            // SetMapMode anisotropic
        + Hex("05000000 0b02 0000 0000")       // SetWindowOrg 0,0
        + Hex("05000000 0c02 3200 6400")       // SetWindowExt y 50, x 100
        + Hex("04000000 0201 0100")            // SetBkMode transparent
        + Hex("08000000 fa02 0000 0100 0000 ff000000")  // CreatePenIndirect solid, 1, red
        + Hex("04000000 2d01 0000")            // SelectObject 0
        + Hex("05000000 1402 1400 0a00")       // MoveTo y 20, x 10
        + Hex("05000000 1302 2800 1e00")       // LineTo y 40, x 30
        + Hex("07000000 1b04 0a00 0f00 0600 0500")  // Rectangle bottom 10, right 15, top 6, left 5
        + Hex("07000000 2105 0200 4869 0800 0700")  // TextOut 2 "Hi" y 8, x 7
        + Hex("03000000 0000");                // end
    EXPECT_EQ(wmf.bytes().toHex(' '), expected.toHex(' '));
}

TEST(MetafileWriter, RoundTripGivesTheDrawingBack) {
    MetafileRecorder wmf(QSize(320, 200));
    wmf.setPen(GraphPen{QColor(10, 20, 30), 2, Qt::DashLine});
    wmf.setBrush(QColor(200, 100, 50));
    GraphFont font;
    font.pixelHeight = 14;
    font.bold = true;
    font.escapement = 900;
    wmf.setFont(font);
    wmf.setTextColor(QColor(1, 2, 3));
    wmf.setTextAlign(AlignCenterText | AlignBottomText);
    const std::vector<QPoint> shape = {{1, 2}, {30, 4}, {15, 40}};
    wmf.polygon(shape);
    wmf.polyline(shape);
    wmf.rectangle(QRect(10, 11, 12, 13));
    wmf.text({50, 60}, QStringLiteral("Pünktchen"));
    wmf.setBrush(std::nullopt);
    wmf.setPen(GraphPen{Qt::black, 1, Qt::NoPen});

    const MetafileReadResult read = ReadMetafile(wmf.bytes());
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    const MetafilePicture& p = *read.picture;
    EXPECT_EQ(p.frame, QRect(0, 0, 320, 200));
    EXPECT_EQ(p.windowExt, QSize(320, 200));
    std::vector<MetafileStep::Kind> kinds;
    for (const auto& s : p.steps) kinds.push_back(s.kind);
    using K = MetafileStep;
    const std::vector<MetafileStep::Kind> expected = {
        K::Pen, K::Brush, K::Font, K::TextColor, K::TextAlign, K::Polygon, K::MoveTo, K::LineTo, K::LineTo,
        K::Rectangle, K::Text, K::Brush, K::Pen};
    ASSERT_EQ(kinds, expected);
    EXPECT_EQ(p.steps[0].pen, (GraphPen{QColor(10, 20, 30), 2, Qt::DashLine}));
    EXPECT_EQ(p.steps[1].brush, QColor(200, 100, 50));
    EXPECT_EQ(p.steps[2].font, font);
    EXPECT_EQ(p.steps[3].color, QColor(1, 2, 3));
    EXPECT_EQ(p.steps[4].value, AlignCenterText | AlignBottomText);
    EXPECT_EQ(p.steps[5].points, shape);
    EXPECT_EQ(p.steps[8].points.front(), QPoint(15, 40));
    EXPECT_EQ(p.steps[9].rect, QRect(10, 11, 12, 13));
    EXPECT_EQ(p.steps[10].text, QStringLiteral("Pünktchen"));
    EXPECT_EQ(p.steps[10].points.front(), QPoint(50, 60));
    EXPECT_FALSE(p.steps[11].brush.has_value());
    EXPECT_EQ(p.steps[12].pen.style, Qt::NoPen);
}

TEST(MetafileWriter, ReplacedObjectsReuseTheirTableEntries) {
    // Each new pen takes the lowest free entry and the old one is deleted, so
    // a long drawing needs no more than one entry per kind of object.
    MetafileRecorder wmf(QSize(10, 10));
    for (int i = 0; i < 50; ++i) {
        wmf.setPen(GraphPen{QColor(i, 0, 0), 1, Qt::SolidLine});
        wmf.setBrush(QColor(0, i, 0));
        wmf.setFont(GraphFont{QStringLiteral("DejaVu Sans"), 10 + i, false, 0});
    }
    const QByteArray bytes = wmf.bytes();
    EXPECT_EQ(static_cast<unsigned char>(bytes[22 + 10]), 4u);  // objects in the header
    const MetafileReadResult read = ReadMetafile(bytes);
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    EXPECT_EQ(read.picture->steps.back().font.pixelHeight, 59);
}

TEST(MetafileWriter, LongPolygonsAndTextsAreCutToOneRecord) {
    // One record carries at most 8000 points and 4000 characters; the
    // header's longest record grows with it.
    MetafileRecorder wmf(QSize(10, 10));
    std::vector<QPoint> points;
    for (int i = 0; i < 9000; ++i) points.emplace_back(i % 100, i / 100);
    wmf.polygon(points);
    wmf.text({1, 2}, QString(5000, QLatin1Char('w')));
    const QByteArray bytes = wmf.bytes();
    // Longest record: 3 header words, the count and 8000 points of two words.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 22 + 12), 3u + 1u + 16000u);
    const MetafileReadResult read = ReadMetafile(bytes);
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    ASSERT_EQ(read.picture->steps.size(), 2u);
    const std::vector<QPoint> kept(points.begin(), points.begin() + 8000);
    EXPECT_EQ(read.picture->steps[0].points, kept);
    EXPECT_EQ(read.picture->steps[1].text, QString(4000, QLatin1Char('w')));
    EXPECT_EQ(read.picture->steps[1].points.front(), QPoint(1, 2));
}

TEST(MetafileWriter, CoordinatesOutsideSixteenBitsAreClamped) {
    MetafileRecorder wmf(QSize(10, 10));
    wmf.line({-100000, 5}, {100000, 70000});
    const MetafileReadResult read = ReadMetafile(wmf.bytes());
    ASSERT_TRUE(read.picture);
    EXPECT_EQ(read.picture->steps[0].points.front(), QPoint(-32768, 5));
    EXPECT_EQ(read.picture->steps[1].points.front(), QPoint(32767, 32767));
}

}  // namespace
}  // namespace duv
