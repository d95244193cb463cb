// Grading on the station screen through the GoE dialog, the running total
// and the program statistics worked out by hand.

#include <QComboBox>
#include <QSignalBlocker>

#include "pickers/ListJumpC.h"
#include "pickers/ListSpin.h"
#include "ui/GradeColours.h"
#include "stations/ProgramScoring.h"
#include "stations/SelectDance.h"
#include "stations/TechMeritSFSFixture.h"

namespace duv {

namespace {

// Adds entry helpers to StationTest, so that each grading test can put an element in a row before
// it opens the GoE dialog on that row.
class GradeTest : public StationTest {
protected:
    // The picker action decides which buttons are clicked, so this one helper enters either a
    // single jump or a combination such as 3A+2T+comb.
    void jump(std::function<void(ListJumpC&)> pick) {
        enter<ListJumpC>(station->Command11, "Jump Elements", std::move(pick));
    }
    // Clicks one jump button and then Command3 to enter it: Command9 gives 3A and Command13 gives
    // 3T.
    void triple(QPushButton* ListJumpC::*button) {
        jump([button](ListJumpC& d) {
            (d.*button)->click();
            d.Command3->click();
        });
    }
    void spin() {  // "fcsp3": base 2.3, GoE +1.5 +1.0 +0.5 / -0.3 -0.6 -1.0
        enter<ListSpin>(station->Command12, "Spin Elements", [](ListSpin& d) {
            d.SSRibbon6->click();
            d.SSRibbon15->click();
        });
    }
    // Mimics the handshake receiver. It sets the picked code and kind, then calls RowClick with
    // the row plus 100, so rows 0 to 16 arrive as 100 to 116.
    void received(int row, const QString& code, const QString& kind) {
        s.PickedCode = code;
        s.PickedKind = kind;
        station->RowClick(row + 100);
    }
};

// 3T: base 4.0, GoE +3.0 +2.0 +1.0 / -1.0 -2.0 -3.0.
TEST_F(GradeTest, EachGradeShowsItsTextAndColourAndStoresItsValue) {
    // Each grade text with the grade it stores and the colour of its box: negative grades are
    // yellow, zero is green and positive grades are cyan.
    const struct {
        const char* text;
        Single grade;
        Long colour;
    } cases[] = {
        {"-3", -3, LightYellow}, {"-2", -2, LightYellow}, {"-1", -1, LightYellow}, {"00", 0, LightGreen},
        {"+1", 1, LightCyan},    {"+2", 2, LightCyan},    {"+3", 3, LightCyan},
    };
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    triple(&ListJumpC::Command13);
    // All seven grades go to the same row in turn, so each grade must replace the last one rather
    // than add to it. After -3 gives 4.0 - 3.0 = 1.0, a later +3 must give 7.0 points and a
    // running total of 7.00.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        grade(0, c.text);
        EXPECT_EQ(station->Assess[0]->text(), QString(c.text));
        EXPECT_EQ(station->Assess[0]->backColour(), ToQColor(c.colour));
        // The test clock has not moved, so every line carries 10:00:00 am.
        EXPECT_EQ(logLines().last(), QString("10:00:00 am  Qual of 3T = %1").arg(c.text));
        const ContentRecord& r = slot(0);
        EXPECT_EQ(r.Grade, c.grade);
        EXPECT_FLOAT_EQ(r.Base, 4.0f);
        EXPECT_FLOAT_EQ(r.GoePoints, c.grade);
        EXPECT_FLOAT_EQ(r.Points, 4.0f + c.grade);
        EXPECT_FLOAT_EQ(r.GoeMax, 3.0f);
        EXPECT_FLOAT_EQ(r.GoeMin, -3.0f);
        EXPECT_EQ(station->Text4->text(), RunningTotalText(4.0f + c.grade));
    }
}

TEST_F(GradeTest, AGradeBoxOfAnEmptyRowOpensNothing) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    const QString before = logText();
    station->Assess[0]->click();  // no dialog is scripted: none may open
    EXPECT_TRUE(ts.modal.shown().isEmpty());
    EXPECT_EQ(logText(), before);
    // The box of an empty row keeps its starting "00".
    EXPECT_EQ(station->Assess[0]->text(), "00");
}

