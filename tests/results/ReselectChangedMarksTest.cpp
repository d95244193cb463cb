// Selecting the shown skater again after only its grades within -3..+3 and its
// component marks changed: the short way (no refill of the grid, no decoding)
// leaves bit for bit what the whole skater selection leaves, over randomised
// segments with every trimming method, 3 to 12 judges, failed and unknown
// elements and grades outside -3..+3. With only the panel total asked for, the
// panel total and the judges' totals are the same, and a whole recomputation
// afterwards leaves everything as the whole selection does.

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Numbers.h"
#include "model/SharedState.h"
#include "results/ResultsSession.h"

namespace duv {
namespace {

using Recompute = ResultsSession::Recompute;

// Comparing bit patterns rather than values makes -0.0 differ from 0.0 and lets a NaN equal an
// identical NaN, so "bit for bit" is checked literally; std::bit_cast compiles only if Single is
// exactly four bytes.
std::uint32_t Bits(Single v) { return std::bit_cast<std::uint32_t>(v); }

// One session with its own state, so that two can run side by side.
struct Bench {
    std::unique_ptr<SharedState> shared = std::make_unique<SharedState>();
    std::unique_ptr<ResultsState> state = std::make_unique<ResultsState>();
    // Declared after the two pointers, so both objects already exist when the session binds to
    // them; moving this member above them would dereference the pointers before they are made.
    ResultsSession session{*shared, *state};
};

// Everything the skater selection writes or leaves behind, as texts and bits.
struct Snapshot {
    std::vector<QString> texts;
    std::vector<std::uint32_t> numbers;
    std::vector<int> flags;
    // Defaulted equality compares texts, then numbers, then flags, element by element and with
    // their sizes, so one stray value anywhere fails the whole comparison.
    bool operator==(const Snapshot&) const = default;
};

// Values are pushed in one fixed order, so two snapshots line up index for index and
// FirstDifference can name a position.
Snapshot Take(const Bench& b) {
    const ResultsState& r = *b.state;
    const SharedState& s = *b.shared;
    const ResultsGrid& g = r.Grid;
    Snapshot shot;
    auto text = [&shot](const QString& t) { shot.texts.push_back(t); };
    auto number = [&shot](Single v) { shot.numbers.push_back(Bits(v)); };
    auto flag = [&shot](int v) { shot.flags.push_back(v); };
    // Cell indexes run from 1 to GridCells, the same numbering setCell takes, not from 0.
    for (int i = 1; i <= GridCells; ++i) text(g.Text1(i));
    for (int row = 0; row < GridRows; ++row) text(g.BaseValue(row));
    for (const auto* boxes : {&g.Descr, &g.Class, &g.ETotal})
        for (const QString& t : *boxes) text(t);
    for (const auto* boxes : {&g.PCTotal, &g.PCSigma, &g.JudgeTotal})
        for (const QString& t : *boxes) text(t);
    for (const auto* boxes : {&g.QualAve, &g.QualSigma, &g.QualSDM})
        for (const QString& t : *boxes) text(t);
    text(g.AveTotal);
    text(g.RSSTotal);
    text(g.Text2);
    text(s.CurrentSkaterName);
    // Ticks and red marks go into flags as 0 or 1, next to the exclusion flags and the counters.
    for (bool b : g.Check1) flag(b);
    for (bool b : g.Check2) flag(b);
    for (bool b : g.Check3) flag(b);
    for (bool b : g.DescrRed) flag(b);
    for (Integer f : r.ExclusionFlags) flag(f);
    flag(r.ElementRowCount);
    flag(r.ActiveJudgeCount);
    flag(r.SkaterListIndex);
    flag(s.CurrentSkater);
    for (Single v : r.MarkHistogram) number(v);
    // Every skater slot up to MaxSkaters is taken, not only the segment's three, so a value left
    // in an unused slot also counts.
    for (int i = 0; i < MaxSkaters; ++i) {
        const auto k = static_cast<std::size_t>(i);
        for (const auto* a : {&r.MeanJudgeTotal, &r.JudgeTotalSDM, &r.MaxJudgeTotal, &r.MinJudgeTotal, &r.PanelTotal,
                              &r.PanelUncertainty})
            number((*a)[k]);
        for (int c = 0; c < SkillClasses; ++c) {
            number(r.PanelSkillPoints(i, c));
            for (int j = 0; j < SkillJudgeColumns; ++j) number(r.SkillPoints(i, j, c));
        }
        for (int row = 0; row < GridRows; ++row) {
            const ScoreRow& sr = r.ScoreMatrix(i, row);
            for (Single v : {sr.Base, sr.Mean, sr.AdjustedBase, sr.Sigma, sr.SDM}) number(v);
            for (Single v : sr.Mark) number(v);
        }
        // The judges' totals and each element's Group text sit in the shared segment record, not
        // in the results state, so they are read from there.
        const SkaterRecord& sk = s.SegmentRecord.Skaters[k];
        for (Single v : sk.JudgeTotal) number(v);
        for (int e = 0; e < MaxSkaterElements; ++e) text(sk.Elements[static_cast<std::size_t>(e)].Group);
    }
    return shot;
}

// Where two snapshots first differ, for a readable failure.
std::string FirstDifference(const Snapshot& a, const Snapshot& b) {
    // Texts are checked first, then numbers, then flags, each only up to the shorter of the two
    // vectors.
    for (std::size_t i = 0; i < std::min(a.texts.size(), b.texts.size()); ++i)
        if (a.texts[i] != b.texts[i])
            return "text " + std::to_string(i) + ": \"" + a.texts[i].toStdString() + "\" vs \"" +
                   b.texts[i].toStdString() + "\"";
    for (std::size_t i = 0; i < std::min(a.numbers.size(), b.numbers.size()); ++i)
        if (a.numbers[i] != b.numbers[i]) return "number " + std::to_string(i);
    for (std::size_t i = 0; i < std::min(a.flags.size(), b.flags.size()); ++i)
        if (a.flags[i] != b.flags[i]) return "flag " + std::to_string(i);
    // Reached when every index both snapshots have agrees, so they differ only in length.
    return "sizes";
}

// A random segment of three skaters, built the same way into any bench from
// the same seed.
class RandomSegment {
public:
    explicit RandomSegment(unsigned seed) : seed_(seed) {}

