// The start form's merge buttons: judge and caller content files chosen in the
// dialog are merged, scored and appended to the protocol file chosen to save.

#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/ProtocolFixtures.h"
#include "model/Dates.h"
#include "model/ProtocolReader.h"
#include "ui/AppContext.h"
#include "startform/HelloForm.h"
#include "ui/InputHistory.h"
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
        // The caller called the same elements.
        auto caller = std::make_unique<SharedState>();
        SetEvent(*caller, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna Berg", "Club A"}, {"Eva Lind", "Club B"}});
        SetElement(*caller, 0, 0, {"2A", 0, 0, 0});
        SetElement(*caller, 1, 0, {"3T", 0, 0, 0});
        caller->MiscDeductions(1, 5) = 1.0f;                        // a fall
        caller->ProgramContent(1, SkaterHeaderSlot).Deduction = 1.0f;  // the skater's total
        WriteContentFile(*caller, ts.path("caller.duv"));
    }

    // Chooses the file in the content dialog and presses the button; the
    // box the merge is expected to show, if any.
    void merge(QPushButton* button, const char* file, const QStringList& box = {}) {
        ts.dialogs.answerOpen("Open Content", ts.path(file));
        if (!box.isEmpty()) ts.dialogs.expectMessage(box.join('\n'));
        button->click();
    }

    TestServices ts;
    AppContext ctx{*ts.state, ts.services};
};

