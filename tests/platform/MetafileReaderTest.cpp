// Damaged metafiles are refused with a reason and never read past their end;
// records of other writers that the graphs do not draw are passed over.

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include "TraceCanvas.h"
#include "platform/MetafileFormat.h"
#include "platform/MetafileReader.h"
#include "platform/MetafileWriter.h"
#include "support/ReadCount.h"

namespace duv {
namespace {

// A small picture: a pen, a polygon and a text.
QByteArray Sample() {
    // The recorder's set-up records come first, then the pen, its SelectObject, the polygon and
    // the text; the offset constants below depend on this order, so adding a step here shifts
    // them.
    MetafileRecorder wmf(QSize(64, 48));
    wmf.setPen(GraphPen{Qt::blue, 1, Qt::SolidLine});
    wmf.polygon(std::vector<QPoint>{{0, 0}, {10, 0}, {5, 8}});
    wmf.text({3, 4}, QStringLiteral("ok"));
    return wmf.bytes();
}

// The 22-byte placeable header is followed by the 18-byte (9-word) standard metafile header, so
// records begin at byte 40.
constexpr int FirstRecord = 22 + 18;
// Offsets in Sample(): the records after the four set-up records
// (4 + 5 + 5 + 4 words) are the pen (8), SelectObject (4), Polygon and TextOut.
constexpr int PenRecord = FirstRecord + 2 * (4 + 5 + 5 + 4);
// The pen record is 8 words, or 16 bytes, so the SelectObject follows it directly.
constexpr int SelectRecord = PenRecord + 16;
// SelectObject is 4 words (8 bytes). The polygon's point count sits at +6, after the 32-bit size
// and the 16-bit function number.
constexpr int PolygonRecord = SelectRecord + 8;

// Writes at a byte offset with no length check, so `at` plus the width must lie inside `b`.
void Put16(QByteArray& b, int at, int v) { qToLittleEndian<quint16>(static_cast<quint16>(v), b.data() + at); }
void Put32(QByteArray& b, int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); }

// `reason` is compared to the reader's error word for word, and `name` becomes the test's name.
struct Damage {
    const char* name;
    std::function<void(QByteArray&)> apply;
    const char* reason;
};

// Prints only the name, so a failing case is shown by name and not as its function object.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedMetafile : public ::testing::TestWithParam<Damage> {};

// The undamaged sample is read first, so a refusal can only come from the damage.
TEST_P(DamagedMetafile, IsRefusedWithItsReason) {
    QByteArray bytes = Sample();
    ASSERT_TRUE(ReadMetafile(bytes).picture);
    GetParam().apply(bytes);
    const MetafileReadResult read = ReadMetafile(bytes);
    EXPECT_FALSE(read.picture.has_value());
    EXPECT_EQ(read.error, QString::fromUtf8(GetParam().reason));
}

// Record numbers in the reasons count from 1: the four set-up records, then the pen (5), select
// (6), polygon (7) and text (8). The text record starts at PolygonRecord + 20 because the polygon
// is 3 header words, 1 count word and 6 coordinate words.
const Damage Damages[] = {
    {"Empty", [](QByteArray& b) { b.clear(); }, "the file is too short to hold a picture"},
    {"HeaderOnly", [](QByteArray& b) { b.truncate(30); }, "the file is too short to hold a picture"},
    {"WrongKey", [](QByteArray& b) { b[0] = 'X'; }, "the file is not a placeable Windows metafile"},
    {"WrongChecksum", [](QByteArray& b) { b[20] = static_cast<char>(b[20] ^ 1); },
     "the picture's header checksum is wrong"},
    {"NoSize",
     [](QByteArray& b) {
         // Byte 10 of the placeable header is the bounding box's right edge. The checksum at byte
         // 20 is recomputed so that the size check is the one reached.
         Put16(b, 10, 0);  // right 0; checksum made to match
         Put16(b, 20, wmf::PlaceableChecksum(b.constData()));
     },
     "the picture has no size"},
    {"DamagedHeader", [](QByteArray& b) { Put16(b, 22 + 2, 7); }, "the metafile header is damaged"},
    {"AbsurdObjectCount", [](QByteArray& b) { Put16(b, 22 + 10, 60000); },
     "the picture declares 60000 objects, more than 4096"},
    {"TruncatedBeforeEnd", [](QByteArray& b) { b.chop(6); }, "the file ends before its end record (at record 10)"},
    {"TruncatedInRecord", [](QByteArray& b) { b.truncate(PolygonRecord + 10); },
     "record 7 runs past the end of the file"},
    {"ZeroSizeRecord", [](QByteArray& b) { Put32(b, PolygonRecord, 0); },
     "record 7 has a size smaller than a record header"},
    {"RecordSizePastEnd", [](QByteArray& b) { Put32(b, PolygonRecord, 0x7FFFFFFF); },
     "record 7 runs past the end of the file"},
    {"AbsurdPointCount", [](QByteArray& b) { Put16(b, PolygonRecord + 6, 30000); },
     "record 7 counts more points than it holds"},
    {"AbsurdTextLength", [](QByteArray& b) { Put16(b, PolygonRecord + 2 * 10 + 6, 5000); },
     "record 8 counts more characters than it holds"},
    {"SelectsMissingObject", [](QByteArray& b) { Put16(b, SelectRecord + 6, 3); },
     "record 6 selects an object that does not exist"},
    {"DeletesMissingObject",
     [](QByteArray& b) {
         // Overwriting the function number turns the select into a delete, so the delete path
         // meets the missing entry 3.
         Put16(b, SelectRecord + 4, 0x01F0);  // the SelectObject made a DeleteObject of entry 3
         Put16(b, SelectRecord + 6, 3);
     },
     "record 6 deletes an object that does not exist"},
    {"MoreObjectsThanDeclared", [](QByteArray& b) { Put16(b, 22 + 10, 0); },
     "record 5 makes more objects than the picture declares"},
    {"ShortPenRecord", [](QByteArray& b) { Put32(b, PenRecord, 4); Put16(b, PenRecord + 4, 0x02FA); },
     "record 5 is too short for its kind"},
};

INSTANTIATE_TEST_SUITE_P(Metafile, DamagedMetafile, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks every prefix from 0 to size - 1 bytes. The full length is left out, since it is the valid
// picture.
TEST(MetafileReader, EveryCutOfAPictureIsRefusedWithoutReadingPastIt) {
    const QByteArray bytes = Sample();
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        // A copy of exactly n bytes, so that a read beyond them is caught by tools.
        const QByteArray cut(bytes.constData(), n);
        // The stream argument names the failing length.
        EXPECT_FALSE(ReadMetafile(cut).picture.has_value()) << n;
    }
}

TEST(MetafileReader, ScrambledBytesNeverCrashTheReader) {
    const QByteArray bytes = Sample();
    // The fixed seed and linear congruential step make every round repeatable, so a failure can be
    // replayed.
    quint32 seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = bytes;
        // Keep the headers valid in half the rounds so that the records are reached.
        const int from = round % 2 ? FirstRecord : 0;
        // Rounds change 1 to 4 bytes in turn. Each index falls in [from, size), so odd rounds
        // leave both headers untouched.
        for (int k = 0; k < 1 + round % 4; ++k)
            damaged[from + static_cast<int>(next() % static_cast<quint32>(bytes.size() - from))] = static_cast<char>(next());
        const MetafileReadResult read = ReadMetafile(damaged);
        // The reader must return exactly one of a picture or an error, never both and never
        // neither.
        EXPECT_TRUE(read.picture.has_value() != !read.error.isEmpty());
    }
}

