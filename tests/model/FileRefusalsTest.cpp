// The words of a refusal that a file's format does not name, shared by every
// reader, save and the mailbox: the file's name, its size (or the size a
// save would reach) and the limit, in units a reader takes in at a glance,
// and in bytes where those units would hide which is larger.

#include <gtest/gtest.h>

#include "model/FileRefusals.h"

namespace duv {

namespace {

struct SizeCase {
    const char* name;
    qint64 size;
    FileLimit limit;
    const char* read;  // FileTooLargeText of "/data/2017.txt"
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class RefusalWords : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RefusalWords, NameTheFileItsSizeAndTheLimit) {
    const SizeCase& c = GetParam();
    const QString read = QString::fromUtf8(c.read);
    EXPECT_EQ(FileTooLargeText(QStringLiteral("/data/2017.txt"), c.size, c.limit), read);
    // A save says the same of the size the file would reach.
    QString saved = read;
    saved.replace(QStringLiteral("2017.txt is "), QStringLiteral("2017.txt not saved: it would be "));
    EXPECT_EQ(SaveTooLargeText(QStringLiteral("/data/2017.txt"), c.size, c.limit), saved);
}

constexpr FileLimit Protocol{"a protocol", qint64(32) << 20};
constexpr FileLimit Message{"a message", 64 * 1024};
constexpr FileLimit EventSetup{"an event setup file", 13369754};

const SizeCase SizeCases[] = {
    {"Megabytes", 42152755, Protocol, "2017.txt is 40.2 MB; a protocol may be at most 32 MB"},
    {"Gigabytes", 2500000000, Protocol, "2017.txt is 2.3 GB; a protocol may be at most 32 MB"},
    {"OneByteOver", (qint64(32) << 20) + 1, Protocol,
     "2017.txt is 33,554,433 bytes; a protocol may be at most 33,554,432 bytes"},
    // 32.04 MB would read as 32.0 MB against a limit of 32 MB.
    {"OverByLessThanATenth", (qint64(32) << 20) + 40000, Protocol,
     "2017.txt is 33,594,432 bytes; a protocol may be at most 33,554,432 bytes"},
    {"JustOverATenth", (qint64(32) << 20) + 60000, Protocol, "2017.txt is 32.1 MB; a protocol may be at most 32 MB"},
    {"KilobytesAndAMegabyte", 1 << 20, Message, "2017.txt is 1 MB; a message may be at most 64 KB"},
    {"KilobytesOver", 70 * 1024 + 512, Message, "2017.txt is 70.5 KB; a message may be at most 64 KB"},
    {"ALimitOfNoWholeMegabytes", 20 << 20, EventSetup,
     "2017.txt is 20 MB; an event setup file may be at most 12.8 MB"},
    {"JustOverALimitOfNoWholeMegabytes", 13369754 + 100, EventSetup,
     "2017.txt is 13,369,854 bytes; an event setup file may be at most 13,369,754 bytes"},
};

INSTANTIATE_TEST_SUITE_P(Sizes, RefusalWords, ::testing::ValuesIn(SizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RefusalWords, NotAPlainFileNamesTheFileAsGiven) {
    EXPECT_EQ(NotPlainFileText(QStringLiteral("/tmp/x/pipe.evt")), "pipe.evt is not a plain file");
    // The judge's mailbox goes by its drive name.
    EXPECT_EQ(NotPlainFileText(QStringLiteral("c:\\handshake.txt")), "c:\\handshake.txt is not a plain file");
}

// Every refusal names the file by the last part of the path as given; a
// folder named with a trailing "/" by the part before it.
struct NameCase {
    const char* path;
    const char* name;
};

TEST(RefusalWords, EveryRefusalNamesTheLastPartOfThePath) {
    const NameCase cases[] = {
        {"/tmp/x/2017.txt", "2017.txt"},
        {"/x/judges/", "judges"},
        {"/x/judges//", "judges"},
        {"judges/", "judges"},
        {"c:\\handshake.txt", "c:\\handshake.txt"},
        {"/", "/"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromUtf8(c.path);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(FolderText(path), name + " is a folder");
        EXPECT_EQ(NotPlainFileText(path), name + " is not a plain file");
        EXPECT_EQ(FileTooLargeText(path, 1 << 20, Message), name + " is 1 MB; a message may be at most 64 KB");
        EXPECT_EQ(SaveTooLargeText(path, 1 << 20, Message),
                  name + " not saved: it would be 1 MB; a message may be at most 64 KB");
    }
}

TEST(RefusalWords, SizesUnderAKilobyteAreInBytes) {
    EXPECT_EQ(FileSizeText(700), "700 bytes");
    EXPECT_EQ(FileSizeText(1024), "1 KB");
    EXPECT_EQ(FileSizeText(1536), "1.5 KB");
}

}  // namespace

}  // namespace duv
