// The history file meeting a full disk or a file-size limit part way through
// a report's heading or table: the file keeps what it held, the failure is
// handed on once with its reason, and nothing more is written to it until a
// history file is opened again.

#include <gtest/gtest.h>

#include <memory>

#include <QTemporaryDir>

#include "model/Reports.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

// What the file holds before the failing piece: a heading of 44 bytes.
const QString EarlierText = QStringLiteral("<h3 align=\"center\">EVENT RESULTS 2005</h3>\r\n");

struct FailureCase {
    const char* name;
    bool table;     // the piece is the report table, else a heading
    bool fullDisk;  // the disk fills up, else the file meets a size limit
    int room;       // bytes of the piece that fit; -1: half of it
    const char* reason;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const FailureCase FailureCases[] = {
    {"TableMeetsASizeLimitHalfway", true, false, -1, "too large"},
    {"TableFillsTheDiskHalfway", true, true, -1, "No space left on device"},
    {"TableFindsTheDiskFull", true, true, 0, "No space left on device"},
    {"HeadingMeetsASizeLimitOneByteShort", false, false, -2, "too large"},
    {"HeadingFillsTheDiskHalfway", false, true, -1, "No space left on device"},
};

class HistoryWriteFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Analysis20050301_143502.txt"));
        OpenHistoryFile(*s, path);
        ASSERT_EQ(s->HistoryFileOpen, FlagSet);
        ASSERT_FALSE(WriteHistoryText(*s, EarlierText));
        before = FileBytes(path);
        ASSERT_EQ(before.size(), 44);
        s->Reports.HistoryFailureListener = [this] { ++failuresTold; };
    }

    // A table of 160 rows of 10 cells (about 94 KB of HTML).
    void fillTable() {
        ClearReportTable(*s);
        for (int row = 0; row < 160; ++row) {
            QString line;
            for (int cell = 0; cell < 10; ++cell) line += QStringLiteral("Judge %1 mark %2\t").arg(cell).arg(row);
            ReportText(*s, ReportToTable, line + QStringLiteral("\r\n"));
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    QString path;
    QByteArray before;
    int failuresTold = 0;
};

TEST_P(HistoryWriteFailureTest, TheFileKeepsWhatItHeldAndTheFailureIsToldOnce) {
    const FailureCase& c = GetParam();
    const QString heading = QStringLiteral("PANEL OF JUDGES ") + QString(200, QLatin1Char('x'));
    if (c.table) fillTable();
    // The bytes the piece takes in the file.
    const int size = c.table ? static_cast<int>(HtmlTableText(*s).size()) : 19 + heading.size() + 5;
    ASSERT_GT(size, c.table ? 90000 : 200);
    const int room = c.room == -1 ? size / 2 : c.room == -2 ? size - 1 : c.room;

    const auto writePiece = [&] {
        if (c.table)
            WriteHtmlTable(*s);
        else
            ReportText(*s, ReportToMessageCenter | ReportAsHeading, heading);
    };
    if (c.fullDisk) {
        ASSERT_TRUE(FillHistoryDiskAfter(*s, room));
        writePiece();
    } else {
        FileSizeLimit limit(static_cast<rlim_t>(before.size() + room));
        ASSERT_TRUE(limit.active());
        writePiece();
    }

    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(failuresTold, 1);
    const auto failure = TakeHistoryFailure(*s);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->fileName, QStringLiteral("Analysis20050301_143502.txt"));
    EXPECT_TRUE(failure->reason.contains(QLatin1String(c.reason), Qt::CaseInsensitive)) << failure->reason.toStdString();
    EXPECT_EQ(s->HistoryFileOpen, FlagClear);
    EXPECT_FALSE(s->HistoryFile);
    EXPECT_EQ(s->LastError, ErrorFileAccess);

    // With room again, later reports reach the Message Center only.
    ReportText(*s, ReportToMessageCenter | ReportAsHeading | ReportToTable, QStringLiteral("LATER\r\n"));
    WriteHtmlTable(*s);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(failuresTold, 1);
    EXPECT_TRUE(s->Reports.MessageCenterText.endsWith(QStringLiteral("LATER\r\n")));

    // A history file opened again takes the reports.
    const QString next = dir.filePath(QStringLiteral("Analysis20050301_150000.txt"));
    OpenHistoryFile(*s, next);
    ReportText(*s, ReportAsHeading, QStringLiteral("AGAIN"));
    EXPECT_EQ(FileBytes(next), QByteArray("<h3 align=\"center\">AGAIN</h3>"));
    EXPECT_EQ(failuresTold, 1);
}

INSTANTIATE_TEST_SUITE_P(Failures, HistoryWriteFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A log entry that does not fit is handed back to the caller, not kept for a
// message box: the station says it in its own log.
TEST(HistoryLogFailureTest, AnEntryThatDoesNotFitIsHandedBackAndClosesTheLog) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto s = std::make_unique<SharedState>();
    const QString path = dir.filePath(QStringLiteral("SENIORLSP20050301_143502.txt"));
    OpenHistoryFile(*s, path);
    ASSERT_FALSE(WriteHistoryText(*s, QStringLiteral("02:05:09 pm  SKATER='Anna'\r\n")));
    const QByteArray before = FileBytes(path);
    int told = 0;
    s->Reports.HistoryFailureListener = [&told] { ++told; };

    std::optional<HistoryWriteFailure> failure;
    {
        FileSizeLimit limit(static_cast<rlim_t>(before.size() + 10));
        ASSERT_TRUE(limit.active());
        failure = WriteHistoryText(*s, QStringLiteral("02:05:12 pm  Element01 = 3Lz+3T+comb\r\n"));
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->fileName, QStringLiteral("SENIORLSP20050301_143502.txt"));
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(s->HistoryFileOpen, FlagClear);
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(TakeHistoryFailure(*s));
    EXPECT_FALSE(WriteHistoryText(*s, QStringLiteral("02:05:15 pm  Qual of 1\r\n")));
    EXPECT_EQ(FileBytes(path), before);
}

}  // namespace

}  // namespace duv
