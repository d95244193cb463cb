// A named pipe handed to a reader in place of a file: every reader refuses
// it at once with its own message, unread, and changes nothing. Each read
// runs in a child process that is ended after a few seconds, so a reader
// that waits on the pipe fails its case instead of hanging the tests.
// A refusal for a reason the file's format does not name has words of its
// own, the same in every reader: "<name> is not a plain file", and for a
// folder "<name> is a folder".

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "model/EventSetupFile.h"
#include "model/FileIO.h"
#include "model/ModelFiles.h"
#include "model/ProgramContentFile.h"
#include "model/ProtocolReader.h"
#include "model/SegmentMarksFile.h"
#include "support/ChildProcess.h"

namespace duv {

namespace {

// State a refused read must leave as it was.
void Mark(SharedState& s) {
    s.IsuPointModel[0].Code = QStringLiteral("kept");
    s.LoadedRowCount = 7;
    s.LevelCount = 2;
    s.EventSetup.Competition = QStringLiteral("kept");
    s.JudgeMarksTable.flat(0).Code = QStringLiteral("kept");
    s.SegmentRecord.Competition = QStringLiteral("kept");
    s.CompetitionList = QStringList{QStringLiteral("kept")};
}

bool Unchanged(const SharedState& s) {
    return s.IsuPointModel[0].Code == QLatin1String("kept") && s.LoadedRowCount == 7 && s.LevelCount == 2 &&
           s.EventSetup.Competition == QLatin1String("kept") &&
           s.JudgeMarksTable.flat(0).Code == QLatin1String("kept") &&
           s.SegmentRecord.Competition == QLatin1String("kept") &&
           s.CompetitionList == QStringList{QStringLiteral("kept")} && !s.ProtocolFile;
}

struct PipeCase {
    const char* name;
    // What the reader says of the pipe at path.
    std::function<QString(SharedState&, const QString&)> read;
    const char* says;  // "PIPE" stands for the path, "NAME" for the file name
    // What it says of a folder there, where that is not the same with "NAME
    // is a folder" for "NAME is not a plain file".
    const char* folderSays = nullptr;
};

void PrintTo(const PipeCase& c, std::ostream* os) { *os << c.name; }

class NamedPipeRead : public ::testing::TestWithParam<PipeCase> {};

TEST_P(NamedPipeRead, IsRefusedAtOnceWithTheReadersMessage) {
    const ChildRun run = ReadNamedPipe(QStringLiteral("pipe.txt"), [&](const QString& pipe) {
        auto s = std::make_unique<SharedState>();
        Mark(*s);
        const QString said = GetParam().read(*s, pipe).replace(pipe, QLatin1String("PIPE"));
        return said + (Unchanged(*s) ? QString() : QStringLiteral(" (the state changed)"));
    });
    ASSERT_TRUE(run.finished) << run.failure.toStdString();
    EXPECT_EQ(run.text, QString::fromUtf8(GetParam().says).replace(QLatin1String("NAME"), QStringLiteral("pipe.txt")));
}

QString Joined(const QStringList& messages) { return messages.join(QLatin1String(" | ")); }

const PipeCase PipeCases[] = {
    {"ProtocolFile", [](SharedState& s, const QString& p) { return Joined(LoadProtocolFile(s, p).messages); },
     "NAME is not a plain file | Protocol not loaded"},
    {"PointModel",
     [](SharedState& s, const QString& p) { return LoadPointModel(s, s.IsuPointModel, p).failureText; },
     "NAME is not a plain file"},
    {"EventModels", [](SharedState& s, const QString& p) { return LoadEventModels(s, p).failureText; },
     "NAME is not a plain file"},
    {"ContentFile", [](SharedState& s, const QString& p) { return Joined(ReadProgramContentFile(p, s).messages()); },
     "Content not loaded 75 | NAME is not a plain file"},
    {"SegmentMarks",
     [](SharedState& s, const QString& p) {
         const ContentReadResult r = ReadSegmentMarksFile(p, s);
         return SegmentReadFailureText(r) + QLatin1String(" | ") + SegmentReadFailureReason(r);
     },
     "Segment Content not loaded 75 | NAME is not a plain file"},
    {"EventSetup",
     [](SharedState& s, const QString& p) {
         QString refusal;
         return QString::number(ReadEventSetupFile(p, s.EventSetup, nullptr, &refusal)) + QLatin1String(" | ") +
                refusal;
     },
     "75 | NAME is not a plain file", "75 | NAME is a folder"},
    {"PlainFileWithALimit",
     [](SharedState&, const QString& p) {
         QByteArray bytes;
         QString error;
         return ReadPlainFile(p, 1000, bytes, &error) == PlainFileStatus::Opened ? QStringLiteral("read") : error;
     },
     "NAME is not a plain file"},
};

INSTANTIATE_TEST_SUITE_P(Readers, NamedPipeRead, ::testing::ValuesIn(PipeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder chosen where a file is read: every reader names it in the same
// words, where it names a file that is not a plain file, and changes nothing.
// A folder named with a trailing "/" is named all the same.
class FolderRead : public ::testing::TestWithParam<PipeCase> {};

TEST_P(FolderRead, IsRefusedWithTheSameWordsInEveryReader) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("2017.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    QString expected = QString::fromUtf8(GetParam().folderSays ? GetParam().folderSays : GetParam().says);
    expected.replace(QLatin1String("NAME is not a plain file"), QLatin1String("NAME is a folder"))
        .replace(QLatin1String("NAME"), QStringLiteral("2017.txt"));
    for (const QString& spelled : {folder, folder + QLatin1Char('/')}) {
        SCOPED_TRACE(spelled.toStdString());
        auto s = std::make_unique<SharedState>();
        Mark(*s);
        const QString said = GetParam().read(*s, spelled).replace(spelled, QLatin1String("PIPE"));
        EXPECT_EQ(said, expected);
        EXPECT_TRUE(Unchanged(*s));
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

INSTANTIATE_TEST_SUITE_P(Readers, FolderRead, ::testing::ValuesIn(PipeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
