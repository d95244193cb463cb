/*
 * Tests that drive the protocol reader with hand-written tab-separated files and check what lands
 * in the shared state `s` from the fixture. The files cover tolerant input (comments, blank lines,
 * padded keys, either line end, surplus judge columns, flag suffixes), picking a segment by
 * competition and segment list position, the 2003 style layout, and damaged files, which must
 * leave the loaded record as it was. They also cover switching or failing to open files, and the
 * date parser's forms and its agreement with the writer. Each test writes its files into the
 * fixture's temporary directory through `write`.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ProtocolFixtures.h"
#include "model/Dates.h"
#include "model/Numbers.h"
#include "model/ProtocolIndex.h"
#include "model/ProtocolReader.h"
#include "model/SegmentMerge.h"

namespace duv {

using namespace fixtures;

namespace {

// A skater block of one judge column with the given element lines.
QByteArray OneJudgeSkater(const QByteArray& skaterLine, const QByteArray& elements = "1\t3T\t4.00\t0.00\t0\t4.00\n") {
    // The fixed trailer after the element lines is a base/score line, five component lines (a
    // leading value, the one judge's mark, the panel mark), the component total, and the two
    // deduction lines of four and three values.
    return skaterLine + "\n" + elements +
           "\t4.00\t4.00\n"
           "\t1.00\t1.20\t1.20\n\t1.00\t1.20\t1.20\n\t1.00\t1.20\t1.20\n\t1.00\t1.20\t1.20\n\t1.00\t1.20\t1.20\n"
           "\t6.00\n\t0.00\t0.00\t0.00\t0.00\n\t0.00\t0.00\t0.00\n";
}

QByteArray Segment(const QByteArray& code, const QByteArray& skaterName) {
    // Builds one segment of a single skater and one judge: the segment line's fourth field is
    // written "07" and the judge count and column count are both 1.
    return "Segment\t" + code + "\t1\t07\t1\t1\n" + OneJudgeSkater("1\t" + skaterName + "\tX\tClub\t10.00\t4.00\t6.00\t0.00");
}

// Every LF becomes CRLF, so the same text can be fed with either line end; text that already holds
// CRLF would get a doubled CR.
QByteArray CrLf(QByteArray text) { return text.replace("\n", "\r\n"); }

class ProtocolReaderTest : public TempFilesTest {};

// The segment line announces 5 judges but 7 grade columns, so the reader must keep five grades and
// pass over the other two on every element and component line.
const QByteArray Tolerant =
    "; written by hand\n"
    "\n"
    "  Competition \tCup A\t3/1/2005 2:35:02 PM\n"
    "Segment\tLSP\t1\t07\t5\t7\n"
    "1\tAnn\tAdams\tClub\t10.00\t9.10\t26.00\t1.50\n"
    "1\t3Lz+2T+seq*\t6.60x\t0.50\t1\t2\t3\t4\t5\t6\t7\t7.10\n"
    "17\tignored\t1.00\t0.00\t0\t0\t0\t0\t0\t0\t0\t0.00\n"
    "2\tfcosp3\t2.30\t-0.30\t-1\t-1\t-1\t-1\t-2\t9\t9\t2.00\n"
    "\t8.90\t9.10\n"
    "\t0.80\t6.00\t6.25\t6.50\t6.75\t7.00\t9\t9\t6.50\n"
    "\t0.80\t6.00\t6.25\t6.50\t6.75\t7.00\t9\t9\t6.50\n"
    "\t0.80\t6.00\t6.25\t6.50\t6.75\t7.00\t9\t9\t6.50\n"
    "\t0.80\t6.00\t6.25\t6.50\t6.75\t7.00\t9\t9\t6.50\n"
    "\t0.80\t6.00\t6.25\t6.50\t6.75\t7.00\t9\t9\t6.50\n"
    "\t26.00\n"
    "\t1.00\t2.00\t3.00\t4.00\n"
    "\t5.00\t6.00\t0.00\n";

TEST_F(ProtocolReaderTest, ReadsCommentsExtraJudgeColumnsAndFlagsWithEitherLineEnd) {
    // Both passes load the same content, so each check must hold for LF and for CRLF input alike.
    for (const QByteArray& bytes : {Tolerant, CrLf(Tolerant)}) {
        const ProtocolReadResult r = LoadProtocolFile(*s, write("tolerant.txt", bytes));
        ASSERT_TRUE(r.ok) << r.messages.join(" ").toStdString();
        const SegmentRecordType& seg = s->SegmentRecord;
        EXPECT_EQ(seg.Competition, "Cup A");
        EXPECT_EQ(FromOaDate(seg.CompetitionDate), QDateTime(QDate(2005, 3, 1), QTime(14, 35, 2)));
        EXPECT_EQ(seg.NumJudges, 5);
        const SkaterRecord& sk = seg.Skaters[0];
        // First and last name fields are joined with one blank.
        EXPECT_EQ(sk.Name, "Ann Adams");
        EXPECT_EQ(FormatGeneral(sk.Deduction), "1.5");
        ASSERT_EQ(sk.NumElements, 2);
        const ElementRecord& e = sk.Elements[0];
        // The trailing `*` is stripped from the code and read as the Invalid flag, while "+seq"
        // stays in the code alongside the Sequence flag.
        EXPECT_EQ(e.Code, "3Lz+2T+seq");
        EXPECT_EQ(e.Invalid, FlagSet);
        EXPECT_EQ(e.Sequence, FlagSet);
        // The `x` after "6.60" sets SecondHalf and is not part of the number.
        EXPECT_EQ(FormatGeneral(e.Base), "6.6");
        EXPECT_EQ(e.SecondHalf, FlagSet);
        for (int j = 0; j < 5; ++j) EXPECT_EQ(e.Grade[static_cast<std::size_t>(j)], j + 1);
        // Only the five announced judges get grades: columns six and seven (values 6 and 7) are
        // dropped and the slot stays 0.
        EXPECT_EQ(e.Grade[5], 0);
        EXPECT_EQ(FormatGeneral(e.Points), "7.1");
        // The line numbered 17 in the file is passed over, so the line numbered 2 becomes the
        // second element and NumElements is 2.
        EXPECT_EQ(sk.Elements[1].Code, "fcosp3");
        EXPECT_EQ(sk.Elements[1].Invalid, FlagClear);
        EXPECT_EQ(sk.Elements[1].Grade[4], -2);
        EXPECT_EQ(FormatGeneral(sk.BaseTotal), "8.9");
        EXPECT_EQ(FormatGeneral(sk.Components[4].Mark[4]), "7");
        EXPECT_EQ(sk.Components[4].Mark[5], 0);
        EXPECT_EQ(FormatGeneral(sk.Components[4].PanelMark), "6.5");
        // Deduction values are not stored in file order: the first line's 1, 2, 3, 4 go to slots
        // 1, 3, 4, 0 and the second line's 5, 6 go to slots 2 and 5, giving {4, 1, 5, 2, 3, 6, 0,
        // 0}.
        const Single deductions[] = {4, 1, 5, 2, 3, 6, 0, 0};
        for (int d = 0; d < 8; ++d) EXPECT_EQ(sk.Deductions[static_cast<std::size_t>(d)], deductions[d]) << d;
    }
}

TEST_F(ProtocolReaderTest, ASegmentIsFoundOnlyUnderItsOwnCompetition) {
    // Cup A appears twice with different segments and Cup B lies between them, so the search must
    // skip foreign blocks and still find later blocks of the same name.
    const QByteArray file = "Competition\tCup A\t2005-03-01 10:00:00\n" + Segment("LSP", "Ann") +
                            "; next\n\nCompetition\tCup B\t2005-03-02 10:00:00\n" + Segment("LFS", "Bea") +
                            "Competition\tCup A\t2005-03-03 10:00:00\n" + Segment("LFS", "Cleo");
    ASSERT_TRUE(LoadProtocolFile(*s, write("two.txt", CrLf(file))).ok);
    // Every competition line is listed, duplicates included, while the initial load shows the
    // first competition's first segment.
    EXPECT_EQ(s->CompetitionList, (QStringList{"Cup A", "Cup B", "Cup A"}));
    EXPECT_EQ(s->SegmentRecord.Skaters[0].Name, "Ann X");
    EXPECT_EQ(FromOaDate(s->SegmentRecord.CompetitionDate).date(), QDate(2005, 3, 1));

    struct Case {
        int competition;
        int event;  // index in the segment list
        const char* name;
        QDate date;
    } cases[] = {
        {0, 1, "Cleo X", QDate(2005, 3, 3)},  // passes Cup B's free skating
        {2, 1, "Cleo X", QDate(2005, 3, 3)},
        {1, 1, "Bea X", QDate(2005, 3, 2)},
        {2, 0, "Ann X", QDate(2005, 3, 1)},
    };
    for (const Case& c : cases) {
        // With no event chosen, SelectCompetition only switches competitions and returns no
        // messages; SelectEvent then does the loading.
        s->EventListIndex = -1;
        ASSERT_TRUE(SelectCompetition(*s, c.competition).messages.isEmpty());
        const ProtocolReadResult r = SelectEvent(*s, c.event);
        EXPECT_TRUE(r.ok && r.messages.isEmpty()) << c.name;
        EXPECT_EQ(s->SegmentRecord.Skaters[0].Name, c.name);
        EXPECT_EQ(FromOaDate(s->SegmentRecord.CompetitionDate).date(), c.date) << c.name;
        // The segment list order maps index 0 to LSP and index 1 to LFS, and the loaded code is
        // kept lowercase.
        EXPECT_EQ(s->SegmentRecord.EventSegment, ProtocolSegmentCodes()[c.event].toLower());
    }
    // Cup B has no short program; Cup A's is not taken for it.
    const ProtocolReadResult missing = SelectCompetition(*s, 1);
    EXPECT_EQ(s->EventListIndex, 0);
    EXPECT_EQ(missing.messages, QStringList{"Event Segment Not Found"});
    // A failed segment lookup empties the shown segment rather than keeping the previous one.
    EXPECT_EQ(s->SegmentRecord.NumSkaters, 0);
}

// A segment written above every competition line belongs to none: opening the
// file shows the first competition's own segment, not that one.
TEST_F(ProtocolReaderTest, ASegmentBeforeAnyCompetitionIsNotLoaded) {
    const QByteArray file = Segment("LFS", "Stray") + "Competition\tCup A\t2005-03-01 10:00:00\n" + Segment("LSP", "Ann");
    const ProtocolReadResult r = OpenProtocol(*s, write("stray.txt", CrLf(file)));
    ASSERT_TRUE(r.ok) << r.messages.join(" ").toStdString();
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(" ").toStdString();
    EXPECT_EQ(s->CompetitionList, QStringList{"Cup A"});
    const SegmentRecordType& seg = s->SegmentRecord;
    EXPECT_EQ(seg.Competition, "Cup A");
    EXPECT_EQ(seg.EventSegment, "lsp");
    // EventListIndex 0 is LSP in the segment list, matching the segment loaded.
    EXPECT_EQ(s->EventListIndex, 0);
    EXPECT_EQ(seg.NumSkaters, 1);
    EXPECT_EQ(seg.Skaters[0].Name, "Ann X");
}

TEST_F(ProtocolReaderTest, OlderLayoutScalesValuesAndSkipsTheUsa03Lines) {
    // Both passes read the same 2003 style block; "USA03" differs only in the two extra lines,
    // which the reader must drop without shifting the fields that follow.
    for (const QByteArray& competition : {QByteArray("Old Cup"), QByteArray("USA03")}) {
        const bool usa = competition == "USA03";
        const QByteArray file = "style\t2003\nCompetition\t" + competition + "\t1.3.2005 10:00:00\n" +
                                "Segment\tdcd\t1\t05\t2\tBlues\n"
                                "1\tAnn\tA\tBen\tB\tClub\t25.00\t3.85\t18.75\t2.00\n"
                                "1\tCD1\t35\t50\t1\t2\t385\n"
                                "\t35\t385\n" +
                                (usa ? "skipped\n" : "") +
                                "\t1.00\t600\t650\t625\n\t1.00\t600\t650\t625\n\t1.00\t600\t650\t625\n" +
                                (usa ? "skipped\n" : "") +
                                "\t18.75\n"
                                "\t1.00\t2.00\t3.00\t4.00\t5.00\n";
        const ProtocolReadResult r = LoadProtocolFile(*s, write("old.txt", file));
        ASSERT_TRUE(r.ok) << r.messages.join(" ").toStdString();
        const SegmentRecordType& seg = s->SegmentRecord;
        EXPECT_EQ(s->ProtocolStyle, 2003);
        EXPECT_EQ(seg.NumComponents, 3);
        EXPECT_EQ(s->ComponentRowCount, 3);
        EXPECT_EQ(seg.NumJudges, 2);
        EXPECT_EQ(seg.DanceName, "blues");
        const SkaterRecord& sk = seg.Skaters[0];
        EXPECT_EQ(sk.Partner, "Ben B");
        EXPECT_EQ(FormatGeneral(sk.Elements[0].Base), "3.5");
        EXPECT_EQ(FormatGeneral(sk.Elements[0].GoePoints), "0.5");
        EXPECT_EQ(FormatGeneral(sk.Elements[0].Points), "3.85");
        EXPECT_EQ(FormatGeneral(sk.Components[2].Mark[1]), "6.5");
        EXPECT_EQ(FormatGeneral(sk.Components[2].PanelMark), "6.25");
        // The single deduction line's 1, 2, 3, 4, 5 go to slots 1, 2, 7, 4, 0, giving {5, 1, 2, 0,
        // 4, 0, 0, 3}.
        const Single deductions[] = {5, 1, 2, 0, 4, 0, 0, 3};
        for (int d = 0; d < 8; ++d) EXPECT_EQ(sk.Deductions[static_cast<std::size_t>(d)], deductions[d]) << d;
    }
}

TEST_F(ProtocolReaderTest, DamagedFilesAreReportedAndLeaveTheRecord) {
    const QByteArray head = "Competition\tCup\t2005-03-01 10:00:00\n";
    QByteArray seventeen;
    // Seventeen element lines, the last numbered 16 so the number itself is in range: the
    // seventeenth line is what fails.
    for (int k = 1; k <= 17; ++k) seventeen += (k == 17 ? "16" : QByteArray::number(k)) + "\t3T\t4.00\t0.00\t0\t4.00\n";
    struct Case {
        const char* name;
        // The quoted rest is the text left on the failing line after the field that failed, or
        // empty when no line is at fault.
        QByteArray bytes;  // empty: the file is missing
        const char* rest;
    } cases[] = {
        {"missing", {}, ""},
        {"no competition", "; nothing here\n", ""},
        {"bad date", "Competition\tCup\tsoon\n" + Segment("LSP", "Ann"), ""},
        {"year 29", "Competition\tCup\t0029-03-01 10:00:00\n" + Segment("LSP", "Ann"), ""},
        {"41 skaters", head + "Segment\tLSP\t41\t07\t1\t1\n", "07\t1\t1"},
        {"15 judges", head + "Segment\tLSP\t1\t07\t15\t15\n", "15"},
        {"17 elements", head + "Segment\tLSP\t1\t07\t1\t1\n" + OneJudgeSkater("1\tA\tB\tC\t1\t1\t1\t0", seventeen), "3T\t4.00\t0.00\t0\t4.00"},
        {"cut short", (head + Segment("LSP", "Ann")).chopped(30), ""},
        {"place too large", head + "Segment\tLSP\t1\t07\t1\t1\n" + OneJudgeSkater("99999\tA\tB\tC\t1\t1\t1\t0"), "A\tB\tC\t1\t1\t1\t0"},
        {"total too large", head + "Segment\tLSP\t1\t07\t1\t1\n" + OneJudgeSkater("1\tA\tB\tC\t1e40\t1\t1\t0"), "1\t1\t0"},
    };
    for (const Case& c : cases) {
        // The record is filled with known values each round; after a failed load they must still
        // be there, so the reader may not write partial results into it.
        ClearSegment(*s);
        s->SegmentRecord.Competition = "Before";
        s->SegmentRecord.NumSkaters = 3;
        s->SegmentRecord.Skaters[0].Name = "Kept";
        // An empty case is never written, so its path names a file that does not exist.
        const QString p = c.bytes.isEmpty() ? dir.filePath("none.txt") : write("bad.txt", CrLf(c.bytes));
        const ProtocolReadResult r = LoadProtocolFile(*s, p);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.messages, (QStringList{QStringLiteral("Error in: '%1'").arg(c.rest), "Protocol not loaded"})) << c.name;
        EXPECT_EQ(s->SegmentRecord.Competition, "Before") << c.name;
        EXPECT_EQ(s->SegmentRecord.NumSkaters, 3) << c.name;
        EXPECT_EQ(s->SegmentRecord.Skaters[0].Name, "Kept") << c.name;
    }
}

TEST_F(ProtocolReaderTest, SecondFileClosesTheFirstAndAFailedOpenLeavesNoneOpen) {
    const QString a = write("a.txt", "Competition\tCup A\t2005-03-01\n" + Segment("LSP", "Ann"));
    // The date without a time is accepted, and the line holding only a TAB sits before the segment
    // line.
    const QString b = write("b.txt", "Competition\tCup B\t2005-03-01\n\t\nSegment\tLSP\t1\t07\t1\t1\n");
    ASSERT_TRUE(LoadProtocolFile(*s, a).ok);
    ASSERT_TRUE(s->ProtocolFile);
    EXPECT_EQ(s->ProtocolFile->path, a);
    // A line holding a single TAB ends the scan: no segment, nothing wrong.
    ASSERT_TRUE(LoadProtocolFile(*s, b).ok);
    EXPECT_EQ(s->ProtocolFile->path, b);
    EXPECT_EQ(s->SegmentRecord.NumSkaters, 0);
    EXPECT_EQ(s->SegmentRecord.Competition, "Cup B");

    // A failed open drops the previous file too, so a later segment load has nothing to read and
    // reports an empty rest.
    EXPECT_FALSE(LoadProtocolFile(*s, dir.filePath("gone.txt")).ok);
    EXPECT_FALSE(s->ProtocolFile);
    const ProtocolReadResult r = LoadProtocolSegment(*s, "lsp");
    EXPECT_EQ(r.messages, (QStringList{"Error in: ''", "Protocol not loaded"}));
}

TEST(ProtocolDateTest, ReadsTheWrittenAndTheOlderForms) {
    // The expected value is an OA day number plus the time as a fraction of a day.
    const double day = ToOaDate(QDate(2005, 3, 1));
    const double time = ToOaTime(QTime(14, 35, 2));
    struct Case {
        const char* text;
        double value;  // negative: not a date
    } cases[] = {
        {"2005-03-01 14:35:02", day + time},
        {"3/1/2005 2:35:02 PM", day + time},
        {"3/1/2005 2:35:02 pm", day + time},
        {"3/1/2005 12:00:00 AM", day},
        {"1.3.2005 14:35:02", day + time},
        {"2005-03-01", day},
        {"3/1/2005", day},
        {"01.03.2005", day},
        {"", -1},
        {"soon", -1},
        {"2005-13-01 10:00:00", -1},
        {"3/1/2005 25:00:00", -1},
    };
    for (const Case& c : cases) {
        const auto v = ParseProtocolDate(QString::fromLatin1(c.text));
        if (c.value < 0) {
            EXPECT_FALSE(v.has_value()) << c.text;
        } else {
            ASSERT_TRUE(v.has_value()) << c.text;
            EXPECT_NEAR(*v, c.value, 1e-9) << c.text;
        }
    }
}

// Every date read is one the writer writes back as the same date; a date it
// cannot write (years before 100) is no date at all.
TEST(ProtocolDateTest, ReadsOnlyDatesTheWriterWritesBack) {
    struct Case {
        const char* text;
        const char* written;  // null: not a date
    } cases[] = {
        {"0029-03-01", nullptr},
        {"0029-03-01 10:00:00", nullptr},
        {"0001-01-01", nullptr},
        {"0099-12-31 23:59:59", nullptr},
        {"3/1/0029 10:00:00 AM", nullptr},
        {"1.3.0099", nullptr},
        {"-0029-03-01", nullptr},
        {"0100-01-01", "0100-01-01 00:00:00"},
        {"1.3.0100 14:35:02", "0100-03-01 14:35:02"},
        {"12/30/1899", "1899-12-30 00:00:00"},
        {"9999-12-31 23:59:59", "9999-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        const auto v = ParseProtocolDate(QString::fromLatin1(c.text));
        if (!c.written) {
            EXPECT_FALSE(v.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.text;
        const QString written = DateTimeText(FromOaDate(*v));
        EXPECT_EQ(written, QLatin1String(c.written)) << c.text;
        // Reading the written text again gives the same value, so read, write and read form a
        // stable round trip.
        EXPECT_EQ(ParseProtocolDate(written), v) << c.text;
    }
}

// The writer's own form is read the short way; the same text with a second
// blank before the time is read by the general parser: both give the same,
// for valid and invalid dates and times alike.
TEST(ProtocolDateTest, TheWritersFormReadsAsTheGeneralParserReadsIt) {
    // The grid mixes valid dates with impossible ones (month 0 or 13, day 0 or 32, Feb 29 in 1900
    // and 2100) and years the writer cannot write (1, 99); both paths must agree even when they
    // both refuse.
    for (int year : {1, 99, 100, 1899, 1900, 2000, 2004, 2005, 2100, 9999}) {
        for (int month : {0, 1, 2, 9, 12, 13}) {
            for (int day : {0, 1, 9, 28, 29, 30, 31, 32}) {
                const QString date = QString::asprintf("%04d-%02d-%02d", year, month, day);
                // A date alone must read as that date at midnight.
                EXPECT_EQ(ParseProtocolDate(date), ParseProtocolDate(date + QStringLiteral("  00:00:00"))) << qPrintable(date);
                for (const char* time : {"00:00:00", "09:05:07", "14:35:02", "23:59:59", "24:00:00", "12:60:00", "12:00:60"}) {
                    const QString text = date + QLatin1Char(' ') + QLatin1String(time);
                    EXPECT_EQ(ParseProtocolDate(text), ParseProtocolDate(date + QStringLiteral("  ") + QLatin1String(time)))
                        << qPrintable(text);
                }
            }
        }
    }
}

}  // namespace

}  // namespace duv
