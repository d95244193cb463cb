// Faults of the station screen found in use: the component weights at load,
// compulsory-move codes that cannot travel in a message, and the GoE dialog
// seen as open.

#include <QDir>

#include "pickers/ListJumpC.h"
#include "pickers/ListMITF.h"
#include "stations/TechMeritSFSFixture.h"

namespace duv {

namespace {

class StationFaultsTest : public StationTest {
protected:
    void tripleAxel() {
        enter<ListJumpC>(station->Command11, "Jump Elements", [](ListJumpC& d) {
            d.Command9->click();
            d.Command3->click();
        });
    }
};

// SENIOR LFS: five weights of 1.6, so the components can reach 80 points.
TEST_F(StationFaultsTest, ThePracticeStationsPotentialCountsTheComponentWeights) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    for (int c = 0; c < ComponentCount; ++c) EXPECT_FLOAT_EQ(slot(FirstComponentSlot + c).Points, 1.6f);
    tripleAxel();
    grade(0, "+2");
    station->Text3->click();
    EXPECT_FLOAT_EQ(s.PotentialMaxElements, 10.5f);  // 7.5 + 3
    EXPECT_FLOAT_EQ(s.PotentialMaxTotal, 90.5f);     // + 10 x 8.0
    EXPECT_FLOAT_EQ(s.ActualTotal, 9.5f);             // no marks yet
    EXPECT_EQ(s.ComponentTotal, 0);
}

// A component with a mark keeps it; the others get the weight in force.
TEST_F(StationFaultsTest, TheFirstSkatersMarksGiveTheComponentTotal) {
    choose(Role::Caller, "SENIOR", "MFS");  // weights 2.0
    ContentRecord& m1a = s.ProgramContent(0, FirstComponentSlot);
    m1a.Code = "M1A";
    m1a.Base = 7.25f;
    m1a.Points = 2.0f;
    s.ProgramContent(0, FirstComponentSlot + 2).Points = 99;  // no code: its factor is put back
    s.PCMarkParts.fill(3);
    open();
    EXPECT_EQ(s.PCMarkParts[0], 7);
    EXPECT_EQ(s.PCMarkParts[1], 25);
    EXPECT_EQ(s.PCMarkParts[2], 0);
    EXPECT_FLOAT_EQ(s.ComponentTotal, 14.5f);
    EXPECT_FLOAT_EQ(slot(FirstComponentSlot + 2).Points, 2.0f);
    EXPECT_EQ(slot(FirstComponentSlot).Code, "M1A");
}

// Codes with a comma, TAB, line break or "*" would reach the judges split in
// two: the picker leaves them out and the station's log names them.
TEST_F(StationFaultsTest, CompulsoryMovesThatCannotTravelAreLeftOutAndLogged) {
    choose(Role::Caller, "SENIOR", "LFS");
    QDir(ts.dir.path()).mkpath("Q");
    ts.services.drives.map('Q', ts.path("Q"));
    const QStringList codes{"Fw,Stroke", "Good1", "Star*", "Tab\tbed", "Good2"};
    for (int i = 0; i < codes.size(); ++i) s.CompulsoryMoveCodes[static_cast<std::size_t>(i)] = codes.at(i);
    s.CompulsoryMoveCount = static_cast<Integer>(codes.size());
    open();
    const QString why = "' left out: a code may not hold a comma, TAB, line break or \"*\"";
    EXPECT_TRUE(logLines().contains("10:00:00 am  Compulsory move 'Fw,Stroke" + why)) << logText().toStdString();
    EXPECT_TRUE(logLines().contains("10:00:00 am  Compulsory move 'Star*" + why));
    EXPECT_TRUE(logLines().contains("10:00:00 am  Compulsory move 'Tab bed" + why));
    EXPECT_FALSE(logText().contains("'Good"));

    enter<ListMITF>(station->Command14, "MOVES IN THE FIELD", [](ListMITF& d) {
        EXPECT_EQ(d.Command1[0]->text(), "Good1");
        EXPECT_EQ(d.Command1[1]->text(), "Good2");
        EXPECT_EQ(d.Command1[2]->text(), "");
        d.Command1[1]->click();
    });
    EXPECT_EQ(slot(0).Code, "Good2");
    EXPECT_EQ(slot(0).Kind, "CM");
    // The first skater's message, sent on loading, is held before the element's.
    ts.clock.advanceMs(1100);
    station->Timer1Tick();
    EXPECT_EQ(ts.readFile("Q/handshake.txt"), QByteArray("Element,00,Good2,CM\r\n"));
}

TEST_F(StationFaultsTest, AJudgeStationDoesNotLogMovesItNeverOffers) {
    choose(Role::Judge, "SENIOR", "LFS");
    s.CompulsoryMoveCodes[0] = "a,b";
    s.CompulsoryMoveCount = 1;
    open();
    EXPECT_FALSE(logText().contains("Compulsory move"));
}

// While the GoE dialog is open the modal runner says so: handshake messages
// arriving then can wait for it to close.
TEST_F(StationFaultsTest, TheModalRunnerKnowsTheGoeDialogIsOpen) {
    choose(Role::Judge, "SENIOR", "LFS");
    open();
    s.PickedCode = "3A";
    s.PickedKind = "JUMP";
    station->RowClick(100);
    bool openDuring = false;
    ts.modal.expect("Evaluate", Answer<Evaluate>([&](Evaluate& d) {
                        openDuring = ts.modal.isRunning() && ts.modal.depth() == 1;
                        GradeButton(d, "+1")->click();
                    }));
    EXPECT_FALSE(ts.modal.isRunning());
    station->Assess[0]->click();
    EXPECT_TRUE(openDuring);
    EXPECT_FALSE(ts.modal.isRunning());
    EXPECT_EQ(slot(0).Grade, 1);
}

}  // namespace

}  // namespace duv
