#pragma once
// A fresh state with a small event model, the test services, and helpers that
// open the event builder and work its entry boxes and lists.

#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include "eventsetup/BuildEvent.h"
#include "model/SharedState.h"
#include "ui/AppContext.h"
#include "support/TestServices.h"

namespace duv {

// Levels SENIOR and JUNIOR; segments LSP, LFS, PSP, DCD, DOD, DFD; two dances.
// Event models: SENIOR LSP (8 elements, 0.8), SENIOR PSP (7, 0.8), SENIOR DCD
// (8, 0.5 x 4 and 0), JUNIOR LFS (12, 1.6). Other pairs have no model.
inline void InstallEventModels(SharedState& s) {
    const QStringList levels{"SENIOR", "JUNIOR"};
    const QStringList segments{"LSP", "LFS", "PSP", "DCD", "DOD", "DFD"};
    const QStringList dances{"Blues", "Quickstep"};
    for (int i = 0; i < levels.size(); ++i) s.LevelList[static_cast<std::size_t>(i)] = levels[i];
    for (int i = 0; i < segments.size(); ++i) s.SegmentList[static_cast<std::size_t>(i)] = segments[i];
    for (int i = 0; i < dances.size(); ++i) s.DanceList[static_cast<std::size_t>(i)] = dances[i];
    s.LevelCount = static_cast<Integer>(levels.size());
    s.SegmentCount = static_cast<Integer>(segments.size());
    s.DanceCount = static_cast<Integer>(dances.size());
    const auto row = [](const char* level, const char* segment, Integer elements,
                        std::array<Single, 5> weights) {
        EventModel m;
        m.Level = QLatin1String(level);
        m.Segment = QLatin1String(segment);
        m.MaxElements = elements;
        m.Weight = weights;
        return m;
    };
    s.EventModels[0] = row("SENIOR", "LSP", 8, {0.8f, 0.8f, 0.8f, 0.8f, 0.8f});
    s.EventModels[1] = row("SENIOR", "PSP", 7, {0.8f, 0.8f, 0.8f, 0.8f, 0.8f});
    s.EventModels[2] = row("SENIOR", "DCD", 8, {0.5f, 0.5f, 0.5f, 0.5f, 0.0f});
    s.EventModels[3] = row("JUNIOR", "LFS", 12, {1.6f, 1.6f, 1.6f, 1.6f, 1.6f});
    s.EventModelCount = 4;
}

class BuilderTest : public ::testing::Test {
protected:
    BuilderTest() { InstallEventModels(*t.state); }

    std::unique_ptr<BuildEvent> open() { return std::make_unique<BuildEvent>(ctx); }

    // A builder showing the test event of a SENIOR short program (officials,
    // 7 judges, 12 skaters): every test of SAVE passes.
    std::unique_ptr<BuildEvent> openTestEvent() {
        auto b = open();
        choose(b->BuildLevels, "SENIOR");
        choose(b->BuildSegments, "LSP");
        b->Command13->click();
        return b;
    }

    static void choose(QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }

    static void fillBoxes(BuildEvent& b, const QString& name, const QString& club,
                          const QString& partner = {}, const QString& partnerClub = {}) {
        b.NameBuffer->setText(name);
        b.ClubBuffer->setText(club);
        b.PNameBuffer->setText(partner);
        b.PClubBuffer->setText(partnerClub);
    }

    static void addJudge(BuildEvent& b, const QString& name, const QString& city) {
        fillBoxes(b, name, city);
        b.Command3->click();
    }

    static void addSkater(BuildEvent& b, const QString& name, const QString& club,
                          const QString& partner = {}, const QString& partnerClub = {}) {
        fillBoxes(b, name, club, partner, partnerClub);
        b.Command10->click();
    }

    // Replaces the box's text as typing does.
    static void type(QLineEdit* box, const QString& text) {
        box->selectAll();
        box->insert(text);
    }

    static QStringList entries(const QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    }

    // Closes a window whose event changed: the question is answered "Yes".
    void closeDiscarding(BuildEvent& b) {
        t.dialogs.answerAsk(true, BuildMessages::CloseUnsaved);
        b.close();
    }

    EventSetupRecord& rec() { return t.state->EventSetup; }

    TestServices t;
    AppContext ctx{*t.state, t.services};
};

}  // namespace duv