    // A fresh generator from the stored seed makes two calls draw the same values in the same
    // order, so two benches end up alike; one added or reordered draw shifts every later one.
    void buildInto(Bench& b) const {
        std::mt19937 rng(seed_);
        SharedState& s = *b.shared;
        ResultsState& r = *b.state;
        // The screen is loaded before the model and segment are filled, and ComponentRowCount is
        // set further down, after loadScreen has set it to 5.
        b.session.loadScreen();
        auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        // Draws 1..100 and compares: chance(30) is true for 30 of the 100 values.
        auto chance = [&](int percent) { return pick(1, 100) <= percent; };

        struct Row {
            const char* group;
            const char* code;
            Single base;
        };
        for (const Row& m : {Row{"JUMP", "3T", 4.3f}, Row{"JUMP", "2A", 3.3f}, Row{"JUMP", "3Lz", 6.0f},
                             Row{"SPIN", "CCoSp4", 3.5f}, Row{"SEQN", "StSq3", 3.3f}, Row{"SEQN", "ChSq1", 2.0f}}) {
            // IsuModelCount is advanced as each row is written, so the six rows are appended in
            // turn.
            PointModelRow& row = s.IsuPointModel[static_cast<std::size_t>(s.IsuModelCount++)];
            row.Group = QLatin1String(m.group);
            row.Code = QLatin1String(m.code);
            row.Base = m.base;
            // Uneven steps, so that the row that values the grades matters.
            const Single step = static_cast<Single>(pick(1, 14)) * 0.05f;
            // With a step of 0.2 (a pick of 4) the values run 0.7, 0.4, 0.2, 0, -0.2, -0.45, -0.6,
            // so +3 and -2 fall off the straight line.
            row.GoePlus3 = 3 * step + 0.1f;
            row.GoePlus2 = 2 * step;
            row.GoePlus1 = step;
            row.GoeZero = 0;
            row.GoeMinus1 = -step;
            row.GoeMinus2 = -2 * step - 0.05f;
            row.GoeMinus3 = -3 * step;
        }
        // The codes include combinations, a padded lower-case spin, an empty code, an unknown code
        // alone and inside a combination, and a four-jump combination.
        static const char* const codes[] = {"3T",          "2A+3T",   "3Lz+3T+seq", "3T+3Lz+combo", "2A+3T+comb",
                                            " ccosp4 ",    "StSq3",   "ChSq1",      "",             "XYZ",
                                            "3T+XYZ",      "3T+2A+3Lz+2A"};

        SegmentRecordType& seg = s.SegmentRecord;
        seg.EventSegment = chance(50) ? QStringLiteral("lfs") : QStringLiteral("msp");
        seg.NumJudges = static_cast<Integer>(pick(3, 12));
        // The range includes 0, so some segments have no component marks at all.
        seg.NumComponents = static_cast<Integer>(pick(0, ComponentCount));
        seg.NumSkaters = 3;
        s.ComponentRowCount = seg.NumComponents;
        // One of two protocol styles, each half the time.
        s.ProtocolStyle = chance(50) ? 2003 : 2010;
        for (int i = 0; i < seg.NumSkaters; ++i) {
            SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
            sk.Name = QStringLiteral("Skater %1").arg(i + 1);
            sk.Deduction = static_cast<Single>(pick(0, 2));
            // One skater in ten has every element slot filled; the others have between 0 and 13
            // elements.
            sk.NumElements = static_cast<Integer>(chance(10) ? MaxSkaterElements : pick(0, 13));
            for (int e = 0; e < sk.NumElements; ++e) {
                ElementRecord& el = sk.Elements[static_cast<std::size_t>(e)];
                el.Code = QLatin1String(codes[pick(0, static_cast<int>(std::size(codes)) - 1)]);
                // Base values from 1.0 to 8.0 in tenths.
                el.Base = static_cast<Single>(pick(10, 80)) / 10;
                el.Invalid = chance(10) ? FlagSet : FlagClear;
                el.SecondHalf = chance(20) ? FlagSet : FlagClear;
                el.Sequence = chance(10) ? FlagSet : FlagClear;
                for (int j = 0; j < seg.NumJudges; ++j) {
                    // In 8% of the grades, a value outside -3..+3 takes the place of a normal
                    // grade.
                    static const Integer failed[] = {-100, 4, -5};
                    el.Grade[static_cast<std::size_t>(j)] =
                        chance(8) ? failed[pick(0, 2)] : static_cast<Integer>(pick(-3, 3));
                }
            }
            for (int c = 0; c < seg.NumComponents; ++c) {
                ComponentRecord& comp = sk.Components[static_cast<std::size_t>(c)];
                comp.Factor = chance(50) ? 1.6f : 0.8f;
                for (int j = 0; j < seg.NumJudges; ++j)
                    comp.Mark[static_cast<std::size_t>(j)] =
                        chance(10) ? static_cast<Single>(pick(0, 1000)) / 97 : static_cast<Single>(pick(0, 40)) / 4;
            }
        }
        // Runs only once the whole segment is filled, so it sees the final record.
        b.session.applyLoadedSegment();
        // In 30% of segments, one judge's Check1 box is ticked after the load.
        if (chance(30)) r.Grid.Check1[static_cast<std::size_t>(pick(0, seg.NumJudges - 1))] = true;
        // Any of the six trimming methods, 0 to 5.
        r.TrimMethod = static_cast<TrimMethodType>(pick(0, 5));
        r.TrimHighLowJudge = chance(50);
        r.UseCurrentPointModel = chance(30);
        // The list gets the segment's own names in skater order.
        for (int i = 0; i < seg.NumSkaters; ++i) r.SkaterList << seg.Skaters[static_cast<std::size_t>(i)].Name;
    }

