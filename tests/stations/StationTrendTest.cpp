// "Save Trend" on the practice station: the file dialog, the competition
// name asked through the prompt, the rows' "T" boxes as the second-half
// flags, and the block appended that reads back through the protocol reader
// as a competition of its own, partner columns included.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "TechMeritSFSFixture.h"
#include "model/ProtocolReader.h"
#include "model/Reports.h"
#include "startform/UserInput.h"
#include "stations/SelectDance.h"
#include "support/BigFiles.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

// The save and cancel answers are registered under this dialog title, so every save test names it
// before clicking Save Trend.
const QString TrendTitle = QStringLiteral("Performance Trend File");

// partner is the expected read-back partner after trimming, empty for LFS and DFD. components is
// the expected component row count.
struct TrendCase {
    const char* segment;
    const char* partner;
    int components;
};
void PrintTo(const TrendCase& c, std::ostream* os) { *os << c.segment; }

class StationTrendTest : public StationTest, public ::testing::WithParamInterface<TrendCase> {
protected:
    // Skater 1 of a practice station: a jump in row 0 whose "T" box is ticked
    // while its stored flag is clear, and a spin in row 2 in the second half.
    void openPractice(const QString& segment) {
        // The content below is written after the screen has loaded. Selecting skater 1 at the end
        // makes the screen show these records.
        choose(Role::Practice, "SENIOR", segment);
        open();
        // Points is stored as base + GOE, e.g. 3Lz 6.0 + 1.0 = 7.0. The read-back expects 7.6
        // because the ticked "T" raises the base to 6.6.
        auto element = [this](int row, const char* kind, const char* code, Single base, Single goe, Integer second) {
            ContentRecord& c = s.ProgramContent(1, row);
            c.Kind = QLatin1String(kind);
            c.Code = QLatin1String(code);
            c.Base = base;
            c.GoePoints = goe;
            c.Grade = 1;
            c.Points = base + goe;
            c.SecondHalf = second;
        };
        element(0, "JUMP", "3Lz", 6.0f, 1.0f, FlagClear);
        element(2, "SPIN", "CCoSp4", 3.5f, 0.5f, FlagSet);
        // Marks are 6.0, 6.25, 6.5, 6.75 and 7.0 for k = 0 to 4, the same formula the read-back
        // loop checks.
        for (int k = 0; k < ComponentCount; ++k) {
            ContentRecord& m = s.ProgramContent(1, FirstComponentSlot + k);
            m.Kind = m.Code = QStringLiteral("M%1").arg(k);
            m.Base = 6.0f + 0.25f * static_cast<Single>(k);
        }
        station->SkaterList->setCurrentIndex(1);
        // Blocking the signal ticks the box without touching the stored flag. That flag stays
        // clear until the save reads the box, which the first test asserts afterwards.
        const QSignalBlocker quiet(station->Check1[0]);
        station->Check1[0]->setChecked(true);
    }

    // Answers the prompt, whose box is preset with the time and date `preset`.
    void answerName(const QString& name, const QString& preset) {
        // The expectation is keyed by the prompt's title. It checks the label and the preset
        // before typing the answer and clicking Command1.
        ts.modal.expect("User Input Required", Answer<UserInput>([name, preset](UserInput& d) {
                            EXPECT_EQ(d.Label1->text(), QStringLiteral("Competition Name"));
                            EXPECT_EQ(d.Text1->text(), preset);
                            d.Text1->setText(name);
                            d.Command1->click();
                        }));
    }
};

