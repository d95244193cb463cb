// The start form: start-up at every load, the level and segment choices, the
// caller box, "Dance Step Seq.", the point-model savers, EXIT, and the
// buttons whose screens are not there yet.

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

#include "model/SharedState.h"
#include "ui/AppContext.h"
#include "startform/ContentViews.h"
#include "startform/HelloForm.h"
#include "ui/InputHistory.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Holds three data rows, and start-up counts IsuModelCount as 3, so the comment line and the blank
// line are not rows. The CM row is the custom move behind CompulsoryMoveCount 1.
const QByteArray kIsuFile =
    "ISU\r\n"
    "; element values\r\n"
    "JUMP\t3T\t1\t0.67\t0.33\t4\t-1\t-2\t-3\t\r\n"
    "\r\n"
    "SPIN\tfcosp3\t1.5\t1\t0.5\t2.5\t-0.3\t-0.6\t-1\t\r\n"
    "CM\tcm1\t0.5\t0.3\t0.1\t1.2\t-0.1\t-0.3\t-0.5\t1\r\n";
// Holds the same two rows as kIsuFile under an MCOP type line. Read back after a save, its first
// row's GoeZero is 1, where the ISU and DUV files give 0.
const QByteArray kMcopFile =
    "MCOP\r\n"
    "JUMP\t3T\t1\t0.67\t0.33\t4\t-1\t-2\t-3\t\r\n"
    "SPIN\tfcosp3\t1.5\t1\t0.5\t2.5\t-0.3\t-0.6\t-1\t\r\n";
// A DUV row carries one number more than an ISU row. The second row's GoePlus1 reads 0.25, the
// fourth number.
const QByteArray kDuvFile =
    "DUV\r\n"
    "JUMP\t3T\t4\t1\t0.67\t0.33\t0\t-1\t-2\t-3\t\r\n"
    "SPIN\tfcosp3\t2.5\t1\t0.5\t0.25\t0\t-0.3\t-0.6\t-1\t\r\n";
// Start-up counts EventModelCount as 4 here. The first line and the comment line are not counted,
// while the LEVEL and SEGMENT lines are.
const QByteArray kEventFile =
    "Level\tSegment\tMaxTime\r\n"
    "LEVEL\tSENIOR\tJUNIOR\tNOVICE\r\n"
    "SEGMENT\tLSP\tLFS\tMSP\tMFS\tPSP\tPFS\tDCD\tDOD\tDFD\r\n"
    "; level, segment, times, elements, weights\r\n"
    "SENIOR\tLSP\t170\t85\t8\t0\t0.8\t0.8\t0.8\t0.8\t0.8\r\n"
    "JUNIOR\tLFS\t210\t105\t12\r\n";
// These are the combo entries expected from the LEVEL and SEGMENT lines, in file order.
const QStringList kLevels{"SENIOR", "JUNIOR", "NOVICE"};
const QStringList kSegments{"LSP", "LFS", "MSP", "MFS", "PSP", "PFS", "DCD", "DOD", "DFD"};

// This box follows each failed read or save, after the box that names the failing line.
const QString kNotLoaded = QStringLiteral("Point Model not loaded");

// A point-model file with more data lines than the table holds; the first
// line the table cannot take is "JUMP\tj1000\t...".
QByteArray OverfullIsuFile() {
    QByteArray bytes = "ISU\r\n";
    // Because the bound uses <=, the loop writes PointModelRows + 1 lines, which is exactly one
    // more than the table takes.
    for (int i = 0; i <= PointModelRows; ++i)
        bytes += "JUMP\tj" + QByteArray::number(i) + "\t1\t0.5\t0.25\t2\t-0.5\t-1\t-1.5\r\n";
    return bytes;
}

// The text box's text with each paragraph break written as CR LF.
QString ShownText(const QTextEdit* box) {
    // toPlainText joins paragraphs with \n, while the expected texts use CR LF, like LineBreak
    // after start-up.
    return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Returns the combo's item texts in order, for comparison with kLevels and kSegments.
QStringList Entries(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

// Copies only the first count rows, so rows past the count never affect a comparison made before
// and after a reload.
std::vector<PointModelRow> Rows(const PointModelTable& table, int count) {
    return {table.begin(), table.begin() + count};
}

// Each test gets fresh test services and shared state. The form's constructor runs start-up, so a
// test that changes a model file must do so before calling load().
class HelloFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ts.writeFile(QStringLiteral("ISUPointModel.txt"), kIsuFile);
        ts.writeFile(QStringLiteral("DUVPointModel.txt"), kDuvFile);
        ts.writeFile(QStringLiteral("EventModels.txt"), kEventFile);
        // Exit is counted instead of ending the test process, which lets EXIT be told apart from a
        // plain unload.
        ctx.exitProgram = [this] { ++exitCalls; };
    }

    // Each call builds a new form, so each call runs start-up again over the same shared state.
    std::unique_ptr<HelloForm> load() { return std::make_unique<HelloForm>(ctx); }

    TestServices ts;
    // s is the same state object the context passes to the form, so the form's changes are visible
    // through it.
    SharedState& s = *ts.state;
    AppContext ctx{*ts.state, ts.services};
    int exitCalls = 0;
};

