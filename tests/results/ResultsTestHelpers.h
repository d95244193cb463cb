#pragma once
// A small point model, segment and grid for the results core tests.

#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/Numbers.h"
#include "model/SharedState.h"
#include "results/ResultsSession.h"

namespace duv {

struct Goe {
    Single p3, p2, p1, zero, m1, m2, m3;
};

// GoE of +-1 point per grade.
inline constexpr Goe WholeSteps{3, 2, 1, 0, -1, -2, -3};
// GoE of +-0.5 point per grade.
inline constexpr Goe HalfSteps{1.5f, 1, 0.5f, 0, -0.5f, -1, -1.5f};

// How a base got into row 0's box: the skater selection, the row decoded
// again on the screen, or typed.
enum class BaseWay { Selected, DecodedAgain, Typed };

struct BaseWayCase {
    const char* name;
    bool ticked;  // "Use Current Point Model"
    BaseWay way;
    const char* typed;
    QString base;   // what the box then shows
    QString panel;  // the panel total
};

class ResultsTest : public ::testing::Test {
protected:
    std::unique_ptr<SharedState> shared = std::make_unique<SharedState>();
    std::unique_ptr<ResultsState> state = std::make_unique<ResultsState>();
    ResultsSession session{*shared, *state};
    SharedState& s = *shared;
    ResultsState& r = *state;
    ResultsGrid& g = state->Grid;

    void SetUp() override { session.loadScreen(); }

    void addModelRow(const char* group, const char* code, Single base, Goe goe) {
        PointModelRow& m = s.IsuPointModel[static_cast<std::size_t>(s.IsuModelCount++)];
        m.Group = QString::fromLatin1(group);
        m.Code = QString::fromLatin1(code);
        m.Base = base;
        m.GoePlus3 = goe.p3;
        m.GoePlus2 = goe.p2;
        m.GoePlus1 = goe.p1;
        m.GoeZero = goe.zero;
        m.GoeMinus1 = goe.m1;
        m.GoeMinus2 = goe.m2;
        m.GoeMinus3 = goe.m3;
    }

    // A segment with the judges and the component factor; the Omit and
    // component row boxes as a loaded segment sets them.
    void useSegment(const char* code, int judges, int components = 5, const char* dance = "") {
        s.SegmentRecord.EventSegment = QString::fromLatin1(code);
        s.SegmentRecord.DanceName = QString::fromLatin1(dance);
        s.SegmentRecord.NumJudges = static_cast<Integer>(judges);
        s.SegmentRecord.NumComponents = static_cast<Integer>(components);
        s.SegmentRecord.NumSkaters = 1;
        s.ComponentRowCount = static_cast<Integer>(components);
        session.applyLoadedSegment();
    }

    SkaterRecord& skater(int i = 0) { return s.SegmentRecord.Skaters[static_cast<std::size_t>(i)]; }

    ElementRecord& addElement(const char* code, Single base, std::initializer_list<int> grades, int i = 0) {
        SkaterRecord& sk = skater(i);
        ElementRecord& e = sk.Elements[static_cast<std::size_t>(sk.NumElements++)];
        e.Code = QString::fromLatin1(code);
        e.Base = base;
        int j = 0;
        for (int grade : grades) e.Grade[static_cast<std::size_t>(j++)] = static_cast<Integer>(grade);
        return e;
    }

    void setComponent(int k, Single factor, std::initializer_list<Single> marks, int i = 0) {
        ComponentRecord& c = skater(i).Components[static_cast<std::size_t>(k)];
        c.Factor = factor;
        int j = 0;
        for (Single m : marks) c.Mark[static_cast<std::size_t>(j++)] = m;
    }

    // Types marks into one grid row, judge 0 first.
    void typeRow(int row, std::initializer_list<double> marks) {
        int j = 0;
        for (double m : marks) session.setCell(CellIndex(row, j++), QString::number(m));
    }

    // A grid typed by hand: `judges` counted judges, every row omitted but
    // those given in use.
    void handGrid(int judges, std::initializer_list<int> rowsInUse) {
        for (int j = 0; j < GridJudges; ++j) g.Check1[static_cast<std::size_t>(j)] = j >= judges;
        g.Check2.fill(true);
        for (int row : rowsInUse) g.Check2[static_cast<std::size_t>(row)] = false;
        s.SegmentRecord.NumJudges = static_cast<Integer>(judges);
    }

    // The judges whose mark in a row is excluded.
    std::vector<int> excluded(int row) const {
        std::vector<int> out;
        for (int j = 0; j < GridJudges; ++j)
            if (isExcluded(CellIndex(row, j))) out.push_back(j);
        return out;
    }
    bool isExcluded(int index) const {
        return state->ExclusionFlags[static_cast<std::size_t>(index)] != 0;
    }
    Single skill(int judge, int c, int i = 0) const { return state->SkillPoints(i, judge, c); }
    Single panelSkill(int c, int i = 0) const { return state->PanelSkillPoints(i, c); }
    const ScoreRow& row(int k, int i = 0) const { return state->ScoreMatrix(i, k); }

    // Skater 0 shown with each case's setting, its row 0's base got there the
    // case's way, and the panel computed: the box and the total; the code box
    // still shows whether the element is a jump sequence.
    void expectBaseWays(std::initializer_list<BaseWayCase> cases) {
        for (const BaseWayCase& c : cases) {
            SCOPED_TRACE(c.name);
            r.UseCurrentPointModel = c.ticked;
            session.selectSkater(0);
            if (c.way == BaseWay::DecodedAgain) session.decodeElements(0);
            if (c.way == BaseWay::Typed) {
                session.setBaseValue(0, QString());
                session.setBaseValue(0, QLatin1String(c.typed));
            }
            session.calcSkater();
            EXPECT_EQ(g.DescrRed[0], skater().Elements[0].Sequence == FlagSet);
            EXPECT_EQ(g.BaseValue(0), c.base);
            EXPECT_EQ(g.AveTotal, c.panel);
        }
    }
};

}  // namespace duv