    // A change of the kind a simulated judge makes: some judges' grades within
    // -3..+3 and component marks move; failed grades stay.
    void changeMarks(Bench& b, int skater, unsigned round) const {
        // Each round gets its own stream, so the twelve rounds differ while both benches still see
        // the same change; the unsigned arithmetic wraps without fault.
        std::mt19937 rng(seed_ * 7919u + round);
        auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        SegmentRecordType& seg = b.shared->SegmentRecord;
        SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(skater)];
        for (int j = 0; j < seg.NumJudges; ++j) {
            // About one judge in three is changed in each round.
            if (pick(0, 2) != 0) continue;
            const auto jj = static_cast<std::size_t>(j);
            // Every element slot is walked, including those past NumElements; only grades inside
            // -3..+3 are drawn again.
            for (ElementRecord& el : sk.Elements) {
                Integer& grade = el.Grade[jj];
                if (grade >= -3 && grade <= 3) grade = static_cast<Integer>(pick(-3, 3));
            }
            // New marks are always quarters, so an irregular mark from buildInto is replaced too.
            for (ComponentRecord& comp : sk.Components) comp.Mark[jj] = static_cast<Single>(pick(0, 40)) / 4;
        }
    }

private:
    unsigned seed_;
};

class ReselectChangedMarksTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(ReselectChangedMarksTest, LeavesWhatTheWholeSelectionLeaves) {
    const RandomSegment segment(GetParam());
    Bench whole;
    Bench quick;
    segment.buildInto(whole);
    segment.buildInto(quick);
    // Across the seeds, each of the three skaters is the one selected again.
    const int skater = static_cast<int>(GetParam() % 3);
    // Both benches must agree on the first selection before any change, so later differences come
    // only from the short way.
    ASSERT_EQ(whole.session.selectSkater(skater), quick.session.selectSkater(skater));
    ASSERT_EQ(Take(whole), Take(quick));

