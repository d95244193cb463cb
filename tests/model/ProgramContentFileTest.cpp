/*
 * Tests the binary program content file and the record codec beneath it. A file is four blocks in
 * a fixed order: the event setup, 1040 content records, a table of 1640 Integers and a table of
 * 1640 deduction Singles. The tests pin the exact byte layout against GoldenBytes and round-trip a
 * filled state through SaveContentFile and ReadProgramContentFile. They also check that a broken
 * or unreachable file leaves the state unchanged and reports an error number, and that
 * SaveContentFile writes only when the content file is flagged ready.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "GoldenBytes.h"
#include "model/ContentRecordCodec.h"
#include "model/EventSetupCodec.h"
#include "model/ProgramContentFile.h"

namespace duv {

namespace {

// Size of the event setup block when every string is empty; the broken-file test finds its two
// date cells in the last four bytes, 594 to 597.
constexpr qsizetype EmptySetupBytes = 598;
// A cleared record: two empty strings, 36 bytes of numbers and flags, and an entry time holding
// the Double 0.0, as the record codec tests lay out.
constexpr qsizetype ClearedRecordBytes = 50;
constexpr qsizetype ProgramContentStart = EmptySetupBytes;
// 1040 records are 40 skaters by 26 slots. With every record cleared, the integer table starts at
// 598 + 1040 × 50 = 52598. These offsets hold only while the setup strings are empty and every
// record is cleared.
constexpr qsizetype IntegerTableStart = ProgramContentStart + 1040 * ClearedRecordBytes;
// Each Integer takes 2 bytes: 52598 + 3280 = 55878.
constexpr qsizetype DeductionsStart = IntegerTableStart + 1640 * 2;
// Each Single takes 4 bytes: 55878 + 6560 = 62438, the size of a file saved from a fully cleared
// state.
constexpr qsizetype ClearedFileBytes = DeductionsStart + 1640 * 4;

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// True only when every byte is written; an empty array writes nothing and still succeeds, which
// the empty-file case relies on.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every record cleared as a station clears it (entry time the Double 0.0).
void ClearAll(SharedState& s) {
    for (ContentRecord& r : s.ProgramContent) ClearContentRecord(r);
}

// A state whose four file parts all differ from an empty one; seed varies them.
void FillSample(SharedState& s, int seed) {
    s.EventSetup = EventSetupRecord{};
    // Accented letters and the euro sign send the strings through the text encoding; the codec
    // test shows € stored as the single byte 0x80.
    s.EventSetup.Competition = QStringLiteral("Coupe d'été %1").arg(seed);
    s.EventSetup.EventLevel = QStringLiteral("SENIOR");
    s.EventSetup.EventSegment = QStringLiteral("LSP");
    s.EventSetup.NumJudges = 5;
    // Seed 1 gives 11 skaters, the count the broken-file test expects at offset 10.
    s.EventSetup.NumSkaters = static_cast<Integer>(10 + seed);
    for (int i = 0; i < s.EventSetup.NumSkaters; ++i) {
        s.EventSetup.SkaterName[i] = QStringLiteral("Skater %1 €").arg(i);
        s.EventSetup.StartOrder[i] = static_cast<Integer>(i + 1);
    }
    s.EventSetup.MaxElements = 12;
    s.EventSetup.ComponentWeight = {0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
    s.EventSetup.SaveDate = Variant::fromDate(45000.0 + seed);
    s.EventSetup.SaveTime = Variant::fromDate(0.5);
    ClearAll(s);
    // Only every third skater and every fourth slot are filled, so filled and cleared records
    // alternate through the block.
    for (int sk = 0; sk < MaxSkaters; sk += 3) {
        for (int slot = 0; slot < SlotsPerSkater; slot += 4) {
            ContentRecord& r = s.ProgramContent(sk, slot);
            r.Kind = QStringLiteral("JUMP");
            // The code carries skater plus seed, so skater 3, slot 8 with seed 1 reads "3Lz+3T4é".
            r.Code = QStringLiteral("3Lz+3T%1é").arg(sk + seed);
            r.Base = 5.9f + static_cast<float>(slot);
            r.Grade = static_cast<Single>((sk + slot) % 7 - 3);
            r.GoePoints = 0.7f * static_cast<float>(seed);
            r.GoeMax = 2.1f;
            r.GoeMin = -2.1f;
            r.SecondHalf = ToFlag(slot > 8);
            r.Combination = FlagSet;
            r.Sequence = ToFlag(sk % 2 == 0);
            r.Invalid = ToFlag(slot == 4);
            r.Deduction = 0.5f;
            r.Points = 6.6f;
            r.EntryTime = Variant::fromDate(0.25 + 0.001 * sk);
        }
    }
    // One empty entry time puts the empty-variant encoding, shorter than a Double, inside an
    // otherwise full file.
    s.ProgramContent(1, SkaterHeaderSlot).EntryTime = Variant::empty();
    // Values k × seed − 700 start negative, so signed Integers are exercised.
    for (int k = 0; k < IntegerTableType::Count; ++k) s.IntegerTable.flat(k) = static_cast<Integer>(k * seed - 700);
    for (int k = 0; k < DeductionTable::Count; ++k) s.MiscDeductions.flat(k) = 0.5f * static_cast<float>((k + seed) % 5);
}

class ContentFileTest : public ::testing::Test {
protected:
    // Paths inside the fixture's temporary folder, which is removed with the fixture.
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
};

}  // namespace

// ---- content records ----------------------------------------------------------

TEST(ContentRecordCodec, ARecordWithEmptyStringsTakes50BytesInFieldOrder) {
    ContentRecord r;
    r.Base = 4.5f;
    r.Grade = 2;
    r.GoePoints = 1.0f;
    r.GoeMax = 1.5f;
    r.GoeMin = -1.5f;
    r.SecondHalf = FlagSet;
    r.Combination = FlagClear;
    r.Sequence = FlagSet;
    r.Invalid = 3;  // any Integer goes through as it is
    r.Deduction = 0.25f;
    r.Points = 5.5f;
    r.EntryTime = Variant::fromDate(0.5);

    // Bytes 0 to 3 hold the two empty strings, 4 to 23 the five Singles, 24 to 31 the four flag
    // Integers and 32 to 39 Deduction and Points. Bytes 40 to 49 hold the entry time as a two-byte
    // type code (7 for a date) followed by an eight-byte Double. Grade is written as the Single
    // 2.0 and FlagSet as the Integer -1.
    const QByteArray golden = GoldenBytes()
                                  .emptyStrings(2)
                                  .f32(4.5f)
                                  .f32(2.0f)
                                  .f32(1.0f)
                                  .f32(1.5f)
                                  .f32(-1.5f)
                                  .i16(-1)
                                  .i16(0)
                                  .i16(-1)
                                  .i16(3)
                                  .f32(0.25f)
                                  .f32(5.5f)
                                  .variant(7, 0.5)
                                  .bytes();
    ASSERT_EQ(golden.size(), 50);
    EXPECT_EQ(golden.mid(4, 4), Bytes({0x00, 0x00, 0x90, 0x40}));  // Base 4.5 at 4
    EXPECT_EQ(golden.mid(24, 2), Bytes({0xFF, 0xFF}));              // SecondHalf at 24
    EXPECT_EQ(golden.mid(30, 2), Bytes({0x03, 0x00}));              // Invalid at 30
    EXPECT_EQ(golden.mid(40, 2), Bytes({0x07, 0x00}));              // EntryTime at 40

    QByteArray out;
    BinaryWriter w(out);
    WriteContentRecord(w, r);
    EXPECT_EQ(out, golden);

    ContentRecord back;
    BinaryReader in(golden);
    // Reading the golden bytes must give back an equal record, so writing and reading invert each
    // other for this layout.
    ASSERT_TRUE(ReadContentRecord(in, back));
    EXPECT_EQ(back, r);
}

TEST(ContentRecordCodec, StringsAndTheEntryTimeChangeTheRecordsLength) {
    struct Case {
        const char* name;
        ContentRecord record;
        QByteArray golden;
    };
    ContentRecord named;
    named.Kind = QStringLiteral("JUMP");
    named.Code = QStringLiteral("3Lz€");
    // The entry time is a plain Double rather than a date, so its type code is 5.
    named.EntryTime = Variant::fromDouble(0.0);
    ContentRecord cleared;
    ClearContentRecord(cleared);
    ContentRecord never;  // entry time empty
    const Case cases[] = {
        {"strings", named,
         GoldenBytes().str("JUMP").str(Bytes({'3', 'L', 'z', 0x80})).raw(QByteArray(36, '\0'))
             .variant(5, 0.0).bytes()},
        {"cleared", cleared, GoldenBytes().emptyStrings(2).raw(QByteArray(36, '\0')).variant(5, 0.0).bytes()},
        {"empty entry time", never, GoldenBytes().emptyStrings(2).raw(QByteArray(36, '\0')).variantEmpty().bytes()},
    };
    // 58 = 50 + 4 for "JUMP" + 4 for "3Lz€", the euro taking one byte. 42 = 50 − 8 because an
    // empty entry time is its type code alone.
    EXPECT_EQ(cases[0].golden.size(), 58);
    EXPECT_EQ(cases[1].golden.size(), 50);
    EXPECT_EQ(cases[2].golden.size(), 42);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray out;
        BinaryWriter w(out);
        WriteContentRecord(w, c.record);
        EXPECT_EQ(out, c.golden);
        ContentRecord back;
        // A successful read must replace what the record held before, not merge into it.
        back.Code = "held";
        BinaryReader in(c.golden);
        ASSERT_TRUE(ReadContentRecord(in, back));
        EXPECT_EQ(back, c.record);
        // One byte short: the record is not replaced.
        ContentRecord held;
        held.Code = "held";
        BinaryReader shortIn(c.golden.left(c.golden.size() - 1));
        EXPECT_FALSE(ReadContentRecord(shortIn, held));
        EXPECT_EQ(held.Code, QString("held"));
    }
}

// ---- the program content file -------------------------------------------------

TEST_F(ContentFileTest, BlocksLieInTheirOrderWithSkaterIndexFastest) {
    ClearAll(*s);
    s->ProgramContent(3, 2).Base = 7.25f;                                // record 2*40+3
    s->ProgramContent(39, 25).EntryTime = Variant::fromDate(0.5);        // the last record
    s->IntegerTable(5, 1) = 1234;                                        // value 1*40+5
    s->MiscDeductions(0, 1) = 1.0f;                                      // value 40
    s->MiscDeductions(39, 40) = 2.5f;                                    // the last value

    // With everything cleared, each record is 50 bytes, so every offset below is a plain multiple.
    const QByteArray bytes = EncodeProgramContent(*s);
    ASSERT_EQ(bytes.size(), ClearedFileBytes);
    EXPECT_EQ(bytes.left(EmptySetupBytes), QByteArray(EmptySetupBytes, '\0'));
    // Base lies 4 bytes into record 83, just after the two empty string lengths.
    EXPECT_EQ(bytes.mid(ProgramContentStart + 83 * 50 + 4, 4), GoldenBytes().f32(7.25f).bytes());
    // Record (39, 25) is number 25 × 40 + 39 = 1039, the last one; its entry time at byte 40
    // carries the date code 7.
    EXPECT_EQ(bytes.mid(ProgramContentStart + 1039 * 50 + 40, 10), GoldenBytes().variant(7, 0.5).bytes());
    // Record 0's entry time, cleared to the Double 0.0, has type code 5.
    EXPECT_EQ(bytes.mid(ProgramContentStart + 40, 10), GoldenBytes().variant(5, 0.0).bytes());
    EXPECT_EQ(bytes.mid(IntegerTableStart + 45 * 2, 2), GoldenBytes().i16(1234).bytes());
    EXPECT_EQ(bytes.mid(DeductionsStart + 40 * 4, 4), GoldenBytes().f32(1.0f).bytes());
    // Deduction (39, 40) is value 40 × 40 + 39 = 1639, the last four bytes of the file.
    EXPECT_EQ(bytes.right(4), GoldenBytes().f32(2.5f).bytes());

    // The whole file against one built cell by cell.
    GoldenBytes g;
    g.raw(QByteArray(EmptySetupBytes, '\0'));
    for (int k = 0; k < 1040; ++k) {
        // After the two strings and Base, a cleared record's other four Singles, four Integers and
        // two Singles come to 32 zero bytes.
        g.emptyStrings(2).f32(k == 83 ? 7.25f : 0.0f).raw(QByteArray(32, '\0'));
        g.variant(k == 1039 ? 7 : 5, k == 1039 ? 0.5 : 0.0);
    }
    for (int k = 0; k < 1640; ++k) g.i16(k == 45 ? 1234 : 0);
    for (int k = 0; k < 1640; ++k) g.f32(k == 40 ? 1.0f : k == 1639 ? 2.5f : 0.0f);
    EXPECT_EQ(bytes, g.bytes());
}

TEST_F(ContentFileTest, ASavedFileReadsBackIntoAFreshStateByteForByte) {
    FillSample(*s, 1);
    s->ContentFilePath = path("station.duv");
    s->ContentFileReady = FlagSet;
    // A stale error number that a successful save must reset to 0.
    s->LastError = 75;
    const ContentSaveResult saved = SaveContentFile(*s);
    ASSERT_TRUE(saved.ok) << saved.errorText.toStdString();
    EXPECT_TRUE(saved.written);
    EXPECT_EQ(s->LastError, 0);
    const QByteArray first = ReadBytes(s->ContentFilePath);
    EXPECT_EQ(first, EncodeProgramContent(*s));

    auto fresh = std::make_unique<SharedState>();
    // Fields outside the four blocks are preset so the read can be seen to leave them alone.
    fresh->CurrentSkater = 7;
    fresh->JudgeMarksTable(0, 0, 3).Code = "judge";
    const ContentReadResult read = ReadProgramContentFile(s->ContentFilePath, *fresh);
    ASSERT_TRUE(read.ok) << read.errorText.toStdString();
    EXPECT_EQ(fresh->EventSetup, s->EventSetup);
    EXPECT_TRUE(fresh->ProgramContent == s->ProgramContent);
    EXPECT_TRUE(fresh->IntegerTable == s->IntegerTable);
    EXPECT_TRUE(fresh->MiscDeductions == s->MiscDeductions);
    EXPECT_EQ(fresh->ProgramContent(3, 8).Code, QStringLiteral("3Lz+3T4é"));
    EXPECT_EQ(fresh->ProgramContent(1, SkaterHeaderSlot).EntryTime, Variant::empty());
    EXPECT_EQ(fresh->CurrentSkater, 7);                                  // nothing else is touched
    EXPECT_EQ(fresh->JudgeMarksTable(0, 0, 3).Code, QString("judge"));

    fresh->ContentFilePath = path("again.duv");
    fresh->ContentFileReady = FlagSet;
    // Saving the read-back state yields the same bytes, so the round trip loses and reorders
    // nothing.
    ASSERT_TRUE(SaveContentFile(*fresh).ok);
    EXPECT_EQ(ReadBytes(fresh->ContentFilePath), first);
}

TEST_F(ContentFileTest, AFileSavedBeforeAnyElementKeepsTheZeroEntryTimes) {
    ClearAll(*s);
    s->ContentFilePath = path("start.duv");
    s->ContentFileReady = FlagSet;
    ASSERT_TRUE(SaveContentFile(*s).ok);
    // 62438 bytes: the cleared state's size.
    EXPECT_EQ(QFileInfo(s->ContentFilePath).size(), ClearedFileBytes);

    auto fresh = std::make_unique<SharedState>();
    ASSERT_TRUE(ReadProgramContentFile(s->ContentFilePath, *fresh).ok);
    for (const ContentRecord& r : fresh->ProgramContent) {
        // Cleared entry times come back as the Double 0.0, not as empty.
        ASSERT_EQ(r.EntryTime, Variant::fromDouble(0.0));
    }
}

TEST_F(ContentFileTest, BrokenFilesLeaveTheStateUnchangedWithTheirErrorNumber) {
    // A valid file whose event setup strings are empty, so the counts and the
    // date cells sit at their fixed offsets.
    auto source = std::make_unique<SharedState>();
    FillSample(*source, 1);
    source->EventSetup.Competition.clear();
    source->EventSetup.EventLevel.clear();
    source->EventSetup.EventSegment.clear();
    for (QString& name : source->EventSetup.SkaterName) name.clear();
    source->EventSetup.SaveDate = Variant::empty();
    source->EventSetup.SaveTime = Variant::empty();
    // Record 0 is reset and then cleared, so its strings are empty and its entry time sits at byte
    // 40 with code 5, the spot the last case patches.
    source->ProgramContent.flat(0) = ContentRecord{};
    ClearContentRecord(source->ProgramContent.flat(0));
    const QByteArray valid = EncodeProgramContent(*source);
    // Judges sit at offset 8 and skaters at 10, the fields the count cases overwrite.
    ASSERT_EQ(valid.mid(8, 4), GoldenBytes().i16(5).i16(11).bytes());
    ASSERT_EQ(valid.mid(594, 4), Bytes({0, 0, 0, 0}));
    ASSERT_EQ(valid.mid(ProgramContentStart + 40, 2), Bytes({5, 0}));
    EventSetupRecord dated = source->EventSetup;
    dated.SaveDate = Variant::fromDate(45000.0);
    dated.SaveTime = Variant::fromDate(0.5);
    // The integer table and deductions take 3280 + 6560 = 9840 bytes, so block2End is where the
    // integer table begins.
    const qsizetype blocks34 = 1640 * 2 + 1640 * 4;
    const qsizetype block2End = valid.size() - blocks34;

    auto patched = [&](qsizetype at, const QByteArray& bytes) {
        QByteArray b = valid;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        int errorNumber;
        const char* block;
    };
    // Each case names the block whose read fails. A file ending early gives 62, a skater count
    // over 40 or a judge count of 15 or -1 gives 9, and an unknown variant type code gives 13. An
    // event setup file alone, dated or not, runs out at the start of the program content.
    const Case cases[] = {
        {"empty file", QByteArray(), 62, "event setup"},
        {"one byte", QByteArray(1, '\0'), 62, "event setup"},
        {"cut in block 1", valid.left(300), 62, "event setup"},
        {"an event setup file", EncodeEventSetup(source->EventSetup), 62, "program content"},
        {"a dated event setup file", EncodeEventSetup(dated), 62, "program content"},
        {"cut in block 2", valid.left(ProgramContentStart + 25000), 62, "program content"},
        {"cut at the end of block 2", valid.left(block2End), 62, "integer table"},
        {"cut in block 3", valid.left(block2End + 1001), 62, "integer table"},
        {"cut in block 4", valid.left(valid.size() - 1), 62, "deductions"},
        {"string length past the end (setup)", patched(0, Bytes({0xFF, 0xFF})), 62, "event setup"},
        {"string length past the end (content)", patched(ProgramContentStart, Bytes({0xFF, 0xFF})), 62,
         "program content"},
        {"41 skaters", patched(10, GoldenBytes().i16(41).bytes()), 9, "event setup"},
        {"15 judges", patched(8, GoldenBytes().i16(15).bytes()), 9, "event setup"},
        {"-1 judges", patched(8, Bytes({0xFF, 0xFF})), 9, "event setup"},
        {"unknown date cell code", patched(594, Bytes({3, 0})), 13, "event setup"},
        {"unknown entry time code", patched(ProgramContentStart + 40, Bytes({4, 0})), 13, "program content"},
    };

    // Seed 2 makes the state differ from valid, so any partial read would show in its encoding.
    FillSample(*s, 2);
    const QByteArray before = EncodeProgramContent(*s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("broken.duv");
        ASSERT_TRUE(WriteBytes(file, c.bytes));
        const ContentReadResult r = ReadProgramContentFile(file, *s);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorNumber, c.errorNumber);
        EXPECT_EQ(r.message(), QStringLiteral("Content not loaded %1").arg(c.errorNumber));
        EXPECT_TRUE(r.errorText.contains(QLatin1String(c.block))) << r.errorText.toStdString();
        // A failed read must leave all four blocks exactly as they were.
        EXPECT_EQ(EncodeProgramContent(*s), before);
    }

    struct PathCase {
        const char* name;
        QString path;
        int errorNumber;
    };
    // A missing file or an empty path gives 53; a folder gives 75.
    const PathCase pathCases[] = {
        {"missing file", path("nothing.duv"), 53},
        {"empty path", QString(), 53},
        {"a folder", dir.path(), 75},
    };
    for (const PathCase& c : pathCases) {
        SCOPED_TRACE(c.name);
        const ContentReadResult r = ReadProgramContentFile(c.path, *s);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorNumber, c.errorNumber);
        EXPECT_FALSE(r.errorText.isEmpty());
        EXPECT_EQ(EncodeProgramContent(*s), before);
    }

    // The untouched file itself reads, bytes after block 4 included.
    ASSERT_TRUE(WriteBytes(path("trailing.duv"), valid + QByteArray("left over from a longer save")));
    // Bytes after the deductions are ignored, and a good read replaces all four blocks, so the
    // encoding equals valid.
    ASSERT_TRUE(ReadProgramContentFile(path("trailing.duv"), *s).ok);
    EXPECT_EQ(EncodeProgramContent(*s), valid);
}

TEST_F(ContentFileTest, NothingIsWrittenUnlessTheContentFileIsReady) {
    FillSample(*s, 1);
    // Neither 0 nor 1 lets a save happen: the result is still ok, nothing is written and LastError
    // keeps 68.
    for (Integer ready : {Integer(0), Integer(1)}) {
        SCOPED_TRACE(ready);
        s->ContentFileReady = ready;
        s->LastError = 68;
        s->ContentFilePath = path("absent.duv");
        ContentSaveResult r = SaveContentFile(*s);
        EXPECT_TRUE(r.ok);
        EXPECT_FALSE(r.written);
        EXPECT_FALSE(QFileInfo::exists(s->ContentFilePath));
        EXPECT_EQ(s->LastError, 68);

        s->ContentFilePath = path("present.duv");
        // An existing file is not overwritten either.
        ASSERT_TRUE(WriteBytes(s->ContentFilePath, "older"));
        SaveContentFile(*s);
        EXPECT_EQ(ReadBytes(s->ContentFilePath), QByteArray("older"));
    }
}

TEST_F(ContentFileTest, AFailedSaveReportsItselfAndKeepsTablesAndTheOldFile) {
    FillSample(*s, 1);
    s->ContentFileReady = FlagSet;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    struct Case {
        const char* name;
        QString path;
        int errorNumber;
    };
    // A missing folder gives 76 and a folder in the file's place gives 75; each number is also
    // stored in LastError.
    const Case cases[] = {
        {"missing folder", path("missing/station.duv"), 76},
        {"target is a folder", path("folder"), 75},
    };
    const QByteArray before = EncodeProgramContent(*s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->ContentFilePath = c.path;
        s->LastError = 0;
        const ContentSaveResult r = SaveContentFile(*s);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.written);
        EXPECT_EQ(r.errorNumber, c.errorNumber);
        EXPECT_EQ(s->LastError, c.errorNumber);
        EXPECT_TRUE(r.errorText.contains(QLatin1String("station.duv")) ||
                    r.errorText.contains(QLatin1String("folder")));
        EXPECT_EQ(EncodeProgramContent(*s), before);
        EXPECT_EQ(s->ContentFileReady, FlagSet);
    }
    // A failed save creates no folder and leaves the folder it met in place.
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());

    // The next save to a reachable file succeeds and clears the error.
    s->ContentFilePath = path("station.duv");
    // Success resets LastError to 0 and writes exactly the unchanged tables.
    ASSERT_TRUE(SaveContentFile(*s).ok);
    EXPECT_EQ(s->LastError, 0);
    EXPECT_EQ(ReadBytes(s->ContentFilePath), before);
}

TEST_F(ContentFileTest, ASaveWithShorterStringsLeavesOnlyTheSecondSave) {
    FillSample(*s, 1);
    s->EventSetup.Competition = QString(300, QLatin1Char('C'));
    s->ProgramContent(0, 0).Code = QStringLiteral("3Lz+3T+2Lo+seq");
    s->ContentFilePath = path("station.duv");
    s->ContentFileReady = FlagSet;
    ASSERT_TRUE(SaveContentFile(*s).ok);
    const qint64 firstSize = QFileInfo(s->ContentFilePath).size();

    s->EventSetup.Competition = QStringLiteral("C");
    s->ProgramContent(0, 0).Code = QStringLiteral("2A");
    ASSERT_TRUE(SaveContentFile(*s).ok);
    const QByteArray second = ReadBytes(s->ContentFilePath);
    EXPECT_EQ(second, EncodeProgramContent(*s));
    // The competition shrinks from 300 characters to 1 and the code from 14 to 2, so the file is
    // 299 + 12 bytes shorter. The earlier, longer save leaves no tail behind.
    EXPECT_EQ(second.size(), firstSize - 299 - 12);

    auto fresh = std::make_unique<SharedState>();
    ASSERT_TRUE(ReadProgramContentFile(s->ContentFilePath, *fresh).ok);
    EXPECT_EQ(fresh->EventSetup.Competition, QString("C"));
    EXPECT_EQ(fresh->ProgramContent(0, 0).Code, QString("2A"));
    EXPECT_TRUE(fresh->ProgramContent == s->ProgramContent);
}

// CreateEmptyFile creates the file, or truncates an existing one to zero bytes. A path in a
// missing folder fails and fills the error text.
TEST_F(ContentFileTest, CreateEmptyFileReplacesAnyFileOfThatName) {
    const QString file = path("new.duv");
    ASSERT_TRUE(WriteBytes(file, "an older content file"));
    QString error;
    ASSERT_TRUE(CreateEmptyFile(file, &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_FALSE(CreateEmptyFile(path("missing/new.duv"), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace duv