// A judge grades row 2 with "+2".
TEST_F(GradeTest, AJudgeGradesAnElementTheCallerSent) {
    choose(Role::Judge, "SENIOR", "LFS");
    open();
    received(2, "3A", "JUMP");
    // Moving the clock 65000 ms takes it from 10:00:00 to 10:01:05, the time on the grade's log
    // line. The +2 of 3A is worth 2.0, so the total is 7.5 + 2.0 = 9.5.
    ts.clock.advanceMs(65000);
    grade(2, "+2");
    EXPECT_EQ(station->Assess[2]->text(), "+2");
    EXPECT_EQ(station->Assess[2]->backColour(), ToQColor(LightCyan));
    EXPECT_EQ(logLines().last(), "10:01:05 am  Qual of 3A = +2");
    EXPECT_EQ(slot(2).Grade, 2);
    EXPECT_FLOAT_EQ(slot(2).Base, 7.5f);
    EXPECT_FLOAT_EQ(slot(2).GoePoints, 2.0f);
    EXPECT_FLOAT_EQ(slot(2).Points, 9.5f);
    EXPECT_EQ(station->Text4->text(), "9.50");
}

// Blues 2S1: base 2.1, GoE +1.2 +0.8 +0.4 under the dance's name, also when
// the point model writes the dance in another case: the rows shown and their
// grading come from the same rows.
TEST_F(GradeTest, ACompulsoryDanceRowIsGradedAgainstItsDance) {
    // Each pass renames the Blues rows of the point model to one spelling. It resets the station
    // first, so each pass opens a fresh screen.
    for (const char* group : {"Blues", "BLUES", "blues"}) {
        SCOPED_TRACE(group);
        station.reset();
        choose(Role::Practice, "SENIOR", "DCD");
        for (int i = 0; i < s.IsuModelCount; ++i) {
            PointModelRow& r = s.IsuPointModel[static_cast<std::size_t>(i)];
            if (r.Group.compare("Blues", Qt::CaseInsensitive) == 0) r.Group = group;
        }
        // On a DCD segment, open() shows the Compulsory Dance dialog, so the choice of Blues must
        // be scripted before the screen loads.
        ts.modal.expect("Compulsory Dance", Answer<SelectDance>([](SelectDance& d) {
                            d.Combo1->setCurrentIndex(d.Combo1->findText("Blues"));
                            d.Command1->click();
                        }));
        open();
        // Row 4 of the eight Blues rows is 2S1. The bases of the rows sum to 14.0, so its +2 adds
        // 0.8 for a total of 14.80.
        ASSERT_EQ(s.DanceRowCount, 8);
        grade(4, "+2");
        EXPECT_EQ(slot(4).Kind, "CDSEQ");
        EXPECT_EQ(slot(4).Code, "2S1");
        EXPECT_FLOAT_EQ(slot(4).Base, 2.1f);
        EXPECT_FLOAT_EQ(slot(4).GoePoints, 0.8f);
        EXPECT_FLOAT_EQ(slot(4).Points, 2.9f);
        EXPECT_FLOAT_EQ(slot(4).GoeMax, 1.2f);
        EXPECT_EQ(station->Text4->text(), "14.80");
        // The second skater's record of the same row.
        EXPECT_EQ(slot(4, 1).Grade, 0);  // only the current skater is graded
    }
}

// The "T" box decides a graded jump's flag on the practice station; a judge
// station keeps the slot's own flag.
TEST_F(GradeTest, GradingKeepsTheSecondHalfOfTheRow) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    triple(&ListJumpC::Command9);
    // On the practice station, the ticked "T" box goes into the slot at the next grade. Unticking
    // the box and grading again clears the flag.
    station->Check1[0]->click();
    grade(0, "+1");
    EXPECT_EQ(slot(0).SecondHalf, FlagSet);
    EXPECT_EQ(s.SecondHalfFlag, FlagSet);
    EXPECT_EQ(station->Text4->text(), "9.30");  // 7.5 x 1.1 = 8.25 -> 8.3, + 1
    station->Check1[0]->click();
    grade(0, "+1");
    EXPECT_EQ(slot(0).SecondHalf, FlagClear);
    station.reset();

    choose(Role::Judge, "SENIOR", "LFS");
    open();
    received(0, "3A", "JUMP");
    received(1, "fcsp3", "SPIN");
    // Only the slot is set and the shared flag is cleared, so a grade that read the shared flag
    // would lose the mark. Row 1 shows that the flag does not spread to other rows.
    s.ProgramContent(0, 0).SecondHalf = FlagSet;  // as the caller's content carries it
    s.SecondHalfFlag = FlagClear;
    grade(0, "00");
    grade(1, "00");
    EXPECT_EQ(slot(0).SecondHalf, FlagSet);
    EXPECT_EQ(slot(1).SecondHalf, FlagClear);
}

