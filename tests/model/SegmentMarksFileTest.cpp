/*
 * Tests the segment marks file: EncodeSegmentMarks and SaveSegmentMarksFile write seventeen blocks
 * in order (the event setup, one block of 1,040 marks records for each of 14 judges, an integer
 * table and a deductions table), and ReadSegmentMarksFile loads them back into a SharedState.
 * Expected bytes are built field by field with GoldenBytes and compared whole. Snapshot encodes
 * the setup, every table and the working program content, so a test can show that a failed read or
 * save leaves the state unchanged. Broken inputs run as a parameterized suite over byte-patched
 * copies of one valid file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "GoldenBytes.h"
#include "model/BinaryFormat.h"
#include "model/EventSetupCodec.h"
#include "model/ProgramContentFile.h"
#include "model/SegmentMarksFile.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

// 40 skaters × 26 slots × 14 judges; 40 × 26 = 1,040 records make one judge's block.
constexpr int Records = 40 * 26 * 14;  // 14,560 records, judge 0's 1,040 first
// Two empty 2-byte strings, seven floats, four 16-bit cells and an empty 2-byte variant: 4 + 28 +
// 8 + 2 = 42 bytes.
constexpr qsizetype EmptyRecordBytes = 42;

// Skater varies fastest, then slot, then judge: FlatIndex(1, 2, 0) = 1 + 80 = 81 and FlatIndex(0,
// 20, 6) = 800 + 6,240 = 7,040.
int FlatIndex(int skater, int slot, int judge) { return skater + 40 * slot + 1040 * judge; }

// True only when the file opens and every byte is written.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Everything the file holds and the working copy, as one comparable text of bytes.
QByteArray Snapshot(const SharedState& s) {
    // Only these five parts go into a fresh state before encoding, so any other member a test sets
    // stays out of the comparison.
    auto copy = std::make_unique<SharedState>();
    copy->EventSetup = s.EventSetup;
    copy->JudgeMarksTable = s.JudgeMarksTable;
    copy->IntegerTable = s.IntegerTable;
    copy->MiscDeductions = s.MiscDeductions;
    copy->ProgramContent = s.ProgramContent;
    return EncodeSegmentMarks(*copy) + EncodeProgramContent(*copy);
}

// A state in which each judge's block, the event setup and both tables differ.
void FillMarks(SharedState& s) {
    s.EventSetup.Competition = QStringLiteral("Coupe d'été");
    s.EventSetup.EventLevel = QStringLiteral("SENIOR");
    s.EventSetup.EventSegment = QStringLiteral("LSP");
    s.EventSetup.NumJudges = 7;
    s.EventSetup.NumSkaters = 12;
    for (int i = 0; i < 12; ++i) s.EventSetup.SkaterName[i] = QStringLiteral("Skater %1").arg(i);
    s.EventSetup.SaveDate = Variant::fromDate(38412.0);
    // Every seventh skater and every fifth slot of every judge is filled with values that depend
    // on skater, slot and judge, so a record read into the wrong place compares differently.
    for (int j = 0; j < MaxJudges; ++j) {
        for (int sk = 0; sk < MaxSkaters; sk += 7) {
            for (int slot = 0; slot < SlotsPerSkater; slot += 5) {
                ContentRecord& r = s.JudgeMarksTable(sk, slot, j);
                r.Kind = QStringLiteral("JUMP");
                r.Code = QStringLiteral("%1T j%2").arg(slot).arg(j);
                r.Base = static_cast<Single>(sk + slot) / 4.0f;
                r.Grade = static_cast<Single>(j % 7 - 3);
                r.GoePoints = 0.5f * static_cast<Single>(j);
                r.SecondHalf = ToFlag(j % 2 == 1);
                r.Invalid = ToFlag(sk % 3 == 0);
                r.Deduction = slot == SkaterHeaderSlot ? 1.0f : 0.0f;
                r.Points = 1.25f * static_cast<Single>(j + 1);
                r.EntryTime = slot % 2 == 0 ? Variant::fromDate(0.25 + j / 100.0) : Variant::fromDouble(0.0);
            }
        }
    }
    // Item 40 is the last of the 41 items each skater has in both tables.
    s.IntegerTable(11, 40) = -3;
    s.IntegerTable(0, 2) = 2;
    s.MiscDeductions(5, 1) = 1.0f;
    s.MiscDeductions(39, 40) = 0.5f;
}

class SegmentMarksFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
};

// ---- the layout --------------------------------------------------------------

TEST_F(SegmentMarksFileTest, BlocksLieInTheirOrderByteForByte) {
    EventSetupRecord& e = s->EventSetup;
    e.Competition = QStringLiteral("Cup é");
    e.EventLevel = QStringLiteral("SENIOR");
    e.EventSegment = QStringLiteral("LSP");
    e.NumJudges = 3;
    e.NumSkaters = 2;
    e.RefereeName = QStringLiteral("Ref");
    e.JudgeName[0] = QStringLiteral("J1");
    e.JudgeName[13] = QStringLiteral("J14");
    e.SkaterName[0] = QStringLiteral("Ann");
    e.SkaterName[1] = QStringLiteral("Bo");
    e.WarmupGroup[1] = 2;
    e.StartOrder[0] = 1;
    e.StartOrder[1] = 2;
    e.MaxElements = 12;
    e.ComponentWeight = {1.0f, 0.8f, 0.5f, 1.6f, 0.7f};
    e.SaveDate = Variant::fromDate(38412.0);

    ContentRecord& jump = s->JudgeMarksTable(1, 2, 0);
    jump.Kind = QStringLiteral("JUMP");
    jump.Code = QStringLiteral("3T");
    jump.Base = 4.0f;
    jump.Grade = 1.0f;
    jump.GoePoints = 0.5f;
    jump.GoeMax = 1.5f;
    jump.GoeMin = -1.5f;
    jump.SecondHalf = FlagSet;
    jump.Invalid = FlagSet;
    jump.Points = 4.5f;
    jump.EntryTime = Variant::fromDate(0.6);
    s->JudgeMarksTable(0, 20, 6).Base = 6.25f;
    s->JudgeMarksTable(39, 25, 13).Deduction = 1.0f;
    s->JudgeMarksTable(39, 25, 13).EntryTime = Variant::fromDouble(0.0);
    s->IntegerTable(1, 3) = 2;
    s->MiscDeductions(1, 3) = 2.0f;

    // Block 1: the event setup, field by field.
    GoldenBytes g;
    // Bytes gives é as the single byte 0xE9, so the competition name is stored one byte per
    // character.
    g.str(Bytes({'C', 'u', 'p', ' ', 0xE9})).str("SENIOR").str("LSP").str("");
    g.i16(3).i16(2);
    // Fields left empty are written as 2-byte empty strings, so the emptyStrings counts mark where
    // J1 and J14 lie among the names.
    g.str("Ref").emptyStrings(11);
    g.str("J1").emptyStrings(12).str("J14");
    g.emptyStrings(14);
    g.str("Ann").str("Bo").emptyStrings(38);
    // Three fields of 40 strings stay empty, then the 40 warm-up groups and 40 start orders follow
    // as 16-bit values.
    g.emptyStrings(3 * 40);
    for (int i = 0; i < 40; ++i) g.i16(i == 1 ? 2 : 0);
    for (int i = 0; i < 40; ++i) g.i16(i < 2 ? i + 1 : 0);
    g.i16(12).f32(1.0f).f32(0.8f).f32(0.5f).f32(1.6f).f32(0.7f);
    g.variant(7, 38412.0).variantEmpty();
    const qsizetype setupBytes = g.size();
    // 598 bytes with every string and both variants empty, plus the characters of each non-empty
    // string (5 for Cup é, then 6, 3, 3, 2, 3, 3, 2) and the save date's 8-byte value.
    ASSERT_EQ(setupBytes, 598 + 5 + 6 + 3 + 3 + 2 + 3 + 3 + 2 + 8);

    // Blocks 2..15: every record of every judge, skater fastest, then slot.
    for (int n = 0; n < Records; ++n) {
        if (n == FlatIndex(1, 2, 0)) {
            g.str("JUMP").str("3T").f32(4.0f).f32(1.0f).f32(0.5f).f32(1.5f).f32(-1.5f);
            // The two set flags show as -1 among the four 16-bit cells, and the date variant
            // carries an 8-byte value after its code.
            g.i16(-1).i16(0).i16(0).i16(-1).f32(0.0f).f32(4.5f).variant(7, 0.6);
        } else if (n == FlatIndex(39, 25, 13)) {
            // The 28 zero bytes are five floats and four 16-bit cells; then the deduction 1.0,
            // points 0.0, and a double variant with its 8-byte value.
            g.emptyStrings(2).raw(QByteArray(28, '\0')).f32(1.0f).f32(0.0f).variant(5, 0.0);
        } else if (n == FlatIndex(0, 20, 6)) {
            // Base 6.25 follows the two empty strings; the 32 zero bytes are four floats, four
            // 16-bit cells and two floats.
            g.emptyStrings(2).f32(6.25f).raw(QByteArray(32, '\0')).variantEmpty();
        } else {
            g.raw(QByteArray(EmptyRecordBytes, '\0'));
        }
    }
    // Blocks 16 and 17: value k is skater k mod 40, item k div 40.
    for (int k = 0; k < 1640; ++k) g.i16(k == 3 * 40 + 1 ? 2 : 0);
    for (int k = 0; k < 1640; ++k) g.f32(k == 3 * 40 + 1 ? 2.0f : 0.0f);

    const QByteArray bytes = EncodeSegmentMarks(*s);
    // Each record counts 42 bytes, plus 4 + 2 + 8 for the jump's strings and date value and 8 for
    // the other record's double, then 1,640 × 2 and 1,640 × 4 bytes of the two tables.
    ASSERT_EQ(bytes.size(), setupBytes + Records * EmptyRecordBytes + (4 + 2 + 8) + 8 + 3280 + 6560);
    // Judge 6's component mark lies in the seventh block, after six whole blocks
    // and the longer record of judge 0.
    const qsizetype judge6 = setupBytes + 6 * 1040 * EmptyRecordBytes + 14;
    // Record FlatIndex(0, 20, 0) = 800 lies 800 empty records into that block, and +4 skips its
    // two empty strings to reach Base.
    EXPECT_EQ(bytes.mid(judge6 + FlatIndex(0, 20, 0) * EmptyRecordBytes + 4, 4), GoldenBytes().f32(6.25f).bytes());
    EXPECT_EQ(bytes, g.bytes());

    // The saved file is those bytes.
    ASSERT_TRUE(SaveSegmentMarksFile(*s, path("20050301_143005.seg")).ok);
    EXPECT_EQ(FileBytes(path("20050301_143005.seg")), g.bytes());
}

// ---- save and read back -------------------------------------------------------

TEST_F(SegmentMarksFileTest, AllFourteenJudgesReadBackAndNothingElseIsTouched) {
    FillMarks(*s);
    s->ProgramContent(2, 3).Code = QStringLiteral("working");
    s->LastError = 75;
    const QByteArray before = Snapshot(*s);
    const ContentSaveResult saved = SaveSegmentMarksFile(*s, path("marks.seg"));
    ASSERT_TRUE(saved.ok) << saved.errorText.toStdString();
    EXPECT_TRUE(saved.written);
    EXPECT_EQ(s->LastError, 0);
    EXPECT_EQ(Snapshot(*s), before);  // a save changes no table
    EXPECT_TRUE(s->SegmentFilePath.isEmpty());

    // The fresh state's working content and current skater must come through the read unchanged.
    auto fresh = std::make_unique<SharedState>();
    fresh->ProgramContent(0, 0).Code = QStringLiteral("kept");
    fresh->CurrentSkater = 5;
    const ContentReadResult read = ReadSegmentMarksFile(path("marks.seg"), *fresh);
    ASSERT_TRUE(read.ok) << read.errorText.toStdString();
    EXPECT_EQ(fresh->EventSetup, s->EventSetup);
    for (int n = 0; n < Records; ++n) {
        // ASSERT stops at the first differing record instead of printing all 14,560.
        ASSERT_EQ(fresh->JudgeMarksTable.flat(n), s->JudgeMarksTable.flat(n)) << "record " << n;
    }
    EXPECT_TRUE(fresh->IntegerTable == s->IntegerTable);
    EXPECT_TRUE(fresh->MiscDeductions == s->MiscDeductions);
    EXPECT_EQ(fresh->JudgeMarksTable(35, 25, 13).Code, QStringLiteral("25T j13"));
    EXPECT_EQ(fresh->JudgeMarksTable(7, 10, 9).EntryTime, Variant::fromDate(0.25 + 9 / 100.0));
    // The working copy and the rest of the state are the screen's business.
    EXPECT_EQ(fresh->ProgramContent(0, 0).Code, QStringLiteral("kept"));
    EXPECT_EQ(fresh->CurrentSkater, 5);

    // A save over a longer file leaves exactly the new content.
    s->EventSetup.Competition = QStringLiteral("C");
    s->JudgeMarksTable(0, 0, 13).Code.clear();
    ASSERT_TRUE(SaveSegmentMarksFile(*s, path("marks.seg")).ok);
    EXPECT_EQ(FileBytes(path("marks.seg")), EncodeSegmentMarks(*s));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("marks.seg")});
}

// ---- broken files ------------------------------------------------------------

// A valid file whose event setup strings are empty, so its counts and date
// cells sit at fixed offsets.
QByteArray ValidFile() {
    // Entry times given as a double make every record 50 bytes instead of 42, so each block starts
    // at a fixed multiple.
    auto s = std::make_unique<SharedState>();
    s->EventSetup.NumJudges = 3;
    s->EventSetup.NumSkaters = 2;
    for (ContentRecord& r : s->JudgeMarksTable) r.EntryTime = Variant::fromDouble(0.0);
    return EncodeSegmentMarks(*s);
}

// With empty strings the setup is 598 bytes; IntegersStart = 598 + 14 × 52,000 = 728,598.
constexpr qsizetype SetupBytes = 598;
constexpr qsizetype RecordBytes = 50;
constexpr qsizetype JudgeBlockBytes = 1040 * RecordBytes;
constexpr qsizetype IntegersStart = SetupBytes + 14 * JudgeBlockBytes;

// Overwrites bytes.size() bytes at offset at of a valid file.
QByteArray Patched(qsizetype at, const QByteArray& bytes) {
    QByteArray b = ValidFile();
    b.replace(at, bytes.size(), bytes);
    return b;
}

QByteArray AProgramContentFile() {
    auto s = std::make_unique<SharedState>();
    s->EventSetup.NumJudges = 3;
    return EncodeProgramContent(*s);
}

struct BrokenCase {
    std::string name;
    std::function<QByteArray()> bytes;
    int errorNumber;
    const char* block;
};

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Offsets 8 and 10 are the judge and skater counts after four empty 2-byte strings; 594 is the
// save date's code, first of the two empty variants ending the 598 setup bytes. In a record,
// offset 40 is the entry time's code after 4 + 20 + 8 + 8 bytes of strings, floats, 16-bit cells
// and floats, and 42 is its double; IntegersStart - RecordBytes is judge 14's last record.
const BrokenCase BrokenCases[] = {
    {"EmptyFile", [] { return QByteArray(); }, 62, "event setup"},
    {"CutInTheEventSetup", [] { return ValidFile().left(300); }, 62, "event setup"},
    {"AnEventSetupFile", [] { return ValidFile().left(SetupBytes); }, 62, "marks of judge 1 "},
    {"AProgramContentFile", AProgramContentFile, 62, "marks of judge 2 "},
    {"CutInJudge1", [] { return ValidFile().left(SetupBytes + 999); }, 62, "marks of judge 1 "},
    {"CutInJudge14", [] { return ValidFile().left(IntegersStart - 1); }, 62, "marks of judge 14 "},
    {"CutAfterTheMarks", [] { return ValidFile().left(IntegersStart); }, 62, "integer table"},
    {"CutInTheDeductions", [] { return ValidFile().chopped(1); }, 62, "deductions"},
    {"StringPastTheEnd", [] { return Patched(IntegersStart - RecordBytes, Bytes({0xFF, 0xFF})); }, 62,
     "marks of judge 14 "},
    {"FortyOneSkaters", [] { return Patched(10, GoldenBytes().i16(41).bytes()); }, 9, "event setup"},
    {"FifteenJudges", [] { return Patched(8, GoldenBytes().i16(15).bytes()); }, 9, "event setup"},
    {"MinusOneJudges", [] { return Patched(8, Bytes({0xFF, 0xFF})); }, 9, "event setup"},
    {"UnknownSaveDateCode", [] { return Patched(594, Bytes({8, 0})); }, 13, "event setup"},
    {"UnknownEntryTimeCode",
     [] { return Patched(SetupBytes + 9 * JudgeBlockBytes + 17 * RecordBytes + 40, Bytes({4, 0})); }, 13,
     "marks of judge 10 "},
    {"EntryTimeNotADate",
     [] { return Patched(SetupBytes + 13 * JudgeBlockBytes + 42, GoldenBytes().f64(1e300).bytes()); }, 6,
     "marks of judge 14 "},
};

// Each case writes its bytes to a new folder, reads them into a filled state, and expects its
// error number, the standard failure text with that number, a reason naming the block, and an
// unchanged state.
class BrokenSegmentFileTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSegmentFileTest, FailsWithItsReasonAndChangesNothing) {
    const BrokenCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("broken.seg"));
    ASSERT_TRUE(WriteBytes(file, c.bytes()));

    auto s = std::make_unique<SharedState>();
    FillMarks(*s);
    s->ProgramContent(1, 1).Code = QStringLiteral("working");
    const QByteArray before = Snapshot(*s);
    const ContentReadResult r = ReadSegmentMarksFile(file, *s);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, c.errorNumber);
    EXPECT_EQ(SegmentReadFailureText(r), QStringLiteral("Segment Content not loaded %1").arg(c.errorNumber));
    EXPECT_TRUE(SegmentReadFailureReason(r).contains(QLatin1String(c.block)))
        << SegmentReadFailureReason(r).toStdString();
    // No part of a failed read reaches the tables or the working copy.
    EXPECT_EQ(Snapshot(*s), before);
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Inputs, BrokenSegmentFileTest, ::testing::ValuesIn(BrokenCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(SegmentMarksFileTest, MissingUnreadableAndHugeFilesChangeNothing) {
    FillMarks(*s);
    const QByteArray before = Snapshot(*s);

    // Far longer than seventeen blocks can be (sparse: it costs no disk).
    const QString huge = path("huge.seg");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 2.5 billion bytes is far beyond seventeen full blocks, and the read must fail with its
        // own number for it.
        ASSERT_TRUE(f.resize(2500LL * 1000 * 1000)) << f.errorString().toStdString();
    }
    struct Case {
        const char* name;
        QString path;
        int errorNumber;
    };
    const Case cases[] = {
        {"missing file", path("nothing.seg"), 53},
        {"empty path", QString(), 53},
        {"a folder", dir.path(), 75},
        {"longer than the blocks can be", huge, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContentReadResult r = ReadSegmentMarksFile(c.path, *s);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorNumber, c.errorNumber);
        EXPECT_EQ(SegmentReadFailureText(r), QStringLiteral("Segment Content not loaded %1").arg(c.errorNumber));
        EXPECT_FALSE(SegmentReadFailureReason(r).isEmpty());
        EXPECT_EQ(Snapshot(*s), before);
    }

    // Bytes after block 17 (nothing writes them, but a copy may) are not read.
    ASSERT_TRUE(WriteBytes(path("trailing.seg"), ValidFile() + "tail"));
    // The four extra bytes are ignored: the read succeeds and encoding again gives the valid file
    // without them.
    ASSERT_TRUE(ReadSegmentMarksFile(path("trailing.seg"), *s).ok);
    EXPECT_EQ(EncodeSegmentMarks(*s), ValidFile());
}

// ---- failed saves -------------------------------------------------------------

TEST_F(SegmentMarksFileTest, AWriteCutShortKeepsTheOldFileAndReportsIt) {
    const QString file = path("marks.seg");
    ASSERT_TRUE(SaveSegmentMarksFile(*s, file).ok);
    const QByteArray old = FileBytes(file);
    FillMarks(*s);
    const QByteArray before = Snapshot(*s);

    ContentSaveResult r;
    {
        // Room for the old file and a little more, not for the new one.
        FileSizeLimit limit(static_cast<rlim_t>(old.size() + 300));
        // The limit ends with this block, so only this save runs under it.
        ASSERT_TRUE(limit.active());
        r = SaveSegmentMarksFile(*s, file);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.written);
    // The cut write is reported as an access error whose text says the file is too large, and the
    // old bytes remain with no other file beside them.
    EXPECT_EQ(r.errorNumber, FileError::AccessError);
    EXPECT_EQ(s->LastError, FileError::AccessError);
    EXPECT_TRUE(r.errorText.contains(QLatin1String("too large"), Qt::CaseInsensitive)) << r.errorText.toStdString();
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("marks.seg")});
    EXPECT_EQ(Snapshot(*s), before);

    // A missing folder is its own error; the next good save clears LastError.
    r = SaveSegmentMarksFile(*s, path("gone/marks.seg"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(s->LastError, FileError::PathNotFound);
    // The failed save does not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(path("gone")));
    ASSERT_TRUE(SaveSegmentMarksFile(*s, file).ok);
    EXPECT_EQ(s->LastError, 0);
    EXPECT_EQ(FileBytes(file), EncodeSegmentMarks(*s));
}

}  // namespace

}  // namespace duv
