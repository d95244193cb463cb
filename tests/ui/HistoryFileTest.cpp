/*
 * Tests of ChooseHistoryFile and the history writes after it. A given path is opened at once. An
 * empty path goes through the save dialog double. A cancel closes the file that was open. A write
 * that fails is reported in one message and stops further reports. Each test gets a fresh
 * TestServices, whose temporary folder is the program folder.
 */
#include "ui/HistoryFile.h"

#include <gtest/gtest.h>

#include "model/Reports.h"
#include "ui/AppContext.h"
#include "support/TestServices.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

class HistoryFileTest : public ::testing::Test {
protected:
    TestServices t;
    // t is declared first, so it exists before this reference into its state is bound.
    SharedState& s = *t.state;
};

TEST_F(HistoryFileTest, AGivenPathIsOpenedWithoutADialog) {
    QString path = t.path(QStringLiteral("Analysis20240301_101500.txt"));
    const QString given = path;
    ChooseHistoryFile(s, t.services, path);
    EXPECT_EQ(s.HistoryFileOpen, FlagSet);
    EXPECT_EQ(s.LastError, 0);
    // A given path comes back unchanged.
    EXPECT_EQ(path, given);
    EXPECT_TRUE(t.dialogs.fileRequests().isEmpty());
}

TEST_F(HistoryFileTest, AnEmptyPathAsksWithTheSaveDialogAndHandsTheChoiceBack) {
    const QString chosen = t.path(QStringLiteral("history.txt"));
    t.writeFile(QStringLiteral("history.txt"), "old");
    t.dialogs.answerSave(QStringLiteral("History File"), chosen);
    QString path;
    ChooseHistoryFile(s, t.services, path);
    ASSERT_EQ(t.dialogs.fileRequests().size(), 1);
    const FileDialogRequest& r = t.dialogs.fileRequests().front();
    EXPECT_EQ(r.title.toStdString(), "History File");
    // The filter lists pairs of description and pattern, each separated by '|'.
    EXPECT_EQ(r.filter.toStdString(), "TXT files (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_EQ(r.initialName.toStdString(), "*.txt");
    // The dialog opens in the program folder that TestServices sets.
    EXPECT_EQ(r.folder, t.dir.path());
    EXPECT_EQ(path, chosen);
    EXPECT_EQ(s.HistoryFileOpen, FlagSet);
    WriteHistoryText(s, QStringLiteral("new"));
    // The file held "old" before; it now holds only "new", so choosing a file replaces its content
    // instead of appending to it.
    EXPECT_EQ(t.readFile(QStringLiteral("history.txt")), QByteArray("new"));
}

TEST_F(HistoryFileTest, ACancelClosesTheOpenFileAndLeavesTheCancelNumber) {
    QString first = t.path(QStringLiteral("first.txt"));
    ChooseHistoryFile(s, t.services, first);
    ASSERT_EQ(s.HistoryFileOpen, FlagSet);
    t.dialogs.cancelSave(QStringLiteral("History File"));
    QString path;
    ChooseHistoryFile(s, t.services, path);
    EXPECT_EQ(s.HistoryFileOpen, FlagClear);
    // The test expects LastError to be 32755 after a cancel, and the handed-in path stays empty.
    EXPECT_EQ(s.LastError, 32755);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    WriteHistoryText(s, QStringLiteral("lost"));
    // Text written after the cancel reaches no file, so the first file stays as empty as it was
    // opened.
    EXPECT_TRUE(t.readFile(QStringLiteral("first.txt")).isEmpty());
}

TEST_F(HistoryFileTest, AFailedOpenShowsNoMessage) {
    QString path = t.path(QStringLiteral("missing/history.txt"));
    ChooseHistoryFile(s, t.services, path);
    EXPECT_EQ(s.HistoryFileOpen, FlagClear);
    // A file in a folder that does not exist cannot be opened; an error number is left and no
    // message box is shown.
    EXPECT_NE(s.LastError, 0);
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

// A report table that meets a size limit: one message box names the file and
// the system's reason; the reports after it show no further box and write nothing.
TEST_F(HistoryFileTest, AReportThatCannotBeWrittenIsShownOnceWithItsReason) {
    AppContext ctx(s, t.services);
    QString path = t.path(QStringLiteral("Analysis20050301_100000.txt"));
    ChooseHistoryFile(s, t.services, path);
    ASSERT_EQ(s.HistoryFileOpen, FlagSet);
    ReportText(s, ReportAsHeading, QStringLiteral("ANOMALY SUMMARY"));
    // The content after the heading is the expected content at the end: the failed table must
    // leave it unchanged.
    const QByteArray before = t.readFile(QStringLiteral("Analysis20050301_100000.txt"));
    ClearReportTable(s);
    for (int row = 0; row < 100; ++row) ReportText(s, ReportToTable, QStringLiteral("Judge\t%1\r\n").arg(row));

    // The expected box names the file and gives "File too large", the system's text for a write
    // past the file size limit.
    t.dialogs.expectMessage(QStringLiteral("History file \"Analysis20050301_100000.txt\" not written: File too large\n"
                                           "No more reports go to it until a history file is opened again."));
    {
        // The limit is 1000 bytes above the file's current size and lasts only for this scope, so
        // later writes meet the closed history file, not the limit.
        FileSizeLimit limit(static_cast<rlim_t>(before.size() + 1000));
        ASSERT_TRUE(limit.active());
        WriteHtmlTable(s);
    }
    ReportText(s, ReportToMessageCenter | ReportAsHeading, QStringLiteral("PERSONAL BIAS SCORES"));
    WriteHtmlTable(s);
    // Exactly one box appears, the file holds exactly its content from before, so no partial table
    // stays in it, and the history file counts as closed.
    EXPECT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_EQ(t.readFile(QStringLiteral("Analysis20050301_100000.txt")), before);
    EXPECT_EQ(s.HistoryFileOpen, FlagClear);
}

}  // namespace

}  // namespace duv
