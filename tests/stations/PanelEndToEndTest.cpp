// A whole segment judged by a panel: one caller and three judge stations,
// each started from its own start form on its own state, program folder and
// drive map (the caller's Q:, R:, S: are the judges' program folders), the
// timers stepped by the test on manual clocks. The caller initialises the
// event, sends the start order and calls six skaters; the judges follow
// through their mailboxes, grade every element and give component marks; the
// caller enters deductions. An accountant's start form then merges the four
// content files and saves the protocol, which is read back and checked
// against totals and places worked out by hand.

#include <QFileInfo>

#include "model/Ansi.h"
#include "model/ProtocolReader.h"
#include "stations/DeductMisc.h"
#include "stations/ProgramComponents.h"
#include "PanelFixture.h"

namespace duv {

namespace {

constexpr int Judges = 3;
constexpr int Skaters = PanelSkaters;
const QString& Competition = PanelCompetition;
const auto& StartOrder = PanelStartOrder;

// ---------------------------------------------------------------------------
// The script of every skater. The caller enters seven elements:
//   row 0 3A, row 1 3S (corrected to 3F), row 2 2A (cleared), row 3 fcsp3
// in the first half, then, past the half time of 120 s, row 4 3T, row 5 sest3
// and row 6 3L. On even skaters the caller then enters 2T, which fills the
// cleared row 2 in the second half; odd skaters keep row 2 empty, so their
// content has a gap and their later elements come from the slot after it.
// A spin or sequence takes the second half from the clock; for a jump the
// caller ticks the row's "T" box.

// Grades of judges 1..3 per row (rows 0..6; row 2 only on even skaters).
using RowGrades = std::array<int, Judges>;
struct Skating {
    std::array<RowGrades, 7> grades;
    std::array<std::array<double, 5>, Judges> components;  // M1A .. M2C of each judge
    int falls = 0;
    bool costume = false;
    bool overTime = false;  // the caller's clock runs 247 s (max 240): 2.00
    bool firstInvalid = false;  // the caller ticks "X" on row 0
};

const std::array<Skating, Skaters> Script{{
    // 0: Anna Adler
    {{{{1, 2, 1}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {-1, 0, 0}, {1, 2, 1}, {0, 0, -1}}},
     {{{6.5, 6.25, 6.5, 6.75, 6.5}, {6.75, 6.5, 6.5, 7.0, 6.75}, {6.25, 6.0, 6.25, 6.5, 6.25}}}},
    // 1: Berta Brandt, one fall
    {{{{-1, -2, -1}, {0, 0, 0}, {0, 0, 0}, {0, -1, 0}, {1, 1, 1}, {0, 0, 0}, {-3, -2, -3}}},
     {{{5.0, 5.25, 5.0, 5.5, 5.0}, {5.5, 5.0, 5.25, 5.25, 5.5}, {4.75, 5.0, 5.0, 5.0, 4.75}}},
     1},
    // 2: Cora Conrad, over time
    {{{{2, 2, 3}, {1, 1, 2}, {0, 0, 0}, {2, 1, 1}, {0, 1, 0}, {1, 1, 1}, {1, 0, 1}}},
     {{{7.5, 7.25, 7.5, 7.75, 7.5}, {7.25, 7.5, 7.0, 7.5, 7.75}, {7.75, 7.5, 7.25, 8.0, 7.5}}},
     0,
     false,
     true},
    // 3: Dora Dietz, costume
    {{{{0, 0, 0}, {-1, 0, -1}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}},
     {{{6.0, 5.75, 6.0, 6.0, 6.25}, {5.75, 5.5, 5.75, 6.0, 6.0}, {6.0, 6.0, 5.5, 5.75, 6.0}}},
     0,
     true},
    // 4: Emma Ernst, the 3A invalid
    {{{{-3, -3, -3}, {1, 1, 1}, {-1, 0, 0}, {0, 0, 0}, {2, 1, 1}, {0, 1, 0}, {1, 1, 2}}},
     {{{6.75, 6.5, 7.0, 6.75, 7.0}, {7.0, 7.0, 6.75, 7.25, 7.0}, {6.5, 6.75, 6.5, 6.75, 6.75}}},
     0,
     false,
     false,
     true},
    // 5: Frida Fuchs, two falls
    {{{{1, 0, 1}, {0, 0, -1}, {0, 0, 0}, {-1, -1, 0}, {-2, -1, -2}, {0, 0, 1}, {0, 0, 0}}},
     {{{4.5, 4.75, 4.5, 4.25, 4.5}, {4.75, 4.5, 4.5, 4.5, 4.75}, {4.5, 4.5, 4.25, 4.5, 4.5}}},
     2},
}};

// ---------------------------------------------------------------------------
// The result worked out by hand (SENIOR LFS: component factors 1.6; bases
// from the point model; a second-half base is base x 1.1 rounded to 0.1:
// 2T 1.3 -> 1.4, 3T 4.0 -> 4.4, sest3 3.1 -> 3.41 -> 3.4, 3L 6.0 -> 6.6).
// A panel GoE is the mean of the three judges' GoE values: a jump's value
// is its grade (2T: 0.3 a step up, -0.3 / -0.6 / -1 down), a spin's and a
// sequence's 0.5 a step up and -0.3 / -0.6 / -1 down.
//
// Cora Conrad (skater 2):
//   3A     7.5  + (2+2+3)/3       = 7.5 + 2.3333  =  9.8333
//   3F     5.5  + (1+1+2)/3       = 5.5 + 1.3333  =  6.8333
//   2T     1.4x + (0+0+0)/3                        =  1.4
//   fcsp3  2.3  + (1+0.5+0.5)/3   = 2.3 + 0.6667  =  2.9667
//   3T     4.4x + (0+1+0)/3       = 4.4 + 0.3333  =  4.7333
//   sest3  3.4x + (0.5+0.5+0.5)/3 = 3.4 + 0.5     =  3.9
//   3L     6.6x + (1+0+1)/3       = 6.6 + 0.6667  =  7.2667
//   base total 7.5+5.5+1.4+2.3+4.4+3.4+6.6 = 31.1; element score 36.9333
//   panel marks (7.5+7.25+7.75)/3 = 7.5, (7.25+7.5+7.5)/3 = 7.4167,
//   (7.5+7.0+7.25)/3 = 7.25, (7.75+7.5+8.0)/3 = 7.75, (7.5+7.75+7.5)/3 = 7.5833
//   component score (7.5+7.4167+7.25+7.75+7.5833) x 1.6 = 37.5 x 1.6 = 60.00
//   time 247 s over 240: one step for the started 5 s and one more: 2.00
//   total 36.9333 + 60.00 - 2.00 = 94.9333 -> 94.93, place 1
//
// Berta Brandt (skater 1, row 2 empty):
//   3A     7.5  + (-1-2-1)/3      = 7.5 - 1.3333  =  6.1667
//   3F     5.5  + 0                                =  5.5
//   fcsp3  2.3  + (0-0.3+0)/3     = 2.3 - 0.1     =  2.2
//   3T     4.4x + (1+1+1)/3       = 4.4 + 1       =  5.4
//   sest3  3.4x + 0                                =  3.4
//   3L     6.6x + (-3-2-3)/3      = 6.6 - 2.6667  =  3.9333
//   base total 29.7; element score 26.6
//   panel marks 5.0833, 5.0833, 5.0833, 5.25, 5.0833: sum 25.5833 x 1.6 = 40.9333
//   one fall 1.00; total 26.6 + 40.9333 - 1.00 = 66.5333 -> 66.53, place 5
//
// Emma Ernst (skater 4): the invalid 3A counts nothing (base 0.00, points
// 0.00, its panel GoE -3.00 kept); base total 23.6, element score 27.3333,
// components 34.0833 x 1.6 = 54.5333, total 81.8667 -> 81.87, place 3.
// The others likewise: Anna 33.2 + 51.8667 = 85.0667 (place 2), Dora 29.4333
// + 47.0667 - 1 (costume) = 75.5 (place 4), Frida 28.3333 + 36.1333 - 2
// (two falls) = 62.4667 (place 6).
struct Expected {
    const char* name;
    double baseTotal;
    double elementScore;
    double componentScore;
    double deduction;
    double total;
    int place;
};
const std::array<Expected, Skaters> Result{{
    {"Anna Adler", 31.10, 33.20, 51.87, 0.00, 85.07, 2},
    {"Berta Brandt", 29.70, 26.60, 40.93, 1.00, 66.53, 5},
    {"Cora Conrad", 31.10, 36.93, 60.00, 2.00, 94.93, 1},
    {"Dora Dietz", 29.70, 29.43, 47.07, 1.00, 75.50, 4},
    {"Emma Ernst", 23.60, 27.33, 54.53, 0.00, 81.87, 3},
    {"Frida Fuchs", 29.70, 28.33, 36.13, 2.00, 62.47, 6},
}};

// Element lines of two skaters, by hand as above: code, base as written,
// panel GoE, points.
struct ElementLine {
    const char* code;
    double base;
    bool secondHalf;
    double goe;
    double points;
};
const std::vector<ElementLine> CoraElements{{"3A", 7.5, false, 2.33, 9.83},   {"3F", 5.5, false, 1.33, 6.83},
                                           {"2T", 1.4, true, 0.00, 1.40},    {"fcsp3", 2.3, false, 0.67, 2.97},
                                           {"3T", 4.4, true, 0.33, 4.73},    {"sest3", 3.4, true, 0.50, 3.90},
                                           {"3L", 6.6, true, 0.67, 7.27}};
const std::vector<ElementLine> BertaElements{{"3A", 7.5, false, -1.33, 6.17}, {"3F", 5.5, false, 0.00, 5.50},
                                            {"fcsp3", 2.3, false, -0.10, 2.20}, {"3T", 4.4, true, 1.00, 5.40},
                                            {"sest3", 3.4, true, 0.00, 3.40},  {"3L", 6.6, true, -2.67, 3.93}};

QString GradeText(int g) {
    if (g == 0) return QStringLiteral("00");
    return (g > 0 ? QStringLiteral("+") : QString()) + QString::number(g);
}

class PanelEndToEndTest : public PanelTest {
protected:
    void SetUp() override { startPanel(Judges); }

