// What a walk gathers instead of showing a box per selection: the gatherer
// itself, and the results session recording into it while it is installed.

#include "ScreenFixture.h"
#include "model/ProtocolReader.h"
#include "results/WalkNotices.h"

namespace duv {
namespace {

const WalkNotices::Where AnnLsp{"Spring Cup", "LSP", "Ann Lee"};
const WalkNotices::Where BeaLsp{"Spring Cup", "LSP", "Bea Ray"};

TEST(WalkNotices, EachNoticeOnceInTheOrderItCame) {
    WalkNotices n;
    n.elementNotFound("3Lz+3T", AnnLsp);
    n.segmentNotFound("Spring Cup", "DCD");
    n.elementNotFound("3Lz+3T", AnnLsp);  // the same skater walked again
    n.elementNotFound("3Lz+3T", BeaLsp);
    n.elementNotFound("CCoSp4", AnnLsp);
    n.segmentNotFound("Spring Cup", "DCD");  // every pass of a walk misses it again
    n.segmentNotFound("Autumn Trophy", "DCD");
    n.message("Graphing error");
    n.message("Graphing error");
    n.message("-100", AnnLsp);

    EXPECT_EQ(n.count(), 7);
    EXPECT_EQ(n.elementCount(), 3);
    EXPECT_EQ(n.codeCount(), 2);
    EXPECT_EQ(n.segmentCount(), 2);
    EXPECT_EQ(n.messageCount(), 2);
    EXPECT_EQ(n.lines(), (QStringList{"ELEMENT NOT FOUND: 3Lz+3T (Ann Lee, LSP, Spring Cup)",
                                      "Event Segment Not Found: DCD (Spring Cup)",
                                      "ELEMENT NOT FOUND: 3Lz+3T (Bea Ray, LSP, Spring Cup)",
                                      "ELEMENT NOT FOUND: CCoSp4 (Ann Lee, LSP, Spring Cup)",
                                      "Event Segment Not Found: DCD (Autumn Trophy)", "Graphing error",
                                      "-100 (Ann Lee, LSP, Spring Cup)"}));
    EXPECT_EQ(n.summary(), QStringLiteral("ELEMENT NOT FOUND: 3 elements, 2 different codes\n"
                                          "Event Segment Not Found: 2 segments\n"
                                          "2 other messages\n"
                                          "The whole list is in the Message Center."));
}

// The box at the end: one notice is shown as it is; several by their counts,
// each kind only when there is one of it.
struct SummaryCase {
    const char* name;
    std::function<void(WalkNotices&)> fill;
    const char* summary;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class WalkNoticesSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(WalkNoticesSummaryTest, Summary) {
    WalkNotices n;
    GetParam().fill(n);
    EXPECT_EQ(n.summary(), QString::fromUtf8(GetParam().summary));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalkNoticesSummaryTest,
    ::testing::Values(
        SummaryCase{"Nothing", [](WalkNotices&) {}, ""},
        SummaryCase{"OneElement", [](WalkNotices& n) { n.elementNotFound("4Lz", AnnLsp); },
                    "ELEMENT NOT FOUND: 4Lz (Ann Lee, LSP, Spring Cup)"},
        SummaryCase{"OneSegment", [](WalkNotices& n) { n.segmentNotFound("Spring Cup", "DCD"); },
                    "Event Segment Not Found: DCD (Spring Cup)"},
        SummaryCase{"OneMessage", [](WalkNotices& n) { n.message("Graphing error"); }, "Graphing error"},
        SummaryCase{"TwoOfOneCode",
                    [](WalkNotices& n) {
                        n.elementNotFound("4Lz", AnnLsp);
                        n.elementNotFound("4Lz", BeaLsp);
                    },
                    "ELEMENT NOT FOUND: 2 elements, 1 code\nThe whole list is in the Message Center."},
        SummaryCase{"SegmentsOnly",
                    [](WalkNotices& n) {
                        n.segmentNotFound("Spring Cup", "DCD");
                        n.segmentNotFound("Spring Cup", "DOD");
                    },
                    "Event Segment Not Found: 2 segments\nThe whole list is in the Message Center."},
        SummaryCase{"SegmentAndMessage",
                    [](WalkNotices& n) {
                        n.segmentNotFound("Spring Cup", "DCD");
                        n.message("Graphing error");
                    },
                    "Event Segment Not Found: 1 segment\n1 other message\nThe whole list is in the Message Center."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WalkNotices, ElementNotFoundMessageNamesTheCodes) {
    EXPECT_EQ(ElementNotFoundMessage({"3Lz+3T", "CCoSp4"}), QStringLiteral("ELEMENT NOT FOUND: 3Lz+3T, CCoSp4"));
    EXPECT_EQ(ElementNotFoundMessage({}), QStringLiteral("ELEMENT NOT FOUND"));
}

// The session over a protocol of two competitions, without a screen. The
// point model lacks the last four codes the skaters have ("3Lz", "2F",
// "FSSp2", "3S"): the first skater (5 elements) misses 3Lz, the second
// (6 elements) 3Lz and 2F.
class SessionNoticesTest : public ScreenTest {
protected:
    SessionNoticesTest() {
        s.IsuModelCount = 4;
        session.loadScreen();
        // Opening shows the first skater (twice, as the file's first segment
        // is selected again); the screen shows a message once.
        QStringList opened = session.openProtocol(writeTwoCompetitions());
        opened.removeDuplicates();
        EXPECT_EQ(opened, QStringList{"ELEMENT NOT FOUND: 3Lz"});
    }
    int index(const char* code) { return static_cast<int>(ProtocolSegmentCodes().indexOf(QLatin1String(code))); }

    ResultsState results;
    ResultsSession session{s, results};
    WalkNotices notices;
};

TEST_F(SessionNoticesTest, WithAGathererTheSelectionsRecordAndHandBackNothing) {
    const NoticeScope scope(session, notices);
    ASSERT_TRUE(scope.outermost());
    EXPECT_EQ(session.notices(), &notices);

    EXPECT_TRUE(session.selectSkaterEntry(1).isEmpty());
    EXPECT_EQ(notices.lines(), (QStringList{"ELEMENT NOT FOUND: 3Lz (lsp Skater2, LSP, Spring Cup)",
                                            "ELEMENT NOT FOUND: 2F (lsp Skater2, LSP, Spring Cup)"}));
    // The recomputations of the help and hinder simulation report nothing new.
    EXPECT_TRUE(session.reselectChangedMarks(1).isEmpty());
    EXPECT_EQ(notices.count(), 2);

    // Autumn Trophy has no ladies' short program: named once, however often
    // the walk selects it.
    EXPECT_TRUE(session.selectCompetition(2).isEmpty());
    EXPECT_TRUE(session.selectCompetition(3).isEmpty());
    EXPECT_TRUE(session.selectSegment(index("LSP")).isEmpty());
    EXPECT_EQ(results.SegmentFound, 0);
    EXPECT_EQ(notices.segmentCount(), 1);
    EXPECT_EQ(notices.lines().constLast(), QStringLiteral("Event Segment Not Found: LSP (Autumn Trophy)"));

    // Its men's short program decodes: 3 skaters with 5, 6 and 7 elements.
    EXPECT_TRUE(session.selectSegment(index("MSP")).isEmpty());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(session.selectSkaterEntry(i).isEmpty());
    EXPECT_EQ(notices.elementCount(), 2 + 1 + 2 + 3);
    EXPECT_TRUE(notices.lines().contains(QStringLiteral("ELEMENT NOT FOUND: FSSp2 (msp Skater3, MSP, Autumn Trophy)")));
    EXPECT_EQ(notices.codeCount(), 3);
}

TEST_F(SessionNoticesTest, WithoutAGathererTheSelectionsHandTheMessagesBack) {
    {
        const NoticeScope scope(session, notices);
        session.selectSkaterEntry(1);
    }
    EXPECT_EQ(session.notices(), nullptr);
    EXPECT_EQ(session.selectSkaterEntry(1), QStringList{"ELEMENT NOT FOUND: 3Lz, 2F"});
    EXPECT_EQ(session.reselectChangedMarks(1), QStringList{"ELEMENT NOT FOUND: 3Lz, 2F"});
    EXPECT_EQ(session.selectCompetition(2), QStringList{SegmentNotFoundText});
    EXPECT_EQ(notices.count(), 2);  // nothing added since the scope ended
}

TEST_F(SessionNoticesTest, AWalkInsideAnotherSharesItsGatherer) {
    const NoticeScope outer(session, notices);
    WalkNotices inner;
    {
        const NoticeScope nested(session, inner);
        EXPECT_FALSE(nested.outermost());
        session.selectCompetition(2);
    }
    EXPECT_EQ(session.notices(), &notices);  // the inner scope leaves the outer one installed
    EXPECT_TRUE(inner.isEmpty());
    EXPECT_EQ(notices.segmentCount(), 1);
}

// A walk over the competitions visits each name once: the list holds a name
// once per segment block, and every entry of a name loads the same blocks.
TEST_F(SessionNoticesTest, CompetitionsToWalkAreTheFirstEntryOfEachName) {
    EXPECT_EQ(s.CompetitionList, (QStringList{"Spring Cup", "Spring Cup", "Autumn Trophy", "Autumn Trophy"}));
    EXPECT_EQ(session.competitionsToWalk(), (std::vector<int>{0, 2}));
    s.CompetitionList = {"A", "B", "A", "C", "B", "a"};
    EXPECT_EQ(session.competitionsToWalk(), (std::vector<int>{0, 1, 3, 5}));
    // A segment shown without a file: the lists take no choice, nothing is walked.
    results.ListsEnabled = false;
    EXPECT_TRUE(session.competitionsToWalk().empty());
}

}  // namespace
}  // namespace duv