// The project's data files replace the fixture files written in SetUp. They must load without any
// box and fill both combos entry for entry from the lists.
TEST_F(HelloFormTest, StartsWithTheProjectDataFilesWithoutAMessage) {
    ts.installDataFiles();
    auto form = load();

    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_GT(s.IsuModelCount, 0);
    EXPECT_GT(s.DuvModelCount, 0);
    EXPECT_GT(s.EventModelCount, 0);
    ASSERT_GT(s.LevelCount, 0);
    ASSERT_GT(s.SegmentCount, 0);
    ASSERT_EQ(form->Combo1->count(), s.LevelCount);
    ASSERT_EQ(form->Combo2->count(), s.SegmentCount);
    for (int i = 0; i < s.LevelCount; ++i) {
        EXPECT_EQ(form->Combo1->itemText(i), s.LevelList[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < s.SegmentCount; ++i) {
        EXPECT_EQ(form->Combo2->itemText(i), s.SegmentList[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(form->Combo1->currentIndex(), 0);
    EXPECT_EQ(form->Combo2->currentIndex(), 0);
    EXPECT_EQ(s.SelectedLevel, QStringLiteral("SENIOR"));
    EXPECT_EQ(s.SelectedSegment, QStringLiteral("LSP"));
}

TEST_F(HelloFormTest, StartUpSetsTheConstantsAndClearsTheTablesAndFlags) {
    // Leave traces everywhere start-up resets.
    s.LineBreak = QStringLiteral("\n");
    s.GraphFileName = QStringLiteral("other");
    s.LogToTextBox = FlagClear;
    s.CurrentSkater = 3;
    for (int skater : {0, 3, 39}) {
        for (int slot : {0, 16, 20, 25}) {
            ContentRecord& r = s.ProgramContent(skater, slot);
            r.Kind = QStringLiteral("JUMP");
            r.Code = QStringLiteral("3T");
            r.Base = 4;
            r.Grade = 1;
            r.GoePoints = 1;
            r.GoeMax = 2.1f;
            r.GoeMin = -2.1f;
            r.SecondHalf = r.Combination = r.Sequence = r.Invalid = FlagSet;
            r.Deduction = 1;
            r.Points = 5;
            // The time is stored as a date. Start-up must turn it back into a double zero, which
            // the variant type check below confirms.
            r.EntryTime = Variant::fromDate(0.5);
        }
    }
    // Other skaters' rows as well as the current one's.
    s.MiscDeductions(3, 5) = 1.0f;
    s.MiscDeductions(7, 1) = 2.0f;
    s.IntegerTable(0, 40) = 4;
    s.IntegerTable(39, 0) = 9;
    s.SlotGoeMax[3] = 2.1f;
    s.SlotGoeMin[16] = -1.5f;
    s.GameMode = s.CallerStation = s.ClockRunning = FlagSet;
    s.ContentFileReady = s.HistoryFileOpen = FlagSet;
    s.SkaterNameCount = 12;
    s.EventSetup.NumSkaters = 12;

    // Building the form runs start-up over all the traces left above.
    auto form = load();

    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_EQ(s.LineBreak, QStringLiteral("\r\n"));
    EXPECT_EQ(s.GraphFileName, QStringLiteral("draw$"));
    EXPECT_EQ(s.LogToTextBox, FlagSet);
    EXPECT_EQ(HelloForm::AboutText(s.LineBreak), QStringLiteral("\r\nDUV Scoring Tool Ver. 050301\r\n"));
    EXPECT_EQ(ShownText(form->Text1), QStringLiteral("\r\nDUV Scoring Tool Ver. 050301\r\n"));

    // A cleared row is a default record whose entry time is a double-typed zero. Every row of the
    // content table must equal it.
    ContentRecord cleared;
    cleared.EntryTime = Variant::fromDouble(0.0);
    int dirty = 0;
    for (const ContentRecord& r : s.ProgramContent) dirty += r == cleared ? 0 : 1;
    EXPECT_EQ(dirty, 0);
    EXPECT_EQ(s.ProgramContent(39, 25).EntryTime.type, Variant::DoubleValue);

    int deductions = 0, integers = 0;
    for (Single v : s.MiscDeductions) deductions += v == 0 ? 0 : 1;
    for (Integer v : s.IntegerTable) integers += v == 0 ? 0 : 1;
    EXPECT_EQ(deductions, 0);
    EXPECT_EQ(integers, 0);
    for (std::size_t i = 0; i < ElementRows; ++i) {
        EXPECT_EQ(s.SlotGoeMax[i], 0.0f) << i;
        EXPECT_EQ(s.SlotGoeMin[i], 0.0f) << i;
    }

    EXPECT_EQ(s.GameMode, FlagClear);
    EXPECT_EQ(s.CallerStation, FlagClear);
    EXPECT_EQ(s.ClockRunning, FlagClear);
    EXPECT_EQ(s.ContentFileReady, FlagClear);
    EXPECT_EQ(s.HistoryFileOpen, FlagClear);
    EXPECT_EQ(s.SkaterNameCount, 0);
    EXPECT_EQ(s.EventSetup.NumSkaters, 0);
    EXPECT_FALSE(form->CallerFlag->isChecked());

    // These counts come from the fixture files: three ISU rows, two DUV rows and four event rows.
    EXPECT_EQ(s.IsuModelCount, 3);
    EXPECT_EQ(s.DuvModelCount, 2);
    EXPECT_EQ(s.EventModelCount, 4);
    EXPECT_EQ(s.IsuModelType, QStringLiteral("ISU"));
    EXPECT_EQ(s.IsuPointModel[1].Code, QStringLiteral("fcosp3"));
    EXPECT_EQ(s.DuvPointModel[1].GoePlus1, 0.25f);
    // The ISU model is read after the DUV model: its custom moves are in force.
    EXPECT_EQ(s.CompulsoryMoveCount, 1);
}

// The changes made through the first form, and directly in the state, must all be undone by the
// second form's start-up.
TEST_F(HelloFormTest, EachLoadRunsStartUpAgain) {
    auto first = load();
    first->CallerFlag->setChecked(true);
    first->Combo1->setCurrentIndex(0);
    first->Combo2->setCurrentIndex(0);
    // With SENIOR and LSP selected, this click replaces the about text. The second form showing
    // the about text again therefore proves that start-up rewrites Text1.
    first->CalcDanceSteps->click();
    ASSERT_NE(ShownText(first->Text1), HelloForm::AboutText(s.LineBreak));
    first->Combo1->setCurrentIndex(2);
    s.ProgramContent(5, 7).Code = QStringLiteral("2A");
    s.GameMode = FlagSet;
    s.IsuPointModel[0].Base = 9.5f;
    s.DuvPointModel[1].Code = QStringLiteral("edited");
    s.LineBreak.clear();
    // The first form is destroyed before the second loads, so the second start-up alone accounts
    // for what follows.
    first.reset();

    auto second = load();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_EQ(s.ProgramContent(5, 7).Code, QString());
    EXPECT_EQ(s.GameMode, FlagClear);
    EXPECT_EQ(s.CallerStation, FlagClear);
    EXPECT_FALSE(second->CallerFlag->isChecked());
    // In-memory edits of the point models give way to the files.
    EXPECT_EQ(s.IsuPointModel[0].Base, 4.0f);
    EXPECT_EQ(s.DuvPointModel[1].Code, QStringLiteral("fcosp3"));
    EXPECT_EQ(s.LineBreak, QStringLiteral("\r\n"));
    EXPECT_EQ(ShownText(second->Text1), HelloForm::AboutText(s.LineBreak));
    EXPECT_EQ(second->Combo1->currentIndex(), 0);
    EXPECT_EQ(s.SelectedLevel, QStringLiteral("SENIOR"));
}

// The list item appends the content listing, with its CR LF converted to \n, after the text
// already in the history. The grid item opens a top-level Content Matrix window, which is closed
// at the end so it does not carry into later tests.
TEST_F(HelloFormTest, TheInputHistoryReportMenuListsTheContentAndOpensTheMatrix) {
    auto form = load();
    s.CurrentSkater = 2;
    s.ProgramContent(2, 0).Code = QStringLiteral("3T");
    InputHistory& history = ctx.inputHistory();
    history.content->setPlainText(QStringLiteral("earlier"));

    history.ListItem->trigger();
    QString expected = ContentListingText(s);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(history.content->toPlainText(), QStringLiteral("earlier") + expected);

    history.GridItem->trigger();
    const auto windows = QApplication::topLevelWidgets();
    const bool matrixShown = std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
        return w->isVisible() && w->windowTitle() == QStringLiteral("Content Matrix");
    });
    EXPECT_TRUE(matrixShown);
    for (QWidget* w : windows)
        if (w->windowTitle() == QStringLiteral("Content Matrix")) w->close();
}

// The first load creates the input history window and shows it minimised. A later load must not
// minimise it again once the user has restored it.
TEST_F(HelloFormTest, ShowsTheInputHistoryWindowMinimisedOnlyWhenItIsNotShown) {
    auto form = load();
    ASSERT_TRUE(ctx.inputHistoryLoaded());
    InputHistory& history = ctx.inputHistory();
    EXPECT_TRUE(history.isVisible());
    EXPECT_TRUE(history.isMinimized());

    // The user restored it; a new load leaves it as it is.
    history.showNormal();
    form.reset();
    form = load();
    EXPECT_TRUE(history.isVisible());
    EXPECT_FALSE(history.isMinimized());
}

// Describes one model file made to fail, by being missing, overfull or holding a value out of
// range. message is the box expected before kNotLoaded.
struct ModelFailureCase {
    const char* name;
    const char* file;
    QByteArray bytes;  // empty: the file is missing
    QString message;   // the first of the two messages
};

// A failing case is named by its name, not by its bytes.
void PrintTo(const ModelFailureCase& c, std::ostream* os) { *os << c.name; }

class HelloFormModelFailureTest : public HelloFormTest,
                                  public ::testing::WithParamInterface<ModelFailureCase> {};

// A clean first load records the counts and rows. The second load, with one file broken, must show
// exactly two boxes and keep those tables, while the later start-up steps still run.
TEST_P(HelloFormModelFailureTest, ShowsRowsAndLineThenNotLoadedAndStartUpGoesOn) {
    const ModelFailureCase& c = GetParam();
    auto first = load();
    ASSERT_TRUE(ts.dialogs.messages().isEmpty());
    const Integer isuCount = s.IsuModelCount, duvCount = s.DuvModelCount;
    const Integer eventCount = s.EventModelCount;
    const auto isuRows = Rows(s.IsuPointModel, isuCount);
    const auto duvRows = Rows(s.DuvPointModel, duvCount);
    first.reset();

    const QString name = QString::fromLatin1(c.file);
    // An empty byte array means the case deletes the file instead of writing it.
    if (c.bytes.isEmpty()) {
        ASSERT_TRUE(QFile::remove(ts.path(name)));
    } else {
        ts.writeFile(name, c.bytes);
    }
    // These are traces that only the reset steps after the model reads can clear.
    s.GameMode = FlagSet;
    s.ProgramContent(0, 0).Code = QStringLiteral("3T");
    ts.dialogs.expectMessage(c.message);
    ts.dialogs.expectMessage(kNotLoaded);

    auto form = load();

    EXPECT_EQ(ts.dialogs.messages(), (QStringList{c.message, kNotLoaded}));
    // A failed read leaves its table and count as they were.
    EXPECT_EQ(s.IsuModelCount, isuCount);
    EXPECT_EQ(s.DuvModelCount, duvCount);
    EXPECT_EQ(s.EventModelCount, eventCount);
    EXPECT_EQ(Rows(s.IsuPointModel, isuCount), isuRows);
    EXPECT_EQ(Rows(s.DuvPointModel, duvCount), duvRows);
    // The later steps still ran.
    EXPECT_EQ(Entries(form->Combo1), kLevels);
    EXPECT_EQ(Entries(form->Combo2), kSegments);
    EXPECT_EQ(s.GameMode, FlagClear);
    EXPECT_EQ(s.ProgramContent(0, 0).Code, QString());
    EXPECT_TRUE(ctx.inputHistory().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Files, HelloFormModelFailureTest,
    ::testing::Values(
        ModelFailureCase{"DuvMissing", "DUVPointModel.txt", {}, QStringLiteral("0 - ")},
        ModelFailureCase{"IsuMissing", "ISUPointModel.txt", {}, QStringLiteral("0 - ")},
        ModelFailureCase{"EventsMissing", "EventModels.txt", {}, QStringLiteral("0 - ")},
        ModelFailureCase{"IsuOverfull", "ISUPointModel.txt", OverfullIsuFile(),
                         QStringLiteral("1000 - JUMP\tj1000\t1\t0.5\t0.25\t2\t-0.5\t-1\t-1.5")},
        ModelFailureCase{"DuvValueTooLarge", "DUVPointModel.txt",
                         "DUV\r\nJUMP\t3T\t4\t1\r\nJUMP\t4T\t1e99\t1\r\n",
                         QStringLiteral("1 - JUMP\t4T\t1e99\t1")},
        ModelFailureCase{"EventTimeTooLarge", "EventModels.txt",
                         "header\r\nLEVEL\tSENIOR\r\nSENIOR\tLSP\t99999\r\n",
                         QStringLiteral("1 - SENIOR\tLSP\t99999")}),
    [](const ::testing::TestParamInfo<ModelFailureCase>& info) { return info.param.name; });

// The DUV file is read first, then the ISU file, then the events file, and each failure shows its
// own pair of boxes. The ISU file fails on its second data line, so its box reads 1.
TEST_F(HelloFormTest, ReportsFailedFilesInTheOrderTheyAreRead) {
    ts.writeFile(QStringLiteral("DUVPointModel.txt"), "DUV\r\nJUMP\t3T\t1e99\r\n");
    ts.writeFile(QStringLiteral("ISUPointModel.txt"), "ISU\r\nJUMP\t3T\t1\r\nSPIN\tx\t1e99\r\n");
    QFile::remove(ts.path(QStringLiteral("EventModels.txt")));
    const QStringList expected{QStringLiteral("0 - JUMP\t3T\t1e99"), kNotLoaded,
                               QStringLiteral("1 - SPIN\tx\t1e99"), kNotLoaded,
                               QStringLiteral("0 - "), kNotLoaded};
    for (const QString& m : expected) ts.dialogs.expectMessage(m);

    auto form = load();

    EXPECT_EQ(ts.dialogs.messages(), expected);
    // No earlier load in this test filled the tables, so both counts stay at their starting 0.
    EXPECT_EQ(s.IsuModelCount, 0);
    EXPECT_EQ(s.DuvModelCount, 0);
    // Without levels and segments the choices stay empty.
    EXPECT_EQ(form->Combo1->count(), 0);
    EXPECT_EQ(form->Combo2->count(), 0);
    // Start-up still writes the about text when every file failed.
    EXPECT_EQ(ShownText(form->Text1), HelloForm::AboutText(s.LineBreak));
}

TEST_F(HelloFormTest, FillsTheChoicesFromTheListsAndSelectsTheFirst) {
    auto form = load();
    EXPECT_EQ(Entries(form->Combo1), kLevels);
    EXPECT_EQ(Entries(form->Combo2), kSegments);
    EXPECT_EQ(form->Combo1->currentIndex(), 0);
    EXPECT_EQ(form->Combo2->currentIndex(), 0);
    EXPECT_EQ(s.SelectedLevel, QStringLiteral("SENIOR"));
    EXPECT_EQ(s.SelectedSegment, QStringLiteral("LSP"));
}

// The events file has a DANCE line but no LEVEL or SEGMENT line. It loads without a box, and the
// selections set beforehand are cleared to empty, not kept.
TEST_F(HelloFormTest, AnEventFileWithoutLevelsOrSegmentsLeavesTheChoicesEmpty) {
    ts.writeFile(QStringLiteral("EventModels.txt"),
                 "header\r\nDANCE\tBlues\r\nSENIOR\tLSP\t170\t85\t8\r\n");
    s.SelectedLevel = QStringLiteral("JUNIOR");
    s.SelectedSegment = QStringLiteral("LFS");

    auto form = load();

    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_EQ(s.EventModelCount, 2);
    EXPECT_EQ(form->Combo1->count(), 0);
    EXPECT_EQ(form->Combo2->count(), 0);
    EXPECT_EQ(s.SelectedLevel, QString());
    EXPECT_EQ(s.SelectedSegment, QString());
    EXPECT_EQ(s.DanceList[0], QStringLiteral("Blues"));
}

// Each setCurrentIndex updates the shared selection before the next line runs.
TEST_F(HelloFormTest, ChoosingAnEntryChangesTheSelectionAtOnce) {
    auto form = load();
    form->Combo1->setCurrentIndex(2);
    EXPECT_EQ(s.SelectedLevel, QStringLiteral("NOVICE"));
    form->Combo2->setCurrentIndex(8);
    EXPECT_EQ(s.SelectedSegment, QStringLiteral("DFD"));
    form->Combo1->setCurrentIndex(1);
    EXPECT_EQ(s.SelectedLevel, QStringLiteral("JUNIOR"));

    // Choosing the entry already shown takes it again.
    s.SelectedLevel = QStringLiteral("SENIOR");
    s.SelectedSegment = QStringLiteral("LSP");
    // activated is emitted even for the index already shown. The selections, reset by hand just
    // before, must still be taken again from the combos.
    emit form->Combo1->activated(1);
    emit form->Combo2->activated(8);
    EXPECT_EQ(s.SelectedLevel, QStringLiteral("JUNIOR"));
    EXPECT_EQ(s.SelectedSegment, QStringLiteral("DFD"));
}

// A click and setChecked both change the flag, so the form follows the box's check state and not
// only clicks.
TEST_F(HelloFormTest, CallerBoxSetsTheCallerFlag) {
    auto form = load();
    form->CallerFlag->click();
    EXPECT_EQ(s.CallerStation, FlagSet);
    form->CallerFlag->click();
    EXPECT_EQ(s.CallerStation, FlagClear);
    form->CallerFlag->setChecked(true);
    EXPECT_EQ(s.CallerStation, FlagSet);
}

// Only the exact upper-case pair SENIOR and LSP shows the note. Every other pair, lower case
// included, leaves the about text in place.
TEST_F(HelloFormTest, DanceStepSeqShowsTheRequiredElementsOnlyForSeniorLadiesShort) {
    struct Case {
        const char* level;
        const char* segment;
        bool shows;
    };
    const Case cases[] = {
        {"SENIOR", "LSP", true},  {"JUNIOR", "LFS", false}, {"SENIOR", "LFS", false},
        {"JUNIOR", "LSP", false}, {"senior", "LSP", false}, {"SENIOR", "lsp", false},
    };
    const QString note = QStringLiteral(
        "SENIOR  LSP  (2004/2005)\r\n\r\n"
        "Double Axel\r\n"
        "Double or Triple out of footwork\r\n"
        "Double with Double, or Double with Triple\r\n"
        "Step Sequence\r\n"
        "Spiral Sequence\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.segment);
        auto form = load();
        s.SelectedLevel = QString::fromLatin1(c.level);
        s.SelectedSegment = QString::fromLatin1(c.segment);
        // The selection is set directly in the state, bypassing the combos, so the button reads
        // the state.
        form->CalcDanceSteps->click();
        EXPECT_EQ(ShownText(form->Text1), c.shows ? note : HelloForm::AboutText(s.LineBreak));
    }
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

// Member pointers pick the button, table and count for each case, so one test body covers both
// savers. goeZero is what the first row's GoeZero must read after the reload.
struct SaveCase {
    const char* name;
    QPushButton* HelloForm::*button;
    const char* file;
    QByteArray fixture;
    PointModelTable PointModelModule::*table;
    Integer PointModelModule::*count;
    const char* writtenType;
    Single goeZero;
};

// A failing case is named by its name, not by its bytes.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class HelloFormSaveTest : public HelloFormTest, public ::testing::WithParamInterface<SaveCase> {};

// Edits made in memory after loading are saved, then the form reloads the file, and the rows must
// equal the edited copy.
TEST_P(HelloFormSaveTest, SavedFileReloadsToTheSameTable) {
    const SaveCase& c = GetParam();
    const QString name = QString::fromLatin1(c.file);
    ts.writeFile(name, c.fixture);
    auto form = load();
    PointModelTable& table = s.*c.table;
    const int count = s.*c.count;
    ASSERT_EQ(count, 2);
    // Edits made in memory are what the button writes.
    table[1].Base = 7.25f;
    table[1].GoePlus3 = 1.75f;
    table[0].GoeMinus2 = -0.125f;
    const auto saved = Rows(table, count);

    (form.get()->*c.button)->click();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    const QByteArray written = ts.readFile(name);
    // The written file starts with the table's own model type, so an MCOP table stays MCOP when
    // saved through the ISU button.
    EXPECT_TRUE(written.startsWith(QByteArray(c.writtenType) + "\r\n")) << written.left(20).toStdString();

    form.reset();
    form = load();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_EQ(s.*c.count, count);
    EXPECT_EQ(Rows(table, count), saved);
    EXPECT_EQ(table[0].GoeZero, c.goeZero);
}

// The Isu case cuts kIsuFile before the CM line, so every case holds exactly the two rows the test
// asserts.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HelloFormSaveTest,
    ::testing::Values(
        SaveCase{"Duv", &HelloForm::Command28, "DUVPointModel.txt", kDuvFile,
                 &PointModelModule::DuvPointModel, &PointModelModule::DuvModelCount, "DUV", 0.0f},
        SaveCase{"Isu", &HelloForm::Command27, "ISUPointModel.txt",
                 kIsuFile.left(kIsuFile.indexOf("CM\t")), &PointModelModule::IsuPointModel,
                 &PointModelModule::IsuModelCount, "ISU", 0.0f},
        SaveCase{"Mcop", &HelloForm::Command27, "ISUPointModel.txt", kMcopFile,
                 &PointModelModule::IsuPointModel, &PointModelModule::IsuModelCount, "MCOP", 1.0f}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

// With the program folder pointed at a directory that does not exist, both saves fail. Each save
// shows only the not-loaded box and leaves the real files unchanged byte for byte.
TEST_F(HelloFormTest, SaveThatCannotWriteShowsNotLoaded) {
    auto form = load();
    ts.services.folder = ProgramFolder(ts.path(QStringLiteral("no such folder")));
    for (QPushButton* button : {form->Command28, form->Command27}) {
        SCOPED_TRACE(button->text().toStdString());
        ts.dialogs.expectMessage(kNotLoaded);
        button->click();
        EXPECT_TRUE(ts.dialogs.allAnswered());
    }
    EXPECT_EQ(ts.dialogs.messages(), (QStringList{kNotLoaded, kNotLoaded}));
    // The files in the program folder were not touched.
    EXPECT_EQ(ts.readFile(QStringLiteral("DUVPointModel.txt")), kDuvFile);
    EXPECT_EQ(ts.readFile(QStringLiteral("ISUPointModel.txt")), kIsuFile);
}

// EXIT hides the form and calls exitProgram exactly once.
TEST_F(HelloFormTest, ExitEndsTheProgram) {
    auto form = load();
    form->show();
    form->Command10->click();
    EXPECT_EQ(exitCalls, 1);
    EXPECT_FALSE(form->isVisible());
}

// Neither closing the native window nor calling close() hides the form. unload() hides it without
// calling exitProgram.
TEST_F(HelloFormTest, IsLeftOnlyThroughItsOwnUnload) {
    auto form = load();
    form->show();
    ASSERT_NE(form->windowHandle(), nullptr);
    form->windowHandle()->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());

    form->unload();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(exitCalls, 0);
}

// No event loop runs here, so deferred deletes are flushed by hand. The QPointer becomes null once
// the form has been deleted.
TEST_F(HelloFormTest, UnloadDeletesAFormMarkedDeleteOnClose) {
    QPointer<HelloForm> form = new HelloForm(ctx);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    form->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    // The input history window outlives the start form.
    EXPECT_TRUE(ctx.inputHistoryLoaded());
}

// A button whose opener is not set in the context is disabled at load.
TEST_F(HelloFormTest, ButtonsWhoseScreensAreNotThereYetAreDisabled) {
    auto form = load();
    const HelloForm& f = *form;
    // No station or event builder opener is set here: their buttons are
    // disabled as well.
    for (QPushButton* b : {f.Command1, f.Command17, f.Command32, f.Command26, f.Command25}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.Combo1, f.Combo2, f.CallerFlag, f.Command30, f.Command29, f.Command31, f.Command2,
             f.CalcSpins, f.CalcStepSeq, f.CalcSpiralSeq,
             f.CalcPairLifts, f.CalcPairSpins, f.CalcDeathSpirals, f.CalcDanceLifts, f.CalcDanceSpins,
             f.CalcTwizzles, f.CalcDanceSteps, f.Command21, f.Command22, f.Command23, f.Command24,
             f.Command28, f.Command27, f.Command10}) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
}

// The window may be minimised but offers no close or maximise box, and Text1 is read-only.
TEST_F(HelloFormTest, WindowAndCaptions) {
    auto form = load();
    const HelloForm& f = *form;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("DUV Scoring Tool"));
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(f.Text1->isReadOnly());

    const std::pair<QAbstractButton*, const char*> captions[] = {
        {f.Command1, "Judge an Event"},      {f.Command17, "Game an Event"},
        {f.CallerFlag, "I Am Caller"},       {f.Command32, "Manual Accounting"},
        {f.Command30, "First Judge"},        {f.Command29, "Add Judge"},
        {f.Command31, "Add Caller"},         {f.Command2, "Save Protocol"},
        {f.CalcSpins, "Spins"},              {f.CalcStepSeq, "Step Seq."},
        {f.CalcSpiralSeq, "Spiral Seq."},    {f.CalcPairLifts, "Pair Lifts"},
        {f.CalcPairSpins, "Pair Spins"},     {f.CalcDeathSpirals, "Death Spirals"},
        {f.CalcDanceLifts, "Dance Lifts"},   {f.CalcDanceSpins, "Dance Spins"},
        {f.CalcTwizzles, "Twizzles"},        {f.CalcDanceSteps, "Dance Step Seq."},
        {f.Command23, "Edit DUV Point Model"}, {f.Command24, "Edit ISU Point Model"},
        {f.Command21, "Content Grid"},       {f.Command28, "Save DUV Point Model"},
        {f.Command27, "Save ISU Point Model"}, {f.Command22, "Print Content"},
        {f.Command26, "Build Event"},        {f.Command25, "Event  Analysis"},
        {f.Command10, "EXIT"},
    };
    for (const auto& [button, caption] : captions) {
        EXPECT_EQ(button->text(), QString::fromLatin1(caption)) << caption;
    }
    EXPECT_EQ(f.AutomatedLabel->text(), QStringLiteral("Automated"));
    EXPECT_EQ(f.CalculatorLabel->text(), QStringLiteral("Level Calculator"));
    EXPECT_EQ(f.RulesNote->text(),
              QStringLiteral("NOTE:  For Intermediate and below, modified scoring rules are used."));
}

}  // namespace

// The eight calculators run modally. The modal stub, keyed by window title and used in order,
// rejects each one at once, so eight dialogs are recorded.
TEST_F(HelloFormTest, CalculatorButtonsOpenTheirCalculators) {
    auto form = load();
    struct Case {
        QPushButton* button;
        const char* title;
    };
    const Case cases[] = {
        {form->CalcStepSeq, "Level of Step"},
        {form->CalcSpiralSeq, "Level of Spiral"},
        {form->CalcPairLifts, "Level of Pair Lifts"},
        {form->CalcPairSpins, "Level of Pair Spin"},
        {form->CalcDeathSpirals, "Level of Death Spirals"},
        {form->CalcDanceLifts, "Recommend a Spin"},
        {form->CalcDanceSpins, "Recommend a Spin"},
        {form->CalcTwizzles, "Level of Spiral Sequence"},
    };
    for (const auto& c : cases) {
        ts.modal.expect(c.title, [](QDialog& d) { d.reject(); });
        c.button->click();
    }
    EXPECT_TRUE(ts.modal.allUsed());
    EXPECT_EQ(ts.modal.shown().size(), 8);

    // "Spins" shows the solo spin calculator modeless; it outlives the start form.
    form->CalcSpins->click();
    QWidget* spin = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QStringLiteral("Level of Spin") && w->isVisible()) spin = w;
    ASSERT_NE(spin, nullptr);
    // Having no parent keeps the spin calculator alive after the start form is gone.
    EXPECT_EQ(spin->parentWidget(), nullptr);
    spin->close();
}

// Setting showBuildEvent is what enables Build Event, and a click calls that opener once.
TEST_F(HelloFormTest, BuildEventOpensThroughItsOpenerWhenOneIsSet) {
    int opened = 0;
    ctx.showBuildEvent = [&opened](QWidget*) { ++opened; };
    auto form = load();
    ASSERT_TRUE(form->Command26->isEnabled());
    form->Command26->click();
    EXPECT_EQ(opened, 1);
}

// The screens after which the start form unloads itself.
struct ScreenButtonCase {
    const char* name;
    // The context opener this button calls; the case sets it before loading so the button is
    // enabled.
    std::function<void()> AppContext::*opener;
    QPushButton* HelloForm::*button;
};
void PrintTo(const ScreenButtonCase& c, std::ostream* os) { *os << c.name; }

class HelloFormScreenButtonTest : public HelloFormTest, public ::testing::WithParamInterface<ScreenButtonCase> {};

// A click must call the opener once and then hide the start form.
TEST_P(HelloFormScreenButtonTest, OpensItsScreenAndUnloadsTheStartForm) {
    const ScreenButtonCase& c = GetParam();
    int opened = 0;
    ctx.*(c.opener) = [&opened] { ++opened; };
    auto form = load();
    form->show();
    QPushButton* button = (*form).*(c.button);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(form->isVisible());
}

// Event Analysis and Manual Accounting both unload the start form after opening their screen.
const ScreenButtonCase ScreenButtonCases[] = {
    {"EventAnalysis", &AppContext::showResults, &HelloForm::Command25},
    {"ManualAccounting", &AppContext::showAccounting, &HelloForm::Command32},
};
INSTANTIATE_TEST_SUITE_P(Buttons, HelloFormScreenButtonTest, ::testing::ValuesIn(ScreenButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A station opener enables both Judge an Event and Game an Event, and loading the form does not
// call it.
TEST_F(HelloFormTest, StationButtonsAreEnabledWhenAStationOpenerIsSet) {
    int opened = 0;
    ctx.showStation = [&opened] { ++opened; };
    auto form = load();
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_TRUE(form->Command17->isEnabled());
    // The other later screens stay disabled.
    EXPECT_FALSE(form->Command32->isEnabled());
    EXPECT_FALSE(form->Command25->isEnabled());
    EXPECT_EQ(opened, 0);
}

// The project data files give the point-model windows their rows. Each window is found by its
// title among the visible top-level widgets and closed before the next click.
TEST_F(HelloFormTest, ContentAndPointModelButtonsOpenTheirWindows) {
    ts.installDataFiles();
    auto form = load();
    const std::pair<QPushButton*, const char*> cases[] = {
        {form->Command21, "Content Matrix"},
        {form->Command23, "DUV Point Model"},
        {form->Command24, "ISU Point Model"},
    };
    for (const auto& [button, title] : cases) {
        button->click();
        QWidget* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QLatin1String(title) && w->isVisible()) found = w;
        ASSERT_NE(found, nullptr) << title;
        found->close();
    }
    form->Command22->click();  // prints the content sheets
    EXPECT_TRUE(QFile::exists(ts.path("print.pdf")));
}

}  // namespace duv