    // Judge 1 grades row 0 while the caller calls 3S into row 1: the element
    // message waits in judge 1's queue while its dialog is open and lands on
    // row 1 of the same skater once the grade is given.
    void gradeWhileTheCallerGoesOn(int grade) {
        PanelStation& j1 = judge(0);
        const Integer skater = j1.state().CurrentSkater;
        j1.ts.modal.expect("Evaluate", Answer<Evaluate>([&](Evaluate& d) {
                               enterJump(&ListJumpC::Command8);  // 3S
                               for (int n = 0; n < 5; ++n) step();
                               EXPECT_EQ(callerScreen().Sender().pendingTotal(), 0);
                               EXPECT_EQ(j1.screen->Receiver().queued(), 1);
                               EXPECT_EQ(j1.screen->IDLabel[1]->text(), QStringLiteral("E2"));
                               EXPECT_EQ(judge(1).screen->IDLabel[1]->text(), QStringLiteral("3S"));
                               GradeButton(d, GradeText(grade))->click();
                           }));
        j1.screen->Assess[0]->click();
        EXPECT_TRUE(j1.ts.modal.allUsed());
        deliver();
        EXPECT_EQ(j1.state().CurrentSkater, skater);
        EXPECT_EQ(j1.screen->IDLabel[1]->text(), QStringLiteral("3S"));
        EXPECT_EQ(j1.screen->Assess[0]->text(), GradeText(grade));
    }

