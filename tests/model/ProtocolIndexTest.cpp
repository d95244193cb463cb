// The index of a protocol file's lines: which lines it keeps, where they
// begin and what their fields are, whatever the lines' length and however
// the file arrives in chunks.

#include <gtest/gtest.h>

#include <QBuffer>

#include "model/ProtocolIndex.h"

namespace duv {

namespace {

using Entry = ProtocolIndexEntry;

struct LineCase {
    const char* name;
    QByteArray line;  // without its LF
    int kind;         // an Entry::Kind, or -1: not kept
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

const LineCase LineCases[] = {
    {"Competition", "Competition\tCup\t2005-03-01", Entry::Competition},
    {"CompetitionInCapitalsAmidBlanks", "   COMPETITION  \tCup", Entry::Competition},
    {"CompetitionAlone", "competition", Entry::Competition},
    {"CompetitionBeforeItsCr", "competition\r", Entry::Competition},
    {"SecondCrIsText", "competition\r\r", -1},
    {"LongerWord", "competitions\tCup", -1},
    {"WordWithABlank", "compe tition\tCup", -1},
    {"Segment", "Segment\tlsp\t1\t07\t1\t1", Entry::Segment},
    {"Style", "style\t2003", Entry::Style},
    {"Stop", "\t", Entry::Stop},
    {"StopAmidBlanks", "   \t   \r", Entry::Stop},
    {"TabAndText", "\t4.00\t4.00", -1},
    {"TwoTabs", "\t\t", -1},
    {"Comment", ";competition\tCup", -1},
    {"Empty", "", -1},
    {"Blanks", "     ", -1},
    {"SkaterLine", "1\tAnn\tAdams", -1},
    {"SegmentAfterManyBlanks", QByteArray(100000, ' ') + "segment\tlfs", Entry::Segment},
    {"StopAfterManyBlanks", QByteArray(100000, ' ') + "\t" + QByteArray(100000, ' '), Entry::Stop},
    {"VeryLongFirstField", QByteArray(100000, 'c') + "\tx", -1},
};

class ProtocolIndexLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ProtocolIndexLine, IsKeptByItsFirstField) {
    const LineCase& c = GetParam();
    const QByteArray bytes = "; first\n" + c.line + "\nlast\n";
    const ProtocolIndex entries = IndexProtocolBytes(bytes);
    if (c.kind < 0) {
        EXPECT_TRUE(entries.empty());
        return;
    }
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind(), c.kind);
    EXPECT_EQ(entries[0].offset(), 8);
}

INSTANTIATE_TEST_SUITE_P(Lines, ProtocolIndexLine, ::testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// All the lines in one file, read in chunks of every size from one byte up:
// the same entries, at the same places, as from the bytes at once.
TEST(ProtocolIndex, ChunksOfAnySizeGiveTheSameEntries) {
    QByteArray file = "\xEF\xBB\xBF" "competition\tCup\t2005-03-01\r\n";
    for (const LineCase& c : LineCases) file += c.line + "\n";
    file += "segment\tlfs";  // a last line without its end
    const ProtocolIndex whole = IndexProtocolBytes(file);
    ASSERT_EQ(whole.size(), 12u);
    EXPECT_EQ(whole.front().offset(), 0);
    EXPECT_EQ(whole.back().kind(), Entry::Segment);
    for (qsizetype chunk : {1, 2, 3, 5, 7, 64, 4096}) {
        QBuffer buffer(&file);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        ProtocolIndex entries;
        ASSERT_TRUE(IndexProtocolFile(buffer, entries, chunk));
        ASSERT_EQ(entries.size(), whole.size()) << chunk;
        for (std::size_t k = 0; k < whole.size(); ++k) {
            EXPECT_EQ(entries[k].offset(), whole[k].offset()) << chunk << " " << k;
            EXPECT_EQ(entries[k].kind(), whole[k].kind()) << chunk << " " << k;
        }
    }
}

// A byte-order mark counts only as the file's first bytes: cut short, or
// anywhere else, its bytes are text.
TEST(ProtocolIndex, AByteOrderMarkCountsOnlyWholeAtTheStart) {
    EXPECT_EQ(IndexProtocolBytes("\xEF\xBB\xBF" "style\t1").size(), 1u);
    EXPECT_TRUE(IndexProtocolBytes("\xEF\xBB" "style\t1").empty());
    EXPECT_TRUE(IndexProtocolBytes("\n\xEF\xBB\xBF" "style\t1").empty());
}

// The fields of a kept line are read again from the file when needed.
TEST(ProtocolIndex, FieldsAreReadAgainFromTheLine) {
    QByteArray file = "\xEF\xBB\xBF" " Competition \t Cup A \t2005-03-01 10:00:00\tmore\r\nSegment\tLSP\t1\t07\r\n\t\r\n";
    QBuffer buffer(&file);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    ProtocolIndex entries;
    ASSERT_TRUE(IndexProtocolFile(buffer, entries));
    ASSERT_EQ(entries.size(), 3u);
    const auto competition = ReadIndexFields(buffer, entries[0]);
    ASSERT_TRUE(competition);
    EXPECT_EQ(competition->field, "Cup A");
    EXPECT_EQ(competition->dateText, "2005-03-01 10:00:00");
    EXPECT_EQ(competition->rest, "more");
    const auto segment = ReadIndexFields(buffer, entries[1]);
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->field, "lsp");
    EXPECT_EQ(segment->rest, "1\t07");
    EXPECT_EQ(entries[2].kind(), Entry::Stop);
}

}  // namespace

}  // namespace duv
