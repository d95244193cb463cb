// The index of a protocol file's lines: which lines it keeps, where they
// begin and what their fields are, whatever the lines' length.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/ProtocolIndex.h"
#include "model/ProtocolScanner.h"
#include "support/ProtocolLines.h"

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

// All the lines in one file: each kept line at the place where it begins,
// the first behind a byte-order mark and the last without its line end.
TEST(ProtocolIndex, EveryLineOfAFileIsKeptWhereItBegins) {
    QByteArray file = "\xEF\xBB\xBF" "competition\tCup\t2005-03-01\r\n";
    std::vector<std::pair<qint64, int>> kept{{0, Entry::Competition}};
    for (const LineCase& c : LineCases) {
        if (c.kind >= 0) kept.emplace_back(file.size(), c.kind);
        file += c.line + "\n";
    }
    kept.emplace_back(file.size(), Entry::Segment);
    file += "segment\tlfs";  // a last line without its end
    const ProtocolIndex entries = IndexProtocolBytes(file);
    ASSERT_EQ(entries.size(), kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        EXPECT_EQ(entries[k].offset(), kept[k].first) << k;
        EXPECT_EQ(entries[k].kind(), kept[k].second) << k;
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
    const ProtocolIndex entries = IndexProtocolBytes(file);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].kind(), Entry::Stop);
    ProtocolScanner in(file);
    const auto fields = [&](const Entry& e) {
        EXPECT_TRUE(in.seek(e.offset()) && in.nextLine());
        return IndexLineFields(in.line(), e.kind());
    };
    const ProtocolIndexFields competition = fields(entries[0]);
    EXPECT_EQ(competition.field, "Cup A");
    EXPECT_EQ(competition.dateText, "2005-03-01 10:00:00");
    EXPECT_EQ(competition.rest, "more");
    const ProtocolIndexFields segment = fields(entries[1]);
    EXPECT_EQ(segment.field, "lsp");
    EXPECT_EQ(segment.rest, "1\t07");
}

}  // namespace

}  // namespace duv