    // Each judge grades every row it shows (judge 1's row 0 is graded
    // already), then gives its component marks.
    void judgesMark(const Skating& sk, bool rowTwo) {
        for (int j = 0; j < Judges; ++j) {
            PanelStation& m = judge(j);
            for (int r = 0; r < 7; ++r) {
                if ((r == 2 && !rowTwo) || (r == 0 && j == 0)) continue;
                const QString grade = GradeText(sk.grades[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)]);
                m.ts.modal.expect("Evaluate", Answer<Evaluate>([grade](Evaluate& d) {
                                      SSRibbon* b = GradeButton(d, grade);
                                      ASSERT_NE(b, nullptr);
                                      b->click();
                                  }));
                m.screen->Assess[static_cast<std::size_t>(r)]->click();
            }
            const auto marks = sk.components[static_cast<std::size_t>(j)];
            m.ts.modal.expect("Program Component Marks", Answer<ProgramComponents>([marks](ProgramComponents& d) {
                                  for (int c = 0; c < 5; ++c) {
                                      const double mark = marks[static_cast<std::size_t>(c)];
                                      const int whole = static_cast<int>(mark);
                                      d.wholeRibbon(c, whole)->click();
                                      d.quarterRibbon(c, static_cast<int>((mark - whole) * 4 + 0.5))->click();
                                  }
                                  d.Command2->click();  // ENTER MARKS
                              }));
            m.screen->Command1->click();
            EXPECT_TRUE(m.ts.modal.allUsed());
        }
    }

