// The metafile recorder's bytes, worked out by hand from the format, and the
// round trip through the program's own reader.

#include <functional>

#include <QtEndian>

#include <gtest/gtest.h>

#include "platform/GraphRenderer.h"
#include "platform/MetafileBackdrop.h"
#include "platform/MetafileFormat.h"
#include "platform/MetafileReader.h"
#include "platform/MetafileWriter.h"
#include "support/PictureChecks.h"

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
        // Metafile header: in memory, 9 words, version 3, 70 words in all
        // (9 + 58 of records + 3 of the end), 1 object, longest record 8 words.
        + Hex("0100 0900 0003 46000000 0100 08000000 0000")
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
        + Hex("04000000 f001 0000")            // DeleteObject 0: the pen goes before the end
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
        K::Pen, K::Brush, K::Font, K::TextColor, K::TextAlign, K::Polygon, K::Polyline,
        K::Rectangle, K::Text, K::Brush, K::Pen};
    ASSERT_EQ(kinds, expected);
    EXPECT_EQ(p.steps[0].pen, (GraphPen{QColor(10, 20, 30), 2, Qt::DashLine}));
    EXPECT_EQ(p.steps[1].brush, QColor(200, 100, 50));
    EXPECT_EQ(p.steps[2].font, font);
    EXPECT_EQ(p.steps[3].color, QColor(1, 2, 3));
    EXPECT_EQ(p.steps[4].value, AlignCenterText | AlignBottomText);
    EXPECT_EQ(p.steps[5].points, shape);
    EXPECT_EQ(p.steps[6].points, shape);
    EXPECT_EQ(p.steps[7].rect, QRect(10, 11, 12, 13));
    EXPECT_EQ(p.steps[8].text, QStringLiteral("Pünktchen"));
    EXPECT_EQ(p.steps[8].points.front(), QPoint(50, 60));
    EXPECT_FALSE(p.steps[9].brush.has_value());
    EXPECT_EQ(p.steps[10].pen.style, Qt::NoPen);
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


// Pictures as the program makes them, and one as an earlier writer made it.
using namespace graphset;

GraphModel TrendModel(int sets) {
    GraphModel g;
    g.set(DrawStyle, StyleLinesMarkers);
    g.set(NumPoints, 8);
    g.set(NumSets, sets);
    g.set(LabelsShown, 1);
    for (int s = 1; s <= sets; ++s) {
        g.set(ThisSet, s);
        g.set(Legend, QStringLiteral("Skill %1").arg(s));
        for (int i = 1; i <= 8; ++i) {
            g.set(ThisPoint, i);
            g.set(XValue, i);
            g.set(YValue, 10 * s + (i * 7) % 5);
            g.set(PointLabel, QStringLiteral("Cup %1").arg(i));
        }
    }
    g.set(LeftTitle, QStringLiteral("Points"));
    g.set(LeftTitleStyle, 1);
    g.set(BottomTitle, QStringLiteral("Event"));
    return g;
}

QByteArray Rendered(const GraphModel& model, bool overBackdrop) {
    const QSize size(513, 329);
    MetafileRecorder wmf(size);
    std::optional<MetafilePicture> backdrop;
    if (overBackdrop) backdrop = ReadMetafile(BackdropPicture()).picture;
    GraphModel g = model;
    g.set(BackgroundStyle, BackgroundStretched);
    RenderGraph(g, backdrop ? &*backdrop : nullptr, wmf, size);
    return wmf.bytes();
}

QByteArray BarGraph() {
    GraphModel g;
    g.set(DrawStyle, StyleBars);
    g.set(NumPoints, 12);
    g.set(ErrorBars, 5);
    for (int i = 1; i <= 12; ++i) {
        g.set(ThisPoint, i);
        g.set(XValue, i);
        g.set(YValue, 200 - 9 * i);
        g.set(ErrorBelow, 3);
        g.set(ErrorAbove, 4);
    }
    g.set(Legend, QStringLiteral("Total"));
    return Rendered(g, false);
}

QByteArray DashedPath() {
    MetafileRecorder wmf(QSize(300, 200));
    wmf.setPen(GraphPen{QColor(0, 0, 200), 1, Qt::DashLine});
    std::vector<QPoint> path;
    for (int i = 0; i < 40; ++i) path.emplace_back(5 + 7 * i, 100 + ((i * 37) % 60) - 30);
    wmf.polyline(path);
    return wmf.bytes();
}

void Put16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(QByteArray& out, quint32 v) {
    Put16(out, static_cast<int>(v & 0xFFFF));
    Put16(out, static_cast<int>(v >> 16));
}

// A dashed pen path of a move and five lines, as an earlier writer kept a
// polyline, with the pen deleted before the end.
QByteArray MoveAndLinePath() {
    QByteArray records;
    auto record = [&](int function, std::initializer_list<int> words) {
        Put32(records, static_cast<quint32>(3 + words.size()));
        Put16(records, function);
        for (int w : words) Put16(records, w);
    };
    record(wmf::SetWindowOrg, {0, 0});
    record(wmf::SetWindowExt, {100, 200});
    record(wmf::CreatePenIndirect, {wmf::PenDash, 1, 0, 0x00C8, 0x0000});
    record(wmf::SelectObject, {0});
    record(wmf::MoveTo, {10, 10});
    for (int i = 1; i <= 5; ++i) record(wmf::LineTo, {10 + 15 * (i % 2), 10 + 35 * i});
    record(wmf::DeleteObject, {0});
    QByteArray out;
    Put32(out, wmf::PlaceableKey);
    for (int v : {0, 0, 0, 200, 100, 96}) Put16(out, v);
    Put32(out, 0);
    Put16(out, wmf::PlaceableChecksum(out.constData()));
    Put16(out, 1);
    Put16(out, wmf::HeaderWords);
    Put16(out, wmf::MetafileVersion);
    Put32(out, static_cast<quint32>(wmf::HeaderWords + records.size() / 2 + 3));
    Put16(out, 1);
    Put32(out, 8);
    Put16(out, 0);
    out.append(records);
    Put32(out, 3);
    Put16(out, wmf::Eof);
    return out;
}

