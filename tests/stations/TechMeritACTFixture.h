#pragma once
// The Manual Accounting screen on a fresh state: the data files in the
// program folder, the ISU point model and the event models loaded, content
// files of a small segment written by the model's writer, and helpers that
// answer the GoE, component and picker dialogs the way the accountant does.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "model/ModelFiles.h"
#include "model/ProgramContentFile.h"
#include "model/SharedState.h"
#include "model/TextHelpers.h"
#include "platform/SSRibbon.h"
#include "ui/AppContext.h"
#include "stations/ComponentMarks.h"
#include "stations/Deductions.h"
#include "stations/ElementEntry.h"
#include "stations/Evaluate.h"
#include "stations/ProgramComponents.h"
#include "stations/TechMeritACT.h"
#include "stations/TechMeritSFSWidgets.h"
#include "support/TestServices.h"

namespace duv {

// One element of a program as the caller called it.
struct CalledElement {
    const char* kind;
    const char* code;
    bool secondHalf = false;
    bool invalid = false;
};

// A judge's component mark as the dialog gives it: a whole mark and a
// quarter 0..3.
struct PcMark {
    int whole = 0;
    int quarter = 0;
};

// The small segment of these tests: SENIOR ladies' short program, two
// skaters. Skater 0 has 3T, fcsp3 and 2A (second half); skater 1 has 3F and
// sest3 (invalid) and a fall deduction on skater 0.
inline const std::vector<std::vector<CalledElement>>& SegmentPrograms() {
    static const std::vector<std::vector<CalledElement>> programs{
        {{"JUMP", "3T"}, {"SPIN", "fcsp3"}, {"JUMP", "2A", true}},
        {{"JUMP", "3F"}, {"SEQN", "sest3", false, true}},
    };
    return programs;
}

class AccountingTest : public ::testing::Test {
protected:
    AccountingTest() {
        ts.installDataFiles();
        loadModels(s);
        s.LineBreak = QStringLiteral("\r\n");
        ts.clock.set(QDateTime(QDate(2005, 3, 1), QTime(14, 30, 5)));
        ctx.showStartForm = [this] { ++startFormShown; };
        ctx.exitProgram = [this] { ++programEnded; };
    }

    void loadModels(SharedState& state) {
        ModelFileResult r =
            LoadPointModel(state, state.IsuPointModel, ts.path("ISUPointModel.txt"), &state.IsuModelType);
        EXPECT_TRUE(r.ok) << r.failureText.toStdString();
        state.IsuModelCount = state.LoadedRowCount;
        r = LoadEventModels(state, ts.path("EventModels.txt"));
        EXPECT_TRUE(r.ok) << r.failureText.toStdString();
        state.EventModelCount = state.LoadedRowCount;
    }

    // The event of the segment: level, segment, judges "Judge 1".., skaters
    // "Skater 1".. of "Club 1"..
    static void setEvent(SharedState& o, const QString& level, const QString& segment, int judges, int skaters) {
        o.EventSetup = EventSetupRecord{};
        o.EventSetup.Competition = QStringLiteral("Spring Cup");
        o.EventSetup.EventLevel = level;
        o.EventSetup.EventSegment = segment;
        o.EventSetup.NumJudges = static_cast<Integer>(judges);
        o.EventSetup.NumSkaters = static_cast<Integer>(skaters);
        for (int j = 0; j < judges; ++j)
            o.EventSetup.JudgeName[static_cast<std::size_t>(j)] = QStringLiteral("Judge %1").arg(j + 1);
        for (int k = 0; k < skaters; ++k) {
            o.EventSetup.SkaterName[static_cast<std::size_t>(k)] = QStringLiteral("Skater %1").arg(k + 1);
            o.EventSetup.SkaterClub[static_cast<std::size_t>(k)] = QStringLiteral("Club %1").arg(k + 1);
        }
        o.EventSetup.MaxElements = 8;
        o.EventSetup.ComponentWeight = {0.8F, 0.8F, 0.8F, 0.8F, 0.8F};
        o.SelectedLevel = level;
        o.SelectedSegment = segment;
        o.CurrentSegmentCode = segment;
        o.Weight1 = o.Weight2 = o.Weight3 = o.Weight4 = o.Weight5 = 0.8F;
    }

