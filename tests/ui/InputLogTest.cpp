/*
 * Tests how LogInput routes each entry to the station's own box, to the input history window or to
 * neither, and to the open history file. The fixture points the shared state at a local box, and
 * OpenHistoryFile must come before LogInput for a file to be written. The last tests check
 * AppendToTextBox on its own.
 */
#include "ui/InputLog.h"

#include <memory>

#include <QPlainTextEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "model/Reports.h"
#include "ui/AppContext.h"
#include "ui/InputHistory.h"
#include "support/TestServices.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

class InputLogTest : public ::testing::Test {
protected:
    TestServices t;
    SharedState& s = *t.state;
    AppContext ctx{s, t.services};
    // Stands in for the station's own log box; logToStation points the shared state at it.
    QPlainTextEdit stationBox;  // the station's LocalContent

    void openLogFile() {
        OpenHistoryFile(s, t.path(QStringLiteral("station.log")));
        ASSERT_EQ(s.HistoryFileOpen, FlagSet);
    }
    QByteArray logFile() const { return t.readFile(QStringLiteral("station.log")); }
    void logToStation() {
        s.LogToTextBox = FlagSet;
        s.LogTextBox = &stationBox;
    }
};

TEST_F(InputLogTest, StationEntriesGoToItsBoxAndTheFileAsTheyStand) {
    logToStation();
    openLogFile();
    // The entries ending in "\r\n" become one line each in the box. The entry with no line end
    // runs on into the next entry's text.
    LogInput(ctx, QStringLiteral("02:05:09 pm  SKATER='Zoë Brand'\r\n"));
    LogInput(ctx, QStringLiteral("\t\tMax Elements = 7\r\n"));
    LogInput(ctx, QStringLiteral("02:07:11 pm  End program"));
    LogInput(ctx, QStringLiteral(" Elapsed Time = 120,  Deduction = 0\r\n"));
    EXPECT_EQ(stationBox.toPlainText().toStdString(),
              "02:05:09 pm  SKATER='Zoë Brand'\n\t\tMax Elements = 7\n"
              "02:07:11 pm  End program Elapsed Time = 120,  Deduction = 0\n");
    // characterCount() counts the document's closing separator, so one less is the last caret
    // position: the caret ends after the newest text.
    EXPECT_EQ(stationBox.textCursor().position(), stationBox.document()->characterCount() - 1);
    // The file keeps the "\r\n" line ends. The ë is written as the single byte shown, not as
    // UTF-8.
    EXPECT_EQ(logFile(), QByteArray("02:05:09 pm  SKATER='Zo\xEB Brand'\r\n\t\tMax Elements = 7\r\n"
                                    "02:07:11 pm  End program Elapsed Time = 120,  Deduction = 0\r\n"));
    EXPECT_FALSE(ctx.inputHistoryLoaded());
}

TEST_F(InputLogTest, EmptyTextLogsNothing) {
    logToStation();
    openLogFile();
    LogInput(ctx, QString());
    EXPECT_TRUE(stationBox.toPlainText().isEmpty());
    EXPECT_TRUE(logFile().isEmpty());
    // With the station box switched off, an empty entry still does not create the input history
    // window.
    s.LogToTextBox = FlagClear;
    LogInput(ctx, QString());
    EXPECT_FALSE(ctx.inputHistoryLoaded());
}

TEST_F(InputLogTest, SuppressedEntriesAreDroppedFromBoxAndFile) {
    // Runs once for each route, station box and input history, so suppression is shown to win over
    // both.
    for (Integer toTextBox : {FlagSet, FlagClear}) {
        SCOPED_TRACE(toTextBox);
        logToStation();
        s.LogToTextBox = toTextBox;
        openLogFile();
        s.LogSuppressed = FlagSet;
        LogInput(ctx, QStringLiteral("02:05:09 pm  SKATER='Anna'\r\n"));
        EXPECT_TRUE(stationBox.toPlainText().isEmpty());
        EXPECT_FALSE(ctx.inputHistoryLoaded());
        EXPECT_TRUE(logFile().isEmpty());
        // Closing lets the next pass open the file again.
        CloseHistoryFile(s);
    }
}

TEST_F(InputLogTest, AccountingEntriesGoToTheInputHistoryWindowWhichStaysMinimised) {
    logToStation();
    s.LogToTextBox = FlagClear;
    // The window is minimised before logging; appending entries must not restore it.
    ctx.inputHistory().showMinimized();
    openLogFile();
    LogInput(ctx, QStringLiteral("10:00:00 am  Element03 = 3T\r\n"));
    LogInput(ctx, QStringLiteral("10:00:05 am  Qual of 3T = +1\r\n"));
    InputHistory& history = ctx.inputHistory();
    EXPECT_EQ(history.content->toPlainText().toStdString(),
              "10:00:00 am  Element03 = 3T\n10:00:05 am  Qual of 3T = +1\n");
    EXPECT_TRUE(history.isMinimized());
    EXPECT_TRUE(stationBox.toPlainText().isEmpty());
    EXPECT_EQ(logFile(), QByteArray("10:00:00 am  Element03 = 3T\r\n10:00:05 am  Qual of 3T = +1\r\n"));
}

