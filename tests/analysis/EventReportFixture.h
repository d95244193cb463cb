#pragma once
// Protocols for the segment report and event results tests, written by the
// project's own writer and read back through the results session: a point
// model whose GoE values are whole steps, skaters given element by element
// with each judge's grade and component by component with each judge's mark.

#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "analysis/SegmentReportWalk.h"
#include "model/ProtocolReader.h"
#include "model/ProtocolWriter.h"
#include "model/Reports.h"
#include "model/SharedState.h"
#include "results/ResultsSession.h"
#include "results/ResultsState.h"
#include "support/SteppedPointModel.h"
#include "support/TestServices.h"
#include "support/WriteFailure.h"

namespace duv {

namespace eventfixture {

struct ElementSpec {
    const char* code;
    std::vector<int> grades;  // one per judge
};

struct SkaterSpec {
    const char* name;
    const char* partner;
    std::vector<ElementSpec> elements;
    // Each component's marks, one per judge; every component has factor 1.
    std::vector<std::vector<Single>> components;
    Single deduction = 0;
};

struct SegmentSpec {
    const char* competition;
    const char* code;  // lower case
    int judges;
    std::vector<SkaterSpec> skaters;
    const char* dance = "";
};

// Every component of a skater with the same marks.
inline std::vector<std::vector<Single>> SameComponents(int count, std::vector<Single> marks) {
    return std::vector<std::vector<Single>>(static_cast<std::size_t>(count), marks);
}

// The point model of the fixtures: singles, pairs, dance and the waltz
// patterns, each with its base value and the GoE value of one grade step.
struct ModelRowSpec {
    const char* group;
    const char* code;
    Single base;
    Single step;
};
inline constexpr ModelRowSpec FixtureModel[] = {
    {"JUMP", "3T", 4.0f, 1.0f},   {"SPIN", "CSp", 2.0f, 0.5f},   {"SEQN", "StSq", 3.0f, 0.5f},
    {"TWIST", "3Tw", 5.0f, 1.0f}, {"PSPIN", "PSp", 3.0f, 0.5f},  {"PSEQN", "PSt", 2.0f, 0.5f},
    {"DLIFT", "Li", 3.0f, 0.5f},  {"DSPIN", "Sp", 2.0f, 0.5f},   {"DSTEP", "St", 4.0f, 1.0f},
    {"waltz", "1Wz", 2.0f, 0.5f}, {"waltz", "2Wz", 2.0f, 0.5f},  {"waltz", "3Wz", 2.0f, 0.5f},
};

inline void InstallPointModel(SharedState& s) {
    for (const ModelRowSpec& row : FixtureModel) AddSteppedModelRow(s, row.group, row.code, row.base, row.step);
}

// The base value the protocol carries for an element: the model's.
inline Single BaseOf(const char* code) {
    for (const ModelRowSpec& row : FixtureModel)
        if (QLatin1String(row.code) == QLatin1String(code)) return row.base;
    return 0;
}

// Appends one segment block with the writer, from a state of its own.
inline void AppendSegment(const QString& path, const SegmentSpec& want) {
    auto s = std::make_unique<SharedState>();
    SegmentRecordType& seg = s->SegmentRecord;
    seg.Competition = QString::fromUtf8(want.competition);
    seg.CompetitionDate = 45000.5;
    seg.EventSegment = QLatin1String(want.code);
    seg.DanceName = QLatin1String(want.dance);
    seg.NumJudges = static_cast<Integer>(want.judges);
    seg.NumSkaters = static_cast<Integer>(want.skaters.size());
    seg.MaxElements = 8;
    seg.NumComponents = want.skaters.empty() ? 5 : static_cast<Integer>(want.skaters.front().components.size());
    for (std::size_t i = 0; i < want.skaters.size(); ++i) {
        const SkaterSpec& skater = want.skaters[i];
        SkaterRecord& sk = seg.Skaters[i];
        sk.Name = QString::fromUtf8(skater.name);
        sk.Partner = QString::fromUtf8(skater.partner);
        sk.Deduction = skater.deduction;
        sk.Total = static_cast<Single>(100 - static_cast<int>(i));  // the file keeps the list order
        sk.Place = static_cast<Integer>(i + 1);
        sk.NumElements = static_cast<Integer>(skater.elements.size());
        for (std::size_t k = 0; k < skater.elements.size(); ++k) {
            ElementRecord& e = sk.Elements[k];
            e.Code = QLatin1String(skater.elements[k].code);
            e.Base = BaseOf(skater.elements[k].code);
            for (std::size_t j = 0; j < skater.elements[k].grades.size(); ++j)
                e.Grade[j] = static_cast<Integer>(skater.elements[k].grades[j]);
        }
        for (std::size_t c = 0; c < skater.components.size(); ++c) {
            ComponentRecord& comp = sk.Components[c];
            comp.Factor = 1.0f;
            for (std::size_t j = 0; j < skater.components[c].size(); ++j) comp.Mark[j] = skater.components[c][j];
        }
    }
    const ProtocolWriteResult w = AppendProtocol(*s, path);
    ASSERT_TRUE(w.ok) << w.messages.join(' ').toStdString();
}

// A results session over a fresh state with the fixtures' point model.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        InstallPointModel(s);
        session.loadScreen();
    }

    // Writes the segments, opens the file and selects the competition and
    // segment list entries; the messages of the selections are kept.
    // The competition list holds one entry per block; the first of the name is taken.
    void open(const std::vector<SegmentSpec>& segments, const char* competition, const char* segmentCode) {
        const QString path = ts.path(QStringLiteral("protocol.txt"));
        for (const SegmentSpec& skater : segments) AppendSegment(path, skater);
        messages << session.openProtocol(path);
        selectCompetition(competition);
        select(segmentCode);
    }
    void selectCompetition(const char* name) {
        const int index = static_cast<int>(s.CompetitionList.indexOf(QString::fromUtf8(name)));
        ASSERT_GE(index, 0) << name;
        messages << session.selectCompetition(index);
    }
    void select(const char* segmentCode) {
        const auto index = ProtocolSegmentCodes().indexOf(QLatin1String(segmentCode));
        messages << session.selectSegment(static_cast<int>(index));
    }
    // Hooks that keep the walk's messages and empty the pending text.
    ReportWalkHooks keepMessages() {
        ReportWalkHooks hooks;
        hooks.showMessages = [this](const QStringList& m) { walkMessages << m; };
        return hooks;
    }
    QString takeText() { return TakeMessageCenterText(s); }

    TestServices ts;
    SharedState& s = *ts.state;
    ResultsState results;
    ResultsSession session{s, results};
    QStringList messages;
    QStringList walkMessages;
};

}  // namespace eventfixture

}  // namespace duv