TEST(MetafileReader, PictureWithTooManyRecordsIsRefused) {
    MetafileRecorder wmf(QSize(10, 10));
    // 100001 records is one past the limit that the expected message names.
    for (int i = 0; i < 100001; ++i) wmf.setTextAlign(i % 2 ? AlignLeftText : AlignRightText);
    EXPECT_EQ(ReadMetafile(wmf.bytes()).error, QStringLiteral("the picture holds more than 100000 drawing records"));
}

// A picture file longer than the limit is refused before a byte of it is
// read, with the words that name the file and its size.
TEST(MetafileReader, TooLargeFileIsRefusedUnread) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("backdrop.wmf"));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Sample());
        // Extending the file to 9 << 20 bytes pads it with zeros, so its size alone exceeds the
        // limit.
        ASSERT_TRUE(out.resize(qint64(9) << 20));  // sparse
    }
    const qint64 before = BytesReadSoFar();
    const MetafileReadResult read = ReadMetafileFile(path);
    const qint64 bytesRead = BytesReadSoFar() - before;
    EXPECT_FALSE(read.picture.has_value());
    EXPECT_TRUE(read.refused);
    EXPECT_EQ(read.error, QStringLiteral("backdrop.wmf is 9 MB; a picture may be at most 8 MB"));
    // Reading under 1 MB shows that the refusal came from the file's size, not from its contents.
    EXPECT_LT(bytesRead, qint64(1) << 20);
}