TEST_P(StationTrendTest, TwoSavesReadBackAsTwoCompetitionsOfTheSkater) {
    const TrendCase& tc = GetParam();
    openPractice(QLatin1String(tc.segment));
    const QString path = ts.path(QStringLiteral("trend.txt"));

    // The save-dialog answer and the prompt answer are both registered before the click; allUsed
    // then confirms the prompt was shown.
    ts.dialogs.answerSave(TrendTitle, path);
    // The preset and the initial file name Trend20050301_100000.txt both carry the test clock's
    // time of 10:00 on 2005-03-01.
    answerName(QStringLiteral("Spring Cup"), QStringLiteral("10:00 2005-03-01"));
    station->SaveTrendCommand->click();
    ASSERT_TRUE(ts.modal.allUsed());
    EXPECT_EQ(ts.dialogs.fileRequests().last().initialName, QStringLiteral("Trend20050301_100000.txt"));
    EXPECT_EQ(s.LastError, 0);
    // The ticked "T" box is the element's second-half flag.
    EXPECT_TRUE(IsSet(s.ProgramContent(1, 0).SecondHalf));

    // Advancing 60 s moves the preset of the second prompt to 10:01.
    ts.clock.advanceMs(60'000);
    ts.dialogs.answerSave(TrendTitle, path);
    // Two blanks count as an empty answer, so this competition is named by its time and date, as
    // checked below.
    answerName(QStringLiteral("  "), QStringLiteral("10:01 2005-03-01"));
    station->SaveTrendCommand->click();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());

    SharedState r;
    // Both saves appended to the same path, so the reader sees two blocks as two competitions.
    const ProtocolReadResult read = OpenProtocol(r, path);
    ASSERT_TRUE(read.ok) << read.messages.join('\n').toStdString();
    ASSERT_EQ(r.CompetitionList.size(), 2);
    EXPECT_TRUE(r.CompetitionList[0].contains(QLatin1String("Spring Cup"))) << r.CompetitionList[0].toStdString();
    // An empty answer names the competition by the time and date of the save.
    EXPECT_TRUE(r.CompetitionList[1].contains(QLatin1String("10:01 2005-03-01"))) << r.CompetitionList[1].toStdString();
    // Each competition is selected in turn; SCOPED_TRACE tags any failure with its index.
    for (int competition = 0; competition < 2; ++competition) {
        SCOPED_TRACE(competition);
        ASSERT_TRUE(SelectCompetition(r, competition).ok);
        const SegmentRecordType& seg = r.SegmentRecord;
        EXPECT_EQ(seg.EventSegment.toUpper(), QLatin1String(tc.segment));
        ASSERT_EQ(seg.NumSkaters, 1);
        EXPECT_EQ(seg.NumJudges, 1);
        const SkaterRecord& sk = seg.Skaters[0];
        EXPECT_TRUE(sk.Name.startsWith(QLatin1String("Skater 02"))) << sk.Name.toStdString();
        EXPECT_EQ(sk.Club, QStringLiteral("Club 02"));
        // The partner field is compared after trimming; a pair segment expects "PSkater 02", the
        // others expect none.
        EXPECT_EQ(TrimBlanks(sk.Partner), QLatin1String(tc.partner)) << sk.Partner.toStdString();
        ASSERT_EQ(sk.NumElements, 2);
        EXPECT_EQ(sk.Elements[0].Code, QStringLiteral("3Lz"));
        EXPECT_FLOAT_EQ(sk.Elements[0].Base, 6.6f);  // raised by its "T" box
        EXPECT_TRUE(IsSet(sk.Elements[0].SecondHalf));
        // The raised base plus GOE: 6.6 + 1.0 = 7.6.
        EXPECT_FLOAT_EQ(sk.Elements[0].Points, 7.6f);
        EXPECT_EQ(sk.Elements[0].Grade[0], 1);
        EXPECT_EQ(sk.Elements[1].Code, QStringLiteral("CCoSp4"));
        EXPECT_FLOAT_EQ(sk.Elements[1].Base, 3.5f);  // a spin is never raised
        // The unraised base plus GOE: 3.5 + 0.5 = 4.0.
        EXPECT_FLOAT_EQ(sk.Elements[1].Points, 4.0f);
        EXPECT_EQ(r.ComponentRowCount, tc.components);
        for (int k = 0; k < tc.components; ++k)
            EXPECT_FLOAT_EQ(sk.Components[static_cast<std::size_t>(k)].Mark[0], 6.0f + 0.25f * static_cast<float>(k));
    }
}

INSTANTIATE_TEST_SUITE_P(Segments, StationTrendTest,
                         ::testing::Values(TrendCase{"LFS", "", 5}, TrendCase{"PFS", "PSkater 02", 5},
                                           TrendCase{"DFD", "", 5}),
                         [](const auto& info) { return std::string(info.param.segment); });