// No file is opened here, so the first entry only creates the window; it is filled but not shown.
TEST_F(InputLogTest, TheInputHistoryWindowIsLoadedHiddenForTheFirstEntry) {
    s.LogToTextBox = FlagClear;
    LogInput(ctx, QStringLiteral("entry\r\n"));
    ASSERT_TRUE(ctx.inputHistoryLoaded());
    EXPECT_FALSE(ctx.inputHistory().isVisible());
    EXPECT_EQ(ctx.inputHistory().content->toPlainText().toStdString(), "entry\n");
}

TEST_F(InputLogTest, WithoutALogFileEntriesAreShownOnly) {
    logToStation();
    LogInput(ctx, QStringLiteral("entry\r\n"));
    EXPECT_EQ(stationBox.toPlainText().toStdString(), "entry\n");
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("station.log"))));
}

// A rich text box is also accepted. The markup stays literal text, and the leading "\r\n" becomes
// the line break after "before".
TEST_F(InputLogTest, ARichTextBoxTakesThePlainEntry) {
    QTextEdit rich;
    rich.setPlainText(QStringLiteral("before"));
    s.LogToTextBox = FlagSet;
    s.LogTextBox = &rich;
    LogInput(ctx, QStringLiteral("\r\n<b>x</b> & y\r\n"));
    EXPECT_EQ(rich.toPlainText().toStdString(), "before\n<b>x</b> & y\n");
    EXPECT_EQ(rich.textCursor().position(), rich.document()->characterCount() - 1);
}

TEST_F(InputLogTest, AStationWithoutALogBoxStillWritesTheFile) {
    s.LogToTextBox = FlagSet;
    s.LogTextBox = nullptr;
    openLogFile();
    LogInput(ctx, QStringLiteral("entry\r\n"));
    EXPECT_EQ(logFile(), QByteArray("entry\r\n"));
    EXPECT_FALSE(ctx.inputHistoryLoaded());
}

// A log file that stops taking entries (the disk fills up part way through an
// entry): the entry is still shown, the box says once that the file took no
// more, the file keeps what it held, and no message box stops the station.
TEST_F(InputLogTest, ALogFileThatFillsUpIsSaidOnceInTheLogWithoutStoppingTheStation) {
    struct Destination {
        const char* name;
        bool station;  // the station's own box, else the input history window
    };
    for (const Destination& d : {Destination{"station", true}, Destination{"accounting", false}}) {
        SCOPED_TRACE(d.name);
        stationBox.clear();
        // Clears the history window only if it already exists, so the first pass does not create
        // it.
        if (ctx.inputHistoryLoaded()) ctx.inputHistory().content->clear();
        s.LogToTextBox = d.station ? FlagSet : FlagClear;
        s.LogTextBox = &stationBox;
        const QString path = t.path(QStringLiteral("SENIORLSP20050301_100000.txt"));
        OpenHistoryFile(s, path);
        // The first entry reaches the file before the failure is arranged.
        LogInput(ctx, QStringLiteral("10:00:00 am  SKATER='Anna'\r\n"));
        ASSERT_TRUE(FillHistoryDiskAfter(s, 5));

        LogInput(ctx, QStringLiteral("10:00:04 am  Element01 = 3Lz\r\n"));
        LogInput(ctx, QStringLiteral("10:00:09 am  Qual of 1\r\n"));

        // The failure notice comes after the entry that failed and before the next one, in the
        // same box that shows the entries. The file keeps only the first entry, the file is marked
        // closed, no dialog is raised, and TakeHistoryFailure has nothing left to report.
        const QPlainTextEdit* box = d.station ? &stationBox : ctx.inputHistory().content;
        EXPECT_EQ(box->toPlainText().toStdString(),
                  "10:00:00 am  SKATER='Anna'\n10:00:04 am  Element01 = 3Lz\n"
                  "10:00:00 am  Log file \"SENIORLSP20050301_100000.txt\" not written: No space left on device"
                  " - entries are shown here only\n10:00:09 am  Qual of 1\n");
        EXPECT_EQ(t.readFile(QStringLiteral("SENIORLSP20050301_100000.txt")), QByteArray("10:00:00 am  SKATER='Anna'\r\n"));
        EXPECT_EQ(s.HistoryFileOpen, FlagClear);
        EXPECT_TRUE(t.dialogs.messages().isEmpty());
        EXPECT_FALSE(TakeHistoryFailure(s));
    }
}

TEST(AppendToTextBoxTest, RefusesObjectsThatAreNoTextBox) {
    QObject notABox;
    // A plain QObject and a null pointer are both refused with false.
    EXPECT_FALSE(AppendToTextBox(&notABox, QStringLiteral("x")));
    EXPECT_FALSE(AppendToTextBox(nullptr, QStringLiteral("x")));
}

TEST(AppendToTextBoxTest, KeepsTheNewestTextInViewAfterTheCaretWasMoved) {
    QPlainTextEdit box;
    box.setPlainText(QStringLiteral("first\nsecond"));
    QTextCursor c = box.textCursor();
    c.setPosition(2);
    box.setTextCursor(c);
    // The caret was left at 2, yet the appended text goes to the end and the caret follows it. The
    // lone "\r" counts as a line end, as "\r\n" does.
    ASSERT_TRUE(AppendToTextBox(&box, QStringLiteral("\rthird\r\n")));
    EXPECT_EQ(box.toPlainText().toStdString(), "first\nsecond\nthird\n");
    EXPECT_EQ(box.textCursor().position(), box.document()->characterCount() - 1);
}

}  // namespace

}  // namespace duv