    // What each judge shows of the caller's current skater.
    void expectJudgesFollow(int skater, const QStringList& rows) {
        for (int j = 0; j < Judges; ++j) {
            SCOPED_TRACE(j);
            TechMeritSFS& screen = *judge(j).screen;
            EXPECT_EQ(screen.SkaterList->currentIndex(), skater);
            EXPECT_EQ(judge(j).state().CurrentSkater, skater);
            for (int r = 0; r < rows.size(); ++r)
                EXPECT_EQ(screen.IDLabel[static_cast<std::size_t>(r)]->text(), rows.at(r)) << "row " << r;
        }
    }

    void judgeSkater(int k) {
        SCOPED_TRACE(StartOrder[static_cast<std::size_t>(k)].name);
        const Skating& sk = Script[static_cast<std::size_t>(k)];
        const bool even = k % 2 == 0;
        if (k > 0) callerScreen().Command2[0]->click();  // ">"
        deliver();
        ASSERT_EQ(caller.state().CurrentSkater, k);

        callerScreen().StartTimer->click();
        deliver();
        callJump(&ListJumpC::Command9);  // 3A
        gradeWhileTheCallerGoesOn(sk.grades[0][0]);  // judge 1 grades it while 3S is called
        callJump(&ListJumpC::Command2);  // 2A
        callSpin();
        if (sk.firstInvalid) callerScreen().Check2[0]->click();

        callerScreen().PauseTimer->click();
        deliver();
        for (auto& j : judges) EXPECT_EQ(j->screen->PauseTimer->text(), QStringLiteral("CONT"));
        const long long paused = callerScreen().clock().runningSeconds();
        for (int n = 0; n < 75; ++n) step();  // 30 s of interruption do not count
        EXPECT_EQ(callerScreen().clock().runningSeconds(), paused);
        callerScreen().PauseTimer->click();  // CONT
        deliver();

        runClockTo(125);  // past the half time of 120 s
        callJump(&ListJumpC::Command13, -1, true);  // 3T
        callSequence();
        callJump(&ListJumpC::Command10, -1, true);  // 3L
        callJump(&ListJumpC::Command11, 1);  // 3S corrected to 3F
        clearRow(2);
        expectJudgesFollow(k, {"3A", "3F", "E3", "fcsp3", "3T", "sest3", "3L"});
        if (even) callJump(&ListJumpC::Command7, -1, true);  // 2T fills the cleared row
        expectJudgesFollow(k, {"3A", "3F", even ? "2T" : "E3"});

        judgesMark(sk, even);

        if (sk.overTime) runClockTo(247);
        callerScreen().EndTimer->click();
        deliver();
        for (auto& j : judges) EXPECT_EQ(j->screen->clock().state(), ProgramClock::State::Stopped);
        if (sk.falls > 0 || sk.costume) {
            caller.ts.modal.expect("Deductions", Answer<DeductMisc>([&sk](DeductMisc& d) {
                                       if (sk.costume) d.DeductList[2]->click();
                                       if (sk.falls > 0) d.DeductList[static_cast<std::size_t>(10 + sk.falls)]->click();
                                       d.Command3->click();  // ENTER
                                   }));
            callerScreen().DeductionsCommand->click();
        }
        EXPECT_TRUE(caller.ts.modal.allUsed());
    }