// A practice station's test event names no dance: the block carries the
// dance chosen when the screen opened.
TEST_F(StationTest, ACompulsoryDanceTrendCarriesTheSelectedDance) {
    choose(Role::Practice, "SENIOR", "DCD");
    // The dance prompt is answered while the screen opens, and the dance it picks is the one the
    // block must carry.
    ts.modal.expect("Compulsory Dance", Answer<SelectDance>([](SelectDance& d) {
                        d.Combo1->setCurrentIndex(d.Combo1->findText("Blues"));
                        d.Command1->click();
                    }));
    open();
    ASSERT_TRUE(s.EventSetup.DanceName.isEmpty());
    ASSERT_GT(s.DanceRowCount, 0);
    grade(0, "+1");
    const QString path = ts.path(QStringLiteral("trend.txt"));
    ts.dialogs.answerSave(TrendTitle, path);
    ts.modal.expect("User Input Required", Answer<UserInput>([](UserInput& d) {
                        d.Text1->setText(QStringLiteral("Blues practice"));
                        d.Command1->click();
                    }));
    station->SaveTrendCommand->click();
    ASSERT_TRUE(ts.modal.allUsed());
    // The reader returns the dance name in lower case, as "blues" below.
    EXPECT_TRUE(FileBytes(path).contains("\r\nSegment\tDCD\t1\t08\t1\t1\tBlues\r\n")) << FileBytes(path).toStdString();

    SharedState r;
    const ProtocolReadResult read = OpenProtocol(r, path);
    ASSERT_TRUE(read.ok) << read.messages.join('\n').toStdString();
    EXPECT_EQ(r.SegmentRecord.DanceName, QStringLiteral("blues"));
    // A compulsory dance reads back four component rows, where the parameterised segments read
    // back five.
    EXPECT_EQ(r.ComponentRowCount, 4);
    const SkaterRecord& sk = r.SegmentRecord.Skaters[0];
    ASSERT_EQ(sk.NumElements, s.DanceRowCount);
    EXPECT_EQ(sk.Elements[0].Code, slot(0).Code);
    EXPECT_EQ(sk.Elements[0].Grade[0], 1);
}

TEST_F(StationTest, ACancelledTrendDialogAsksNothingAndWritesNothing) {
    choose(Role::Practice, "SENIOR", "LSP");
    open();
    ts.dialogs.cancelSave(TrendTitle);
    station->SaveTrendCommand->click();
    // Cancelling the file dialog ends the save before the name prompt, so no modal is shown.
    EXPECT_EQ(s.LastError, ErrorCancelled);
    EXPECT_TRUE(ts.modal.shown().isEmpty());
    EXPECT_EQ(FilesIn(ts.dir.path()).filter(QStringLiteral("Trend")).size(), 0);
}

// A trend file so full that one more block would pass the readers' limit:
// the save is refused before anything is written, and the box says why.
TEST_F(StationTest, ATrendSaveThatWouldPassTheReadersLimitKeepsTheFileAndSaysWhy) {
    choose(Role::Practice, "SENIOR", "LSP");
    open();
    const QString path = ts.path(QStringLiteral("trend.txt"));
    // The season is 33,554,422 bytes, 10 under the limit. The expected message puts the result at
    // 33,554,678, so the refused block is 256 bytes.
    const QByteArray season = ProtocolSeasonOfSize(MaxProtocolFileBytes - 10);
    ts.writeFile(QStringLiteral("trend.txt"), season);
    ts.dialogs.answerSave(TrendTitle, path);
    // Accepting the prompt unchanged keeps the preset name.
    ts.modal.expect("User Input Required", [](QDialog& d) { d.accept(); });
    ts.dialogs.expectMessage(QStringLiteral(
        "trend.txt not saved: it would be 33,554,678 bytes; a protocol may be at most 33,554,432 bytes"));
    station->SaveTrendCommand->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    // The comparison is wrapped in EXPECT_TRUE so that a failure does not print two arrays of
    // about 32 MiB.
    EXPECT_TRUE(FileBytes(path) == season) << "the trend file, byte for byte";
    EXPECT_EQ(s.LastError, 75);
}

TEST_F(StationTest, ATrendAppendCutShortKeepsTheFileAndSaysSo) {
    choose(Role::Practice, "SENIOR", "LSP");
    open();
    const QString path = ts.path(QStringLiteral("trend.txt"));
    ts.dialogs.answerSave(TrendTitle, path);
    ts.modal.expect("User Input Required", [](QDialog& d) { d.accept(); });
    station->SaveTrendCommand->click();
    // The first save creates the file, and its bytes become the baseline the cut-short append must
    // leave untouched.
    const QByteArray earlier = FileBytes(path);
    ASSERT_FALSE(earlier.isEmpty());

    ts.dialogs.answerSave(TrendTitle, path);
    ts.modal.expect("User Input Required", [](QDialog& d) { d.accept(); });
    // An empty prefix accepts whatever message the failed append shows.
    ts.dialogs.expectMessageStartingWith(QString());
    {
        // The limit is 1.5 times the first save. Two blocks need about twice that size, so the
        // second append is cut short part way.
        FileSizeLimit limit(static_cast<rlim_t>(earlier.size() + earlier.size() / 2));
        ASSERT_TRUE(limit.active());
        station->SaveTrendCommand->click();
    }
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_EQ(FileBytes(path), earlier);
    // Only a non-zero error is required here, not a particular code.
    EXPECT_NE(s.LastError, 0);
}

}  // namespace

}  // namespace duv
