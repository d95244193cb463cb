#pragma once
// The results screen with a fresh state, the dialog double, a small ISU point
// model and protocol files written by the project's own writer.

#include <functional>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "model/ProtocolWriter.h"
#include "model/SharedState.h"
#include "results/ROREzivodu.h"
#include "ui/AppContext.h"
#include "support/SteppedPointModel.h"
#include "support/TestServices.h"

namespace duv {

// One segment block to append: grades and marks follow from the skater,
// element, component and judge numbers, so every skater scores differently.
struct SegmentSpec {
    const char* competition;
    const char* code;
    int judges;
    int skaters;
};

inline const char* const ElementCodes[] = {"3T", "2A", "CCoSp3", "SlSt2", "3Lz", "2F", "FSSp2", "3S"};

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        addModelRow("JUMP", "3T", 4.0f, 1.0f);
        addModelRow("JUMP", "2A", 3.5f, 1.0f);
        addModelRow("SPIN", "CCoSp3", 3.0f, 0.5f);
        addModelRow("SEQN", "SlSt2", 2.3f, 0.5f);
        addModelRow("JUMP", "3Lz", 6.0f, 1.0f);
        addModelRow("JUMP", "2F", 1.8f, 0.3f);
        addModelRow("SPIN", "FSSp2", 2.3f, 0.5f);
        addModelRow("JUMP", "3S", 4.5f, 1.0f);
    }

    std::unique_ptr<ROREzivodu> open() { return std::make_unique<ROREzivodu>(ctx); }

    void addModelRow(const char* group, const char* code, Single base, Single step) {
        AddSteppedModelRow(*ts.state, group, code, base, step);
    }

    static int Grade(int skater, int element, int judge) { return (skater * 3 + element * 2 + judge) % 5 - 2; }
    static Single Mark(int skater, int component, int judge) {
        return 5.0f + 0.25f * static_cast<Single>((skater * 5 + component + judge * 3) % 11);
    }

    // Appends a segment block to the protocol file with the writer; a
    // separate state, so the screen's own state is not touched. `adjust`
    // changes the segment record before it is written.
    void appendSegment(const QString& path, const SegmentSpec& want,
                       const std::function<void(SegmentRecordType&)>& adjust = {}) {
        auto s = std::make_unique<SharedState>();
        SegmentRecordType& seg = s->SegmentRecord;
        seg.Competition = QLatin1String(want.competition);
        seg.CompetitionDate = 38412.5;
        seg.EventSegment = QLatin1String(want.code);
        seg.NumJudges = static_cast<Integer>(want.judges);
        seg.NumSkaters = static_cast<Integer>(want.skaters);
        seg.MaxElements = 8;
        seg.NumComponents = 5;
        for (int i = 0; i < want.skaters; ++i) {
            SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
            sk.Name = QStringLiteral("%1 Skater%2").arg(QLatin1String(want.code)).arg(i + 1);
            sk.Deduction = i == 1 ? 1.0f : 0.0f;
            sk.NumElements = static_cast<Integer>(5 + i % 4);
            for (int k = 0; k < sk.NumElements; ++k) {
                ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
                e.Code = QLatin1String(ElementCodes[k]);
                e.Base = 2.0f + static_cast<Single>(k);
                for (int j = 0; j < want.judges; ++j) e.Grade[static_cast<std::size_t>(j)] = static_cast<Integer>(Grade(i, k, j));
            }
            for (int c = 0; c < 5; ++c) {
                ComponentRecord& comp = sk.Components[static_cast<std::size_t>(c)];
                comp.Factor = 1.6f;
                for (int j = 0; j < want.judges; ++j) comp.Mark[static_cast<std::size_t>(j)] = Mark(i, c, j);
            }
        }
        if (adjust) adjust(seg);
        const ProtocolWriteResult w = AppendProtocol(*s, path);
        ASSERT_TRUE(w.ok) << w.messages.join(' ').toStdString();
    }

    // Two competitions: Spring Cup (LSP 9 judges 4 skaters, LFS 9 judges 5
    // skaters) and Autumn Trophy (MSP 5 judges 3 skaters, MFS 7 judges 2).
    QString writeTwoCompetitions() {
        const QString path = ts.path(QStringLiteral("protocol.txt"));
        appendSegment(path, {"Spring Cup", "lsp", 9, 4});
        appendSegment(path, {"Spring Cup", "lfs", 9, 5});
        appendSegment(path, {"Autumn Trophy", "msp", 5, 3});
        appendSegment(path, {"Autumn Trophy", "mfs", 7, 2});
        return path;
    }

    // File > Open Protocol with the start form's protocol dialog answered.
    void openProtocol(ROREzivodu& form, const QString& path) {
        ts.dialogs.answerOpen(QStringLiteral("Open Protocol"), path);
        form.mnuFileItem[1]->trigger();
    }

    static bool Red(const QLineEdit* box) { return box->styleSheet().contains(QLatin1String("255, 0, 0")); }
    static QLineEdit* Cell(ROREzivodu& form, int row, int judge) {
        return form.Text1[static_cast<std::size_t>(CellIndex(row, judge))];
    }

    TestServices ts;
    AppContext ctx{*ts.state, ts.services};
    SharedState& s = *ts.state;
};

}  // namespace duv
