#pragma once
// Protocols written by the project's own writer and opened in a results
// session without a screen: the walk's messages are collected, the Message
// Center text is read from the shared state, and the history file can be
// opened to read the HTML the reports write.

#include <memory>
#include <vector>

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "AnomalyFixture.h"
#include "analysis/ElementStatisticsWalk.h"
#include "model/ProtocolReader.h"
#include "model/ProtocolWriter.h"
#include "model/Reports.h"
#include "model/SharedState.h"
#include "results/ResultsSession.h"
#include "results/ResultsState.h"
#include "support/TestServices.h"

namespace duv::statistics {

struct ElementSpec {
    const char* code;
    std::vector<int> grades;  // one per judge
};

struct SkaterSpec {
    const char* name;
    const char* partner = "";
    std::vector<ElementSpec> elements = {};
    // marks[component][judge]
    std::vector<std::vector<Single>> marks = {};
    Single total = 0;
};

struct SegmentSpec {
    const char* competition;
    const char* code;  // "lsp" ...
    int judges;
    std::vector<SkaterSpec> skaters;
    const char* dance = "";
};

inline int SegmentIndex(const char* code) {
    return static_cast<int>(ProtocolSegmentCodes().indexOf(QString::fromLatin1(code).toUpper()));
}

class StatisticsTest : public ::testing::Test {
protected:
    StatisticsTest() {
        AddWholeStepModel(s);
        session.loadScreen();
        hooks.showMessages = [this](const QStringList& m) { shown << m; };
    }

    // Appends one segment block with the writer, from a state of its own.
    void append(const SegmentSpec& want) {
        auto w = std::make_unique<SharedState>();
        SegmentRecordType& seg = w->SegmentRecord;
        seg.Competition = QString::fromLatin1(want.competition);
        seg.CompetitionDate = 38412.5;
        seg.EventSegment = QString::fromLatin1(want.code);
        seg.DanceName = QString::fromLatin1(want.dance);
        seg.NumJudges = static_cast<Integer>(want.judges);
        seg.NumSkaters = static_cast<Integer>(want.skaters.size());
        seg.MaxElements = 8;
        seg.NumComponents = seg.EventSegment == QLatin1String("dcd") ? 4 : 5;
        for (std::size_t i = 0; i < want.skaters.size(); ++i) {
            const SkaterSpec& from = want.skaters[i];
            SkaterRecord& sk = seg.Skaters[i];
            sk.Name = QString::fromLatin1(from.name);
            sk.Partner = QString::fromLatin1(from.partner);
            sk.Place = static_cast<Integer>(i + 1);
            sk.Total = from.total;
            sk.NumElements = static_cast<Integer>(from.elements.size());
            for (std::size_t k = 0; k < from.elements.size(); ++k) {
                ElementRecord& e = sk.Elements[k];
                e.Code = QString::fromLatin1(from.elements[k].code);
                e.Base = 4.0f;
                for (std::size_t j = 0; j < from.elements[k].grades.size(); ++j)
                    e.Grade[j] = static_cast<Integer>(from.elements[k].grades[j]);
            }
            for (std::size_t c = 0; c < from.marks.size(); ++c) {
                ComponentRecord& comp = sk.Components[c];
                comp.Factor = 1.0f;
                for (std::size_t j = 0; j < from.marks[c].size(); ++j) comp.Mark[j] = from.marks[c][j];
            }
        }
        const ProtocolWriteResult written = AppendProtocol(*w, path);
        ASSERT_TRUE(written.ok) << written.messages.join(' ').toStdString();
    }

    // Writes the segments and opens the file; `code` selected in the segment
    // list.
    void open(const std::vector<SegmentSpec>& segments, const char* code) {
        for (const SegmentSpec& seg : segments) append(seg);
        session.selectSegment(SegmentIndex(code));
        const QStringList opened = session.openProtocol(path);
        ASSERT_TRUE(opened.isEmpty()) << opened.join(' ').toStdString();
        ASSERT_FALSE(s.CompetitionList.isEmpty());
        session.selectSegment(SegmentIndex(code));
    }

    // The analyst's selection before a run.
    void select(int competition, int skater) {
        session.selectCompetition(competition);
        session.selectSkaterEntry(skater);
    }

    AnalysisWalk::Selection selection() const {
        return {s.CompetitionListIndex, s.EventListIndex, r.SkaterListIndex};
    }

    void openHistory() {
        OpenHistoryFile(s, ts.path(QStringLiteral("history.htm")));
        ASSERT_TRUE(IsSet(s.HistoryFileOpen));
    }
    QString history() {
        CloseHistoryFile(s);
        return QString::fromLatin1(ts.readFile(QStringLiteral("history.htm")));
    }

    // The report's text; the Message Center's pending text is taken.
    QString messageCenter() { return TakeMessageCenterText(s); }

    TestServices ts;
    SharedState& s = *ts.state;
    std::unique_ptr<ResultsState> state = std::make_unique<ResultsState>();
    ResultsState& r = *state;
    ResultsSession session{s, r};
    ReportWalkHooks hooks;
    AnalysisWalk walk{session, hooks};
    QStringList shown;  // the walk's messages, in order
    const QString path = ts.path(QStringLiteral("protocol.txt"));
};

// Joins the pieces of a report as they are sent.
inline QString Text(std::initializer_list<const char*> pieces) {
    QString out;
    for (const char* p : pieces) out += QString::fromLatin1(p);
    return out;
}

}  // namespace duv::statistics
