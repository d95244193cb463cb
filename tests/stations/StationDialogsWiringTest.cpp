// The station's buttons into the component marks, deductions and statistics
// dialogs, and what the station shows when they close.

#include <QPlainTextEdit>

#include "pickers/ListJumpC.h"
#include "stations/DeductMisc.h"
#include "stations/Deductions.h"
#include "stations/ProgramComponents.h"
#include "stations/ProgramStatsWindow.h"
#include "stations/TechMeritSFSFixture.h"

namespace duv {

namespace {

const char* const ComponentsTitle = "Program Component Marks";
const char* const DeductionsTitle = "Deductions";
const char* const StatisticsTitle = "Program Statistics";

class DialogsTest : public StationTest {
protected:
    // "Enter PCs" answered: A 7.50, C 8.00, then "ENTER MARKS".
    void enterMarks() {
        ts.modal.expect(ComponentsTitle, Answer<ProgramComponents>([](ProgramComponents& d) {
                            d.MarkA1[7]->click();
                            d.MarkA2[2]->click();
                            d.MarkC1[8]->click();
                            d.Command2->click();
                        }));
        station->Command1->click();
    }
};

class EveryRole : public DialogsTest, public ::testing::WithParamInterface<Role> {};

// Every role gives component marks; the total box shows the weighted total
// and the slots of the current skater hold the marks.
TEST_P(EveryRole, EnterPCsShowsTheWeightedTotal) {
    choose(GetParam(), "SENIOR", "LFS");  // weights 1.6
    open();
    ASSERT_TRUE(station->Command1->isEnabled());
    enterMarks();
    EXPECT_TRUE(ts.modal.allUsed());
    EXPECT_EQ(station->Text3->text(), "24.800");  // (7.5 + 8) x 1.6
    EXPECT_FLOAT_EQ(slot(20).Base, 7.5f);
    EXPECT_FLOAT_EQ(slot(22).Base, 8.0f);
    EXPECT_FLOAT_EQ(slot(22).Points, 1.6f);
    EXPECT_TRUE(logText().contains("M1A=7.50")) << logText().toStdString();
    EXPECT_TRUE(logText().contains("M2A=8.00"));
}

INSTANTIATE_TEST_SUITE_P(Roles, EveryRole, ::testing::Values(Role::Judge, Role::Caller, Role::Practice),
                         [](const ::testing::TestParamInfo<Role>& info) { return std::string(RoleName(info.param)); });

TEST_F(DialogsTest, TheCallersDeductionsShowTheSkatersTotal) {
    choose(Role::Caller, "SENIOR", "LFS");
    open();
    ASSERT_TRUE(station->DeductionsCommand->isEnabled());
    s.MiscDeductions(0, TimeItem) = 1;  // from the clock
    ts.modal.expect(DeductionsTitle, Answer<DeductMisc>([](DeductMisc& d) {
                        d.DeductList[2]->click();   // costume
                        d.DeductList[12]->click();  // two falls
                        d.Command3->click();
                    }));
    station->DeductionsCommand->click();
    EXPECT_TRUE(ts.modal.allUsed());
    EXPECT_EQ(station->Text5->text(), "-4.00");
    EXPECT_FLOAT_EQ(s.ProgramContent(0, SkaterHeaderSlot).Deduction, 4);
}

TEST_F(DialogsTest, ADanceCallerGetsTheDanceDeductions) {
    choose(Role::Caller, "SENIOR", "DFD");
    open();
    ts.modal.expect(DeductionsTitle, Answer<DeductionsDialog>([](DeductionsDialog& d) {
                        ASSERT_NE(d.DeductList[31], nullptr);  // interruptions: the dance form
                        d.DeductList[31]->click();
                        d.Command3->click();
                    }));
    station->DeductionsCommand->click();
    EXPECT_EQ(station->Text5->text(), "-1.00");
}

// The deductions belong to the caller: elsewhere the (hidden) button opens
// nothing.
TEST_F(DialogsTest, DeductionsOpenOnlyOnTheCaller) {
    for (Role role : {Role::Judge, Role::Practice}) {
        SCOPED_TRACE(RoleName(role));
        choose(role, "SENIOR", "LFS");
        open();
        EXPECT_TRUE(station->DeductionsCommand->isHidden());
        station->DeductionsCommand->click();
        EXPECT_TRUE(ts.modal.allUsed());
        EXPECT_EQ(station->Text5->text(), "-0.00");
        station.reset();
    }
}

// The practice station's double click shows the statistics of the values as
// they stand, components included in the potential maximum.
TEST_F(DialogsTest, PracticeDoubleClickShowsStatisticsWithTheComponents) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    enter<ListJumpC>(station->Command11, "Jump Elements", [](ListJumpC& d) {
        d.Command9->click();  // 3A
        d.Command3->click();
    });
    grade(0, "+2");
    enterMarks();
    QString report;
    ts.modal.expect(StatisticsTitle, [&report](QDialog& d) {
        auto* form = dynamic_cast<ProgramStatsWindow*>(&d);
        ASSERT_NE(form, nullptr);
        report = form->Text1->toPlainText();
    });
    station->Text3->doubleClick();
    EXPECT_TRUE(ts.modal.allUsed());
    // 3A +2: 7.5 + 2 = 9.5; the maximum 7.5 + 3 = 10.5 plus five components
    // of weight 1.6 at 10 = 80.
    EXPECT_FLOAT_EQ(s.PotentialMaxElements, 10.5f);
    EXPECT_FLOAT_EQ(s.PotentialMaxTotal, 90.5f);
    EXPECT_FLOAT_EQ(s.ActualTotal, 9.5f + 24.8f);
    EXPECT_TRUE(report.contains("POTENTIAL MAX. TOTAL MARK\t90.500")) << report.toStdString();
    EXPECT_EQ(station->Text3->text(), "24.800");  // the statistics change no control
}

TEST_F(DialogsTest, StatisticsOpenOnlyOnThePracticeStation) {
    for (Role role : {Role::Judge, Role::Caller}) {
        SCOPED_TRACE(RoleName(role));
        choose(role, "SENIOR", "LFS");
        open();
        station->Text3->doubleClick();
        EXPECT_TRUE(ts.modal.allUsed());
        EXPECT_FLOAT_EQ(s.PotentialMaxTotal, 0);
        station.reset();
    }
}

// Each double click is a new showing with the values of that moment.
TEST_F(DialogsTest, EachDoubleClickWritesTheReportAfresh) {
    choose(Role::Practice, "SENIOR", "LSP");
    open();
    QStringList reports;
    const auto capture = [&reports](QDialog& d) {
        reports << static_cast<ProgramStatsWindow&>(d).Text1->toPlainText();
    };
    ts.modal.expect(StatisticsTitle, capture);
    station->Text3->doubleClick();
    enterMarks();
    ts.modal.expect(StatisticsTitle, capture);
    station->Text3->doubleClick();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_NE(reports[0], reports[1]);
    // Weights 0.8: the potential counts them from the start, the actual
    // total takes the marks (7.5 + 8) x 0.8 once given.
    for (const QString& r : reports) EXPECT_TRUE(r.contains("POTENTIAL MAX. TOTAL MARK\t40.000")) << r.toStdString();
    EXPECT_TRUE(reports[0].contains("ACTUAL TOTAL MARK\t\t0.000\t")) << reports[0].toStdString();
    EXPECT_TRUE(reports[1].contains("ACTUAL TOTAL MARK\t\t12.400\t")) << reports[1].toStdString();
}

}  // namespace

}  // namespace duv