    // Changes pile up over the rounds, since neither bench is rebuilt.
    for (unsigned round = 0; round < 12; ++round) {
        segment.changeMarks(whole, skater, round);
        segment.changeMarks(quick, skater, round);
        // The whole selection runs first on its own bench and gives the list the short way must
        // return.
        const QStringList expected = whole.session.selectSkater(skater);
        // Rounds 2, 5, 8 and 11 ask for everything; the other eight ask only for the panel total.
        const Recompute scope = round % 3 == 2 ? Recompute::Everything : Recompute::PanelTotal;
        EXPECT_EQ(quick.session.reselectChangedMarks(skater, scope), expected) << "round " << round;
        const auto k = static_cast<std::size_t>(skater);
        EXPECT_EQ(Bits(quick.state->PanelTotal[k]), Bits(whole.state->PanelTotal[k])) << "round " << round;
        const SkaterRecord& a = whole.shared->SegmentRecord.Skaters[k];
        const SkaterRecord& b = quick.shared->SegmentRecord.Skaters[k];
        // All MaxJudges slots are compared, not only the segment's judges.
        for (int j = 0; j < MaxJudges; ++j)
            EXPECT_EQ(Bits(b.JudgeTotal[static_cast<std::size_t>(j)]), Bits(a.JudgeTotal[static_cast<std::size_t>(j)]))
                << "round " << round << ", judge " << j;
        // The full snapshot is compared only after rounds that asked for everything; after the
        // others only the list, the panel total and the judges' totals are held to match.
        if (scope == Recompute::Everything) {
            const Snapshot wanted = Take(whole);
            const Snapshot got = Take(quick);
            EXPECT_TRUE(got == wanted) << "round " << round << ": " << FirstDifference(wanted, got);
        }
    }
}

// Seeds 1 to 160, since the end of the range is left out; each test is named after its seed.
INSTANTIATE_TEST_SUITE_P(RandomSegments, ReselectChangedMarksTest, ::testing::Range(1u, 161u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// Anything else than the skater's marks changed since the last selection: the
// whole selection runs, so the result still matches it.
class ReselectAfterOtherChangesTest : public ::testing::Test {
protected:
    RandomSegment segment{4242};
    Bench whole;
    Bench quick;
    void SetUp() override {
        segment.buildInto(whole);
        segment.buildInto(quick);
        // Five judges are set on both benches, and the segment is applied again below so that the
        // new count takes effect.
        whole.shared->SegmentRecord.NumJudges = 5;
        quick.shared->SegmentRecord.NumJudges = 5;
        for (Bench* b : {&whole, &quick}) {
            b->session.applyLoadedSegment();
            SkaterRecord& sk = b->shared->SegmentRecord.Skaters[0];
            sk.NumElements = 2;
            sk.Elements[0].Code = QStringLiteral("3T");
            sk.Elements[1].Code = QStringLiteral("2A");
            // Each test starts from a selection of skater 0 with two known elements, which the
            // short way could otherwise reuse.
            b->session.selectSkater(0);
        }
    }
    // The skater selected again both ways after the change.
    void expectWholeSelection() {
        whole.session.selectSkater(0);
        // Called with only the skater, so the default scope applies.
        quick.session.reselectChangedMarks(0);
        const Snapshot wanted = Take(whole);
        const Snapshot got = Take(quick);
        EXPECT_TRUE(got == wanted) << FirstDifference(wanted, got);
    }
};

TEST_F(ReselectAfterOtherChangesTest, ACellTypedIntoTheGrid) {
    // Row 0, judge 1, typed on both benches.
    for (Bench* b : {&whole, &quick}) b->session.setCell(CellIndex(0, 1), QStringLiteral("2"));
    // The code of an element changed too: only the whole selection sees it.
    for (Bench* b : {&whole, &quick}) b->shared->SegmentRecord.Skaters[0].Elements[0].Code = QStringLiteral("3Lz");
    expectWholeSelection();
}

TEST_F(ReselectAfterOtherChangesTest, AnotherSkaterShown) {
    // Skater 1 is selected in between, so the following reselection of skater 0 is not the last
    // one shown.
    for (Bench* b : {&whole, &quick}) b->session.selectSkater(1);
    expectWholeSelection();
}

TEST_F(ReselectAfterOtherChangesTest, ElementsDecodedOnRequest) {
    for (Bench* b : {&whole, &quick}) {
        b->shared->SegmentRecord.Skaters[0].Elements[1].Code = QStringLiteral("3Lz");
        // The second code changes before decoding, so a reuse of the earlier decoding would show
        // up in the snapshot.
        b->session.decodeElements(-1);
    }
    expectWholeSelection();
}

TEST_F(ReselectAfterOtherChangesTest, ASegmentLoaded) {
    for (Bench* b : {&whole, &quick}) {
        b->shared->SegmentRecord.Skaters[0].Elements[0].Code = QStringLiteral("StSq3");
        // The segment is applied again after the code changes, so the grid must be rebuilt from
        // the new code.
        b->session.applyLoadedSegment();
    }
    expectWholeSelection();
}

}  // namespace
}  // namespace duv
