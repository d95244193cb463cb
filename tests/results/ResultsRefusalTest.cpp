// The results screen's files refused for their size or because no plain file
// (a named pipe, a folder) stands there, through File > Open Protocol and File > Open Skater List
// File: one box names the file and why, then the screen's own outcome, and
// what the screen showed stays.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ScreenFixture.h"
#include "model/ProtocolReader.h"
#include "results/ResultsFiles.h"
#include "support/ChildProcess.h"
#include "support/NotPlainFiles.h"
#include "support/ReadCount.h"

namespace duv {

namespace {

enum class There { Pipe, Folder, OverTheLimit, FarOver };

struct RefusalCase {
    const char* name;
    There there;
    qint64 limit;     // the reader's, for the files over it
    const char* says;  // the boxes, one a line
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ResultsRefusalTest : public ScreenTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // Makes what the case puts at the path.
    void make(const QString& path) {
        const RefusalCase& c = GetParam();
        if (c.there == There::Pipe) {
            ASSERT_TRUE(MakeNamedPipe(path));
            return;
        }
        if (c.there == There::Folder) {
            ASSERT_TRUE(QDir().mkdir(path));
            return;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Competition\tCup\t2005-03-01 10:00:00\r\n");
        file.close();
        ASSERT_TRUE(file.resize(c.there == There::FarOver ? qint64(40.2 * (1 << 20)) : c.limit + 1));
    }
};

class ProtocolRefusalTest : public ResultsRefusalTest {};

TEST_P(ProtocolRefusalTest, IsNamedWithWhyAndTheOpenProtocolStays) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    form->SkaterList->setCurrentIndex(2);
    const QString total = form->AveTotal->text();
    const QString path = ts.path(QStringLiteral("2017.txt"));
    make(path);

    ts.dialogs.answerOpen(QStringLiteral("Open Protocol"), path);
    ts.dialogs.expectMessage(QString::fromUtf8(GetParam().says));
    form->mnuFileItem[1]->trigger();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_EQ(form->CompetitionList->count(), 4);
    EXPECT_EQ(form->CompetitionList->itemText(0), "Spring Cup");
    EXPECT_EQ(form->SkaterList->count(), 4);
    EXPECT_EQ(s.CurrentSkater, 2);
    EXPECT_EQ(form->AveTotal->text(), total);
}

const RefusalCase ProtocolCases[] = {
    {"NamedPipe", There::Pipe, 0, "2017.txt is not a plain file\nProtocol not loaded"},
    {"Folder", There::Folder, 0, "2017.txt is a folder\nProtocol not loaded"},
    {"OneByteOver", There::OverTheLimit, MaxProtocolFileBytes,
     "2017.txt is 33,554,433 bytes; a protocol may be at most 33,554,432 bytes\nProtocol not loaded"},
    {"FarOver", There::FarOver, MaxProtocolFileBytes,
     "2017.txt is 40.2 MB; a protocol may be at most 32 MB\nProtocol not loaded"},
};

INSTANTIATE_TEST_SUITE_P(Files, ProtocolRefusalTest, ::testing::ValuesIn(ProtocolCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SkaterListRefusalTest : public ResultsRefusalTest {};

TEST_P(SkaterListRefusalTest, IsNamedWithWhyThenSkaterListNotLoaded) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    const QString path = ts.path(QStringLiteral("2017.txt"));
    make(path);

    ts.dialogs.answerOpen(QStringLiteral("Open Skater List File"), path);
    for (const QString& box : QString::fromUtf8(GetParam().says).split(QLatin1Char('\n')))
        ts.dialogs.expectMessage(box);
    form->mnuFileItem[0]->trigger();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_EQ(s.LastError, -1);
    EXPECT_EQ(s.SkaterNameCount, 0);
    EXPECT_EQ(form->SkaterList->itemText(0), "lsp Skater1");
}

const RefusalCase SkaterListCases[] = {
    {"NamedPipe", There::Pipe, 0, "2017.txt is not a plain file\nSkater List not loaded"},
    {"Folder", There::Folder, 0, "2017.txt is a folder\nSkater List not loaded"},
    {"OneByteOver", There::OverTheLimit, MaxSkaterListBytes,
     "2017.txt is 1,048,577 bytes; a skater list may be at most 1,048,576 bytes\nSkater List not loaded"},
};

INSTANTIATE_TEST_SUITE_P(Files, SkaterListRefusalTest, ::testing::ValuesIn(SkaterListCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The open protocol rewritten in place, longer than the reader takes, after
// the screen opened it (zeros, sparse, without a line end): choosing another
// segment refuses the file as the open would, without reading it, and the
// record stays as it was. The choice runs in a child process held to
// less memory than such a file, so a load that reads on fails the case.
struct GrownCase {
    const char* name;
    qint64 size;
    const char* says;
};
void PrintTo(const GrownCase& c, std::ostream* os) { *os << c.name; }

class GrownProtocolTest : public ScreenTest, public ::testing::WithParamInterface<GrownCase> {};

TEST_P(GrownProtocolTest, TheNextSegmentLoadKeepsToTheReadersLimit) {
    auto form = open();
    const QString path = writeTwoCompetitions();
    openProtocol(*form, path);
    ASSERT_EQ(s.SegmentRecord.NumSkaters, 4);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));  // the same file, not a new one
        ASSERT_TRUE(file.resize(0));
        ASSERT_TRUE(file.resize(GetParam().size));
    }
    const ChildRun run = RunInChild(
        [&] {
            const qint64 before = BytesReadSoFar();
            ts.dialogs.expectMessage(QString::fromUtf8(GetParam().says));
            form->EventList->setCurrentIndex(form->EventList->findText(QStringLiteral("LFS")));
            const qint64 read = BytesReadSoFar() - before;
            QStringList said;
            if (!ts.dialogs.allAnswered()) said << QStringLiteral("not the box expected");
            if (read > (qint64(1) << 20)) said << QStringLiteral("%1 bytes read").arg(read);
            // Nothing of the segment before stands under the new selection.
            if (s.SegmentRecord.NumSkaters != 0) said << QStringLiteral("a segment is still shown");
            if (form->SkaterList->currentIndex() != -1) said << QStringLiteral("a skater is still chosen");
            if (!form->AveTotal->text().isEmpty()) said << QStringLiteral("a total is still shown");
            return said.join(QLatin1String("; "));
        },
        HungAfterSeconds, MemoryLimitsApply() ? qint64(256) << 20 : 0);
    ASSERT_TRUE(run.finished) << run.failure.toStdString();
    EXPECT_EQ(run.text, QString());
    EXPECT_EQ(QFileInfo(path).size(), GetParam().size);
}

const GrownCase GrownCases[] = {
    {"OneByteOver", MaxProtocolFileBytes + 1,
     "protocol.txt is 33,554,433 bytes; a protocol may be at most 33,554,432 bytes\nProtocol not loaded"},
    {"ThreeGigabytes", qint64(3) << 30, "protocol.txt is 3 GB; a protocol may be at most 32 MB\nProtocol not loaded"},
};

INSTANTIATE_TEST_SUITE_P(InPlace, GrownProtocolTest, ::testing::ValuesIn(GrownCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
