// Loading the station screen: caption, layout by role and discipline, the
// log header, the station test event, the compulsory-dance rows, closing.

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "model/ProgramContentFile.h"
#include "model/Reports.h"
#include "ui/GradeColours.h"
#include "stations/SelectDance.h"
#include "stations/TechMeritSFSFixture.h"

namespace duv {

namespace {

// Answers "Compulsory Dance" by choosing the dance and pressing OK.
ModalDouble::Action ChooseDance(const QString& dance) {
    // The modal double runs this action on the dialog when it opens. findText gives -1 for a dance
    // the list lacks, which leaves nothing chosen, and the SelectDance test below shows that OK
    // then does not accept.
    return Answer<SelectDance>([dance](SelectDance& d) {
        d.Combo1->setCurrentIndex(d.Combo1->findText(dance));
        d.Command1->click();
    });
}

using LayoutTest = StationTest;

// Thirteen role and segment cases run through one fixture, and the station is reset after each so
// the next open() builds a fresh window. The expected kind buttons are the visible buttons'
// captions joined by commas in grid order, so an empty string means that no kind button shows.
TEST_F(LayoutTest, EachRoleAndDisciplineShowsItsControls) {
    const struct {
        Role role;
        const char* segment;
        const char* kindButtons;  // the kind buttons shown, by their captions
    } cases[] = {
        {Role::Judge, "LFS", ""},
        {Role::Judge, "PSP", ""},
        {Role::Judge, "DOD", ""},
        {Role::Judge, "DCD", ""},
        {Role::Caller, "LFS", "JUMP,SPIN,SEQN,MITF / CM"},
        {Role::Caller, "MSP", "JUMP,SPIN,SEQN,MITF / CM"},
        {Role::Caller, "PSP", "JUMP,SPIN,SEQN,PAIR LIFT,PAIR SPIN,THROW,DEATH SPIRAL"},
        {Role::Caller, "DOD", "DANCE LIFT,DANCE SPIN,DANCE SEQN,TWIZZLE"},
        {Role::Caller, "DCD", ""},
        {Role::Practice, "LSP", "JUMP,SPIN,SEQN,MITF / CM"},
        {Role::Practice, "PFS", "JUMP,SPIN,SEQN,PAIR LIFT,PAIR SPIN,THROW,DEATH SPIRAL"},
        {Role::Practice, "DFD", "DANCE LIFT,DANCE SPIN,DANCE SEQN,TWIZZLE"},
        {Role::Practice, "DCD", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(RoleName(c.role)) + " " + c.segment);
        choose(c.role, "SENIOR", c.segment);
        // The compulsory dance needs a dance before the screen loads. The caller takes it from the
        // event setup, while judge and practice are asked through the "Compulsory Dance" dialog,
        // which the modal double answers with Blues.
        if (QString(c.segment) == "DCD") {
            if (c.role == Role::Caller)
                s.EventSetup.DanceName = "Blues";
            else
                ts.modal.expect("Compulsory Dance", ChooseDance("Blues"));
        }
        TechMeritSFS& w = open();
        const bool caller = c.role == Role::Caller;
        const bool practice = c.role == Role::Practice;
        // isVisibleTo(&w) judges visibility relative to the window, so these checks do not depend
        // on whether the window itself is on screen.
        auto shown = [&w](const QWidget* x) { return x->isVisibleTo(&w); };

        // Row 0 stands for the element rows here. The ID label and assessment show for every role,
        // while the two check boxes follow the role.
        EXPECT_TRUE(shown(w.IDLabel[0]) && shown(w.Assess[0]));
        EXPECT_EQ(shown(w.Check1[0]), caller || practice);
        EXPECT_EQ(w.Check1[0]->isEnabled(), caller || practice);
        EXPECT_EQ(shown(w.Check2[0]), caller);
        EXPECT_EQ(w.Check2[0]->isEnabled(), caller);
        EXPECT_EQ(shown(w.Label1), caller);
        EXPECT_EQ(shown(w.Label2), caller);
        EXPECT_EQ(shown(w.ClearElement), caller);
        // These five widgets show for every role.
        for (const QWidget* x : {static_cast<QWidget*>(w.Text4), static_cast<QWidget*>(w.LocalContent),
                                 static_cast<QWidget*>(w.Command1), static_cast<QWidget*>(w.Text3),
                                 static_cast<QWidget*>(w.SkaterList)})
            EXPECT_TRUE(shown(x));
        EXPECT_EQ(shown(w.DeductionsCommand), caller);
        EXPECT_EQ(shown(w.Text5), caller || practice);
        // The row buttons at index 0, the three timer buttons, Text1, SendStart, Initialize and
        // UNDO show only for the caller.
        for (const QWidget* x : std::initializer_list<const QWidget*>{w.Command3[0], w.Command2[0], w.StartTimer,
                                                                      w.PauseTimer, w.EndTimer, w.Text1, w.SendStart,
                                                                      w.Initialize, w.UndoCommand})
            EXPECT_EQ(shown(x), caller);
        EXPECT_EQ(shown(w.Frame3), caller || practice);
        // The frame and the load, save and trend buttons show only on the practice station.
        for (const QWidget* x : std::initializer_list<const QWidget*>{w.Frame5, w.LoadContentCommand,
                                                                      w.SaveContentCommand, w.SaveTrendCommand})
            EXPECT_EQ(shown(x), practice);

        QStringList kinds;
        for (QPushButton* b : {w.Command11, w.Command12, w.Command13, w.Command14, w.Command21, w.Command22,
                               w.Command23, w.Command24, w.Command31, w.Command32, w.Command33, w.Command34}) {
            // Only visible kind buttons are collected and checked for being enabled, so hidden
            // buttons may be in either state.
            if (shown(b)) {
                kinds << b->text();
                EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
            }
        }
        // The joined captions must match the case exactly, order included.
        EXPECT_EQ(kinds.join(','), QString(c.kindButtons));
        // The dance buttons stand in the first row of the grid, where JUMP stands otherwise.
        EXPECT_EQ(w.Command31->y(), QString(c.segment).startsWith('D') && QString(c.segment) != "DCD"
                                        ? w.Command11->y()
                                        : w.UndoCommand->y());
        EXPECT_TRUE(w.UndoCommand->isEnabled());

        // Component marks, deductions and START act; PAUSE and END wait for START.
        EXPECT_TRUE(w.Command1->isEnabled());
        EXPECT_TRUE(w.DeductionsCommand->isEnabled());
        EXPECT_TRUE(w.StartTimer->isEnabled());
        EXPECT_FALSE(w.PauseTimer->isEnabled());
        EXPECT_FALSE(w.EndTimer->isEnabled());
        EXPECT_EQ(w.PauseTimer->text(), "PAUSE");
        // The judge follows the caller's skater; the others choose it.
        EXPECT_EQ(w.SkaterList->isEnabled(), caller || practice);
        for (const QWidget* x : std::initializer_list<const QWidget*>{
                 w.Command3[0], w.Command2[0], w.SendStart, w.Initialize, w.LoadContentCommand,
                 w.SaveContentCommand, w.SaveTrendCommand})
            EXPECT_TRUE(x->isEnabled()) << x->metaObject()->className();
        // Timer1 is already running with a 400 interval once the screen has loaded.
        EXPECT_TRUE(w.Timer1->isActive());
        EXPECT_EQ(w.Timer1->interval(), 400);
        // For DCD with Blues, Text4 shows 14.00 at load. This equals the sum of the eight Blues
        // row points in the compulsory-dance test: 1.7 x 3 + 1.2 + 2.1 x 3 + 1.4 = 14.0. Every
        // other segment starts at 0.00.
        EXPECT_EQ(w.Text4->text(), QString(c.segment) == "DCD" ? "14.00" : "0.00");
        // The first skater's selection shows its component and deduction totals.
        EXPECT_EQ(w.Text3->text(), "0.000");
        // The deduction total keeps its leading minus even at zero.
        EXPECT_EQ(w.Text5->text(), "-0.00");
        // Every queued dialog answer must have been used. In the cases other than DCD, none was
        // queued.
        EXPECT_TRUE(ts.modal.allUsed());
        // Destroying the window lets the next case open its own.
        station.reset();
    }
}

// The caption joins the level and segment with two spaces, adds "CALLER" for the caller, and adds
// the dance name for DCD.
TEST_F(LayoutTest, CaptionNamesLevelSegmentCallerAndDance) {
    const struct {
        Role role;
        const char* segment;
        const char* caption;
    } cases[] = {
        {Role::Judge, "LFS", "JUNIOR  LFS"},
        {Role::Practice, "PSP", "JUNIOR  PSP"},
        {Role::Caller, "DOD", "JUNIOR  DOD  CALLER"},
        {Role::Caller, "DCD", "JUNIOR  DCD  CALLER  YankeePolka"},
        {Role::Judge, "DCD", "JUNIOR  DCD  YankeePolka"},
    };
    for (const auto& c : cases) {
        choose(c.role, "JUNIOR", c.segment);
        // Only the caller's setup carries the dance name. The others' setup name is blanked, so
        // their DCD caption can only come from the dialog choice.
        s.EventSetup.DanceName = c.role == Role::Caller ? "YankeePolka" : "";
        if (c.role != Role::Caller && QString(c.segment) == "DCD")
            ts.modal.expect("Compulsory Dance", ChooseDance("YankeePolka"));
        EXPECT_EQ(open().windowTitle(), QString(c.caption));
        station.reset();
    }
}

// Each value set before open() stands for something a previous skater left behind, and loading
// must reset all of them.
TEST_F(LayoutTest, EveryRowStartsEmptyWithItsTag) {
    choose(Role::Caller, "SENIOR", "LFS");
    s.NextSlot = 5;
    s.SlotKinds[3] = "JUMP";
    s.ClearMode = FlagSet;
    s.LastHandshakeLine = "skater,03";
    s.SlotGoeMax[2] = 3;
    TechMeritSFS& w = open();
    // Every element row gets its tag E1, E2 and so on, a light grey "00", no checks, no kind and
    // no GoE limit.
    for (int r = 0; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        EXPECT_EQ(w.IDLabel[i]->text(), QString("E%1").arg(r + 1));
        EXPECT_EQ(w.Assess[i]->text(), "00");
        EXPECT_EQ(w.Assess[i]->backColour(), ToQColor(LightGrey));
        EXPECT_FALSE(w.Check1[i]->isChecked());
        EXPECT_FALSE(w.Check2[i]->isChecked());
        EXPECT_TRUE(s.SlotKinds[i].isEmpty());
        EXPECT_EQ(s.SlotGoeMax[i], 0);
    }
    EXPECT_EQ(s.NextSlot, 0);
    EXPECT_EQ(s.ClearMode, FlagClear);
    // With clear mode off, the ClearElement button reads "Enter".
    EXPECT_EQ(w.ClearElement->text(), "Enter");
    EXPECT_EQ(s.LastHandshakeLine, "");
    EXPECT_EQ(w.Label1->text(), "T");
    EXPECT_EQ(w.Label2->text(), "X");
}

TEST_F(LayoutTest, TheLocalHandshakeFileIsDeletedAtLoad) {
    // Drive C is mapped to the temporary folder, so the station's local handshake file lives
    // there. Loading deletes it even for a judge.
    ts.services.drives.map('C', ts.dir.path());
    ts.writeFile("handshake.txt", "Element,03,3A,JUMP\r\n");
    choose(Role::Judge, "SENIOR", "LFS");
    open();
    EXPECT_FALSE(QFile::exists(ts.path("handshake.txt")));
}

TEST_F(LayoutTest, TheLogHeaderNamesTheEventAndItsLimits) {
    choose(Role::Caller, "SENIOR", "PFS");
    // The clock fixed at 14:05:09 appears in the header as "02:05:09 pm", a 12-hour time.
    ts.clock.set(QDateTime(QDate(2006, 1, 20), QTime(14, 5, 9)));
    s.SkaterNameCount = 0;
    // With no skaters, loading shows this message, which the dialog double answers.
    ts.dialogs.expectMessage("No skaters in this event");
    // The history file is opened before the screen loads, so it receives the header.
    OpenHistoryFile(s, ts.path("station.log"));
    ASSERT_EQ(s.HistoryFileOpen, FlagSet);
    open();
    // Half Time is half of Max Time: 270 / 2 = 135.
    const QString header =
        "02:05:09 pm  EVENT=SENIOR PFS\r\n"
        "\t\tMax Elements = 11\r\n"
        "\t\tMax Time = 270\r\n"
        "\t\tHalf Time = 135\r\n"
        "\t\tWeight 1 = 1.6\r\n"
        "\t\tWeight 2 = 1.6\r\n"
        "\t\tWeight 3 = 1.6\r\n"
        "\t\tWeight 4 = 1.6\r\n"
        "\t\tWeight 5 = 1.6\r\n";
    // The on-screen log uses "\n" line ends, while the file keeps "\r\n", so the expected text is
    // converted only for this check.
    EXPECT_EQ(logText(), QString(header).replace("\r\n", "\n"));
    // The log text box is the station's LocalContent widget.
    EXPECT_EQ(s.LogTextBox.data(), station->LocalContent);
    CloseHistoryFile(s);
    // Once the history file is closed, it holds exactly the header bytes, CRLF line ends included.
    EXPECT_EQ(ts.readFile("station.log"), header.toLatin1());
}

// Judge and practice stations load the built-in test event over whatever setup was there. Only
// TechSpecName and judge names beyond the seventh keep their earlier values. Partners are filled
// for the pairs segments, even in lower case, and left empty for DOD.
TEST_F(LayoutTest, JudgeAndPracticeWorkOnTheStationTestEvent) {
    const struct {
        Role role;
        const char* segment;
        bool partners;
    } cases[] = {{Role::Judge, "PSP", true}, {Role::Practice, "pfs", true}, {Role::Practice, "DOD", false}};
    for (const auto& c : cases) {
        s.EventSetup = EventSetupRecord{};
        s.PartnerNames.fill(QString());
        s.EventSetup.TechSpecName = "kept";
        s.EventSetup.JudgeName[9] = "Judge ten";
        choose(c.role, "NOVICE", "LSP");
        // SelectedSegment overrides the segment given to choose(), and EventSegment keeps the
        // lower-case "pfs" exactly as written.
        s.SelectedSegment = c.segment;
        TechMeritSFS& w = open();
        const EventSetupRecord& e = s.EventSetup;
        EXPECT_EQ(e.Competition, "Test Competition");
        EXPECT_EQ(e.EventLevel, "NOVICE");
        EXPECT_EQ(e.EventSegment, QString(c.segment));
        EXPECT_EQ(e.DanceName, "");
        EXPECT_EQ(e.NumJudges, 7);
        EXPECT_EQ(e.NumSkaters, 12);
        EXPECT_EQ(e.RefereeName, "Chief Referee");
        EXPECT_EQ(e.RefereeCity, "Los Angeles");
        EXPECT_EQ(e.AsstRefereeName, "Asst Referee");
        EXPECT_EQ(e.AsstRefereeCity, "Los Angeles");
        EXPECT_EQ(e.AccountantName, "Chief Accountant");
        EXPECT_EQ(e.AccountantCity, "New York");
        EXPECT_EQ(e.AsstAccountantName, "Asst Accountant");
        EXPECT_EQ(e.AsstAccountantCity, "New York");
        EXPECT_EQ(e.TechSpecName, "kept");
        EXPECT_EQ(e.JudgeName[0], "Judge 01");
        EXPECT_EQ(e.JudgeCity[6], "City 07");
        // The test event fills seven judges, so index 7 is empty, while index 9 keeps its earlier
        // name.
        EXPECT_EQ(e.JudgeName[7], "");
        EXPECT_EQ(e.JudgeName[9], "Judge ten");
        EXPECT_EQ(e.MaxElements, 7);
        EXPECT_FLOAT_EQ(e.ComponentWeight[4], 0.8f);
        EXPECT_EQ(s.SkaterNameCount, 12);
        ASSERT_EQ(w.SkaterList->count(), 12);
        for (int k = 0; k < 12; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // The numbers are two digits, zero padded: k = 0 gives "01" and k = 11 gives "12".
            const QString n = QString("%1").arg(k + 1, 2, 10, QChar('0'));
            EXPECT_EQ(w.SkaterList->itemText(k), "Skater " + n);
            EXPECT_EQ(e.SkaterClub[i], "Club " + n);
            // The fixed-width name arrays hold the same names as the event setup.
            EXPECT_EQ(s.SkaterNames[i], FixedText32("Skater " + n));
            EXPECT_EQ(s.SkaterClubs[i], FixedText32("Club " + n));
            EXPECT_EQ(e.PartnerName[i], c.partners ? "PSkater " + n : QString());
            EXPECT_EQ(s.PartnerNames[i], c.partners ? FixedText32("PSkater " + n) : QString());
            EXPECT_EQ(e.PartnerClub[i], c.partners ? "Club " + n : QString());
        }
        // Index 12, the thirteenth entry, stays empty, so only twelve skaters are filled.
        EXPECT_EQ(e.SkaterName[12], "");
        // The first skater is selected and becomes the current skater.
        EXPECT_EQ(w.SkaterList->currentIndex(), 0);
        EXPECT_EQ(s.CurrentSkater, 0);
        EXPECT_EQ(s.CurrentSkaterName, "Skater 01");
        station.reset();
    }
}

// The caller lists its own skaters, not the test event's. Leading and trailing spaces are trimmed
// both in the list and in the stored names, and the competition name stays as set.
TEST_F(LayoutTest, TheCallerListsItsOwnSkatersTrimmed) {
    choose(Role::Caller, "SENIOR", "LSP");
    s.SkaterNameCount = 3;
    s.SkaterNames[0] = FixedText32("  Anna Adler");
    s.SkaterNames[1] = "Berta Brandt   ";
    s.SkaterNames[2] = "Carla";
    s.EventSetup.Competition = "Real Cup";
    TechMeritSFS& w = open();
    ASSERT_EQ(w.SkaterList->count(), 3);
    EXPECT_EQ(w.SkaterList->itemText(0), "Anna Adler");
    EXPECT_EQ(w.SkaterList->itemText(1), "Berta Brandt");
    EXPECT_EQ(s.SkaterNames[0], FixedText32("Anna Adler"));
    EXPECT_EQ(s.SkaterNames[2], FixedText32("Carla"));
    EXPECT_EQ(s.EventSetup.Competition, "Real Cup");
}

// With nobody to enter elements for, the caller says so and keeps element
// entry off: no kind button, row click, "T", "X", clear mode or UNDO acts.
TEST_F(LayoutTest, ACallerWithoutSkatersSaysSoAndKeepsElementEntryOff) {
    choose(Role::Caller, "SENIOR", "LSP");
    s.SkaterNameCount = 0;
    ts.dialogs.expectMessage("No skaters in this event");
    // Loading still finishes after the message, with an empty skater list.
    TechMeritSFS& w = open();
    EXPECT_EQ(w.SkaterList->count(), 0);
    EXPECT_EQ(s.CurrentSkater, 0);
    for (QPushButton* b : {w.Command11, w.Command12, w.Command13, w.Command14, w.UndoCommand})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(w.ClearElement->isEnabled());
    EXPECT_FALSE(w.Check1[0]->isEnabled());
    EXPECT_FALSE(w.Check2[0]->isEnabled());
    // Nobody to give marks, deductions or a time to.
    for (QPushButton* b : {w.Command1, w.DeductionsCommand, w.StartTimer})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();

    // Even when reached from code, nothing is entered and no picker opens.
    w.Command11->click();
    // Clicking ClearElement from code leaves clear mode off.
    w.ClearElement->click();
    EXPECT_EQ(s.ClearMode, FlagClear);
    s.PickedCode = "3A";
    s.PickedKind = "JUMP";
    // A code and kind are ready to be picked, yet RowClick called directly still enters nothing
    // into row 0.
    w.RowClick(0);
    w.Check2[0]->setChecked(true);
    EXPECT_EQ(w.IDLabel[0]->text(), "E1");
    EXPECT_TRUE(s.SlotKinds[0].isEmpty());
    // Checking Check2 from code does not mark the row invalid.
    EXPECT_EQ(slot(0).Invalid, FlagClear);
    EXPECT_EQ(s.NextSlot, 0);
}

// Blues has eight pattern rows; each is stored for every skater with its base
// value, grade 0 and its GoE range, and the rows beyond are hidden.
TEST_F(LayoutTest, CompulsoryDanceRowsAreStoredForEverySkater) {
    choose(Role::Judge, "SENIOR", "DCD");
    ts.modal.expect("Compulsory Dance", ChooseDance("Blues"));
    TechMeritSFS& w = open();
    EXPECT_EQ(s.SelectedDance, "Blues");
    // The assertion stops the test before the rows are indexed if the dance did not load eight
    // rows.
    ASSERT_EQ(s.DanceRowCount, 8);
    const struct {
        const char* code;
        Single base;
        Single goeMax;  // and -goeMax for grade -3
    } rows[] = {{"1S1", 1.7f, 1.5f}, {"1S2", 1.7f, 1.5f}, {"1S3", 1.7f, 1.5f}, {"1S4", 1.2f, 0.9f},
                {"2S1", 2.1f, 1.2f}, {"2S2", 2.1f, 1.5f}, {"2S3", 2.1f, 1.2f}, {"2S4", 1.4f, 0.9f}};
    for (int r = 0; r < 8; ++r) {
        const auto i = static_cast<std::size_t>(r);
        EXPECT_EQ(w.IDLabel[i]->text(), QString(rows[i].code));
        EXPECT_EQ(w.IDLabel[i]->backColour(), ToQColor(LightGreen));
        EXPECT_EQ(s.SlotKinds[i], "CDSEQ");
        EXPECT_FLOAT_EQ(s.SlotGoeMax[i], rows[i].goeMax);
        EXPECT_FLOAT_EQ(s.SlotGoeMin[i], -rows[i].goeMax);
        // Skaters 0 and 11, the first and last of twelve, both hold every row.
        for (int k : {0, 11}) {
            const ContentRecord& c = slot(r, k);
            EXPECT_EQ(c.Kind, "CDSEQ");
            EXPECT_EQ(c.Code, QString(rows[i].code));
            EXPECT_FLOAT_EQ(c.Base, rows[i].base);
            EXPECT_EQ(c.Grade, 0);
            EXPECT_EQ(c.GoePoints, 0);
            // With grade 0 and no GoE points, Points equals Base.
            EXPECT_FLOAT_EQ(c.Points, rows[i].base);
            EXPECT_EQ(c.GoeMax, s.SlotGoeMax[i]);
            EXPECT_EQ(c.GoeMin, -s.SlotGoeMax[i]);
        }
    }
    EXPECT_EQ(slot(0, 12).Kind, "");  // the test event has twelve skaters
    // Rows 8 and beyond are hidden and carry no kind.
    for (int r = 8; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        EXPECT_FALSE(w.IDLabel[i]->isVisibleTo(&w));
        EXPECT_FALSE(w.Assess[i]->isVisibleTo(&w));
        EXPECT_TRUE(s.SlotKinds[i].isEmpty());
    }
    // Text4 sits 4 below the assessment of the first hidden row, just under the last dance row.
    // With no rows it sits under row 0, as the test after next shows.
    EXPECT_EQ(w.Text4->y(), w.Assess[8]->y() + 4);
    EXPECT_EQ(s.CurrentSkater, 0);
    EXPECT_EQ(w.Text4->text(), "14.00");
}

// A dance written in another letter case is found; its rows give their own
// values; more than 17 pattern rows fill the 17 element rows with the first 17.
TEST_F(LayoutTest, DanceRowsComeFromTheRowsFoundAndStopAtSeventeen) {
    choose(Role::Caller, "SENIOR", "DCD");
    s.EventSetup.DanceName = "Tango";
    s.EventSetup.NumSkaters = 2;
    // Emptying the point model leaves only the rows added here.
    s.IsuModelCount = 0;
    // Each added row gets a GoE of plus or minus half its base. For S1, base 2.0 gives GoeMax 1.0
    // and GoeMin -1.0, which are checked below.
    auto add = [this](const char* group, const QString& code, Single base, Single extra) {
        PointModelRow& r = s.IsuPointModel[static_cast<std::size_t>(s.IsuModelCount++)];
        r = PointModelRow{};
        r.Group = group;
        r.Code = code;
        r.Base = base;
        r.GoePlus3 = base / 2;
        r.GoeMinus3 = -base / 2;
        r.Extra = extra;
    };
    add("Tango", "S0", 1.0f, 0);
    add("TANGO", "S1", 2.0f, 0);   // another case: listed, values its own
    add("Tango", "skip", 9.0f, 1);  // not a pattern row
    // S0, S1 and S2 to S19 make 20 pattern rows, and the row marked by Extra is not counted. Only
    // the first 17 are used, so S16 is the last, with base 1 + 16 = 17.
    for (int n = 2; n < 20; ++n) add("Tango", QString("S%1").arg(n), 1.0f + n, 0);
    TechMeritSFS& w = open();
    ASSERT_EQ(s.DanceRowCount, 17);
    EXPECT_EQ(w.IDLabel[16]->text(), "S16");
    EXPECT_TRUE(w.IDLabel[16]->isVisibleTo(&w));
    // NumSkaters is 2, so skater 1 is the last one to hold the rows.
    EXPECT_FLOAT_EQ(slot(1, 1).Base, 2.0f);
    EXPECT_FLOAT_EQ(slot(1, 1).GoeMax, 1.0f);
    EXPECT_FLOAT_EQ(s.SlotGoeMin[1], -1.0f);
    EXPECT_EQ(slot(16, 0).Code, "S16");
    EXPECT_FLOAT_EQ(slot(16, 0).Base, 17.0f);
    // The caller's caption uses the setup's spelling "Tango", not the upper-case group name.
    EXPECT_EQ(w.windowTitle(), "SENIOR  DCD  CALLER  Tango");
    // The fixture's clock stands at 10:00:00 am here.
    EXPECT_TRUE(logLines().contains("10:00:00 am  Tango has 20 pattern rows: only the first 17 are used"))
        << logText().toStdString();
}

// Closing the dialog without pressing OK leaves no dance and no rows. Every element row is hidden,
// and Text4 moves up under row 0.
TEST_F(LayoutTest, ADanceDialogClosedWithoutAChoiceLeavesNoRows) {
    choose(Role::Practice, "SENIOR", "DCD");
    ts.modal.expect("Compulsory Dance", [](QDialog& d) { d.close(); });
    TechMeritSFS& w = open();
    EXPECT_EQ(s.SelectedDance, "");
    EXPECT_EQ(s.DanceRowCount, 0);
    for (int r = 0; r < ElementRows; ++r) EXPECT_FALSE(w.IDLabel[static_cast<std::size_t>(r)]->isVisibleTo(&w));
    EXPECT_EQ(w.Text4->y(), w.Assess[0]->y() + 4);
}

// The dialog is tested alone, on a bare TestServices state without the station fixture.
TEST(SelectDanceDialog, ListsTheFourteenDancesAndClosesOnlyOnAChoice) {
    TestServices ts;
    SharedState& s = *ts.state;
    s.SelectedDance = "before";
    SelectDance d(s);
    EXPECT_EQ(d.windowTitle(), "Compulsory Dance");
    EXPECT_EQ(d.Label1->text(), "Select a Compulsory Dance");
    EXPECT_EQ(d.Command1->text(), "OK");
    const QStringList expected{"ArgentineTango", "AustrianWaltz",  "Blues",          "ChaChaCongelado",
                               "GoldenWaltz",    "MidnightBlues",  "PasoDoble",      "Quickstep",
                               "RavensburgerWaltz", "Rhumba",      "StarlightWaltz", "TangoRomantica",
                               "WestminsterWaltz", "YankeePolka"};
    QStringList listed;
    for (int i = 0; i < d.Combo1->count(); ++i) listed << d.Combo1->itemText(i);
    EXPECT_EQ(listed, expected);
    // No dance is preselected, so the first OK click does nothing.
    EXPECT_EQ(d.Combo1->currentIndex(), -1);

    int accepted = 0;
    // Counting accepted signals shows that OK accepts only once a dance has been chosen.
    QObject::connect(&d, &QDialog::accepted, [&accepted] { ++accepted; });
    d.Command1->click();
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(s.SelectedDance, "before");
    // Index 4 of the alphabetical list is GoldenWaltz. Choosing it writes SelectedDance at once.
    d.Combo1->setCurrentIndex(4);
    EXPECT_EQ(s.SelectedDance, "GoldenWaltz");  // at once, before OK
    d.Command1->click();
    EXPECT_EQ(accepted, 1);
}

// Closing the practice station shows the start form instead of ending the program. It drops the
// loaded input history, writes no content file and stops Timer1.
TEST_F(LayoutTest, ClosingThePracticeStationShowsTheStartForm) {
    choose(Role::Practice, "SENIOR", "LFS");
    s.ContentFileReady = FlagSet;
    s.ContentFilePath = ts.path("practice.duv");
    // The input history is loaded first so the close can be seen to drop it.
    ctx.inputHistory();
    open().close();
    EXPECT_EQ(startFormShown, 1);
    EXPECT_EQ(programEnded, 0);
    EXPECT_FALSE(ctx.inputHistoryLoaded());
    EXPECT_FALSE(QFile::exists(ts.path("practice.duv")));  // practice saves only through "Save Content"
    EXPECT_FALSE(station->Timer1->isActive());
}

TEST_F(LayoutTest, ClosingACallerOrJudgeSavesClosesTheLogAndEndsTheProgram) {
    // Each role gets its own content and log file, named after the role.
    for (Role role : {Role::Caller, Role::Judge}) {
        SCOPED_TRACE(RoleName(role));
        choose(role, "SENIOR", "LFS");
        const QString content = ts.path(QString("%1.duv").arg(RoleName(role)));
        s.ContentFileReady = FlagSet;
        s.ContentFilePath = content;
        OpenHistoryFile(s, ts.path(QString("%1.log").arg(RoleName(role))));
        ctx.inputHistory();
        // The counter is reset for each role, so it counts only this close.
        programEnded = 0;
        open().close();
        EXPECT_EQ(programEnded, 1);
        EXPECT_EQ(startFormShown, 0);
        EXPECT_EQ(s.HistoryFileOpen, FlagClear);
        EXPECT_FALSE(ctx.inputHistoryLoaded());
        QFile saved(content);
        EXPECT_TRUE(saved.exists());
        // The saved file has the same size as the encoding of the state.
        EXPECT_EQ(saved.size(), EncodeProgramContent(s).size());
        station.reset();
    }
}

// A content file that cannot be written on closing is reported; the program
// still ends.
TEST_F(LayoutTest, ClosingWithAContentFileThatCannotBeWrittenSaysSo) {
    for (Role role : {Role::Caller, Role::Judge}) {
        SCOPED_TRACE(RoleName(role));
        choose(role, "SENIOR", "LFS");
        s.ContentFileReady = FlagSet;
        s.ContentFilePath = ts.path("gone/station.duv");  // its folder does not exist
        programEnded = 0;
        open();
        // The message is queued after open(), so it can only answer the dialog raised by closing.
        ts.dialogs.expectMessageStartingWith("Content not saved 76");
        station->close();
        // Closing must have raised that message before the program ended.
        EXPECT_TRUE(ts.dialogs.allAnswered());
        EXPECT_EQ(programEnded, 1);
        station.reset();
    }
}

}  // namespace

}  // namespace duv
