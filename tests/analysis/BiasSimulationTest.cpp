// ApplyBias, the help-and-hinder simulation and "Set Bias" over protocols
// written by the project's writer.

#include <QFile>

#include "analysis/BiasSimulation.h"
#include "model/ProtocolReader.h"
#include "AnomalyFixture.h"

namespace duv {
namespace {

// Whether two skater records hold the same names, figures, grades and marks.
::testing::AssertionResult SameSkater(const SkaterRecord& a, const SkaterRecord& b) {
    if (a.Name != b.Name || a.Partner != b.Partner || a.Club != b.Club || a.Place != b.Place ||
        a.Total != b.Total || a.ElementScore != b.ElementScore || a.ComponentScore != b.ComponentScore ||
        a.Deduction != b.Deduction || a.BaseTotal != b.BaseTotal || a.Deductions != b.Deductions ||
        a.NumElements != b.NumElements || a.JudgeTotal != b.JudgeTotal || a.JudgePlace != b.JudgePlace)
        return ::testing::AssertionFailure() << "skater fields differ for " << a.Name.toStdString();
    for (std::size_t e = 0; e < a.Elements.size(); ++e) {
        const ElementRecord& x = a.Elements[e];
        const ElementRecord& y = b.Elements[e];
        if (x.Group != y.Group || x.Code != y.Code || x.Base != y.Base || x.GoePoints != y.GoePoints ||
            x.Grade != y.Grade || x.Points != y.Points || x.Sequence != y.Sequence || x.SecondHalf != y.SecondHalf ||
            x.Invalid != y.Invalid)
            return ::testing::AssertionFailure() << "element " << e + 1 << " differs";
    }
    for (std::size_t c = 0; c < a.Components.size(); ++c) {
        const ComponentRecord& x = a.Components[c];
        const ComponentRecord& y = b.Components[c];
        if (x.Factor != y.Factor || x.Mark != y.Mark || x.PanelMark != y.PanelMark)
            return ::testing::AssertionFailure() << "component " << c + 1 << " differs";
    }
    return ::testing::AssertionSuccess();
}

class ApplyBiasTest : public AnalysisSessionTest {
protected:
    void SetUp() override {
        s.SegmentRecord.NumJudges = 3;
        s.SegmentRecord.NumSkaters = 2;
        s.SegmentRecord.NumComponents = 3;
        for (int i = 0; i < 2; ++i) {
            SkaterRecord& sk = s.SegmentRecord.Skaters[static_cast<std::size_t>(i)];
            sk.NumElements = 4;
            const Integer grades[] = {3, -3, 0, -100};
            for (int e = 0; e < 4; ++e) sk.Elements[static_cast<std::size_t>(e)].Grade.fill(grades[e]);
            const Single marks[] = {9.75f, 0.25f, 5.0f};
            for (int c = 0; c < 5; ++c) sk.Components[static_cast<std::size_t>(c)].Mark.fill(c < 3 ? marks[c] : 7.0f);
        }
        r.GoeIncrement = 1;
        r.PcIncrement = 0.5f;
    }
    SkaterRecord& skater(int i) { return s.SegmentRecord.Skaters[static_cast<std::size_t>(i)]; }
};

TEST_F(ApplyBiasTest, HelpsOneJudgeWithinTheLimits) {
    const SkaterRecord other = skater(1);
    ApplyBias(s, r, 0, -1, 1);
    const SkaterRecord& sk = skater(0);
    // +3 stays +3, -3 becomes -2, 0 becomes +1, a failed element stays failed.
    EXPECT_EQ(sk.Elements[0].Grade[1], 3);
    EXPECT_EQ(sk.Elements[1].Grade[1], -2);
    EXPECT_EQ(sk.Elements[2].Grade[1], 1);
    EXPECT_EQ(sk.Elements[3].Grade[1], -100);
    EXPECT_EQ(sk.Elements[2].Grade[0], 0);
    // 9.75 + 0.50 stops at 10; 0.25 + 0.50 = 0.75; the components beyond the
    // segment's three are left alone.
    EXPECT_EQ(sk.Components[0].Mark[1], 10.0f);
    EXPECT_EQ(sk.Components[1].Mark[1], 0.75f);
    EXPECT_EQ(sk.Components[2].Mark[1], 5.5f);
    EXPECT_EQ(sk.Components[3].Mark[1], 7.0f);
    EXPECT_EQ(sk.Components[0].Mark[2], 9.75f);
    EXPECT_TRUE(SameSkater(skater(1), other));
}

TEST_F(ApplyBiasTest, HindersOneJudgeWithinTheLimits) {
    ApplyBias(s, r, -1, 1, 0);
    const SkaterRecord& sk = skater(1);
    EXPECT_EQ(sk.Elements[0].Grade[0], 2);
    EXPECT_EQ(sk.Elements[1].Grade[0], -3);
    EXPECT_EQ(sk.Elements[3].Grade[0], -100);
    EXPECT_EQ(sk.Components[0].Mark[0], 9.25f);
    EXPECT_EQ(sk.Components[1].Mark[0], 0.0f);  // 0.25 - 0.50 stops at 0
}

TEST_F(ApplyBiasTest, AJudgeOutsideThePanelOfFourteenChangesNothing) {
    const SkaterRecord before = skater(0);
    ApplyBias(s, r, 0, 0, 14);
    ApplyBias(s, r, 0, -1, -1);
    EXPECT_TRUE(SameSkater(skater(0), before));
}

class HelpAndHinderTest : public AnalysisSessionTest {
protected:
    // Five judges; Ann: 3T grades 0, every mark 5 (factor 1): the panel total
    // is 4 + 25 = 29. Bea: 3T grades +3 (helping cannot raise it), marks 10.
    QString writeFile() {
        const QString file = path("protocol.txt");
        SegmentBuilder b("Spring Cup", "lsp", 5);
        const int ann = b.skater("Ann Adams");
        b.element(ann, "3T", 4, {0, 0, 0, 0, 0});
        b.allMarks(ann, {5, 5, 5, 5, 5});
        const int bea = b.skater("Bea Brown");
        b.element(bea, "3T", 4, {3, 3, 3, 3, 3});
        b.allMarks(bea, {10, 10, 10, 10, 10});
        b.appendTo(file);
        SegmentBuilder other("Autumn Trophy", "mfs", 5);
        other.element(other.skater("Carl Cole"), "3T", 4, {0, 0, 0, 0, 0});
        other.appendTo(file);
        return file;
    }
    void panel(int size, int group, int goe, Single pc) {
        r.PanelSize = static_cast<Integer>(size);
        r.GroupSize = static_cast<Integer>(group);
        r.GoeIncrement = static_cast<Integer>(goe);
        r.PcIncrement = pc;
    }
    static QString header(const char* skater) {
        return QStringLiteral("Spring Cup\t") + QLatin1String(skater) +
               QStringLiteral("\tLSP\r\n\r\nJudge\tTrue\tD-Help\tD-Hinder\tHelp\tHinder\t\r\n\r\n");
    }
};

// One judge of five: a grade step moves the panel's GoE by 0.20 and a 0.25
// step of five marks moves the components by 0.25: help +0.45, hinder -0.45.
// Bea's +3 and 10.00 cannot rise: help 0; hinder -0.20 - 0.25 x 5 / 5.
TEST_F(HelpAndHinderTest, EveryWindowOfEverySkaterAndTheSummary) {
    open(writeFile());
    panel(5, 1, 1, 0.25f);
    takeText();
    SimulateHelpAndHinder(session, collect());
    QString want = header("Ann Adams");
    for (int w = 1; w <= 5; ++w) want += QStringLiteral("%1\t29.00\t29.45\t28.55\t0.45\t-0.45\r\n").arg(w);
    want += QStringLiteral("\r\n") + header("Bea Brown");
    for (int w = 1; w <= 5; ++w) want += QStringLiteral("%1\t57.00\t57.00\t56.55\t0.00\t-0.45\r\n").arg(w);
    want += QStringLiteral("\r\n"
                           "Max Help\t\t0.45\r\n"
                           "Min Help\t\t0.00\r\n"
                           "Ave Help\t\t0.23\r\n\r\n"
                           "Max Hinder\t-0.45\r\n"
                           "Min Hinder\t-0.45\r\n"
                           "Ave Hinder\t-0.45\r\n\r\n");
    EXPECT_EQ(takeText(), want);
    // Autumn Trophy has no ladies' short program: said once, and skipped.
    EXPECT_EQ(shown, QStringList{SegmentNotFoundText});
}

TEST_F(HelpAndHinderTest, GroupsOfJudgesActTogether) {
    open(writeFile());
    panel(5, 4, 1, 0.0f);
    takeText();
    SimulateHelpAndHinder(session, collect());
    const QString text = takeText();
    // Four judges raise their grades by one: +0.80; windows start at judges 1 and 2 only.
    EXPECT_TRUE(text.startsWith(header("Ann Adams") + QStringLiteral("1\t29.00\t29.80\t28.20\t0.80\t-0.80\r\n"
                                                                     "2\t29.00\t29.80\t28.20\t0.80\t-0.80\r\n\r\n")))
        << text.toStdString();
}

TEST_F(HelpAndHinderTest, NoStepsChangeNothing) {
    open(writeFile());
    panel(3, 1, 0, 0.0f);
    takeText();
    SimulateHelpAndHinder(session, collect());
    const QString text = takeText();
    EXPECT_TRUE(text.contains(QStringLiteral("3\t29.00\t29.00\t29.00\t0.00\t0.00\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("0.00\t0.0") + QLatin1Char('1')));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Max Help\t\t0.00\r\nMin Help\t\t0.00\r\nAve Help\t\t0.00\r\n\r\n"
                                             "Max Hinder\t0.00\r\nMin Hinder\t0.00\r\nAve Hinder\t0.00\r\n\r\n")));
}

// A group larger than the panel leaves no window: the figures are "n/a".
TEST_F(HelpAndHinderTest, NoWindowPrintsNotAvailable) {
    open(writeFile());
    panel(3, 4, 1, 0.25f);
    takeText();
    SimulateHelpAndHinder(session, collect());
    EXPECT_EQ(takeText(), header("Ann Adams") + QStringLiteral("\r\n") + header("Bea Brown") +
                              QStringLiteral("\r\n"
                                             "Max Help\t\tn/a\r\nMin Help\t\tn/a\r\nAve Help\t\tn/a\r\n\r\n"
                                             "Max Hinder\tn/a\r\nMin Hinder\tn/a\r\nAve Hinder\tn/a\r\n\r\n"));
}

// The simulation works on the record it reports on: each change is undone
// by putting the whole skater record back.
TEST_F(HelpAndHinderTest, AWindowLeavesTheRecordAsItWas) {
    open(writeFile());
    panel(5, 2, 2, 1.0f);
    session.selectSkaterEntry(1);
    session.selectSkaterEntry(0);
    const auto before = std::make_unique<SegmentRecordType>(s.SegmentRecord);
    const BiasWindow b = SimulateWindow(session, 0, 1, collect());
    EXPECT_NEAR(b.helped, 29 + 0.8f + 2.0f, 1e-4);   // two judges, +2 grades and +1.00 marks
    EXPECT_NEAR(b.hindered, 29 - 0.8f - 2.0f, 1e-4);
    for (int i = 0; i < MaxSkaters; ++i)
        EXPECT_TRUE(SameSkater(s.SegmentRecord.Skaters[static_cast<std::size_t>(i)],
                               before->Skaters[static_cast<std::size_t>(i)]))
            << "skater " << i;
}

TEST_F(HelpAndHinderTest, TheSelectionsAndTheRecordsAreAsBefore) {
    open(writeFile());
    session.selectSkaterEntry(1);
    const auto before = std::make_unique<SegmentRecordType>(s.SegmentRecord);
    const Integer boxesBefore = r.Grid.Check1[4];
    panel(3, 1, 2, 0.5f);
    SimulateHelpAndHinder(session, collect());
    EXPECT_EQ(s.CompetitionListIndex, 0);
    EXPECT_EQ(r.SkaterListIndex, 1);
    EXPECT_EQ(s.CurrentSkater, 1);
    EXPECT_EQ(r.Grid.Check1[4], boxesBefore);  // the panel of three was only for the walk
    for (int i = 0; i < MaxSkaters; ++i)
        EXPECT_TRUE(SameSkater(s.SegmentRecord.Skaters[static_cast<std::size_t>(i)],
                               before->Skaters[static_cast<std::size_t>(i)]))
            << "skater " << i;
}

class SetBiasTest : public HelpAndHinderTest {};

TEST_F(SetBiasTest, WithoutAJudgeNothingChanges) {
    open(writeFile());
    const auto before = std::make_unique<SegmentRecordType>(s.SegmentRecord);
    EXPECT_EQ(SetBias(session, 0), QStringList{NoJudgeSelectedText});
    EXPECT_TRUE(SameSkater(s.SegmentRecord.Skaters[0], before->Skaters[0]));
    EXPECT_FALSE(IsSet(s.SegmentRecord.SetBiasChanged));
}

// Judge 3 helps the current skater by one grade and 0.25: the change stays in
// the record, which is marked, and the skater is recomputed with it.
TEST_F(SetBiasTest, OneJudgeHelpsTheCurrentSkaterAndTheRecordIsMarked) {
    open(writeFile());
    panel(9, 1, 1, 0.25f);
    session.selectSkaterEntry(0);
    EXPECT_TRUE(SetBias(session, 3).isEmpty());
    const SkaterRecord& ann = s.SegmentRecord.Skaters[0];
    EXPECT_EQ(ann.Elements[0].Grade[2], 1);
    EXPECT_EQ(ann.Elements[0].Grade[1], 0);
    EXPECT_EQ(ann.Components[4].Mark[2], 5.25f);
    EXPECT_TRUE(IsSet(s.SegmentRecord.SetBiasChanged));
    EXPECT_NEAR(r.PanelTotal[0], 29.45f, 1e-4);
    EXPECT_EQ(r.Grid.Text1(CellIndex(0, 2)), QStringLiteral("1.00"));  // judge 3's GoE points
}

// "Save Protocol" refuses a record that "Set Bias" changed and leaves the
// file as it was; a fresh load of the segment clears the mark.
TEST_F(SetBiasTest, SaveProtocolRefusesAChangedRecord) {
    const QString file = writeFile();
    open(file);
    session.selectSkaterEntry(0);
    SetBias(session, 1);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    const ProtocolWriteResult w = AppendProtocol(s, file);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.messages, QStringList{SetBiasRefusalText});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    f.close();

    session.selectSegment(0);
    EXPECT_FALSE(IsSet(s.SegmentRecord.SetBiasChanged));
    EXPECT_EQ(s.SegmentRecord.Skaters[0].Elements[0].Grade[0], 0);
    EXPECT_TRUE(AppendProtocol(s, path("copy.txt")).ok);
}

}  // namespace
}  // namespace duv
