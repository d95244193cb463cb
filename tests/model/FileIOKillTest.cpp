// Every writer killed part way through a save: the writer process (built with
// the tests, see support/process/WriterProcess.cpp) saves over an old file
// and is killed with SIGKILL after a random delay within the save's duration.
// After each kill the file must be the old file or the new one, byte for
// byte; the next save must work and leave nothing else in the folder. A kill
// must also land after the rename (the new file seen), or the test could not
// tell a save that never replaces the file: after the planned kills, one more
// comes once the writer has said its save is done (it waits after its save
// until it is killed), which finds the new file however busy the machine.
// Every writer runs with both kinds of temporary file.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>
#include <tuple>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/FileIO.h"
#include "model/ProtocolReader.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

struct KillCase {
    const char* writer;
    bool appends;  // the save adds a block to the file
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.writer; }

const KillCase KillCases[] = {
    {"EventSetup", false},    {"ProgramContent", false}, {"SegmentMarks", false},
    {"IsuPointModel", false}, {"DuvPointModel", false},  {"ScoreMatrix", false},
    {"Picture", false},       {"ProtocolAppend", true},  {"TrendAppend", true},
};

// Kills per writer; DUV_KILLS asks for more when measuring.
int KillCount() {
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("DUV_KILLS", &ok);
    return ok && asked > 0 ? asked : 40;
}

// How long the test waits for the writer process to start, get ready or end:
// only a guard against waiting for ever on the busiest machine.
constexpr int WaitMs = 120000;

QString WriterProcess() { return QCoreApplication::applicationDirPath() + QStringLiteral("/duv_writer_process"); }

// Runs the writer process to its end; its output, or empty when it failed.
QByteArray RunToEnd(const QStringList& arguments) {
    QProcess p;
    p.start(WriterProcess(), arguments);
    if (!p.waitForFinished(WaitMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "writer process " << arguments.join(' ').toStdString() << " failed: "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

class FileIOKillTest : public ::testing::TestWithParam<std::tuple<KillCase, TemporaryFiles>> {
protected:
    static const KillCase& writer() { return std::get<0>(GetParam()); }
    static bool named() { return std::get<1>(GetParam()) == TemporaryFiles::Named; }

    // The arguments of a save into the target.
    QStringList saveArguments() const {
        QStringList arguments{QStringLiteral("write"), QLatin1String(writer().writer), target};
        if (named()) arguments << QStringLiteral("named");
        return arguments;
    }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::exists(WriterProcess())) << WriterProcess().toStdString();
        const QByteArray name = RunToEnd({QStringLiteral("prepare"), QLatin1String(writer().writer), dir.path()});
        ASSERT_FALSE(name.isEmpty());
        file = QString::fromLocal8Bit(name.trimmed());
        oldBytes = FileBytes(dir.filePath(QStringLiteral("old/") + file));
        newBytes = FileBytes(dir.filePath(QStringLiteral("new/") + file));
        ASSERT_FALSE(oldBytes.isEmpty());
        ASSERT_NE(oldBytes, newBytes);
        if (writer().appends) {
            ASSERT_TRUE(newBytes.startsWith(oldBytes));
            ASSERT_TRUE(ReadsAsProtocol(oldBytes));
            ASSERT_TRUE(ReadsAsProtocol(newBytes));
        }
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("work")));
        work = dir.filePath(QStringLiteral("work"));
        target = work + QLatin1Char('/') + file;
    }

    // Starts a save into the target and waits until it begins. The writer
    // stays after its save until it is killed.
    bool startSave(QProcess& p) {
        p.start(WriterProcess(), saveArguments() << QStringLiteral("hold"));
        return p.waitForStarted(WaitMs) && nextLine(p).trimmed() == "ready";
    }

    // The writer's next line of output; empty when none comes.
    static QByteArray nextLine(QProcess& p) {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(WaitMs)) return {};
        return p.readLine();
    }

    // The folder holds the old file and nothing else.
    void resetWork() {
        for (const QString& name : FilesIn(work)) QFile::remove(work + QLatin1Char('/') + name);
        ASSERT_TRUE(fixtures::WriteBytes(target, oldBytes));
    }

    QTemporaryDir dir;
    QString file, work, target;
    QByteArray oldBytes, newBytes;
};

