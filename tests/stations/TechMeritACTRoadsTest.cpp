// One panel, two roads, one result: the marks of three judges entered on the
// Manual Accounting screen, saved, reloaded and written as a protocol give the
// same protocol as the judges' own content files merged with the caller's.

#include <gtest/gtest.h>

#include <QComboBox>

#include "model/ProtocolCompute.h"
#include "model/ProtocolWriter.h"
#include "model/SegmentMerge.h"
#include "support/WriteFailure.h"
#include "TechMeritACTFixture.h"

namespace duv {

namespace {

// grades[judge][skater][row], as the GoE dialog's texts and as numbers.
const std::vector<std::vector<std::vector<int>>> Grades{
    {{1, 0, 1}, {2, 1}},
    {{2, 1, 0}, {1, 0}},
    {{0, -1, -1}, {3, -1}},
};

const std::vector<std::vector<std::array<PcMark, 5>>> Marks{
    {{{{6, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 0}}}, {{{7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}}}},
    {{{{6, 2}, {6, 2}, {6, 2}, {6, 2}, {6, 2}}}, {{{7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}}}},
    {{{{5, 3}, {5, 3}, {5, 3}, {5, 3}, {5, 3}}}, {{{7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}}}},
};

QString GradeText(int grade) {
    if (grade == 0) return QStringLiteral("00");
    return grade > 0 ? QStringLiteral("+%1").arg(grade) : QString::number(grade);
}

class AccountingRoadsTest : public AccountingTest {
protected:
    QString protocolTitle() const { return ProtocolSaveDialog(s, ts.dir.path(), ts.clock).title; }
};

TEST_F(AccountingRoadsTest, MarksEnteredOnTheScreenGiveTheProtocolOfTheMergedStationFiles) {
    const QString caller = writeCallerFile();
    std::vector<QString> judgeFiles;
    for (int j = 0; j < 3; ++j) {
        const std::vector<std::vector<int>>& g = Grades[static_cast<std::size_t>(j)];
        judgeFiles.push_back(writeContentFile(QStringLiteral("judge%1.duv").arg(j + 1), "SENIOR", "LSP", 3, &g,
                                              &Marks[static_cast<std::size_t>(j)]));
    }

    // Road one: the accountant enters every judge's marks by hand.
    open(caller);
    const auto& programs = SegmentPrograms();
    for (int k = 0; k < 2; ++k) {
        screen->SkaterList->setCurrentIndex(k);
        for (int j = 0; j < 3; ++j) {
            for (std::size_t r = 0; r < programs[static_cast<std::size_t>(k)].size(); ++r)
                grade(j, static_cast<int>(r),
                      GradeText(Grades[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)][r]));
            components(j, Marks[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)]);
        }
    }
    ts.dialogs.answerSave(QStringLiteral("Save Segment Scoring"), ts.path("segment.seg"));
    screen->SaveSegmentCommand->click();
    ts.dialogs.answerOpen(QStringLiteral("Open Segment Content"), ts.path("segment.seg"));
    screen->LoadSegmentCommand->click();
    ts.dialogs.answerSave(protocolTitle(), ts.path("accounting.txt"));
    screen->Command1->click();
    ASSERT_TRUE(ts.dialogs.allAnswered());

    // Totals worked out by hand (SENIOR: a second-half base is rounded to 0.1).
    // Skater 1: 3T 4.0 + GoE (1 + 2 + 0) / 3 = 5.0; fcsp3 2.3 + (0 + 0.5 - 0.3) / 3;
    // 2A 3.3 x 1.1 = 3.6 + (1.0 + 0 - 0.7) / 3 = 3.7; components 5 x 0.8 x
    // (6.00 + 6.50 + 5.75) / 3 = 24.333; a fall 1.0: 34.40.
    // Skater 2: 3F 5.5 + (2 + 1 + 3) / 3 = 7.5, sest3 invalid; components
    // 5 x 0.8 x 7 = 28: 35.50, first.
    const SkaterRecord& first = s.SegmentRecord.Skaters[0];
    const SkaterRecord& second = s.SegmentRecord.Skaters[1];
    EXPECT_NEAR(first.ElementScore, 5.0 + 2.3 + 0.2 / 3 + 3.7, 1e-4);
    EXPECT_NEAR(first.ComponentScore, 4.0 * (6.0 + 6.5 + 5.75) / 3, 1e-4);
    EXPECT_NEAR(first.Total, 34.4, 1e-4);
    EXPECT_EQ(first.Place, 2);
    EXPECT_NEAR(second.ElementScore, 7.5, 1e-5);
    EXPECT_NEAR(second.ComponentScore, 28.0, 1e-4);
    EXPECT_NEAR(second.Total, 35.5, 1e-4);
    EXPECT_EQ(second.Place, 1);
    EXPECT_EQ(second.Elements[1].Points, 0.0F);

    // Road two: the same files merged as the start form merges them.
    ClearSegment(s);
    ASSERT_TRUE(FirstJudgeFromFile(s, judgeFiles[0]).merged);
    ASSERT_TRUE(AddJudgeFromFile(s, judgeFiles[1]).merged);
    ASSERT_TRUE(AddJudgeFromFile(s, judgeFiles[2]).merged);
    ASSERT_TRUE(AddCallerFromFile(s, caller).merged);
    ComputeProtocol(s, ts.clock);
    ASSERT_TRUE(AppendProtocol(s, ts.path("merged.txt")).ok);

    const QString accounting = QString::fromLatin1(FileBytes(ts.path("accounting.txt")));
    const QString merged = QString::fromLatin1(FileBytes(ts.path("merged.txt")));
    ASSERT_FALSE(accounting.isEmpty());
    EXPECT_EQ(accounting.toStdString(), merged.toStdString());
    EXPECT_TRUE(accounting.contains(QStringLiteral("34.40")));
    EXPECT_TRUE(accounting.contains(QStringLiteral("35.50")));
}

}  // namespace

}  // namespace duv