    PanelStation accountant{"accountant"};
};

const SkaterRecord* FindSkater(const SegmentRecordType& seg, const QString& name) {
    for (int i = 0; i < seg.NumSkaters; ++i)
        if (seg.Skaters[static_cast<std::size_t>(i)].Name == name) return &seg.Skaters[static_cast<std::size_t>(i)];
    return nullptr;
}

void ExpectElements(const SkaterRecord& r, const std::vector<ElementLine>& lines,
                    const std::array<RowGrades, 7>& grades, bool rowTwo) {
    ASSERT_EQ(r.NumElements, static_cast<Integer>(lines.size()));
    int row = 0;
    for (std::size_t k = 0; k < lines.size(); ++k, ++row) {
        if (row == 2 && !rowTwo) ++row;
        SCOPED_TRACE(lines[k].code);
        const ElementRecord& e = r.Elements[k];
        EXPECT_EQ(e.Code, QString::fromLatin1(lines[k].code));
        EXPECT_NEAR(e.Base, lines[k].base, 0.001);
        EXPECT_EQ(e.SecondHalf != 0, lines[k].secondHalf);
        EXPECT_NEAR(e.GoePoints, lines[k].goe, 0.001);
        EXPECT_NEAR(e.Points, lines[k].points, 0.001);
        for (int j = 0; j < Judges; ++j)
            EXPECT_EQ(e.Grade[static_cast<std::size_t>(j)],
                      grades[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)]) << "judge " << j + 1;
    }
}

}  // namespace

