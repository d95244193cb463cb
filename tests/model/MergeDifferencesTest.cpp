// Station files that disagree, merged on the start form: the merge keeps its
// order rule (the list of the judge merged last, a judge without marks
// counted as 0, the caller's flags by position), and the file just merged is
// named with every skater where it differs from the record; where the list
// changes, so are the judges merged before whose grades now stand against
// elements they did not grade, and where the caller's list differs, the
// elements its flags now stand against. Files that agree say nothing.

#include <gtest/gtest.h>

#include <map>

#include <QDir>

#include "ProtocolFixtures.h"
#include "model/Ansi.h"
#include "model/Clock.h"
#include "model/MergeDifferences.h"
#include "model/ProtocolCompute.h"
#include "model/ProtocolWriter.h"
#include "model/SegmentMerge.h"

namespace duv {

using namespace fixtures;

namespace {

// Anna's elements in one station's file (Eva always has one 3T).
using Elements = std::vector<Element>;

const Element TwoA{"2A", 3.3f, 1, 0.5f};
const Element ThreeT{"3T", 4.0f, 0, 0};
const Element ThreeLz{"3Lz", 6.0f, -1, -1.0f};
const Element ThreeF{"3F", 5.5f, -1, -1.0f};
const Element TwoAInSecondHalf{"2A", 3.3f, 1, 0.5f, true};

struct Station {
    Elements anna;
    bool annaMarked = true;  // Anna's component marks 6, or none
};

// The files of the cases: three judges that agree, a judge closed before Anna
// skated, a judge without her 2A, a judge that saw a 3F, and callers.
const std::map<std::string, Station>& Stations() {
    static const std::map<std::string, Station> stations = {
        {"A", {{TwoA, ThreeT, ThreeLz}}},
        {"B", {{TwoA, ThreeT, ThreeLz}}},
        {"C", {{TwoA, ThreeT, ThreeLz}}},
        {"Closed", {{}, false}},
        {"NoComponents", {{TwoA, ThreeT, ThreeLz}, false}},
        {"No2A", {{ThreeT, ThreeLz}}},
        {"With3F", {{TwoA, ThreeT, ThreeF}}},
        {"CallerAll", {{TwoA, ThreeT, ThreeLz}, false}},
        {"CallerNo2A", {{ThreeT, ThreeLz}, false}},
        {"CallerNoAnna", {{}, false}},
        {"CallerLate2A", {{TwoAInSecondHalf, ThreeT, ThreeLz}, false}},
    };
    return stations;
}

struct Case {
    const char* name;
    std::vector<const char*> files;     // First Judge, then Add Judge; "Caller..." by Add Caller
    std::vector<QStringList> boxes;     // per merge, "{dir}" for the folder; empty: no box
    QStringList annaLines;              // Anna's lines of the saved protocol, from her skater line
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MergeDifferencesTest : public TempFilesTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        TempFilesTest::SetUp();
        for (const auto& [name, station] : Stations()) writeStation(name, station);
    }
    QString path(const std::string& name) const { return dir.filePath(QString::fromStdString(name) + ".duv"); }