struct PictureCase {
    const char* name;
    std::function<QByteArray()> make;
    bool ours;  // made by the program's recorder: recorded again, byte for byte the same
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

const PictureCase Pictures[] = {
    {"Empty", [] { return MetafileRecorder(QSize(40, 30)).bytes(); }, true},
    {"Backdrop", [] { return BackdropPicture(); }, true},
    {"BarGraph", [] { return BarGraph(); }, true},
    {"TrendOfSixSets", [] { return Rendered(TrendModel(6), false); }, true},
    {"TrendOverTheBackdrop", [] { return Rendered(TrendModel(3), true); }, true},
    {"DashedPath", [] { return DashedPath(); }, true},
    {"MoveAndLinePath", [] { return MoveAndLinePath(); }, false},
};

// Reads a picture and records what it draws again, at its own size, as the
// graph control does with its background.
QByteArray Rerecorded(const QByteArray& bytes) {
    const MetafileReadResult read = ReadMetafile(bytes);
    EXPECT_TRUE(read.picture) << read.error.toStdString();
    if (!read.picture) return {};
    const QSize size = read.picture->windowExt;
    MetafileRecorder again(size);
    DrawMetafile(*read.picture, again, QRect(read.picture->windowOrg, size));
    return again.bytes();
}

int CountSteps(const QByteArray& bytes, MetafileStep::Kind kind) {
    const MetafileReadResult read = ReadMetafile(bytes);
    if (!read.picture) return -1;
    return static_cast<int>(std::count_if(read.picture->steps.begin(), read.picture->steps.end(),
                                          [&](const MetafileStep& s) { return s.kind == kind; }));
}

class EveryPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(EveryPicture, DeletesEveryObjectBeforeItsEnd) {
    EXPECT_TRUE(MetafileObjectsDeleted(GetParam().make()));
}

TEST_P(EveryPicture, RecordedAgainKeepsItsPathsAndItsSize) {
    const QByteArray original = GetParam().make();
    QByteArray pass = Rerecorded(original);
    if (GetParam().ours) EXPECT_TRUE(pass == original) << pass.size() << " bytes after one pass, " << original.size() << " before";
    else EXPECT_LT(pass.size(), original.size());
    // A path stays one path: its lines are never split into move and line pairs.
    const int paths = CountSteps(pass, MetafileStep::Polyline);
    const int moves = CountSteps(pass, MetafileStep::MoveTo);
    EXPECT_EQ(moves, CountSteps(pass, MetafileStep::LineTo));  // only single lines are a move and a line
    if (!GetParam().ours) {
        EXPECT_EQ(paths, 1);
        EXPECT_EQ(moves, 0);
    }
    for (int more = 2; more <= 4; ++more) {
        const QByteArray next = Rerecorded(pass);
        EXPECT_TRUE(next == pass) << "pass " << more << ": " << next.size() << " bytes, " << pass.size() << " before";
        EXPECT_EQ(CountSteps(next, MetafileStep::Polyline), paths);
        pass = next;
    }
    EXPECT_TRUE(MetafileObjectsDeleted(pass));
}

INSTANTIATE_TEST_SUITE_P(Metafile, EveryPicture, ::testing::ValuesIn(Pictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MetafileObjectsCheck, FindsAnObjectLeftAtTheEndAndAWrongCount) {
    // The check itself: a pen never deleted, and a header declaring too many entries.
    QByteArray leaked = MoveAndLinePath();
    const qsizetype deletion = leaked.size() - 6 - 8;
    leaked.remove(deletion, 8);
    qToLittleEndian<quint32>(qFromLittleEndian<quint32>(leaked.constData() + 22 + 6) - 4, leaked.data() + 22 + 6);
    ASSERT_TRUE(ReadMetafile(leaked).picture);
    EXPECT_FALSE(MetafileObjectsDeleted(leaked));
    QByteArray overstated = MoveAndLinePath();
    qToLittleEndian<quint16>(3, overstated.data() + 22 + 10);
    EXPECT_FALSE(MetafileObjectsDeleted(overstated));
    EXPECT_TRUE(MetafileObjectsDeleted(MoveAndLinePath()));
}

TEST(MetafileWriter, LongPathGoesOnInTheNextRecordFromTheSamePoint) {
    MetafileRecorder wmf(QSize(10, 10));
    std::vector<QPoint> points;
    for (int i = 0; i < 8500; ++i) points.emplace_back(i % 100, i / 100);
    wmf.polyline(points);
    const MetafileReadResult read = ReadMetafile(wmf.bytes());
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    ASSERT_EQ(read.picture->steps.size(), 2u);
    EXPECT_EQ(read.picture->steps[0].points.size(), 8000u);
    EXPECT_EQ(read.picture->steps[1].points.front(), points[7999]);
    EXPECT_EQ(read.picture->steps[1].points.back(), points.back());
    EXPECT_EQ(read.picture->steps[1].points.size(), 501u);
}

}  // namespace
}  // namespace duv
