// Every writer of the model, with its file capped part way through the new
// bytes: the old file stays whole and the failure is handed back.

#include <gtest/gtest.h>

#include <functional>

#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/BinaryFormat.h"
#include "model/Clock.h"
#include "model/ModelFiles.h"
#include "model/ProgramContentFile.h"
#include "model/ProtocolCompute.h"
#include "model/ProtocolWriter.h"
#include "model/Reports.h"
#include "model/SegmentMerge.h"
#include "support/WriteFailure.h"

namespace duv {

using namespace fixtures;

namespace {

// What a writer handed back.
struct Outcome {
    bool ok = true;
    QString message;
};

struct WriterCase {
    const char* name;
    const char* file;
    // Fills the state and writes the old file (no limit yet).
    std::function<void(SharedState&, const QString& path)> writeOld;
    // Changes the state so that the next write is larger.
    std::function<void(SharedState&)> grow;
    std::function<Outcome(SharedState&, const QString& path)> write;
    // The error number the writer leaves in LastError (-1: it sets none).
    Long lastError;
};
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

void FillEvent(SharedState& s, int skaters) {
    SetTestEvent(s);
    s.EventSetup.NumSkaters = static_cast<Integer>(skaters);
    for (int i = 0; i < skaters; ++i) {
        SetElement(s, i, 0, {"3Lz", 6.0f, 1.0f, 0.7f});
        SetElement(s, i, 1, {"2A+3T+comb", 7.5f, 0.0f, 0.0f, true});
        SetComponents(s, i, {5, 5.25f, 5.5f, 5.75f, 6});
    }
}

void FillPointModel(PointModelTable& rows, int count) {
    for (int i = 0; i < count; ++i)
        rows[static_cast<std::size_t>(i)] = {"JUMP", QStringLiteral("J%1").arg(i), 1.5f, 0.5f, 0.25f, 0.125f,
                                             0.0f, -0.125f, -0.25f, -0.5f, 0.0f};
}

void MergeAndScore(SharedState& s) {
    ClearSegment(s);
    ASSERT_TRUE(AddJudgeContent(s).merged);
    ASSERT_TRUE(AddCallerContent(s).merged);
    ComputeProtocol(s, ManualClock(QDateTime(QDate(2005, 3, 1), QTime(14, 35, 2))));
}

Outcome SaveContent(SharedState& s, const QString& path) {
    s.ContentFilePath = path;
    s.ContentFileReady = FlagSet;
    const ContentSaveResult r = SaveContentFile(s);
    EXPECT_TRUE(r.ok || r.errorNumber == FileError::AccessError) << r.errorNumber;
    return {r.ok, r.errorText};
}

Outcome SaveModel(SharedState& s, const QString& path, const char* type) {
    const ModelFileResult r = SavePointModel(s.IsuPointModel, s.IsuModelCount, path, QLatin1String(type));
    return {r.ok, r.failureText};
}

Outcome Append(SharedState& s, const QString& path) {
    const ProtocolWriteResult r = AppendProtocol(s, path);
    return {r.ok, r.messages.join(QLatin1Char('\n'))};
}

// A point model of 10 rows saved as type, then of 200 rows.
WriterCase PointModelCase(const char* name, const char* file, const char* type) {
    return {name, file,
            [type](SharedState& s, const QString& path) {
                FillPointModel(s.IsuPointModel, 10);
                s.IsuModelCount = 10;
                ASSERT_TRUE(SaveModel(s, path, type).ok);
            },
            [](SharedState& s) {
                FillPointModel(s.IsuPointModel, 200);
                s.IsuModelCount = 200;
            },
            [type](SharedState& s, const QString& path) { return SaveModel(s, path, type); }, -1};
}

const WriterCase WriterCases[] = {
    {"ContentFile", "SENIORLSP20050301_143502.duv",
     [](SharedState& s, const QString& path) {
         FillEvent(s, 2);
         ASSERT_TRUE(SaveContent(s, path).ok);
     },
     [](SharedState& s) { FillEvent(s, 12); }, SaveContent, FileError::AccessError},
    PointModelCase("IsuPointModel", "ISUPointModel.txt", "ISU"),
    PointModelCase("DuvPointModel", "DUVPointModel.txt", "DUV"),
    {"ProtocolAppend", "Protocol SENIOR LSP 20050301_143502.txt",
     [](SharedState& s, const QString& path) {
         FillEvent(s, 1);
         MergeAndScore(s);
         ASSERT_TRUE(Append(s, path).ok);
     },
     [](SharedState& s) {
         FillEvent(s, 12);
         MergeAndScore(s);
     },
     Append, ErrorFileAccess},
};

class ModelWritersFailureTest : public ::testing::TestWithParam<WriterCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ClearContent(*s);
    }
    QTemporaryDir dir;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
};

TEST_P(ModelWritersFailureTest, WriteCutShortKeepsTheOldFileAndReportsTheFailure) {
    const WriterCase& c = GetParam();
    const QString path = dir.filePath(QLatin1String(c.file));
    c.writeOld(*s, path);
    const QByteArray old = FileBytes(path);
    ASSERT_FALSE(old.isEmpty());
    c.grow(*s);
    s->LastError = 0;

    Outcome outcome;
    {
        // Room for the old bytes and a few hundred more, not for the new ones.
        FileSizeLimit limit(static_cast<rlim_t>(old.size() + 300));
        ASSERT_TRUE(limit.active());
        outcome = c.write(*s, path);
    }
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains(QLatin1String("too large"), Qt::CaseInsensitive)) << "[" << outcome.message.toStdString() << "]";
    if (c.lastError >= 0) {
        EXPECT_EQ(s->LastError, c.lastError);
    }
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QLatin1String(c.file)});

    // Without the limit the same write goes through: the failure was the cap.
    EXPECT_TRUE(c.write(*s, path).ok);
    EXPECT_GT(FileBytes(path).size(), old.size() + 300);
}

INSTANTIATE_TEST_SUITE_P(Writers, ModelWritersFailureTest, ::testing::ValuesIn(WriterCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
