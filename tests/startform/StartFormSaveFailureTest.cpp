// The start form's writers with the disk filling up part way: the two
// point-model saves, "Save Protocol" and the caller's copy of the loaded
// event setup ("c:\thisevent.evt"). Each keeps the old file whole and says so.

#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include "model/EventSetupCodec.h"
#include "model/ProtocolFixtures.h"
#include "startform/HelloForm.h"
#include "startform/JudgingStart.h"
#include "support/TestServices.h"
#include "support/WriteFailure.h"
#include "ui/AppContext.h"

namespace duv {

using namespace fixtures;

namespace {

// Each test starts from the installed data files, with a form context built on the shared state.
class StartFormSaveFailureTest : public ::testing::Test {
protected:
    void SetUp() override { ts.installDataFiles(); }

    TestServices ts;
    SharedState& s = *ts.state;
    AppContext ctx{*ts.state, ts.services};
};

// The member pointers let one test body drive either save button together with the table that
// button writes.
struct PointModelCase {
    const char* name;
    const char* file;
    QPushButton* HelloForm::*button;
    PointModelTable SharedState::*table;
};
// Gives each parameter its readable name in test output.
void PrintTo(const PointModelCase& c, std::ostream* os) { *os << c.name; }

class PointModelSaveFailureTest : public StartFormSaveFailureTest,
                                  public ::testing::WithParamInterface<PointModelCase> {};

TEST_P(PointModelSaveFailureTest, SaveCutShortKeepsTheModelFileAndSaysPointModelNotLoaded) {
    const PointModelCase& c = GetParam();
    HelloForm form(ctx);
    form.show();
    const QByteArray old = ts.readFile(QLatin1String(c.file));
    ASSERT_GT(old.size(), 1000);
    (s.*(c.table))[0].Base = 12.5f;  // an edit in the grid, not yet saved

    ts.dialogs.expectMessage(QStringLiteral("Point Model not loaded"));
    {
        // The limit is half the old file size, so the rewrite is cut off part way; it is active
        // only inside this block.
        FileSizeLimit limit(static_cast<rlim_t>(old.size() / 2));
        ASSERT_TRUE(limit.active());
        (form.*(c.button))->click();
    }
    EXPECT_TRUE(ts.dialogs.allAnswered());
    // The old file must survive byte for byte, even though the write failed.
    EXPECT_EQ(ts.readFile(QLatin1String(c.file)), old);
    EXPECT_FALSE(FilesIn(ts.dir.path()).join(' ').contains(QLatin1String(c.file) + QLatin1Char('.')))
        << "no temporary file is left beside it";

    // With room on the disk the same button saves the edit.
    (form.*(c.button))->click();
    // Without the limit the same click writes the 12.5 edit, so the file now differs.
    EXPECT_NE(ts.readFile(QLatin1String(c.file)), old);
}

const PointModelCase PointModelCases[] = {
    {"SaveIsuPointModel", "ISUPointModel.txt", &HelloForm::Command27, &SharedState::IsuPointModel},
    {"SaveDuvPointModel", "DUVPointModel.txt", &HelloForm::Command28, &SharedState::DuvPointModel},
};
INSTANTIATE_TEST_SUITE_P(Buttons, PointModelSaveFailureTest, ::testing::ValuesIn(PointModelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartFormSaveFailureTest, SaveProtocolCutShortLeavesTheProtocolFileAsItWasAndSaysWhy) {
    // Builds two station content files with the same event, each with two elements and one set of
    // components.
    for (int j = 0; j < 2; ++j) {
        auto station = std::make_unique<SharedState>();
        SetEvent(*station, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna Berg", "Club A"}, {"Eva Lind", "Club B"}});
        SetElement(*station, 0, 0, {"2A", 3.3f, 1, 0.5f});
        SetElement(*station, 1, 0, {"3T", 4.0f, -1, -1.0f});
        SetComponents(*station, 0, {5, 5, 5, 5, 5});
        WriteContentFile(*station, ts.path(QStringLiteral("judge%1.duv").arg(j + 1)));
    }
    HelloForm form(ctx);
    ts.dialogs.answerOpen("Open Content", ts.path("judge1.duv"));
    // Command30 loads the first judge's content and Command29 the second; Command2 then writes the
    // first protocol block.
    form.Command30->click();
    ts.dialogs.answerOpen("Open Content", ts.path("judge2.duv"));
    form.Command29->click();
    ts.dialogs.answerSave("Save Segment Protocol File", ts.path("protocol.txt"));
    form.Command2->click();
    const QByteArray old = ts.readFile("protocol.txt");
    ASSERT_FALSE(old.isEmpty());

    // The second segment block meets the limit half way.
    ts.dialogs.answerSave("Save Segment Protocol File", ts.path("protocol.txt"));
    ts.dialogs.expectMessageStartingWith(QStringLiteral("File too large"));
    {
        // The limit is 1.5 times the current file size, so the second block appended to it hits
        // the limit half way through.
        FileSizeLimit limit(static_cast<rlim_t>(old.size() + old.size() / 2));
        ASSERT_TRUE(limit.active());
        form.Command2->click();
    }
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_EQ(ts.readFile("protocol.txt"), old);
    // LastError 75 records the failed write, and the file is left exactly as it was.
    EXPECT_EQ(s.LastError, 75);

    // The next save appends the whole block after the first.
    ts.dialogs.answerSave("Save Segment Protocol File", ts.path("protocol.txt"));
    // Without the limit the whole second block is appended, so the competition line appears twice.
    form.Command2->click();
    const QByteArray both = ts.readFile("protocol.txt");
    EXPECT_TRUE(both.startsWith(old));
    EXPECT_EQ(both.count("Competition\tSpring Cup"), 2);
}

TEST_F(StartFormSaveFailureTest, SetupCopyCutShortKeepsTheEarlierCopyAndStopsWithSetupNotLoaded) {
    // A single SENIOR/LSP event model lets both combo boxes select those entries.
    ts.writeFile(QStringLiteral("EventModels.txt"),
                 "Level\tSegment\r\nLEVEL\tSENIOR\r\nSEGMENT\tLSP\r\n"
                 "SENIOR\tLSP\t170\t85\t8\t0\t0.8\t0.8\t0.8\t0.8\t0.8\t1\t1\t1\t1\t2\t2\r\n");
    ASSERT_TRUE(QDir(ts.dir.path()).mkdir(QStringLiteral("cdrive")));
    // Drive C is mapped to a folder in the test directory, and the earlier copy of thisevent.evt
    // goes there.
    ts.services.drives.map(QLatin1Char('C'), ts.path(QStringLiteral("cdrive")));
    EventSetupRecord earlier;
    earlier.Competition = QStringLiteral("Autumn Cup");
    const QByteArray oldCopy = EncodeEventSetup(earlier);
    ts.writeFile(QStringLiteral("cdrive/thisevent.evt"), oldCopy);

    EventSetupRecord setup;
    setup.Competition = QStringLiteral("Winter Cup");
    setup.EventLevel = QStringLiteral("SENIOR");
    setup.EventSegment = QStringLiteral("LSP");
    setup.NumSkaters = 2;
    setup.SkaterName[0] = QStringLiteral("Anna Berg");
    setup.SkaterName[1] = QStringLiteral("Eva Lind");
    ts.writeFile(QStringLiteral("winter.evt"), EncodeEventSetup(setup));

    bool stationShown = false;
    ctx.showStation = [&stationShown] { stationShown = true; };
    HelloForm form(ctx);
    form.show();
    form.Combo1->setCurrentIndex(form.Combo1->findText(QStringLiteral("SENIOR")));
    form.Combo2->setCurrentIndex(form.Combo2->findText(QStringLiteral("LSP")));
    ASSERT_EQ(s.SelectedSegment, QStringLiteral("LSP"));
    // CallerFlag makes loading a setup also write the caller's copy to thisevent.evt on drive C.
    form.CallerFlag->setChecked(true);
    const QStringList before = FilesIn(ts.dir.path());
    ts.dialogs.answerOpen(QStringLiteral("Load Setup File"), ts.path(QStringLiteral("winter.evt")));
    ts.dialogs.expectMessage(JudgingMessages::SetupNotLoaded + QStringLiteral("75"));
    {
        // A 300-byte limit cuts that copy short, so loading stops with SetupNotLoaded and the
        // error 75.
        FileSizeLimit limit(300);
        ASSERT_TRUE(limit.active());
        form.Command1->click();
    }
    EXPECT_TRUE(ts.dialogs.allAnswered());
    // After the failed copy the station window is never shown.
    EXPECT_FALSE(stationShown);
    EXPECT_EQ(ts.readFile(QStringLiteral("cdrive/thisevent.evt")), oldCopy);
    // The folder still holds only the earlier copy; no temporary file is left in it.
    EXPECT_EQ(FilesIn(ts.path(QStringLiteral("cdrive"))), QStringList{"thisevent.evt"});
    // Nothing was taken and no station file was opened.
    EXPECT_EQ(s.EventSetup, EventSetupRecord{});
    EXPECT_EQ(s.SkaterNameCount, 0);
    EXPECT_EQ(FilesIn(ts.dir.path()), before);
}

}  // namespace

}  // namespace duv