TEST(MetafileReader, FilesAreReadWholeOrRefusedWithTheirReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.wmf"));
    const QString huge = dir.filePath(QStringLiteral("huge.wmf"));
    {
        QFile out(good);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Sample());
    }
    {
        // A picture followed by zeros up to one byte past the limit (sparse:
        // nothing is written but the picture).
        QFile out(huge);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Sample());
        // One byte past the limit: 8 << 20 is 8,388,608, so the size is 8,388,609. Because it is
        // not a whole number of MB, the message gives exact byte counts.
        ASSERT_TRUE(out.resize(MaxMetafileBytes + 1));
    }
    const MetafileReadResult read = ReadMetafileFile(good);
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    // The file path must yield the same steps as reading the same bytes from memory.
    EXPECT_EQ(read.picture->steps.size(), ReadMetafile(Sample()).picture->steps.size());

    const MetafileReadResult tooLarge = ReadMetafileFile(huge);
    EXPECT_FALSE(tooLarge.picture.has_value());
    EXPECT_EQ(tooLarge.error, QStringLiteral("huge.wmf is 8,388,609 bytes; a picture may be at most 8,388,608 bytes"));

    const MetafileReadResult missing = ReadMetafileFile(dir.filePath(QStringLiteral("none.wmf")));
    EXPECT_FALSE(missing.picture.has_value());
    EXPECT_EQ(missing.error, QStringLiteral("the file cannot be opened"));
}

TEST(MetafileReader, RecordsOfOtherKindsArePassedOver) {
    QByteArray bytes = Sample();
    // An ExtTextOut with a clipping rectangle and an unknown record, put in
    // before the end record.
    QByteArray extra;
    auto w = [&](int v) { extra.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF)); };
    // Record size 13 words: 3 header words, y, x, count and options, a 4-word rectangle, and 2
    // words for "abc\0". 0x0A32 is ExtTextOut.
    w(3 + 4 + 4 + 2); w(0); w(0x0A32);
    // ExtTextOut stores y before x, so the text lands at (7, 9). Option 0x0004 marks the clipping
    // rectangle 0,0,20,20 as present.
    w(9); w(7); w(3); w(0x0004); w(0); w(0); w(20); w(20);
    extra.append("abc").append('\0');
    // A 4-word record: the header plus one parameter word.
    w(4); w(0); w(0x0037); w(1);  // a record the graphs never draw
    // The last 6 bytes are the 3-word end record, so the extras go just before it.
    bytes.insert(bytes.size() - 6, extra);
    // The header's file size is counted in words: 34 extra bytes add 17.
    Put32(bytes, 22 + 6, qFromLittleEndian<quint32>(bytes.constData() + 22 + 6) + extra.size() / 2);
    const MetafileReadResult read = ReadMetafile(bytes);
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    // The unknown record adds no step, so the ExtTextOut text is the last step.
    const MetafileStep& text = read.picture->steps.back();
    EXPECT_EQ(text.kind, MetafileStep::Text);
    EXPECT_EQ(text.text, QStringLiteral("abc"));
    EXPECT_EQ(text.points.front(), QPoint(7, 9));
}

TEST(MetafileReader, DrawingStretchesTheWindowOverTheTarget) {
    MetafileRecorder wmf(QSize(100, 50));
    wmf.setPen(GraphPen{Qt::black, 2, Qt::SolidLine});
    GraphFont font;
    font.pixelHeight = 10;
    wmf.setFont(font);
    wmf.line({0, 0}, {100, 50});
    wmf.rectangle(QRect(10, 10, 20, 10));
    wmf.text({50, 25}, QStringLiteral("x"));
    const auto read = ReadMetafile(wmf.bytes());
    ASSERT_TRUE(read.picture);
    TraceCanvas canvas;
    // The 100 x 50 window maps onto 200 x 100, a factor of 2 on both axes, with its origin moved
    // to (100, 200).
    DrawMetafile(*read.picture, canvas, QRect(100, 200, 200, 100));  // twice the size
    ASSERT_EQ(canvas.lines.size(), 1u);
    // The end point (100, 50) becomes (100 + 200, 200 + 100).
    EXPECT_EQ(canvas.lines[0], std::make_pair(QPoint(100, 200), QPoint(300, 300)));
    // The rectangle (10, 10, 20, 10) becomes x = 100 + 20, y = 200 + 20, with its size doubled.
    EXPECT_EQ(canvas.rects.at(0), QRect(120, 220, 40, 20));
    EXPECT_EQ(canvas.texts.at(0), QPoint(200, 250));
    // The pen width and font height double with the scale: 2 becomes 4 and 10 becomes 20.
    EXPECT_EQ(canvas.pens.at(0).width, 4);
    EXPECT_EQ(canvas.fonts.at(0).pixelHeight, 20);
}

}  // namespace
}  // namespace duv
