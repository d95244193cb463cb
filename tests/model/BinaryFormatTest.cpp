/*
 * Tests the little-endian file layout that BinaryWriter writes and BinaryReader reads, and the
 * event setup record codec built on them. A writer appends to a caller's QByteArray. A reader
 * consumes its buffer in order, tracks the bytes remaining and keeps the first failure, after
 * which every read is refused. A String is a 16-bit count followed by Windows-1252 bytes, and a
 * Variant is a 16-bit type code followed, for codes 5 and 7, by an 8-byte Double. Expected bytes
 * are built by hand with GoldenBytes, field by field, so the codec is checked against a layout
 * written on its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GoldenBytes.h"
#include "model/BinaryFormat.h"
#include "model/EventSetupCodec.h"

namespace duv {

// ---- primitives -------------------------------------------------------------

TEST(BinaryWriter, WritesEachKindOfValueInTheFileLayout) {
    // Each case writes one value through a fresh writer and gives the bytes that value must add.
    struct Case {
        const char* name;
        std::function<void(BinaryWriter&)> write;
        QByteArray expected;
    };
    // Integers take two bytes and Longs four, in two's complement with the low byte first, so -2
    // is FE FF. Singles and Doubles are IEEE with the low byte first, so 1.5 as a Double ends F8
    // 3F. An empty String or an empty Variant is only its zero count or zero code.
    const Case cases[] = {
        {"Integer -2", [](BinaryWriter& w) { w.writeInteger(-2); }, Bytes({0xFE, 0xFF})},
        {"Integer 0x1234", [](BinaryWriter& w) { w.writeInteger(0x1234); }, Bytes({0x34, 0x12})},
        {"Long -100000", [](BinaryWriter& w) { w.writeLong(-100000); }, Bytes({0x60, 0x79, 0xFE, 0xFF})},
        {"Single 1.5", [](BinaryWriter& w) { w.writeSingle(1.5f); }, Bytes({0x00, 0x00, 0xC0, 0x3F})},
        {"Single -0.25", [](BinaryWriter& w) { w.writeSingle(-0.25f); }, Bytes({0x00, 0x00, 0x80, 0xBE})},
        {"Double 2.0", [](BinaryWriter& w) { w.writeDouble(2.0); },
         Bytes({0, 0, 0, 0, 0, 0, 0x00, 0x40})},
        {"empty String", [](BinaryWriter& w) { w.writeString(QString()); }, Bytes({0x00, 0x00})},
        {"String with Windows-1252 letters",
         [](BinaryWriter& w) { w.writeString(QStringLiteral("Zoë €5")); },
         Bytes({0x06, 0x00, 'Z', 'o', 0xEB, ' ', 0x80, '5'})},
        {"String with a character outside the code page",
         [](BinaryWriter& w) { w.writeString(QStringLiteral("Łódź")); },
         Bytes({0x04, 0x00, '?', 0xF3, 'd', '?'})},
        {"empty Variant", [](BinaryWriter& w) { w.writeVariant(Variant::empty()); }, Bytes({0x00, 0x00})},
        {"Double Variant 0.0", [](BinaryWriter& w) { w.writeVariant(Variant::fromDouble(0.0)); },
         Bytes({0x05, 0x00, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"Date Variant 1.5", [](BinaryWriter& w) { w.writeVariant(Variant::fromDate(1.5)); },
         Bytes({0x07, 0x00, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer starts as "head", so a writer that cleared or overwrote it instead of
        // appending would fail the check.
        QByteArray out("head");
        BinaryWriter w(out);
        c.write(w);
        EXPECT_EQ(out, QByteArray("head") + c.expected);  // appends, never replaces
    }
}

TEST(BinaryReader, ReadsBackWhatTheLayoutHolds) {
    // Values are laid out in the order they are read; the string's last byte, 0x81, must come back
    // as QChar(0x81).
    QByteArray data = GoldenBytes()
                          .i16(-2)
                          .i32(-100000)
                          .f32(-0.25f)
                          .f64(1e300)
                          .str(Bytes({'Z', 'o', 0xEB, ' ', 0x80, 0x81}))
                          .variantEmpty()
                          .variant(5, 0.0)
                          .variant(7, 45000.75)
                          .bytes();
    BinaryReader r(data);
    Integer i = 0;
    Long l = 0;
    Single f = 0;
    Double d = 0;
    QString s;
    // v1 starts out holding a Double, which shows that reading the empty Variant overwrites it.
    Variant v1 = Variant::fromDouble(9), v2, v3;
    // The reads are chained with &&, so the first failure stops the chain; each read takes exactly
    // its own bytes, which leaves remaining() at zero.
    ASSERT_TRUE(r.readInteger(i) && r.readLong(l) && r.readSingle(f) && r.readDouble(d) &&
                r.readString(s) && r.readVariant(v1) && r.readVariant(v2) && r.readVariant(v3));
    EXPECT_EQ(i, -2);
    EXPECT_EQ(l, -100000);
    EXPECT_EQ(f, -0.25f);
    EXPECT_EQ(d, 1e300);
    EXPECT_EQ(s, QStringLiteral("Zoë €") + QChar(0x81));
    EXPECT_EQ(v1, Variant::empty());
    EXPECT_EQ(v2, Variant::fromDouble(0.0));
    EXPECT_EQ(v3, Variant::fromDate(45000.75));
    EXPECT_EQ(r.remaining(), 0);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.errorNumber(), FileError::None);
}

TEST(BinaryWriter, CutsAStringLongerThanItsCountCanHold) {
    QByteArray out;
    BinaryWriter w(out);
    // 70000 characters are more than a 16-bit count holds, so the writer stores the count 0xFFFF
    // and only the first 65535 bytes. The reader takes that count as unsigned, so the cut string
    // reads back whole.
    w.writeString(QString(70000, QLatin1Char('a')));
    ASSERT_EQ(out.size(), 2 + 65535);
    EXPECT_EQ(out.left(2), Bytes({0xFF, 0xFF}));

    BinaryReader r(out);
    QString back;
    ASSERT_TRUE(r.readString(back));
    EXPECT_EQ(back, QString(65535, QLatin1Char('a')));
    EXPECT_EQ(r.remaining(), 0);
}

TEST(BinaryReader, FailsEveryShortOrInvalidValueWithoutTouchingItsOutput) {
    // Each case pairs a buffer that is too short or malformed for one read with the error number
    // the reader must keep. A count of 0xFFFF is taken as 65535, so it runs past the end and is
    // never read as negative.
    struct Case {
        const char* name;
        QByteArray data;
        std::function<bool(BinaryReader&)> read;
        int errorNumber;
    };
    // Each read's output starts as a sentinel that a failed read must leave.
    const Case cases[] = {
        {"Integer from 1 byte", Bytes({0x01}),
         [](BinaryReader& r) { Integer v = 77; return !r.readInteger(v) && v == 77; }, FileError::PastEnd},
        {"Long from 3 bytes", Bytes({1, 2, 3}),
         [](BinaryReader& r) { Long v = 77; return !r.readLong(v) && v == 77; }, FileError::PastEnd},
        {"Single from 3 bytes", Bytes({1, 2, 3}),
         [](BinaryReader& r) { Single v = 77; return !r.readSingle(v) && v == 77; }, FileError::PastEnd},
        {"Double from 7 bytes", Bytes({1, 2, 3, 4, 5, 6, 7}),
         [](BinaryReader& r) { Double v = 77; return !r.readDouble(v) && v == 77; }, FileError::PastEnd},
        {"String count alone cut", Bytes({0x05}),
         [](BinaryReader& r) { QString v = "x"; return !r.readString(v) && v == "x"; }, FileError::PastEnd},
        {"String length past the end", Bytes({0x05, 0x00, 'a', 'b', 'c'}),
         [](BinaryReader& r) { QString v = "x"; return !r.readString(v) && v == "x"; }, FileError::PastEnd},
        {"String count 65535 over a short buffer", Bytes({0xFF, 0xFF, 'a'}),
         [](BinaryReader& r) { QString v = "x"; return !r.readString(v) && v == "x"; }, FileError::PastEnd},
        {"Variant code cut", Bytes({0x07}),
         [](BinaryReader& r) { Variant v = Variant::fromDate(3); return !r.readVariant(v) && v == Variant::fromDate(3); },
         FileError::PastEnd},
        {"Date Variant with 4 value bytes", Bytes({0x07, 0x00, 1, 2, 3, 4}),
         [](BinaryReader& r) { Variant v = Variant::fromDate(3); return !r.readVariant(v) && v == Variant::fromDate(3); },
         FileError::PastEnd},
        {"unknown Variant code 3", Bytes({0x03, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](BinaryReader& r) { Variant v = Variant::fromDate(3); return !r.readVariant(v) && v == Variant::fromDate(3); },
         FileError::BadVariantType},
        {"unknown Variant code 8", Bytes({0x08, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](BinaryReader& r) { Variant v; return !r.readVariant(v) && v.isEmpty(); }, FileError::BadVariantType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryReader r(c.data);
        // The lambda itself checks both that the read returned false and that the sentinel is
        // still in place.
        EXPECT_TRUE(c.read(r));
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.errorNumber(), c.errorNumber);
        EXPECT_FALSE(r.errorText().isEmpty());
        // Once failed, even a value that would fit is refused and the first error stays.
        Integer after = 5;
        EXPECT_FALSE(r.readInteger(after));
        EXPECT_EQ(after, 5);
        EXPECT_EQ(r.errorNumber(), c.errorNumber);
    }
}

TEST(BinaryReader, KeepsTheFirstFailure) {
    // The first read succeeds, so the failures below start from a reader that is ok; the second
    // fail must replace neither the first code nor its text.
    BinaryReader r(Bytes({0x01, 0x00}));
    Integer v = 0;
    ASSERT_TRUE(r.readInteger(v));
    r.fail(FileError::CountOutOfRange, "count");
    r.fail(FileError::PastEnd, "later");
    EXPECT_EQ(r.errorNumber(), FileError::CountOutOfRange);
    EXPECT_EQ(r.errorText(), QString("count"));
}

// ---- the event setup record -------------------------------------------------

namespace {

// A record with every string empty and every number set, so that each field
// has a value of its own at its offset.
EventSetupRecord NumbersOnlySetup() {
    EventSetupRecord r;
    r.NumJudges = 7;
    r.NumSkaters = 40;
    for (int i = 0; i < MaxSkaters; ++i) {
        // Six skaters per warm-up group: index 0 gives group 1 and index 39 gives group 7.
        r.WarmupGroup[i] = static_cast<Integer>(i / 6 + 1);
        r.StartOrder[i] = static_cast<Integer>(i + 1);
    }
    r.MaxElements = 13;
    r.ComponentWeight = {1.0f, 0.8f, 1.6f, 0.5f, -2.25f};
    return r;
}

// The layout above, by hand: 4 strings, 2 counts, 12 + 14 + 14 + 160 strings,
// 80 Integers, MaxElements, 5 Singles, the two date cells.
GoldenBytes NumbersOnlyGolden() {
    GoldenBytes g;
    // The four empty event strings take 8 bytes, so the judge and skater counts sit at offsets 8
    // and 10; the 200 empty strings after them end at 12 + 400 = 412.
    g.emptyStrings(4).i16(7).i16(40).emptyStrings(12 + 14 + 14 + 4 * 40);
    for (int i = 0; i < MaxSkaters; ++i) g.i16(i / 6 + 1);
    for (int i = 0; i < MaxSkaters; ++i) g.i16(i + 1);
    // No date cells are written here; callers append either two empty Variants or two dated ones.
    g.i16(13).f32(1.0f).f32(0.8f).f32(1.6f).f32(0.5f).f32(-2.25f);
    return g;
}

// A saved record with strings, including Windows-1252 letters.
EventSetupRecord SavedSetup() {
    EventSetupRecord r = NumbersOnlySetup();
    // é, ö, ë and € each take one byte in Windows-1252, so each string's byte length equals its
    // character count.
    r.Competition = QStringLiteral("Coupe d'été");
    r.EventLevel = QStringLiteral("SENIOR");
    r.EventSegment = QStringLiteral("DCD");
    r.DanceName = QStringLiteral("Tango");
    r.RefereeName = QStringLiteral("Renée");
    r.AsstTechSpecCity = QStringLiteral("Köln");
    r.JudgeName[0] = QStringLiteral("J1");
    // Index 13 is the last judge slot and 39 the last skater slot, so these entries land at the
    // far end of their arrays.
    r.JudgeCity[13] = QStringLiteral("€uro");
    r.SkaterName[0] = QStringLiteral("Zoë");
    r.SkaterClub[39] = QStringLiteral("Club");
    r.PartnerName[5] = QStringLiteral("P");
    r.PartnerClub[39] = QStringLiteral("z");
    r.SaveDate = Variant::fromDate(45000.0);
    r.SaveTime = Variant::fromDate(0.75);
    return r;
}

QByteArray SavedGolden() {
    GoldenBytes g;
    g.str("Coupe d'\xE9t\xE9").str("SENIOR").str("DCD").str("Tango").i16(7).i16(40);
    // Renée and Köln are the first and last of the twelve official strings, with ten empty strings
    // between them.
    g.str("Ren\xE9" "e").emptyStrings(10).str("K\xF6ln");          // officials
    g.str("J1").emptyStrings(13);                                  // JudgeName
    g.emptyStrings(13).str(Bytes({0x80, 'u', 'r', 'o'}));          // JudgeCity
    g.str(Bytes({'Z', 'o', 0xEB})).emptyStrings(39);               // SkaterName
    g.emptyStrings(39).str("Club");                                // SkaterClub
    g.emptyStrings(5).str("P").emptyStrings(34);                   // PartnerName
    g.emptyStrings(39).str("z");                                   // PartnerClub
    for (int i = 0; i < MaxSkaters; ++i) g.i16(i / 6 + 1);
    for (int i = 0; i < MaxSkaters; ++i) g.i16(i + 1);
    g.i16(13).f32(1.0f).f32(0.8f).f32(1.6f).f32(0.5f).f32(-2.25f);
    // Each dated cell is code 7 plus an 8-byte Double, 10 bytes in all.
    g.variant(7, 45000.0).variant(7, 0.75);
    return g.bytes();
}

}  // namespace

TEST(EventSetupCodec, AnEmptyRecordTakes598BytesWithEachFieldAtItsOffset) {
    // Two empty 2-byte cells close the record: 412 bytes of strings and counts, 160 of Integers, 2
    // for MaxElements, 20 of Singles and 4 of cells make 598.
    const QByteArray golden = NumbersOnlyGolden().variantEmpty().variantEmpty().bytes();
    ASSERT_EQ(golden.size(), 598);
    // The hand-built layout itself, against the offset table.
    EXPECT_EQ(golden.mid(8, 4), Bytes({7, 0, 40, 0}));
    EXPECT_EQ(golden.mid(412, 2), Bytes({1, 0}));    // WarmupGroup(0)
    EXPECT_EQ(golden.mid(490, 2), Bytes({7, 0}));    // WarmupGroup(39)
    EXPECT_EQ(golden.mid(492, 2), Bytes({1, 0}));    // StartOrder(0)
    EXPECT_EQ(golden.mid(570, 2), Bytes({40, 0}));   // StartOrder(39)
    EXPECT_EQ(golden.mid(572, 2), Bytes({13, 0}));   // MaxElements
    EXPECT_EQ(golden.mid(574, 4), Bytes({0, 0, 0x80, 0x3F}));  // ComponentWeight(0) = 1.0
    EXPECT_EQ(golden.mid(594, 4), Bytes({0, 0, 0, 0}));        // two empty date cells

    EXPECT_EQ(EncodeEventSetup(NumbersOnlySetup()), golden);
    // A default record has empty strings and zero numbers and cells, so every byte is zero.
    EXPECT_EQ(EncodeEventSetup(EventSetupRecord{}), QByteArray(598, '\0'));
}

TEST(EventSetupCodec, ASavedRecordTakes614BytesPlusItsStrings) {
    EventSetupRecord dated = NumbersOnlySetup();
    dated.SaveDate = Variant::fromDate(45000.0);
    dated.SaveTime = Variant::fromDate(0.75);
    const QByteArray datedBytes = EncodeEventSetup(dated);
    // Each dated cell adds 8 bytes to an empty cell's 2, so 598 + 16 = 614, and the second cell's
    // code starts at 594 + 10 = 604.
    ASSERT_EQ(datedBytes.size(), 614);
    EXPECT_EQ(datedBytes, NumbersOnlyGolden().variant(7, 45000.0).variant(7, 0.75).bytes());
    EXPECT_EQ(datedBytes.mid(594, 2), Bytes({7, 0}));
    EXPECT_EQ(datedBytes.mid(604, 2), Bytes({7, 0}));

    const QByteArray golden = SavedGolden();
    // These are the byte lengths of the twelve non-empty strings, one byte per character.
    const int stringBytes = 11 + 6 + 3 + 5 + 5 + 4 + 2 + 4 + 3 + 4 + 1 + 1;
    ASSERT_EQ(golden.size(), 614 + stringBytes);
    EXPECT_EQ(EncodeEventSetup(SavedSetup()), golden);
}

TEST(EventSetupCodec, DecodesTheHandBuiltBytesAndIgnoresBytesAfterTheRecord) {
    EventSetupRecord r;
    QString error = "stale";
    int number = -1;
    // Bytes after the record are left unread; on success the stale error text is cleared and the
    // number is set to None.
    ASSERT_TRUE(DecodeEventSetup(SavedGolden() + "trailing bytes", r, &error, &number));
    EXPECT_EQ(r, SavedSetup());
    EXPECT_EQ(r.JudgeCity[13], QStringLiteral("€uro"));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(number, FileError::None);
}

TEST(EventSetupCodec, RefusesCountsOutsideTheTablesAndAcceptsTheLimits) {
    struct Case {
        int judges;
        int skaters;
        bool ok;
    };
    // Judges may run from 0 to 14 and skaters from 0 to 40; one past either end, or -1, is
    // refused.
    const Case cases[] = {{14, 40, true}, {0, 0, true},   {15, 3, false},
                          {-1, 3, false}, {3, 41, false}, {3, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "judges " << c.judges << " skaters " << c.skaters);
        QByteArray bytes = SavedGolden();
        // Offset of NumJudges: the four event strings take their 2-byte counts plus 11, 6, 3 and 5
        // bytes, 33 in all.
        const qsizetype countsAt = 2 + 11 + 2 + 6 + 2 + 3 + 2 + 5;
        bytes.replace(countsAt, 4, GoldenBytes().i16(c.judges).i16(c.skaters).bytes());
        // r starts with other contents, so a refused decode can be seen to leave it untouched.
        EventSetupRecord r = SavedSetup();
        r.Competition = "held";
        QString error;
        int number = 0;
        EXPECT_EQ(DecodeEventSetup(bytes, r, &error, &number), c.ok);
        if (c.ok) {
            EXPECT_EQ(r.NumJudges, c.judges);
            EXPECT_EQ(r.NumSkaters, c.skaters);
        } else {
            EXPECT_EQ(number, FileError::CountOutOfRange);
            EXPECT_EQ(r.Competition, QString("held"));  // not committed
            EXPECT_EQ(r.NumJudges, 7);
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(EventSetupCodec, EveryShortenedRecordFailsAndLeavesTheOutputAsItWas) {
    const QByteArray golden = SavedGolden();
    EventSetupRecord held = NumbersOnlySetup();
    held.Competition = "held";
    // Every prefix, from empty to one byte short, must fail with PastEnd, and a null error pointer
    // must be accepted.
    for (qsizetype n = 0; n < golden.size(); ++n) {
        EventSetupRecord r = held;
        int number = 0;
        ASSERT_FALSE(DecodeEventSetup(golden.left(n), r, nullptr, &number)) << n;
        ASSERT_EQ(number, FileError::PastEnd) << n;
        ASSERT_EQ(r, held) << n;
    }
}

TEST(EventSetupCodec, RefusesAnUnknownDateCellType) {
    QByteArray bytes = SavedGolden();
    // The two dated cells take the last 20 bytes, so size - 20 is the low byte of SaveDate's type
    // code.
    bytes[bytes.size() - 20] = 3;  // SaveDate's type code
    EventSetupRecord r;
    int number = 0;
    EXPECT_FALSE(DecodeEventSetup(bytes, r, nullptr, &number));
    EXPECT_EQ(number, FileError::BadVariantType);
    // r stays default, so nothing decoded before the bad cell is committed.
    EXPECT_EQ(r, EventSetupRecord{});
}

TEST(EventSetupCodec, StreamReadAndWriteSitBetweenOtherBlocks) {
    QByteArray bytes;
    BinaryWriter w(bytes);
    w.writeInteger(99);
    // The record sits between two Integers; reading both back intact shows that ReadEventSetup
    // takes exactly the bytes WriteEventSetup wrote.
    WriteEventSetup(w, SavedSetup());
    w.writeInteger(-7);

    BinaryReader r(bytes);
    Integer before = 0, after = 0;
    EventSetupRecord rec;
    ASSERT_TRUE(r.readInteger(before));
    ASSERT_TRUE(ReadEventSetup(r, rec));
    ASSERT_TRUE(r.readInteger(after));
    EXPECT_EQ(before, 99);
    EXPECT_EQ(rec, SavedSetup());
    EXPECT_EQ(after, -7);
}

}  // namespace duv