    void writeStation(const std::string& name, const Station& st) {
        ClearContent(*s);
        SetEvent(*s, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna Berg", "Club A"}, {"Eva Lind", "Club B"}});
        const bool caller = name.rfind("Caller", 0) == 0;
        int slot = 0;
        for (Element e : st.anna) {
            if (caller) e.base = e.grade = e.goe = 0;  // the caller's rows carry codes and flags
            SetElement(*s, 0, slot++, e);
        }
        SetElement(*s, 1, 0, caller ? Element{"3T", 0, 0, 0} : ThreeT);
        if (!caller) {
            if (st.annaMarked) SetComponents(*s, 0, {6, 6, 6, 6, 6});
            SetComponents(*s, 1, {5, 5, 5, 5, 5});
        }
        WriteContentFile(*s, path(name));
    }

    MergeResult merge(std::size_t step, const char* file) {
        const std::string name = file;
        if (step == 0) return FirstJudgeFromFile(*s, path(name));
        if (name.rfind("Caller", 0) == 0) return AddCallerFromFile(*s, path(name));
        return AddJudgeFromFile(*s, path(name));
    }

    // Anna's block of the saved protocol: her skater line up to the line
    // before the next skater's.
    QStringList annaBlock() {
        ComputeProtocol(*s, clock);
        const QStringList lines = CrLfLines(ToAnsi(ComposeProtocolBlock(*s)));
        QStringList block;
        bool in = false;
        for (const QString& line : lines) {
            if (line.contains(QLatin1String("\tEva\tLind\t"))) in = false;
            if (line.contains(QLatin1String("\tAnna\tBerg\t"))) in = true;
            if (in) block << line;
        }
        return block;
    }

    ManualClock clock{QDateTime(QDate(2005, 3, 1), QTime(14, 35, 2))};
};

TEST_P(MergeDifferencesTest, TheFileJustMergedIsNamedWithWhatDiffers) {
    const Case& c = GetParam();
    ASSERT_EQ(c.files.size(), c.boxes.size());
    const QString folder = QDir::toNativeSeparators(dir.path());
    for (std::size_t step = 0; step < c.files.size(); ++step) {
        const MergeResult r = merge(step, c.files[step]);
        ASSERT_TRUE(r.merged) << c.files[step];
        EXPECT_TRUE(r.messages.isEmpty()) << c.files[step];
        QStringList expected = c.boxes[step];
        expected.replaceInStrings(QStringLiteral("{dir}"), folder);
        EXPECT_EQ(r.differences, expected) << "merging " << c.files[step];
    }
    const QStringList anna = annaBlock();
    ASSERT_GE(anna.size(), c.annaLines.size());
    EXPECT_EQ(anna.mid(0, c.annaLines.size()), c.annaLines);
}

// Full marks: 2A 3.30 + 0.50, 3T 4.00, 3Lz 6.00 - 1.00 = 12.80; components
// 5 x 6.00 = 30.00.
const QStringList AgreedAnna = {
    "1\tAnna\tBerg\tClub A\t42.80\t12.80\t30.00\t0.00",
    "1\t2A\t3.30\t0.50\t1\t1\t1\t3.80",
    "2\t3T\t4.00\t0.00\t0\t0\t0\t4.00",
    "3\t3Lz\t6.00\t-1.00\t-1\t-1\t-1\t5.00",
    "\t13.30\t12.80",
    "\t1.00\t6.00\t6.00\t6.00\t6.00",
};
const QString ClosedLine = "{dir}/Closed.duv differs from the files merged before:";
const QString No2ALine = "{dir}/No2A.duv differs from the files merged before:";
const QString AnnaFull = "3 elements (2A 3T 3Lz)";

const Case Cases[] = {
    {"AllAgree", {"A", "B", "C", "CallerAll"}, {{}, {}, {}, {}}, AgreedAnna},
    // Closed last: its empty list and its factors of 0 are the ones the
    // record keeps, and its column counts 0: components (6 + 6 + 0) / 3.
    {"JudgeWithoutSkaterLast",
     {"A", "B", "Closed"},
     {{}, {}, {ClosedLine, "Skater 1, Anna Berg: no marks from this file, counted as 0; the record held " + AnnaFull +
                               " and now holds none; the component factors are now 0.00 instead of 1.00"}},
     {"2\tAnna\tBerg\tClub A\t0.00\t0.00\t0.00\t0.00", "\t0.00\t0.00", "\t0.00\t6.00\t6.00\t0.00\t4.00"}},
    // Closed first: the next judge's list is taken and the closed judge
    // counts 0 for every element and component.
    {"JudgeWithoutSkaterFirst",
     {"Closed", "A", "B"},
     {{}, {"{dir}/A.duv differs from the files merged before:",
           "Skater 1, Anna Berg: no marks from the files merged before, counted as 0; the record now holds this file's " + AnnaFull},
      {}},
     {"1\tAnna\tBerg\tClub A\t32.97\t12.97\t20.00\t0.00",
      "1\t2A\t3.30\t0.33\t0\t1\t1\t3.63",
      "2\t3T\t4.00\t0.00\t0\t0\t0\t4.00",
      "3\t3Lz\t6.00\t-0.67\t0\t-1\t-1\t5.33",
      "\t13.30\t12.97",
      "\t1.00\t0.00\t6.00\t6.00\t4.00"}},
    // Without the 2A last: the record holds 3T 3Lz, and the other judges'
    // 2A and 3T marks stand by position under them (12.80 becomes 10.00):
    // both judges are named, with what each element now has.
    {"OneElementFewerLast",
     {"A", "B", "No2A"},
     {{}, {}, {No2ALine, "Skater 1, Anna Berg: this file has 2 elements (3T 3Lz), the record held " + AnnaFull + "; the record now holds this file's list",
               "Skater 1, Anna Berg: the grades of Judges 1 ({dir}/A.duv) and 2 ({dir}/B.duv) now stand against: 3T (graded for 2A), 3Lz (graded for 3T); "
               "their grades for 3Lz no longer count"}},
     {"1\tAnna\tBerg\tClub A\t40.00\t10.00\t30.00\t0.00",
      "1\t3T\t4.00\t0.33\t1\t1\t0\t4.33",
      "2\t3Lz\t6.00\t-0.33\t0\t0\t-1\t5.67",
      "\t10.00\t10.00"}},
    // Without the 2A first: the next judge's list replaces it; the first
    // judge's 3T and 3Lz marks stand by position under 2A and 3T, and it has
    // none for the 3Lz. The third file agrees with the record: no box.
    {"OneElementFewerFirst",
     {"No2A", "A", "B"},
     {{}, {"{dir}/A.duv differs from the files merged before:",
           "Skater 1, Anna Berg: this file has " + AnnaFull + ", the record held 2 elements (3T 3Lz); the record now holds this file's list",
           "Skater 1, Anna Berg: the grades of Judge 1 ({dir}/No2A.duv) now stand against: 2A (graded for 3T), 3T (graded for 3Lz), "
           "3Lz (no grade, counted as 0)"},
      {}},
     {"1\tAnna\tBerg\tClub A\t42.63\t12.63\t30.00\t0.00",
      "1\t2A\t3.30\t0.33\t0\t1\t1\t3.63",
      "2\t3T\t4.00\t-0.33\t-1\t0\t0\t3.67",
      "3\t3Lz\t6.00\t-0.67\t0\t-1\t-1\t5.33",
      "\t13.30\t12.63"}},
    {"DifferentCode",
     {"A", "B", "With3F"},
     {{}, {}, {"{dir}/With3F.duv differs from the files merged before:",
               "Skater 1, Anna Berg: this file has 3 elements (2A 3T 3F), the record held " + AnnaFull + "; the record now holds this file's list",
               "Skater 1, Anna Berg: the grades of Judges 1 ({dir}/A.duv) and 2 ({dir}/B.duv) now stand against: 3F (graded for 3Lz)"}},
     {"1\tAnna\tBerg\tClub A\t42.30\t12.30\t30.00\t0.00",
      "1\t2A\t3.30\t0.50\t1\t1\t1\t3.80",
      "2\t3T\t4.00\t0.00\t0\t0\t0\t4.00",
      "3\t3F\t5.50\t-1.00\t-1\t-1\t-1\t4.50"}},
    // The longer list after two judges without the 2A: both are named, their
    // 3T and 3Lz grades now under 2A and 3T, none under the 3Lz.
    {"OneElementMoreAfterTwoJudges",
     {"No2A", "No2A", "A"},
     {{}, {}, {"{dir}/A.duv differs from the files merged before:",
               "Skater 1, Anna Berg: this file has " + AnnaFull + ", the record held 2 elements (3T 3Lz); the record now holds this file's list",
               "Skater 1, Anna Berg: the grades of Judges 1 ({dir}/No2A.duv) and 2 ({dir}/No2A.duv) now stand against: 2A (graded for 3T), 3T (graded for 3Lz), "
               "3Lz (no grade, counted as 0)"}},
     {"1\tAnna\tBerg\tClub A\t42.47\t12.47\t30.00\t0.00",
      "1\t2A\t3.30\t0.17\t0\t0\t1\t3.47",
      "2\t3T\t4.00\t-0.67\t-1\t-1\t0\t3.33",
      "3\t3Lz\t6.00\t-0.33\t0\t0\t-1\t5.67",
      "\t13.30\t12.47"}},
    // The list changes back and forth: at each change only the judges whose
    // own list is not the new one are named, judges with the same list on
    // one line, each with what its grades now stand against and what no
    // longer counts.
    {"EarlierJudgesWithDifferentLists",
     {"A", "With3F", "B", "No2A"},
     {{},
      {"{dir}/With3F.duv differs from the files merged before:",
       "Skater 1, Anna Berg: this file has 3 elements (2A 3T 3F), the record held " + AnnaFull + "; the record now holds this file's list",
       "Skater 1, Anna Berg: the grades of Judge 1 ({dir}/A.duv) now stand against: 3F (graded for 3Lz)"},
      {"{dir}/B.duv differs from the files merged before:",
       "Skater 1, Anna Berg: this file has " + AnnaFull + ", the record held 3 elements (2A 3T 3F); the record now holds this file's list",
       "Skater 1, Anna Berg: the grades of Judge 2 ({dir}/With3F.duv) now stand against: 3Lz (graded for 3F)"},
      {No2ALine,
       "Skater 1, Anna Berg: this file has 2 elements (3T 3Lz), the record held " + AnnaFull + "; the record now holds this file's list",
       "Skater 1, Anna Berg: the grades of Judges 1 ({dir}/A.duv) and 3 ({dir}/B.duv) now stand against: 3T (graded for 2A), 3Lz (graded for 3T); "
       "their grades for 3Lz no longer count",
       "Skater 1, Anna Berg: the grades of Judge 2 ({dir}/With3F.duv) now stand against: 3T (graded for 2A), 3Lz (graded for 3T); "
       "its grade for 3F no longer counts"}},
     // 3T: grades 1 1 1 0, GoE (0.5 + 0.5 + 0.5 + 0) / 4; 3Lz: 0 0 0 -1.
     {"1\tAnna\tBerg\tClub A\t40.13\t10.13\t30.00\t0.00",
      "1\t3T\t4.00\t0.38\t1\t1\t1\t0\t4.38",
      "2\t3Lz\t6.00\t-0.25\t0\t0\t0\t-1\t5.75",
      "\t10.00\t10.13"}},
    // A judge whose list another replaced, then the first list again: the
    // judge that agrees with it is not named, the one that does not is.
    {"OneJudgeOfTwoAffected",
     {"A", "No2A", "B"},
     {{},
      {No2ALine,
       "Skater 1, Anna Berg: this file has 2 elements (3T 3Lz), the record held " + AnnaFull + "; the record now holds this file's list",
       "Skater 1, Anna Berg: the grades of Judge 1 ({dir}/A.duv) now stand against: 3T (graded for 2A), 3Lz (graded for 3T); "
       "its grade for 3Lz no longer counts"},
      {"{dir}/B.duv differs from the files merged before:",
       "Skater 1, Anna Berg: this file has " + AnnaFull + ", the record held 2 elements (3T 3Lz); the record now holds this file's list",
       "Skater 1, Anna Berg: the grades of Judge 2 ({dir}/No2A.duv) now stand against: 2A (graded for 3T), 3T (graded for 3Lz), "
       "3Lz (no grade, counted as 0)"}},
     {"1\tAnna\tBerg\tClub A\t42.63\t12.63\t30.00\t0.00",
      "1\t2A\t3.30\t0.33\t1\t0\t1\t3.63",
      "2\t3T\t4.00\t-0.33\t0\t-1\t0\t3.67",
      "3\t3Lz\t6.00\t-0.67\t-1\t0\t-1\t5.33",
      "\t13.30\t12.63"}},
    // Elements without component marks: the column counts 0 for them, and
    // merged last its factors of 0 are the record's.
    {"JudgeWithoutComponentMarksLast",
     {"A", "B", "NoComponents"},
     {{}, {}, {"{dir}/NoComponents.duv differs from the files merged before:",
               "Skater 1, Anna Berg: no component marks from this file, counted as 0; "
               "the component factors are now 0.00 instead of 1.00"}},
     {"2\tAnna\tBerg\tClub A\t12.80\t12.80\t0.00\t0.00"}},
    {"JudgeWithoutComponentMarksFirst",
     {"NoComponents", "A", "B"},
     {{}, {"{dir}/A.duv differs from the files merged before:",
           "Skater 1, Anna Berg: no component marks from the files merged before, counted as 0; "
           "the component factors are now 1.00 instead of 0.00"},
      {}},
     {"1\tAnna\tBerg\tClub A\t32.80\t12.80\t20.00\t0.00"}},
    // The caller's list never replaces the judges': no judge is named, but
    // its flags go by position to the record's elements, and the box says
    // where they now stand.
    {"CallerWithOneElementFewer",
     {"A", "B", "C", "CallerNo2A"},
     {{}, {}, {}, {"{dir}/CallerNo2A.duv differs from the files merged before:",
                   "Skater 1, Anna Berg: this file has 2 elements (3T 3Lz), the record holds " + AnnaFull + "; the record keeps its list",
                   "Skater 1, Anna Berg: this file's flags (second half, sequence, invalid) now stand against: "
                   "2A (called as 3T), 3T (called as 3Lz), 3Lz (not called, keeps its flags)"}},
     AgreedAnna},
    // The caller called a 2A in the second half that the judges did not see:
    // the flag lands on the 3T (4.00 x 1.1 = 4.40).
    {"CallerWithOneElementMore",
     {"No2A", "No2A", "CallerLate2A"},
     {{}, {}, {"{dir}/CallerLate2A.duv differs from the files merged before:",
               "Skater 1, Anna Berg: this file has 3 elements (2A 3T 3Lz), the record holds 2 elements (3T 3Lz); the record keeps its list",
               "Skater 1, Anna Berg: this file's flags (second half, sequence, invalid) now stand against: "
               "3T (called as 2A), 3Lz (called as 3T); its flags for 3Lz no longer count"}},
     {"1\tAnna\tBerg\tClub A\t39.40\t9.40\t30.00\t0.00", "1\t3T\t4.40x\t0.00\t0\t0\t4.40", "2\t3Lz\t6.00\t-1.00\t-1\t-1\t5.00"}},
    {"CallerWithoutSkater",
     {"A", "B", "C", "CallerNoAnna"},
     {{}, {}, {}, {"{dir}/CallerNoAnna.duv differs from the files merged before:",
                   "Skater 1, Anna Berg: no elements from this file; the record keeps its " + AnnaFull}},
     AgreedAnna},
};
INSTANTIATE_TEST_SUITE_P(StationFiles, MergeDifferencesTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Judge columns that were not merged from a file (the record rebuilt from the
// judges' blocks, as Manual Accounting does) are named as such, never by a
// file merged into an earlier record.
class MergeDifferencesSourceTest : public MergeDifferencesTest {};

TEST_F(MergeDifferencesSourceTest, AColumnNotMergedFromAFileSaysSo) {
    ASSERT_TRUE(FirstJudgeFromFile(*s, path("A")).merged);
    ASSERT_TRUE(AddJudgeFromFile(*s, path("With3F")).merged);
    EXPECT_EQ(s->MergedJudgeFile[0], path("A"));
    EXPECT_EQ(s->MergedJudgeFile[1], path("With3F"));
    s->EventSetup.NumJudges = 2;
    BuildSegmentFromJudgeMarks(*s);
    EXPECT_EQ(s->SegmentRecord.NumJudges, 2);
    EXPECT_TRUE(s->MergedJudgeFile[0].isEmpty());

    const MergeResult r = AddJudgeFromFile(*s, path("No2A"));
    ASSERT_TRUE(r.merged);
    ASSERT_EQ(r.differences.size(), 4) << r.differences.join('\n').toStdString();
    EXPECT_EQ(r.differences[2], "Skater 1, Anna Berg: the grades of Judge 1 (file not known) now stand against: "
                                "3T (graded for 2A), 3Lz (graded for 3T); its grade for 3Lz no longer counts");
    EXPECT_EQ(r.differences[3], "Skater 1, Anna Berg: the grades of Judge 2 (file not known) now stand against: "
                                "3T (graded for 2A), 3Lz (graded for 3T); its grade for 3F no longer counts");
    EXPECT_EQ(s->MergedJudgeFile[2], path("No2A"));
}

// Marks of a judge: elements, or component marks (a mark of 0 that was
// entered counts); a deduction or the skater's header line is none.
TEST(MergeDifferencesMarksTest, ElementsAndComponentMarksAreTheJudgesMarks) {
    auto s = std::make_unique<SharedState>();
    EXPECT_FALSE(HasElements(*s, 0));
    EXPECT_FALSE(HasComponentMarks(*s, 0));
    s->ProgramContent(0, FirstComponentSlot + 4).Base = 0.25f;
    EXPECT_TRUE(HasComponentMarks(*s, 0));
    EXPECT_FALSE(HasElements(*s, 0));
    s->ProgramContent(2, FirstComponentSlot).Code = QStringLiteral("M1A");
    EXPECT_TRUE(HasComponentMarks(*s, 2));
    s->JudgeMarksTable(3, 19, 2).Code = QStringLiteral("3T");
    EXPECT_TRUE(HasElements(*s, 3, 2));
    EXPECT_FALSE(HasElements(*s, 3, 1));
    EXPECT_FALSE(HasComponentMarks(*s, 3, 2));
    s->ProgramContent(1, SkaterHeaderSlot).Code = QStringLiteral("Anna Berg,Club A");
    s->ProgramContent(1, SkaterHeaderSlot).Deduction = 1.0f;
    EXPECT_FALSE(HasElements(*s, 1));
    EXPECT_FALSE(HasComponentMarks(*s, 1));
}

}  // namespace

}  // namespace duv