TEST_F(PanelEndToEndTest, SixSkatersJudgedByAPanelMergeIntoAProtocolWithTheRightTotalsAndPlaces) {
    initializeAndSendStartOrder();
    for (int j = 0; j < Judges; ++j) {
        SCOPED_TRACE(j);
        const SharedState& s = judge(j).state();
        ASSERT_EQ(judge(j).screen->SkaterList->count(), Skaters);
        EXPECT_EQ(judge(j).screen->SkaterList->itemText(5), QStringLiteral("Frida Fuchs"));
        EXPECT_TRUE(IsSet(s.ContentFileReady));
        EXPECT_TRUE(QFileInfo(s.ContentFilePath).fileName().startsWith(QLatin1String("SENIORLFS")));
        EXPECT_TRUE(judge(j).screen->HandshakeStatus->text().isEmpty())
            << judge(j).screen->HandshakeStatus->text().toStdString();
    }

    for (int k = 0; k < Skaters; ++k) judgeSkater(k);

    // Closing saves every station's content file one last time.
    std::vector<QString> judgeFiles;
    for (auto& j : judges) {
        judgeFiles.push_back(j->state().ContentFilePath);
        j->screen->close();
        EXPECT_EQ(j->ended, 1);
    }
    const QString callerFile = caller.state().ContentFilePath;
    callerScreen().close();
    EXPECT_EQ(caller.ended, 1);
    EXPECT_FLOAT_EQ(caller.state().MiscDeductions(2, TimeItem), 2.0f);

    // The accountant merges the files and saves the protocol.
    HelloForm form(accountant.ctx);
    for (int j = 0; j < Judges; ++j) {
        accountant.ts.dialogs.answerOpen(QStringLiteral("Open Content"), judgeFiles[static_cast<std::size_t>(j)]);
        (j == 0 ? form.Command30 : form.Command29)->click();
    }
    accountant.ts.dialogs.answerOpen(QStringLiteral("Open Content"), callerFile);
    form.Command31->click();
    const QString protocol = accountant.ts.path(QStringLiteral("protocol.txt"));
    accountant.ts.dialogs.answerSave(QStringLiteral("Save Segment Protocol File"), protocol);
    form.Command2->click();
    ASSERT_TRUE(accountant.ts.dialogs.allAnswered());
    EXPECT_TRUE(accountant.ts.dialogs.messages().isEmpty()) << accountant.ts.dialogs.messages().join('|').toStdString();

    const QString text = FromAnsi(accountant.ts.readFile(protocol));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Competition\t") + Competition + QLatin1Char('\t'))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nSegment\tLFS\t6\t12\t3\t3\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n1\tCora\tConrad\tClub C\t94.93\t36.93\t60.00\t2.00\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n1\t3A*\t0.00\t-3.00\t-3\t-3\t-3\t0.00\r\n")));

    auto back = std::make_unique<SharedState>();
    const ProtocolReadResult read = LoadProtocolFile(*back, protocol);
    ASSERT_TRUE(read.ok) << read.messages.join(' ').toStdString();
    const SegmentRecordType& seg = back->SegmentRecord;
    EXPECT_EQ(seg.Competition, Competition);
    ASSERT_EQ(seg.NumSkaters, Skaters);
    EXPECT_EQ(seg.NumJudges, Judges);
    for (int p = 0; p < Skaters; ++p) {
        // The blocks stand in place order.
        const auto k = static_cast<std::size_t>(p);
        const SkaterRecord& r = seg.Skaters[k];
        EXPECT_EQ(r.Place, p + 1) << r.Name.toStdString();
    }
    for (const Expected& x : Result) {
        SCOPED_TRACE(x.name);
        const SkaterRecord* r = FindSkater(seg, QString::fromLatin1(x.name));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Place, x.place);
        EXPECT_NEAR(r->Total, x.total, 0.001);
        EXPECT_NEAR(r->ElementScore, x.elementScore, 0.001);
        EXPECT_NEAR(r->ComponentScore, x.componentScore, 0.001);
        EXPECT_NEAR(r->Deduction, x.deduction, 0.001);
        EXPECT_NEAR(r->BaseTotal, x.baseTotal, 0.001);
        const int k = static_cast<int>(&x - Result.data());
        EXPECT_EQ(r->Club, QString::fromLatin1(StartOrder[static_cast<std::size_t>(k)].club));
        const Skating& sk = Script[static_cast<std::size_t>(k)];
        EXPECT_EQ(r->NumElements, k % 2 == 0 ? 7 : 6);
        for (int c = 0; c < 5; ++c) {
            const ComponentRecord& comp = r->Components[static_cast<std::size_t>(c)];
            EXPECT_NEAR(comp.Factor, 1.6, 0.001);
            for (int j = 0; j < Judges; ++j)
                EXPECT_NEAR(comp.Mark[static_cast<std::size_t>(j)],
                            sk.components[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)], 0.001);
        }
    }
    const SkaterRecord* cora = FindSkater(seg, QStringLiteral("Cora Conrad"));
    const SkaterRecord* berta = FindSkater(seg, QStringLiteral("Berta Brandt"));
    ASSERT_TRUE(cora && berta);
    ExpectElements(*cora, CoraElements, Script[2].grades, true);
    ExpectElements(*berta, BertaElements, Script[1].grades, false);
    EXPECT_NEAR(cora->Components[0].PanelMark, 7.5, 0.001);
    EXPECT_NEAR(cora->Components[1].PanelMark, 7.42, 0.001);
    EXPECT_NEAR(berta->Deductions[5], 1.0, 0.001);   // the fall
    EXPECT_NEAR(cora->Deductions[1], 2.0, 0.001);    // the time
}

}  // namespace duv
