// The results screen's reader and the append of "Save Protocol" agree on what
// a protocol is: every file either opens and takes another block, or is
// refused by both. A file that opened but could not be appended to (a later
// competition line with empty fields) was the fault.

#include <gtest/gtest.h>

#include <memory>

#include "ProtocolFixtures.h"
#include "model/ProtocolReader.h"
#include "model/ProtocolWriter.h"

namespace duv {

using namespace fixtures;

namespace {

// A written protocol's competition line and its segment block.
const QByteArray Head = OneSkaterProtocol().left(OneSkaterProtocol().indexOf("Segment"));
const QByteArray Block = OneSkaterProtocol().mid(OneSkaterProtocol().indexOf("Segment"));
const QByteArray CutBlock = "Segment\tLFS\t1\t07\t1\t1\r\n1\tBea\tB\tClub\t10.00\t4.00\t6.00\t0.00\r\n";

struct AgreementCase {
    const char* name;
    QByteArray bytes;
    bool protocol;  // opens and takes a block; otherwise refused by both
};

void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name; }

class ProtocolAgreement : public TempFilesTest, public ::testing::WithParamInterface<AgreementCase> {};

TEST_P(ProtocolAgreement, TheReaderOpensWhatTheAppendTakes) {
    const AgreementCase& c = GetParam();
    s->SegmentRecord.Competition = QStringLiteral("Before");
    const ProtocolReadResult read = LoadProtocolFile(*s, write(QStringLiteral("opened.txt"), c.bytes));
    EXPECT_EQ(read.ok, c.protocol) << read.messages.join(QLatin1Char(' ')).toStdString();
    if (!c.protocol) {
        ASSERT_EQ(read.messages.size(), 2);
        EXPECT_TRUE(read.messages[0].startsWith(QLatin1String("Error in: '")));
        EXPECT_EQ(read.messages[1], ProtocolNotLoadedText);
        EXPECT_EQ(s->SegmentRecord.Competition, "Before");
    }
    EXPECT_EQ(ReadsAsProtocol(c.bytes), c.protocol);

    auto writer = std::make_unique<SharedState>();
    writer->SegmentRecord.Competition = QStringLiteral("Next Cup");
    const QString appended = write(QStringLiteral("appended.txt"), c.bytes);
    const ProtocolWriteResult append = AppendProtocol(*writer, appended);
    EXPECT_EQ(append.ok, c.protocol) << append.messages.join(QLatin1Char(' ')).toStdString();
    if (!c.protocol) {
        EXPECT_EQ(append.messages, QStringList{QStringLiteral("'appended.txt' is not a protocol file")});
        EXPECT_EQ(ReadBytes(appended), c.bytes);
        return;
    }
    // What took a block still opens, with the new competition listed last.
    const ProtocolReadResult reopened = LoadProtocolFile(*s, appended);
    ASSERT_TRUE(reopened.ok) << reopened.messages.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(s->CompetitionList.last(), "Next Cup");
}

const AgreementCase AgreementCases[] = {
    {"WrittenBlock", Head + Block, true},
    {"CompetitionAlone", Head, true},
    {"EmptyNameAndSegmentFields", "Competition\t\t2005-03-01\r\nSegment\r\n", true},
    {"StyleLines", "style\t0\r\n" + Head + Block + "style\t0\r\n", true},
    // A segment above every competition line belongs to none: both pass it over.
    {"StrayBlockAboveTheCompetitions", Block + Head + Block, true},
    // A single-TAB line ends every scan: what follows it up to the next
    // competition line is never read.
    {"DamagedBlockAfterAStopLine", Head + Block + "\t\r\n" + CutBlock, true},
    {"CompetitionAndSegmentWithEmptyFieldsAfterABlock", Head + Block + "Competition\t\t\r\nSegment\t\t\r\n", false},
    {"DamagedLaterBlock", Head + Block + Head + CutBlock, false},
    {"UnreadableLaterDate", Head + Block + "Competition\tCup\tsoon\r\n" + Block, false},
    {"StyleValueTooLarge", Head + Block + "style\t1e40\r\n", false},
    {"NoCompetition", "; nothing but a comment\r\n" + Block, false},
    {"PointModel", "ISU\r\nJUMP\t3T\t1\t2\t3\t4.0\r\n", false},
};

INSTANTIATE_TEST_SUITE_P(Files, ProtocolAgreement, ::testing::ValuesIn(AgreementCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