    // A station's content file of the segment, written by the model's writer:
    // the caller (grades empty) or a judge with grades[skater][row] and
    // marks[skater][component]. The caller's file carries the flags and a
    // fall of 1.0 for skater 0.
    QString writeContentFile(const QString& name, const QString& level, const QString& segment, int judges,
                             const std::vector<std::vector<int>>* grades = nullptr,
                             const std::vector<std::array<PcMark, 5>>* marks = nullptr) {
        auto o = std::make_unique<SharedState>();
        o->IsuPointModel = s.IsuPointModel;
        o->IsuModelCount = s.IsuModelCount;
        const auto& programs = SegmentPrograms();
        setEvent(*o, level, segment, judges, static_cast<int>(programs.size()));
        o->EventSetup.DanceName = danceName;
        const bool caller = grades == nullptr;
        ElementEntry entry(*o, ts.clock);
        for (std::size_t k = 0; k < programs.size(); ++k) {
            o->CurrentSkater = static_cast<Integer>(k);
            for (std::size_t r = 0; r < programs[k].size(); ++r) {
                const CalledElement& e = programs[k][r];
                const Single grade = caller ? 0.0F : static_cast<Single>((*grades)[k][r]);
                entry.store(static_cast<int>(r), e.kind, e.code, grade, SecondHalfInput{caller, e.secondHalf, false});
                if (caller) o->ProgramContent(static_cast<int>(k), static_cast<int>(r)).Invalid = ToFlag(e.invalid);
            }
            if (marks) {
                ComponentMarks pcs(*o, ts.clock);
                pcs.load();
                for (int c = 0; c < ComponentCount; ++c) {
                    pcs.selectWhole(c, (*marks)[k][static_cast<std::size_t>(c)].whole);
                    pcs.selectQuarter(c, (*marks)[k][static_cast<std::size_t>(c)].quarter);
                }
            }
        }
        if (caller) {
            o->MiscDeductions(0, 5) = 1.0F;  // one fall
            o->ProgramContent(0, SkaterHeaderSlot).Deduction = DeductionTotal(*o, 0);
        }
        o->ContentFilePath = ts.path(name);
        o->ContentFileReady = FlagSet;
        const ContentSaveResult saved = SaveContentFile(*o);
        EXPECT_TRUE(saved.ok) << saved.errorText.toStdString();
        return o->ContentFilePath;
    }

    QString writeCallerFile(const QString& level = QStringLiteral("SENIOR"),
                            const QString& segment = QStringLiteral("LSP"), int judges = 3,
                            const QString& name = QStringLiteral("caller.duv")) {
        return writeContentFile(name, level, segment, judges);
    }

    // Opens the screen on the caller's file.
    TechMeritACT& open(const QString& callerFile) {
        ts.dialogs.answerOpen(QStringLiteral("Open Program Content"), callerFile);
        screen = std::make_unique<TechMeritACT>(ctx);
        return *screen;
    }

    // Judge j's grade of row r through the GoE dialog ("-3".."+3", "00").
    void grade(int judge, int row, const QString& text) {
        ts.modal.expect(QStringLiteral("Evaluate"), [text](QDialog& d) {
            auto* dialog = dynamic_cast<Evaluate*>(&d);
            ASSERT_NE(dialog, nullptr);
            const QStringList order{"-3", "-2", "-1", "00", "+1", "+2", "+3"};
            const auto index = order.indexOf(text);
            ASSERT_GE(index, 0);
            dialog->GradeButtons[static_cast<std::size_t>(index)]->click();
        });
        box(judge, row)->click();
    }

    // Judge j's five component marks through the component dialog.
    void components(int judge, const std::array<PcMark, 5>& marks) {
        ts.modal.expect(QStringLiteral("Program Component Marks"), [marks](QDialog& d) {
            auto* dialog = dynamic_cast<ProgramComponents*>(&d);
            ASSERT_NE(dialog, nullptr);
            for (int c = 0; c < ComponentCount; ++c) {
                dialog->wholeRibbon(c, marks[static_cast<std::size_t>(c)].whole)->click();
                dialog->quarterRibbon(c, marks[static_cast<std::size_t>(c)].quarter)->click();
            }
            dialog->Command2->click();
        });
        screen->Text3[static_cast<std::size_t>(judge)]->click();
    }

    ClickBox* box(int judge, int row) const {
        return screen->Assess[static_cast<std::size_t>(TechMeritACT::AssessIndex(judge, row))];
    }
    const ContentRecord& judgeSlot(int judge, int row, int skater = 0) const {
        return s.JudgeMarksTable(skater, row, judge);
    }
    QString text4(int judge) const { return screen->Text4[static_cast<std::size_t>(judge)]->text(); }

    // The compulsory dance the content files name.
    QString danceName;

    TestServices ts;
    SharedState& s = *ts.state;
    AppContext ctx{s, ts.services};
    int startFormShown = 0;
    int programEnded = 0;
    std::unique_ptr<TechMeritACT> screen;
};

}  // namespace duv