TEST_P(FileIOKillTest, KilledAtAnyMomentTheFileIsTheOldOrTheNewOneWhole) {
    QElapsedTimer clock;
    clock.start();

    // One save to its end: it makes the new file and tells how long it takes.
    resetWork();
    ASSERT_FALSE(HasFailure());
    const QByteArray done = RunToEnd(saveArguments());
    ASSERT_TRUE(done.contains("done ")) << done.toStdString();
    ASSERT_EQ(FileBytes(target), newBytes);
    const long long micros = done.mid(done.indexOf("done ") + 5).trimmed().toLongLong();
    ASSERT_GT(micros, 0);

    // A save killed in the moment between naming its finished temporary file
    // and renaming it leaves that file; the next save takes it away.
    QStringList withLeftover{file, SavingFileName(target)};
    withLeftover.sort();

    // From the save's first microsecond to a little after its end. A machine
    // busier than at the measured save stretches every save: while no kill
    // has landed after the rename, the second half of the kills reaches
    // further each time. The last kill comes after the writer said "done".
    std::mt19937 random(20240301);
    long long reach = micros + micros / 4;
    const long long farthest = micros * 32;
    // A quarter as many kills for the named way: what it adds to the unnamed
    // way (a temporary file left part written, which the next save removes)
    // shows within a few kills, and the test stays short.
    const int planned = named() ? (KillCount() + 3) / 4 : KillCount();
    int kills = 0, keptOld = 0, madeNew = 0, torn = 0, leftovers = 0;
    for (int k = 0; k <= planned; ++k) {
        const bool afterDone = k == planned;
        if (!afterDone && k >= planned / 2 && madeNew == 0) reach = std::min(reach * 2, farthest);
        ++kills;
        resetWork();
        ASSERT_FALSE(HasFailure());
        QProcess p;
        ASSERT_TRUE(startSave(p)) << "kill " << k;
        long long wait = -1;  // after "done"
        if (afterDone) {
            const QByteArray said = nextLine(p);
            ASSERT_TRUE(said.startsWith("done ")) << "the writer said \"" << said.trimmed().toStdString() << "\"";
        } else {
            wait = std::uniform_int_distribution<long long>(0, reach)(random);
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
        }
        p.kill();
        ASSERT_TRUE(p.waitForFinished(WaitMs));

        const QByteArray after = FileBytes(target);
        if (after == oldBytes)
            ++keptOld;
        else if (after == newBytes)
            ++madeNew;
        else
            ++torn;
        EXPECT_TRUE(after == oldBytes || after == newBytes)
            << "kill " << k << " after " << wait << " us left " << after.size() << " bytes (old "
            << oldBytes.size() << ", new " << newBytes.size() << ")";
        if (afterDone) {
            EXPECT_TRUE(after == newBytes) << "a save that said it was done left the old file";
        }

        const QStringList files = FilesIn(work);
        if (files == QStringList{file}) continue;
        ++leftovers;
        EXPECT_EQ(files, withLeftover) << "kill " << k << " after " << wait << " us";
        // An unnamed file is named only once its bytes are on the disk.
        if (!named()) {
            EXPECT_EQ(FileBytes(work + QLatin1Char('/') + SavingFileName(target)), newBytes)
                << "kill " << k << " after " << wait << " us";
        }
        ASSERT_FALSE(RunToEnd(saveArguments()).isEmpty());
        EXPECT_EQ(FilesIn(work), QStringList{file}) << "the save after kill " << k;
    }

    // The next save after the last kill works and leaves the file alone in its folder.
    const QByteArray before = FileBytes(target);
    ASSERT_FALSE(RunToEnd(saveArguments()).isEmpty());
    const QByteArray expected = writer().appends ? before + newBytes.mid(oldBytes.size()) : newBytes;
    EXPECT_EQ(FileBytes(target), expected);
    EXPECT_EQ(FilesIn(work), QStringList{file});

    std::cout << "[ kills    ] " << writer().writer << " (" << NameOf(std::get<1>(GetParam()))
              << " temporary file): " << kills << " kills within " << micros
              << " us saves of " << newBytes.size() << " bytes: " << keptOld << " old, " << madeNew << " new, "
              << torn << " torn, " << leftovers << " left a temporary file; " << clock.elapsed()
              << " ms" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Writers, FileIOKillTest,
                         ::testing::Combine(::testing::ValuesIn(KillCases), ::testing::ValuesIn(BothTemporaryFiles)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).writer) + "_" + NameOf(std::get<1>(info.param));
                         });

}  // namespace

}  // namespace duv
