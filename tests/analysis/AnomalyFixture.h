#pragma once
// Protocol files for the judge-analysis tests, written by the project's own
// protocol writer from segments given mark by mark, and a results session
// (no screen) that opens them. Every element's GoE points equal its grade, so
// the expected reports can be worked out by hand.

#include <initializer_list>
#include <memory>
#include <vector>

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "analysis/AnomalyTables.h"
#include "model/ProtocolWriter.h"
#include "model/SharedState.h"
#include "results/ResultsSession.h"
#include "support/SteppedPointModel.h"

namespace duv {

// One segment block, built skater by skater.
class SegmentBuilder {
public:
    SegmentBuilder(const char* competition, const char* code, int judges, int components = 5,
                   const char* dance = "") {
        SegmentRecordType& seg = s_->SegmentRecord;
        seg.Competition = QString::fromLatin1(competition);
        seg.CompetitionDate = 38412.5;
        seg.EventLevel = QStringLiteral("SENIOR");
        seg.EventSegment = QString::fromLatin1(code);
        seg.DanceName = QString::fromLatin1(dance);
        seg.NumJudges = static_cast<Integer>(judges);
        seg.NumComponents = static_cast<Integer>(components);
        seg.MaxElements = 8;
    }

    // A skater with no elements and no marks yet; returns its index.
    int skater(const char* name, Single deduction = 0) {
        SegmentRecordType& seg = s_->SegmentRecord;
        const int i = seg.NumSkaters++;
        SkaterRecord& sk = at(i);
        sk.Name = QString::fromLatin1(name);
        sk.Club = QStringLiteral("Club");
        sk.Place = static_cast<Integer>(i + 1);
        sk.Deduction = deduction;
        for (ComponentRecord& c : sk.Components) c.Factor = 1.0f;
        return i;
    }
    void element(int skater, const char* code, Single base, std::initializer_list<int> grades) {
        SkaterRecord& sk = at(skater);
        ElementRecord& e = sk.Elements[static_cast<std::size_t>(sk.NumElements++)];
        e.Code = QString::fromLatin1(code);
        e.Base = base;
        int j = 0;
        for (int g : grades) e.Grade[static_cast<std::size_t>(j++)] = static_cast<Integer>(g);
    }
    // The marks of component c by judge.
    void marks(int skater, int component, std::initializer_list<Single> byJudge, Single factor = 1.0f) {
        ComponentRecord& c = at(skater).Components[static_cast<std::size_t>(component)];
        c.Factor = factor;
        int j = 0;
        for (Single m : byJudge) c.Mark[static_cast<std::size_t>(j++)] = m;
    }
    // Every component of the skater gets the same marks by judge.
    void allMarks(int skater, std::initializer_list<Single> byJudge) {
        for (int c = 0; c < s_->SegmentRecord.NumComponents; ++c) marks(skater, c, byJudge);
    }

    void appendTo(const QString& path) {
        const ProtocolWriteResult w = AppendProtocol(*s_, path);
        ASSERT_TRUE(w.ok) << w.messages.join(' ').toStdString();
    }

private:
    SkaterRecord& at(int i) { return s_->SegmentRecord.Skaters[static_cast<std::size_t>(i)]; }
    std::unique_ptr<SharedState> s_ = std::make_unique<SharedState>();
};

// Point-model rows for the fixtures' codes, with GoE points of one per grade.
inline void AddWholeStepModel(SharedState& s) {
    const struct {
        const char* group;
        const char* code;
        Single base;
    } rows[] = {{"JUMP", "3T", 4},        {"JUMP", "2A", 3},      {"SPIN", "CCoSp3", 3}, {"SEQN", "SlSt2", 2},
                {"PLIFT", "5Li3", 5},      {"DEATHSP", "BoDs2", 3}, {"DLIFT", "RoLi2", 2}, {"DSPIN", "Sp3", 2},
                {"Blues", "1S1", 1},       {"Blues", "2S1", 1}};
    for (const auto& row : rows) AddSteppedModelRow(s, row.group, row.code, row.base, 1);
}

class AnalysisSessionTest : public ::testing::Test {
protected:
    AnalysisSessionTest() {
        AddWholeStepModel(s);
        session.loadScreen();
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Opens the protocol as "Open Protocol" does; the file's first segment is selected.
    void open(const QString& file) {
        const QStringList m = session.openProtocol(file);
        ASSERT_FALSE(s.CompetitionList.isEmpty()) << m.join(' ').toStdString();
    }

    // What the walks show, in order.
    WalkMessages collect() {
        return [this](const QStringList& m) { shown << m; };
    }

    // The Message Center text that reports sent since the last call.
    QString takeText() {
        QString text = s.Reports.MessageCenterText;
        s.Reports.MessageCenterText.clear();
        return text;
    }

    QTemporaryDir dir;
    std::unique_ptr<SharedState> shared = std::make_unique<SharedState>();
    std::unique_ptr<ResultsState> state = std::make_unique<ResultsState>();
    ResultsSession session{*shared, *state};
    SharedState& s = *shared;
    ResultsState& r = *state;
    QStringList shown;
};

}  // namespace duv
