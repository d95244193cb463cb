// The start form's files refused for their size or because no plain file
// (a named pipe, a folder) stands there, as a user meets them: the point models read at start-up,
// a point-model save that would pass the reader's limit, a station's content
// file chosen for "First Judge", and "Save Protocol" on a protocol at the
// limit. Each box names the file and why, then the form's own outcome, and
// nothing changes.

#include <gtest/gtest.h>

#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "model/ProtocolFixtures.h"
#include "startform/HelloForm.h"
#include "support/BigFiles.h"
#include "support/NotPlainFiles.h"
#include "support/TestServices.h"
#include "support/WriteFailure.h"
#include "ui/AppContext.h"

namespace duv {

using namespace fixtures;

namespace {

const QString NotLoaded = QStringLiteral("Point Model not loaded");

class StartFormRefusalTest : public ::testing::Test {
protected:
    void SetUp() override { ts.installDataFiles(); }

    // A file that begins with `start` and is `size` bytes long (zeros after).
    void writeSized(const QString& name, const QByteArray& start, qint64 size) {
        ts.writeFile(name, start);
        ASSERT_TRUE(QFile(ts.path(name)).resize(size));
    }

    TestServices ts;
    SharedState& s = *ts.state;
    AppContext ctx{*ts.state, ts.services};
};

TEST_F(StartFormRefusalTest, PointModelsRefusedAtStartUpAreNamedWithWhy) {
    ASSERT_TRUE(QFile::remove(ts.path(QStringLiteral("DUVPointModel.txt"))));
    ASSERT_TRUE(MakeNamedPipe(ts.path(QStringLiteral("DUVPointModel.txt"))));
    writeSized(QStringLiteral("ISUPointModel.txt"), "ISU\r\nJUMP\t3T\t1\t0.67\t0.33\t4\t-1\t-2\t-3\t\r\n",
               (qint64(16) << 20) + 1);

    ts.dialogs.expectMessage(QStringLiteral("DUVPointModel.txt is not a plain file"));
    ts.dialogs.expectMessage(NotLoaded);
    ts.dialogs.expectMessage(
        QStringLiteral("ISUPointModel.txt is 16,777,217 bytes; a point model may be at most 16,777,216 bytes"));
    ts.dialogs.expectMessage(NotLoaded);
    HelloForm form(ctx);
    EXPECT_TRUE(ts.dialogs.allAnswered());
    // Neither table took anything; the event models were read.
    EXPECT_EQ(s.DuvModelCount, 0);
    EXPECT_EQ(s.IsuModelCount, 0);
    EXPECT_TRUE(s.IsuPointModel[0].Code.isEmpty());
    EXPECT_GT(s.EventModelCount, 0);
}

// A folder in place of a model file is named as a folder, then the form's
// own message; the other tables are read, and the folder stays.
TEST(StartFormFolderTest, AFolderInPlaceOfAModelFileIsNamedAsAFolder) {
    for (const char* name : {"ISUPointModel.txt", "EventModels.txt"}) {
        SCOPED_TRACE(name);
        const QString file = QString::fromLatin1(name);
        TestServices ts;
        ts.installDataFiles();
        ASSERT_TRUE(QFile::remove(ts.path(file)));
        ASSERT_TRUE(QDir(ts.dir.path()).mkdir(file));
        ts.dialogs.expectMessage(file + QStringLiteral(" is a folder"));
        ts.dialogs.expectMessage(NotLoaded);
        AppContext ctx{*ts.state, ts.services};
        HelloForm form(ctx);
        EXPECT_TRUE(ts.dialogs.allAnswered());
        EXPECT_TRUE(QFileInfo(ts.path(file)).isDir());
        const bool events = file == QLatin1String("EventModels.txt");
        EXPECT_EQ(ts.state->EventModelCount > 0, !events);
        EXPECT_EQ(ts.state->IsuModelCount > 0, events);
        EXPECT_GT(ts.state->DuvModelCount, 0);
    }
}

// A model read just under the limit that the save would write longer: every
// row gains the value fields the file left out.
TEST_F(StartFormRefusalTest, APointModelSaveThatWouldPassTheLimitIsRefusedBeforeWriting) {
    constexpr qint64 Size = (qint64(16) << 20) - 1000;
    QByteArray rows = QByteArray("JUMP\tC\r\n").repeated(999);
    const QByteArray head = "ISU\r\nJUMP\t";
    rows.prepend(head + QByteArray(Size - head.size() - 2 - rows.size(), 'A') + "\r\n");
    ASSERT_EQ(rows.size(), Size);
    ts.writeFile(QStringLiteral("ISUPointModel.txt"), rows);

    HelloForm form(ctx);
    ASSERT_EQ(s.IsuModelCount, 1000);
    ts.dialogs.expectMessage(QStringLiteral("ISUPointModel.txt not saved: it would be 16,793,216 bytes; a point "
                                            "model may be at most 16,777,216 bytes"));
    ts.dialogs.expectMessage(NotLoaded);
    form.Command27->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_TRUE(ts.readFile(QStringLiteral("ISUPointModel.txt")) == rows) << "the model file, byte for byte";
    EXPECT_FALSE(FilesIn(ts.dir.path()).join(' ').contains(QLatin1String("ISUPointModel.txt.")));

    // With two rows the model fits, and the same button saves it.
    s.IsuModelCount = 2;
    form.Command27->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    const qint64 saved = ts.readFile(QStringLiteral("ISUPointModel.txt")).size();
    EXPECT_LT(saved, rows.size());
    EXPECT_GT(saved, Size - 999 * 8);
}

enum class ContentThere { Pipe, Folder, OverTheLimit };

struct ContentCase {
    const char* name;
    ContentThere there;
    const char* says;
};

void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class FirstJudgeRefusalTest : public StartFormRefusalTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(FirstJudgeRefusalTest, AContentFileRefusedUnreadGivesItsNumberThenWhy) {
    const ContentCase& c = GetParam();
    const QString path = ts.path(QStringLiteral("judge.duv"));
    switch (c.there) {
    case ContentThere::Pipe: ASSERT_TRUE(MakeNamedPipe(path)); break;
    case ContentThere::Folder: ASSERT_TRUE(QDir(ts.dir.path()).mkdir(QStringLiteral("judge.duv"))); break;
    case ContentThere::OverTheLimit: writeSized(QStringLiteral("judge.duv"), {}, (qint64(32) << 20) + 1); break;
    }
    HelloForm form(ctx);
    s.SegmentRecord.Competition = QStringLiteral("kept");
    s.EventSetup.Competition = QStringLiteral("kept");

    ts.dialogs.answerOpen(QStringLiteral("Open Content"), path);
    ts.dialogs.expectMessage(QString::fromUtf8(c.says).section(QLatin1Char('|'), 0, 0));
    ts.dialogs.expectMessage(QString::fromUtf8(c.says).section(QLatin1Char('|'), 1));
    form.Command30->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_EQ(s.SegmentRecord.Competition, "kept");
    EXPECT_EQ(s.EventSetup.Competition, "kept");
    EXPECT_EQ(s.SegmentRecord.NumJudges, 0);
}

const ContentCase ContentCases[] = {
    {"NamedPipe", ContentThere::Pipe, "Content not loaded 75|judge.duv is not a plain file"},
    {"Folder", ContentThere::Folder, "Content not loaded 75|judge.duv is a folder"},
    {"OverTheLimit", ContentThere::OverTheLimit,
     "Content not loaded 59|judge.duv is 33,554,433 bytes; a content file may be at most 33,554,432 bytes"},
};

INSTANTIATE_TEST_SUITE_P(Files, FirstJudgeRefusalTest, ::testing::ValuesIn(ContentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "Save Protocol" on a season 10 bytes under the limit: the merged segment
// does not fit, so nothing is written, and the box says why.
TEST_F(StartFormRefusalTest, SaveProtocolThatWouldPassTheLimitKeepsTheFileAndSaysWhy) {
    auto station = std::make_unique<SharedState>();
    SetEvent(*station, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna Berg", "Club A"}, {"Eva Lind", "Club B"}});
    SetElement(*station, 0, 0, {"2A", 3.3f, 1, 0.5f});
    SetComponents(*station, 0, {5, 5, 5, 5, 5});
    WriteContentFile(*station, ts.path(QStringLiteral("judge1.duv")));
    const QByteArray season = ProtocolSeasonOfSize((qint64(32) << 20) - 10);
    ts.writeFile(QStringLiteral("season.txt"), season);

    HelloForm form(ctx);
    ts.dialogs.answerOpen(QStringLiteral("Open Content"), ts.path(QStringLiteral("judge1.duv")));
    form.Command30->click();
    ts.dialogs.answerSave(QStringLiteral("Save Segment Protocol File"), ts.path(QStringLiteral("season.txt")));
    ts.dialogs.expectMessage(QStringLiteral(
        "season.txt not saved: it would be 33,554,879 bytes; a protocol may be at most 33,554,432 bytes"));
    form.Command2->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_EQ(s.LastError, 75);
    EXPECT_TRUE(ts.readFile(QStringLiteral("season.txt")) == season) << "the season, byte for byte";

    // The same segment goes into a new file.
    ts.dialogs.answerSave(QStringLiteral("Save Segment Protocol File"), ts.path(QStringLiteral("new.txt")));
    form.Command2->click();
    EXPECT_EQ(s.LastError, 0);
    EXPECT_EQ(ts.readFile(QStringLiteral("new.txt")).size(), 33554879 - season.size());
}

}  // namespace

}  // namespace duv
