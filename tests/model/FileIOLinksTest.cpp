// Saves through symbolic links, and saves whose target is not a plain file.
// A save follows the whole chain of links to the file at its end and
// replaces that file, leaving every link as it was; a target that is a pipe,
// a socket or a device is refused with the reason and nothing changes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "model/FileIO.h"
#include "model/ModelFiles.h"
#include "support/NotPlainFiles.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

// Everything under a folder, links not followed: each path with its kind and
// its bytes (a link: its text).
using Tree = std::map<QString, QString>;

Tree TreeOf(const QString& folder) {
    Tree tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString kind = EntryKind(path);
        QString what = kind;
        if (kind == QLatin1String("file")) what += QLatin1Char(' ') + QString::fromLatin1(FileBytes(path));
        if (kind == QLatin1String("link")) what += QStringLiteral(" -> ") + LinkText(path);
        tree[QDir(folder).relativeFilePath(path)] = what;
    }
    return tree;
}

std::string Show(const Tree& tree) {
    std::string text;
    for (const auto& [path, what] : tree) text += "\n  " + path.toStdString() + ": " + what.toStdString();
    return text;
}

QByteArray OldBytesOf(const char* path) { return QByteArray("old ") + path + "\r\n"; }

struct Entry {
    const char* path;  // inside the test folder
    const char* link;  // the link's text, "@" for the test folder; nullptr: a plain file
};

struct ChainCase {
    const char* name;
    std::vector<Entry> entries;
    const char* save;   // the path saved through
    const char* file;   // the file the save replaces; nullptr when it is refused
    const char* error;  // when refused: the reason
};

const ChainCase ChainCases[] = {
    {"OneLink", {{"real.evt", nullptr}, {"link.evt", "real.evt"}}, "link.evt", "real.evt", nullptr},
    {"OneAbsoluteLink", {{"data/real.evt", nullptr}, {"link.evt", "@/data/real.evt"}}, "link.evt", "data/real.evt",
     nullptr},
    {"TwoLinks", {{"real.evt", nullptr}, {"link2.evt", "real.evt"}, {"link1.evt", "link2.evt"}}, "link1.evt",
     "real.evt", nullptr},
    // Each relative target is read from the folder of its own link.
    {"RelativeLinksAcrossFolders",
     {{"c/deep/real.evt", nullptr}, {"b/link2.evt", "../c/deep/real.evt"}, {"a/link1.evt", "../b/link2.evt"}},
     "a/link1.evt", "c/deep/real.evt", nullptr},
    // The link stands in deep/inner, reached through the folder link "alias":
    // its "../real.evt" is deep/real.evt, not real.evt beside "alias".
    {"RelativeLinkReachedThroughALinkedFolder",
     {{"deep/real.evt", nullptr}, {"real.evt", nullptr}, {"deep/inner/link.evt", "../real.evt"}, {"alias", "deep/inner"}},
     "alias/link.evt", "deep/real.evt", nullptr},
    {"LinkToAFileNotThereYet", {{"b/other.evt", nullptr}, {"a/link.evt", "../b/new.evt"}}, "a/link.evt", "b/new.evt",
     nullptr},
    {"LinkToItself", {{"self.evt", "self.evt"}}, "self.evt", nullptr, "Too many levels of symbolic links"},
    {"LoopOfTwoLinksAcrossFolders", {{"a.evt", "b/b.evt"}, {"b/b.evt", "../a.evt"}}, "a.evt", nullptr,
     "Too many levels of symbolic links"},
    {"LinkToAFolder", {{"b/other.evt", nullptr}, {"link.evt", "b"}}, "link.evt", nullptr, "link.evt is a folder"},
    {"AFolderNamedWithATrailingSlash", {{"judges/other.evt", nullptr}}, "judges/", nullptr, "judges is a folder"},
    {"LinkIntoAMissingFolder", {{"link.evt", "none/real.evt"}}, "link.evt", nullptr, "No such file or directory"},
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class FileIOLinkChainTest : public ::testing::TestWithParam<std::tuple<ChainCase, TemporaryFiles>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const Entry& e : chain().entries) {
            const QString path = dir.filePath(QLatin1String(e.path));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            if (e.link) {
                QString text = QLatin1String(e.link);
                text.replace(QLatin1Char('@'), dir.path());
                ASSERT_TRUE(QFile::link(text, path)) << e.path;
            } else {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(OldBytesOf(e.path));
            }
        }
    }

    static const ChainCase& chain() { return std::get<0>(GetParam()); }

    QTemporaryDir dir;
    TemporaryFilesTaken taken{std::get<1>(GetParam())};
};