TEST_F(GradeTest, GradingKeepsTheGoeRangeAndTheInvalidMark) {
    choose(Role::Caller, "SENIOR", "LFS");
    open();
    spin();
    // The invalid mark drops the row from the running total, while the grade still stores its
    // value: -2 is -0.6 in the fcsp3 table, and the range stays +1.5 to -1.0.
    station->Check2[0]->click();
    grade(0, "-2");
    EXPECT_EQ(slot(0).Invalid, FlagSet);
    EXPECT_FLOAT_EQ(slot(0).GoeMax, 1.5f);
    EXPECT_FLOAT_EQ(slot(0).GoeMin, -1.0f);
    EXPECT_FLOAT_EQ(s.SlotGoeMax[0], 1.5f);
    EXPECT_FLOAT_EQ(slot(0).GoePoints, -0.6f);
    EXPECT_EQ(station->Text4->text(), "0.00");
}

// 3A graded +1 with its "T" box ticked, fcsp3 graded -1, 3A+2T+comb ungraded:
//   running total   (8.3 + 1.0) + (2.3 - 0.3) + 8.8 = 20.1
//   statistics      jumps 9.3, combinations 8.8, spins 2.0,
//                   potential max 11.3 + 3.8 + 11.8 = 26.9, min 5.3 + 1.3 + 5.8 = 12.4
TEST_F(GradeTest, TheTotalsOfAGradedProgram) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    triple(&ListJumpC::Command9);
    station->Check1[0]->click();
    grade(0, "+1");
    spin();
    grade(1, "-1");
    jump([](ListJumpC& d) {
        d.Command9->click();
        d.Command7->click();
        d.Command23->click();
    });
    EXPECT_EQ(station->Text4->text(), "20.10");
    EXPECT_FLOAT_EQ(s.ElementTotal, 20.1f);

    // Rows 20 to 24 hold the components, all weighted 1.6. The actual total is 20.1 from the
    // elements plus the 8.0 component mark, which is 28.1.
    s.Weight1 = s.Weight2 = s.Weight3 = s.Weight4 = s.Weight5 = 1.6f;
    for (int c = 20; c <= 24; ++c) s.ProgramContent(0, c).Points = 1.6f;
    s.ProgramContent(0, 20).Base = 5.0f;  // one component mark: 8.0
    station->Text3->click();
    EXPECT_FLOAT_EQ(s.PointsFromJumps, 9.3f);
    EXPECT_FLOAT_EQ(s.PointsFromJumpCombinations, 8.8f);
    EXPECT_FLOAT_EQ(s.PointsFromSpins, 2.0f);
    EXPECT_FLOAT_EQ(s.PointsFromTechnicalPC, 8.0f);
    EXPECT_FLOAT_EQ(s.PotentialMaxElements, 26.9f);
    EXPECT_FLOAT_EQ(s.PotentialMinElements, 12.4f);
    EXPECT_FLOAT_EQ(s.PotentialMaxTotal, 106.9f);
    EXPECT_FLOAT_EQ(s.ActualTotal, 28.1f);
    EXPECT_EQ(station->Text3->text(), "0.000");  // CalcPoints changes no control

    // The "T" box of a jump counts in the statistics from the box itself.
    const QSignalBlocker quiet(station->Check1[0]);
    // The blocker keeps the box's click handler from running, so the slot keeps its second-half
    // flag. CalcPoints then reads the cleared box and counts 7.5 + 1.0 = 8.5 without the 1.1
    // factor.
    station->Check1[0]->setChecked(false);
    station->CalcPoints();
    EXPECT_FLOAT_EQ(s.PointsFromJumps, 8.5f);
}

TEST_F(GradeTest, Text3ScoresOnlyOnThePracticeStation) {
    // On the caller and the judge, a preset ActualTotal of 42 must come through the Text3 click
    // unchanged, and no jump points may appear.
    for (Role role : {Role::Caller, Role::Judge}) {
        choose(role, "SENIOR", "LFS");
        open();
        received(0, "3A", "JUMP");
        s.ActualTotal = 42;
        station->Text3->click();
        EXPECT_EQ(s.ActualTotal, 42) << RoleName(role);
        EXPECT_EQ(s.PointsFromJumps, 0);
        station.reset();
    }
}

}  // namespace

}  // namespace duv
