// The start form's merge buttons: judge and caller content files chosen in the
// dialog are merged, scored and appended to the protocol file chosen to save.

#include <gtest/gtest.h>

#include <QPushButton>

#include "model/ProtocolFixtures.h"
#include "model/ProtocolReader.h"
#include "ui/AppContext.h"
#include "startform/HelloForm.h"
#include "support/TestServices.h"

namespace duv {

using namespace fixtures;

namespace {

class HelloFormMergeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ts.installDataFiles();
        // Two judges' files and the caller's, written as the stations write them.
        for (int j = 0; j < 2; ++j) {
            auto station = std::make_unique<SharedState>();
            SetEvent(*station, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna Berg", "Club A"}, {"Eva Lind", "Club B"}});
            SetElement(*station, 0, 0, {"2A", 3.3f, Single(j), j == 0 ? 0.0f : 1.0f});
            SetElement(*station, 1, 0, {"3T", 4.0f, -1, -1.0f});
            SetComponents(*station, 0, {5, 5, 5, 5, 5});
            SetComponents(*station, 1, {4, 4, 4, 4, 4});
            WriteContentFile(*station, ts.path(QStringLiteral("judge%1.duv").arg(j + 1)));
        }
        auto caller = std::make_unique<SharedState>();
        SetEvent(*caller, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna Berg", "Club A"}, {"Eva Lind", "Club B"}});
        caller->MiscDeductions(1, 5) = 1.0f;                        // a fall
        caller->ProgramContent(1, SkaterHeaderSlot).Deduction = 1.0f;  // the skater's total
        WriteContentFile(*caller, ts.path("caller.duv"));
    }

    TestServices ts;
    AppContext ctx{*ts.state, ts.services};
};

TEST_F(HelloFormMergeTest, MergedStationsAreSavedAsAProtocolThatReadsBack) {
    HelloForm form(ctx);
    ts.dialogs.answerOpen("Open Content", ts.path("judge1.duv"));
    form.Command30->click();
    ts.dialogs.answerOpen("Open Content", ts.path("judge2.duv"));
    form.Command29->click();
    ts.dialogs.answerOpen("Open Content", ts.path("caller.duv"));
    form.Command31->click();
    EXPECT_EQ(ts.state->SegmentRecord.NumJudges, 2);
    EXPECT_EQ(ts.state->SegmentRecord.NumSkaters, 2);

    ts.dialogs.answerSave("Save Segment Protocol File", ts.path("protocol.txt"));
    form.Command2->click();
    ASSERT_TRUE(ts.dialogs.allAnswered());
    const QByteArray file = ts.readFile("protocol.txt");
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.contains("Segment\tLSP\t2\t07\t2\t2\r\n"));

    auto back = std::make_unique<SharedState>();
    const ProtocolReadResult r = LoadProtocolFile(*back, ts.path("protocol.txt"));
    ASSERT_TRUE(r.ok) << r.messages.join(" ").toStdString();
    ASSERT_EQ(back->SegmentRecord.NumSkaters, 2);
    // Anna: 2A 3.30 with GoE values 0 and 1 -> 0.50; components 5 x 5 = 25.
    const SkaterRecord& first = back->SegmentRecord.Skaters[0];
    EXPECT_EQ(first.Name, "Anna Berg");
    EXPECT_NEAR(first.Total, 28.8f, 0.001);
    // Eva: 3T 4.00 - 1.00 = 3.00; components 20; the fall deduction 1.00.
    EXPECT_NEAR(back->SegmentRecord.Skaters[1].Total, 22.0f, 0.001);
}

TEST_F(HelloFormMergeTest, CancelledChoicesAreSilentAndAFifteenthJudgeIsRefused) {
    HelloForm form(ctx);
    ts.dialogs.cancelOpen("Open Content");
    form.Command30->click();
    EXPECT_EQ(ts.state->SegmentRecord.NumJudges, 0);
    ts.dialogs.cancelSave("Save Segment Protocol File");
    form.Command2->click();

    ts.state->SegmentRecord.NumJudges = 14;
    ts.dialogs.expectMessage("TOO MANY JUDGES!");
    form.Command29->click();
    EXPECT_EQ(ts.state->SegmentRecord.NumJudges, 14);
}

}  // namespace

}  // namespace duv