TEST_P(FileIOLinkChainTest, ASaveReplacesTheFileAtTheEndOfTheChainAndEveryLinkStays) {
    const ChainCase& c = chain();
    const QString save = dir.filePath(QLatin1String(c.save));
    const Tree before = TreeOf(dir.path());
    const QByteArray bytes("new bytes\r\n");
    const QByteArray block("appended block\r\n");

    QString writeError, appendError;
    const bool written = WriteFileAtomically(save, bytes, &writeError);
    const bool appended = AppendBySaving(save, block, &appendError);

    Tree expected = before;
    if (c.file) {
        EXPECT_TRUE(written) << writeError.toStdString();
        EXPECT_TRUE(appended) << appendError.toStdString();
        expected[QLatin1String(c.file)] = QStringLiteral("file ") + QString::fromLatin1(bytes + block);
    } else {
        EXPECT_FALSE(written);
        EXPECT_FALSE(appended);
        EXPECT_EQ(writeError, QLatin1String(c.error));
        EXPECT_EQ(appendError, QLatin1String(c.error));
    }
    // Every link holds the text it held, every other file its old bytes, and
    // nothing else was left in any folder.
    const Tree after = TreeOf(dir.path());
    EXPECT_EQ(after, expected) << "after:" << Show(after) << "\nexpected:" << Show(expected);
}

INSTANTIATE_TEST_SUITE_P(Chains, FileIOLinkChainTest,
                         ::testing::Combine(::testing::ValuesIn(ChainCases), ::testing::ValuesIn(BothTemporaryFiles)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------------------
// A target that is not a plain file: refused with the reason, promptly (a
// pipe is never opened, so never waited on), and nothing changes.

struct NotPlainCase {
    const char* name;
    const char* kind;  // "pipe", "socket" or "device"
    bool throughLink;
};
void PrintTo(const NotPlainCase& c, std::ostream* os) { *os << c.name; }

const NotPlainCase NotPlainCases[] = {
    {"NamedPipe", "pipe", false},   {"NamedPipeThroughALink", "pipe", true},
    {"Socket", "socket", false},    {"SocketThroughALink", "socket", true},
    {"Device", "device", false},    {"DeviceThroughALink", "device", true},
};

class FileIONotPlainTest : public ::testing::TestWithParam<std::tuple<NotPlainCase, TemporaryFiles>> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Makes the case's thing; its path, or "" when this machine cannot make
    // it safely.
    QString makeThing(const NotPlainCase& c) {
        const QString path = dir.filePath(QStringLiteral("thing"));
        if (QLatin1String(c.kind) == QLatin1String("pipe")) return MakeNamedPipe(path) ? path : QString();
        if (QLatin1String(c.kind) == QLatin1String("socket")) return MakeSocketFile(path) ? path : QString();
        return SafeNullDevice(dir.path()).value_or(QString());
    }

    QTemporaryDir dir;
    TemporaryFilesTaken taken{std::get<1>(GetParam())};
};

TEST_P(FileIONotPlainTest, ASaveIsRefusedWithTheReasonAndNothingChanges) {
    const NotPlainCase& c = std::get<0>(GetParam());
    const QString thing = makeThing(c);
    if (thing.isEmpty()) GTEST_SKIP() << "no " << c.kind << " can be made safely here";
    ASSERT_EQ(EntryKind(thing), QLatin1String(c.kind));
    QString save = thing;
    if (c.throughLink) {
        save = dir.filePath(QStringLiteral("link"));
        ASSERT_TRUE(QFile::link(thing, save));
    }
    const Tree before = TreeOf(dir.path());

    bool written = true, appended = true;
    QString writeError, appendError;
    const bool prompt = EndsWithoutHanging(
        [&] {
            written = WriteFileAtomically(save, "new bytes\r\n", &writeError);
            appended = AppendBySaving(save, "a block\r\n", &appendError);
        },
        QLatin1String(c.kind) == QLatin1String("pipe") ? thing : dir.filePath(QStringLiteral("no pipe")));

    EXPECT_TRUE(prompt) << "the save hung on the pipe: it did not end within " << HangSeconds << " s";
    EXPECT_FALSE(written);
    EXPECT_FALSE(appended);
    // The path saved through is named, as the user chose it.
    const QString error = QFileInfo(save).fileName() + QStringLiteral(" is not a plain file");
    EXPECT_EQ(writeError, error);
    EXPECT_EQ(appendError, error);
    // The check a writer makes before it writes says the same.
    EXPECT_EQ(FileSaveRefusal(save, 10, {"a test file", 100}), error);
    EXPECT_EQ(EntryKind(thing), QLatin1String(c.kind));
    const Tree after = TreeOf(dir.path());
    EXPECT_EQ(after, before) << "after:" << Show(after) << "\nbefore:" << Show(before);
}

INSTANTIATE_TEST_SUITE_P(Targets, FileIONotPlainTest,
                         ::testing::Combine(::testing::ValuesIn(NotPlainCases),
                                            ::testing::ValuesIn(BothTemporaryFiles)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                         });

// A caller of the save shows the reason in its own failure: the point model
// saved over a pipe.
TEST(FileIONotPlainCallerTest, APointModelSavedOverAPipeFailsWithTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ISUPointModel.txt"));
    ASSERT_TRUE(MakeNamedPipe(path));
    const auto rows = std::make_unique<PointModelTable>();
    ModelFileResult result;
    EXPECT_TRUE(EndsWithoutHanging([&] { result = SavePointModel(*rows, 1, path, QStringLiteral("ISU")); }, path))
        << "the save hung on the pipe: it did not end within " << HangSeconds << " s";
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failureText, QStringLiteral("ISUPointModel.txt is not a plain file"));
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(EntryKind(path), QStringLiteral("pipe"));
}

}  // namespace

}  // namespace duv
