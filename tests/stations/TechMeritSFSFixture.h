#pragma once
// A station screen on a fresh state: the data files in the program folder,
// the ISU point model and the event models loaded, the role and the segment
// chosen as the start form chooses them, and helpers that answer the pickers
// and the GoE dialog.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>

#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/EventModelLookup.h"
#include "model/ModelFiles.h"
#include "model/SharedState.h"
#include "model/TextHelpers.h"
#include "platform/SSRibbon.h"
#include "ui/AppContext.h"
#include "stations/Evaluate.h"
#include "stations/TechMeritSFS.h"
#include "stations/TechMeritSFSWidgets.h"
#include "support/TestServices.h"

namespace duv {

enum class Role { Judge, Caller, Practice };

inline const char* RoleName(Role r) {
    switch (r) {
    case Role::Judge:
        return "judge";
    case Role::Caller:
        return "caller";
    case Role::Practice:
        return "practice";
    }
    return "";
}

// Answers the next modal dialog, which must be of type D, with f.
template <typename D>
ModalDouble::Action Answer(std::function<void(D&)> f) {
    return [f](QDialog& d) {
        auto* dialog = dynamic_cast<D*>(&d);
        ASSERT_NE(dialog, nullptr) << d.windowTitle().toStdString();
        f(*dialog);
    };
}

// The GoE dialog's button of a grade text ("-3" .. "+3", "00").
inline SSRibbon* GradeButton(Evaluate& d, const QString& grade) {
    const QStringList order{"-3", "-2", "-1", "00", "+1", "+2", "+3"};
    const auto index = order.indexOf(grade);
    return index < 0 ? nullptr : d.GradeButtons[static_cast<std::size_t>(index)];
}

class StationTest : public ::testing::Test {
protected:
    StationTest() {
        ts.installDataFiles();
        ModelFileResult r = LoadPointModel(s, s.IsuPointModel, ts.path("ISUPointModel.txt"), &s.IsuModelType);
        EXPECT_TRUE(r.ok) << r.failureText.toStdString();
        s.IsuModelCount = s.LoadedRowCount;
        r = LoadEventModels(s, ts.path("EventModels.txt"));
        EXPECT_TRUE(r.ok) << r.failureText.toStdString();
        s.EventModelCount = s.LoadedRowCount;
        s.LogToTextBox = FlagSet;  // as the start form's load leaves it
        s.LineBreak = QStringLiteral("\r\n");
        ctx.showStartForm = [this] { ++startFormShown; };
        ctx.exitProgram = [this] { ++programEnded; };
    }

    // The flags and the values in force as the start form leaves them for the
    // role, level and segment (the event model's times, elements, weights).
    void choose(Role role, const QString& level, const QString& segment) {
        s.ProgramContent.fill(ContentRecord{});  // the start form's load clears the content
        s.CallerStation = ToFlag(role == Role::Caller);
        s.GameMode = ToFlag(role == Role::Practice);
        s.SelectedLevel = level;
        s.SelectedSegment = segment;
        s.CurrentSegmentCode = segment;
        s.EventSetup.EventLevel = level;
        if (role == Role::Caller) {
            // The caller's start order, as "Judge an Event" leaves it.
            s.SkaterNameCount = 2;
            s.SkaterNames[0] = FixedText32("Anna Adler");
            s.SkaterNames[1] = FixedText32("Berta Brandt");
        }
        if (LookUpEventModel(s)) return;
        ADD_FAILURE() << "no event model " << level.toStdString() << " " << segment.toStdString();
    }

    // Loads the screen (the dialogs it shows must have been scripted).
    TechMeritSFS& open() {
        station = std::make_unique<TechMeritSFS>(ctx);
        return *station;
    }

    // A kind button answered by a picker action.
    template <typename D>
    void enter(QPushButton* button, const char* pickerTitle, std::function<void(D&)> pick) {
        ts.modal.expect(pickerTitle, Answer<D>(std::move(pick)));
        button->click();
    }

    // Grades row r through the GoE dialog.
    void grade(int row, const QString& text) {
        ts.modal.expect("Evaluate", Answer<Evaluate>([text](Evaluate& d) {
                            SSRibbon* b = GradeButton(d, text);
                            ASSERT_NE(b, nullptr);
                            b->click();
                        }));
        station->Assess[static_cast<std::size_t>(row)]->click();
    }

    const ContentRecord& slot(int row, int skater = 0) const { return s.ProgramContent(skater, row); }
    QString logText() const { return station->LocalContent->toPlainText(); }
    QStringList logLines() const { return logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    TestServices ts;
    SharedState& s = *ts.state;
    AppContext ctx{s, ts.services};
    int startFormShown = 0;
    int programEnded = 0;
    std::unique_ptr<TechMeritSFS> station;
};

}  // namespace duv
