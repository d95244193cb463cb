#pragma once
// The results screen on a real championship (the 2017 Grand Prix in Canada:
// 8 segment blocks, 9 judges), with every report and graph attached, the
// dialogs answered by the test doubles and every message box recorded.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "analysis/AnalysisMenus.h"
#include "analysis/Cabal.h"
#include "graphs/GraphMenus.h"
#include "graphs/ScreenGraphs.h"
#include "model/ModelFiles.h"
#include "platform/GraphClipboard.h"
#include "platform/MetafileBackdrop.h"
#include "results/ROREzivodu.h"
#include "startform/UserInput.h"
#include "support/TestServices.h"
#include "ui/AppContext.h"
#include "ui/MESSAGE1.h"

namespace duv {

inline const QString RealCompetition = QStringLiteral("ISU GP 2017 Skate Canada International");

// The point model the screen decodes with: the event's own season, or the
// shipped one, which lacks many of the event's codes.
enum class Model { Season, Shipped };

inline QString ModelFile(Model m) {
    return m == Model::Season ? RealEventFile(QStringLiteral("ISUPointModel-2017-18.txt"))
                              : SourceDataFile(QStringLiteral("ISUPointModel.txt"));
}

inline const char* ModelName(Model m) { return m == Model::Season ? "season" : "shipped"; }

// The results screen's items in groups, each group run with each model.
enum class Group { Analysis, GraphSegment, GraphEvent, GraphSkater, GridAndBivariate };

struct MenuCase {
    const char* name;
    Model model;
    Group group;
};
inline void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }
inline std::string MenuCaseName(const ::testing::TestParamInfo<MenuCase>& info) { return info.param.name; }

inline const MenuCase MenuCases[] = {
    {"SeasonAnalysis", Model::Season, Group::Analysis},
    {"SeasonGraphSegment", Model::Season, Group::GraphSegment},
    {"SeasonGraphEvent", Model::Season, Group::GraphEvent},
    {"SeasonGraphSkater", Model::Season, Group::GraphSkater},
    {"SeasonGridAndBivariate", Model::Season, Group::GridAndBivariate},
    {"ShippedAnalysis", Model::Shipped, Group::Analysis},
    {"ShippedGraphSegment", Model::Shipped, Group::GraphSegment},
    {"ShippedGraphEvent", Model::Shipped, Group::GraphEvent},
    {"ShippedGraphSkater", Model::Shipped, Group::GraphSkater},
    {"ShippedGridAndBivariate", Model::Shipped, Group::GridAndBivariate},
};

class RealEventScreen {
public:
    // With `window` the screen is shown at that size before the file opens,
    // as a maximised window on a desktop.
    explicit RealEventScreen(Model model, std::optional<QSize> window = std::nullopt) {
        ts.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture());
        SharedState& s = *ts.state;
        s.GraphFileName = QStringLiteral("draw$");  // as the start form sets it
        const ModelFileResult read = LoadPointModel(s, s.IsuPointModel, ModelFile(model));
        EXPECT_TRUE(read.ok) << read.failureText.toStdString();
        s.IsuModelCount = s.LoadedRowCount;
        ts.dialogs.recordUnscriptedMessages(true);
        screen = std::make_unique<ROREzivodu>(ctx);
        ScreenGraphs(*screen, &clipboard);
        AttachAnalysis(*screen);
        AttachGraphs(*screen);
        if (window) {
            screen->resize(*window);
            screen->show();
        }
        ts.dialogs.answerOpen(QStringLiteral("Open Protocol"), RealEventFile(QStringLiteral("gpcan2017.txt")));
        screen->mnuFileItem[1]->trigger();
    }

    // The boxes shown while `act` runs.
    QStringList boxes(const std::function<void()>& act) {
        const qsizetype before = ts.dialogs.messages().size();
        act();
        return ts.dialogs.messages().mid(before);
    }
    QString messageCenterText() { return ctx.messageCenter().Text1->toPlainText(); }

    void answerPrompt(const QString& typed) {
        ts.modal.expect(QStringLiteral("User Input Required"), [typed](QDialog& d) {
            auto& prompt = dynamic_cast<UserInput&>(d);
            prompt.Text1->setText(typed);
            prompt.Command1->click();
        });
    }
    void answerConditions() {
        ts.modal.expect(QStringLiteral("Select Conditions"),
                        [](QDialog& d) { dynamic_cast<Cabal&>(d).Command1->click(); });
    }

    TestServices ts;
    AppContext ctx{*ts.state, ts.services};
    MemoryGraphClipboard clipboard;
    std::unique_ptr<ROREzivodu> screen;
};

}  // namespace duv