TEST_F(HelloFormMergeTest, MergedStationsAreSavedAsAProtocolThatReadsBack) {
    HelloForm form(ctx);
    merge(form.Command30, "judge1.duv");
    merge(form.Command29, "judge2.duv");
    merge(form.Command31, "caller.duv");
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

// A judge whose station was closed before Eva skated, merged last: the merge
// keeps its order rule, one box names the file and what it changed, and the
// input history keeps the same lines. The caller's list then differs from
// the record's, which the record keeps: one box more.
TEST_F(HelloFormMergeTest, AFileThatDisagreesIsToldOnceAndKeptInTheInputHistory) {
    auto closed = std::make_unique<SharedState>();
    SetEvent(*closed, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna Berg", "Club A"}, {"Eva Lind", "Club B"}});
    SetElement(*closed, 0, 0, {"2A", 3.3f, 1, 0.5f});
    SetComponents(*closed, 0, {5, 5, 5, 5, 5});
    WriteContentFile(*closed, ts.path("judge3.duv"));

    HelloForm form(ctx);
    merge(form.Command30, "judge1.duv");
    merge(form.Command29, "judge2.duv");
    const QStringList box = {
        QDir::toNativeSeparators(ts.path("judge3.duv")) + " differs from the files merged before:",
        "Skater 2, Eva Lind: no marks from this file, counted as 0; the record held 1 element (3T) and now holds "
        "none; the component factors are now 0.00 instead of 1.00"};
    merge(form.Command29, "judge3.duv", box);
    const QStringList callerBox = {
        QDir::toNativeSeparators(ts.path("caller.duv")) + " differs from the files merged before:",
        "Skater 2, Eva Lind: this file has 1 element (3T), the record holds no elements; the record keeps its list"};
    merge(form.Command31, "caller.duv", callerBox);
    ASSERT_TRUE(ts.dialogs.allAnswered());
    EXPECT_EQ(ts.state->SegmentRecord.NumJudges, 3);

    // Each line of both boxes, in order, as an entry of its own.
    const QString time = LogTime(ts.clock.now().time());
    QString logged;
    for (const QString& line : box + callerBox) logged += time + "  " + line + "\n";
    EXPECT_EQ(ctx.inputHistory().content->toPlainText(), logged);

    // The protocol keeps the order rule: Eva has no elements, factors 0.
    ts.dialogs.answerSave("Save Segment Protocol File", ts.path("protocol.txt"));
    form.Command2->click();
    const QByteArray file = ts.readFile("protocol.txt");
    EXPECT_TRUE(file.contains("\tEva\tLind\tClub B\t-1.00\t0.00\t0.00\t1.00\r\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\t0.00\t4.00\t4.00\t0.00\t2.67\r\n")) << file.toStdString();
}

// A judge who missed Anna's 2A, merged first, then two who saw it: the
// record takes the longer list and the first judge's +1 for the spin stands
// under the 2A. The box names that judge and what each of its grades now
// stands against; the other judge and the caller agree and show nothing.
TEST_F(HelloFormMergeTest, AJudgeWhoseGradesNowStandAgainstOtherElementsIsNamed) {
    const auto write = [this](const char* file, std::initializer_list<Element> anna, bool caller) {
        auto station = std::make_unique<SharedState>();
        SetEvent(*station, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna Berg", "Club A"}, {"Eva Lind", "Club B"}});
        int slot = 0;
        for (const Element& e : anna) SetElement(*station, 0, slot++, e);
        SetElement(*station, 1, 0, {"3T", caller ? 0.0f : 4.0f, 0, 0});
        if (!caller) {
            SetComponents(*station, 0, {5, 5, 5, 5, 5});
            SetComponents(*station, 1, {4, 4, 4, 4, 4});
        }
        WriteContentFile(*station, ts.path(file));
    };
    write("missed2A.duv", {{"CCoSp3", 3.0f, 1, 0.5f}}, false);
    write("sawB.duv", {{"2A", 3.3f, 0, 0}, {"CCoSp3", 3.0f, 0, 0}}, false);
    write("sawC.duv", {{"2A", 3.3f, 0, 0}, {"CCoSp3", 3.0f, 0, 0}}, false);
    write("caller2A.duv", {{"2A", 0, 0, 0}, {"CCoSp3", 0, 0, 0}}, true);

    HelloForm form(ctx);
    merge(form.Command30, "missed2A.duv");
    const QStringList box = {
        QDir::toNativeSeparators(ts.path("sawB.duv")) + " differs from the files merged before:",
        "Skater 1, Anna Berg: this file has 2 elements (2A CCoSp3), the record held 1 element (CCoSp3); "
        "the record now holds this file's list",
        "Skater 1, Anna Berg: the grades of Judge 1 (" + QDir::toNativeSeparators(ts.path("missed2A.duv")) +
            ") now stand against: 2A (graded for CCoSp3), "
        "CCoSp3 (no grade, counted as 0)"};
    merge(form.Command29, "sawB.duv", box);
    merge(form.Command29, "sawC.duv");
    merge(form.Command31, "caller2A.duv");
    ASSERT_TRUE(ts.dialogs.allAnswered());

    const QString time = LogTime(ts.clock.now().time());
    QString logged;
    for (const QString& line : box) logged += time + "  " + line + "\n";
    EXPECT_EQ(ctx.inputHistory().content->toPlainText(), logged);

    // The order rule holds: the 2A has grades 1 0 0, GoE 0.5 / 3 = 0.17; the
    // spin 0 0 0.
    ts.dialogs.answerSave("Save Segment Protocol File", ts.path("protocol.txt"));
    form.Command2->click();
    const QByteArray file = ts.readFile("protocol.txt");
    EXPECT_TRUE(file.contains("\r\n1\t2A\t3.30\t0.17\t1\t0\t0\t3.47\r\n2\tCCoSp3\t3.00\t0.00\t0\t0\t0\t3.00\r\n"))
        << file.toStdString();
}

// The stations' files merged out of their order (judge 1's, judge 3's, then
// judge 2's): the columns are numbered by the order of the merge, so the box
// names each judge with the file its grades came from.
TEST_F(HelloFormMergeTest, AJudgeIsNamedWithTheFileItsGradesCameFrom) {
    const auto write = [this](const char* file, const char* first) {
        auto station = std::make_unique<SharedState>();
        SetEvent(*station, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna Berg", "Club A"}, {"Eva Lind", "Club B"}});
        SetElement(*station, 0, 0, {first, 3.3f, 1, 0.5f});
        SetElement(*station, 0, 1, {"3T", 4.0f, 0, 0});
        SetElement(*station, 1, 0, {"3T", 4.0f, 0, 0});
        SetComponents(*station, 0, {5, 5, 5, 5, 5});
        SetComponents(*station, 1, {4, 4, 4, 4, 4});
        WriteContentFile(*station, ts.path(file));
    };
    write("judge1.duv", "2A");
    write("judge3.duv", "3F");
    write("judge2.duv", "2A");
    // The box of a merge that changes Anna's first element from `before` to
    // `after`, whose judge `judge` (merged from `earlier`) graded `before`.
    const auto box = [this](const char* file, const char* before, const char* after, int judge, const char* earlier) {
        const auto named = [this](const char* f) { return QDir::toNativeSeparators(ts.path(f)); };
        return QStringList{named(file) + " differs from the files merged before:",
                           QStringLiteral("Skater 1, Anna Berg: this file has 2 elements (%1 3T), the record held 2 "
                                          "elements (%2 3T); the record now holds this file's list")
                               .arg(after, before),
                           QStringLiteral("Skater 1, Anna Berg: the grades of Judge %1 (%2) now stand against: %3 "
                                          "(graded for %4)")
                               .arg(judge)
                               .arg(named(earlier), after, before)};
    };

    HelloForm form(ctx);
    merge(form.Command30, "judge1.duv");
    const QStringList third = box("judge3.duv", "2A", "3F", 1, "judge1.duv");
    merge(form.Command29, "judge3.duv", third);
    const QStringList second = box("judge2.duv", "3F", "2A", 2, "judge3.duv");
    merge(form.Command29, "judge2.duv", second);
    ASSERT_TRUE(ts.dialogs.allAnswered());

    // The input history keeps the same names.
    const QString time = LogTime(ts.clock.now().time());
    QString logged;
    for (const QString& line : third + second) logged += time + "  " + line + "\n";
    EXPECT_EQ(ctx.inputHistory().content->toPlainText(), logged);

    // "First Judge" starts over: the files merged before are no longer named.
    merge(form.Command30, "judge3.duv");
    merge(form.Command29, "judge1.duv", box("judge1.duv", "3F", "2A", 1, "judge3.duv"));
    ASSERT_TRUE(ts.dialogs.allAnswered());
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
