// The printed lines: pieces that the printer's font makes wider stay apart,
// a line with a TAB that is no table's wraps as text, and a long line is laid
// out in time that grows with its length.

#include <memory>
#include <string>
#include <vector>
#include <ostream>

#include "PrintLayoutFixture.h"

namespace duv {

namespace {

// The printer's font 30 % wider than the screen's: 130 twips a character.
struct SpacingCase {
    const char* name;
    const char* text;
    const char* printed;  // describe()
};
void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

const SpacingCase SpacingCases[] = {
    // On the screen "Helery HALVIN" (1300 wide) ends at 2380, before the
    // stop at 2520; printed (1690) it ends at 2770, so the column of the
    // segment codes starts a blank (130) further, at 2900, in every row.
    // "FS" stands in a column of its own further left, which stays.
    {"AColumnMovesForEveryRow", "Helery HALVIN\tLSP\r\nYuzuru HANYU\tMSP\r\nAb\tFS",
     "0:1080,900:Helery HALVIN 0:2900,900:LSP 0:1080,1140:Yuzuru HANYU 0:2900,1140:MSP 0:1080,1380:Ab "
     "0:1800,1380:FS "},
    // The column at 3240 would need 180 only; it moves as far as the column
    // before it (380), so the columns keep their order and distances.
    {"TheColumnsRightOfItMoveAtLeastAsFar", "Helery HALVIN\tLSP\tx\r\nYuzuru HANYU\tMSP\ty",
     "0:1080,900:Helery HALVIN 0:2900,900:LSP 0:3620,900:x 0:1080,1140:Yuzuru HANYU 0:2900,1140:MSP "
     "0:3620,1140:y "},
    // Clear on paper as on the screen: nothing moves.
    {"ClearPiecesStay", "Name\tX\r\nAnn\tY", "0:1080,900:Name 0:1800,900:X 0:1080,1140:Ann 0:1800,1140:Y "},
    // A line with a TAB among lines without one: only its own pieces move.
    {"ALineOfText", "Title\r\nHelery HALVIN\tLSP\r\nend", "0:1080,900:Title 0:1080,1140:Helery HALVIN 0:2900,1140:LSP "
                                                          "0:1080,1380:end "},
};

class SpacingTest : public LayoutTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(SpacingTest, NoPieceStartsBeforeThePrintedEndOfThePieceBeforeItPlusABlank) {
    metrics.printedWidthTwips = [](const QString& s) { return 130.0 * s.size(); };
    metrics.pageHeightTwips = 24000;
    const PrintJob job = LayoutMessageText(QString::fromLatin1(GetParam().text), metrics);
    EXPECT_EQ(describe(job), GetParam().printed);
    for (const auto& [at, pieces] : printedLines(job))
        for (qsizetype i = 1; i < pieces.size(); ++i)
            EXPECT_GE(pieces[i].x, pieces[i - 1].x + printedWidth(pieces[i - 1].text) + 130 - 1e-9)
                << pieces[i].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, SpacingTest, ::testing::ValuesIn(SpacingCases),
                         [](const ::testing::TestParamInfo<SpacingCase>& info) { return info.param.name; });

// A table that fits on the screen's measures but not with the printer's: the
// columns that move make it wider, and the job is scaled for that width.
TEST_F(LayoutTest, TheScaleMakesRoomForTheColumnsMoved) {
    metrics.printedWidthTwips = [](const QString& s) { return 130.0 * s.size(); };
    metrics.rightEdgeTwips = 1080 + 2000;
    const PrintJob job = LayoutMessageText(QStringLiteral("Helery HALVIN\tLSP\r\nYuzuru HANYU\tMSP"), metrics);
    // LSP at 2900 reaches 3290 printed: 2210 where 2000 are free.
    EXPECT_DOUBLE_EQ(job.scale, 2000.0 / 2210.0);
    EXPECT_NEAR(rightmost(job), metrics.rightEdgeTwips, 1e-9);
}

// A single line with a TAB among lines of text is no table: too wide, it
// goes on in the next lines as a line of text does, at full size, and the
// line above it stands once.
TEST_F(LayoutTest, ALoneLineWithATabWrapsAsTextAndLeavesTheScale) {
    metrics.rightEdgeTwips = 1080 + 1000;
    metrics.pageHeightTwips = 24000;
    const QString path = QStringLiteral("/home/a/").repeated(5);  // 40 characters, no blank
    const PrintJob job = LayoutMessageText(QStringLiteral("Results\r\nFile:\t") + path + QStringLiteral("\r\nend"),
                                           metrics);
    EXPECT_EQ(job.scale, 1);
    EXPECT_EQ(describe(job), "0:1080,900:Results 0:1080,1140:File: 0:1080,1380:/home/a//h 0:1080,1620:ome/a//hom "
                             "0:1080,1860:e/a//home/ 0:1080,2100:a//home/a/ 0:1080,2340:end ");
}

// A character of two halves (a surrogate pair, here "\U0001F600", 200 wide
// in the made measures) is never cut: where a line would end between its
// halves, it goes on whole in the next line; on a line narrower than it, it
// stands whole on a line of its own.
struct KeepWholeCase {
    const char* name;
    const char* text;  // UTF-8
    double room;
    std::vector<std::string> printed;  // the pieces, line by line
};
void PrintTo(const KeepWholeCase& c, std::ostream* os) { *os << c.name; }

const KeepWholeCase KeepWholeCases[] = {
    {"CutBetweenItsHalves", "xxxxxxxxx\U0001F600yy", 1000, {"xxxxxxxxx", "\U0001F600yy"}},
    {"NarrowerThanIt", "\U0001F600\U0001F600", 50, {"\U0001F600", "\U0001F600"}},
    {"InABandsCell", "xxxxxxxxx\U0001F600yy\tz\r\na\tb", 600, {"xxxxxxxxx", "\U0001F600yy", "a", "z", "b"}},
};

class KeepWholeTest : public LayoutTest, public ::testing::WithParamInterface<KeepWholeCase> {};

TEST_P(KeepWholeTest, ACharacterOfTwoHalvesIsNeverCut) {
    const KeepWholeCase& c = GetParam();
    metrics.rightEdgeTwips = 1080 + c.room;
    metrics.pageHeightTwips = 24000;
    const PrintJob job = LayoutMessageText(QString::fromUtf8(c.text), metrics);
    std::vector<std::string> printed;
    for (const PrintPiece& p : job.pieces) {
        for (qsizetype i = 0; i < p.text.size(); ++i) {
            EXPECT_FALSE(p.text[i].isHighSurrogate() && (i + 1 == p.text.size() || !p.text[i + 1].isLowSurrogate()))
                << "half a character at the end of \"" << p.text.toStdString() << "\"";
            EXPECT_FALSE(p.text[i].isLowSurrogate() && (i == 0 || !p.text[i - 1].isHighSurrogate()))
                << "half a character at the start of \"" << p.text.toStdString() << "\"";
        }
        printed.push_back(p.text.toStdString());
    }
    EXPECT_EQ(printed, c.printed);
    if (c.room >= 200) {  // nothing past the edge where a line holds the character
        EXPECT_LE(rightmost(job), metrics.rightEdgeTwips + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepWholeTest, ::testing::ValuesIn(KeepWholeCases),
                         [](const ::testing::TestParamInfo<KeepWholeCase>& info) { return info.param.name; });

// Blanks at the start of a line that fill the printed width are left out,
// as at any other cut: what follows them starts the line at the margin, and
// no line of blanks alone is printed.
struct LeadingBlanksCase {
    const char* name;
    const char* text;
    const char* printed;  // describe()
};
void PrintTo(const LeadingBlanksCase& c, std::ostream* os) { *os << c.name; }

const LeadingBlanksCase LeadingBlanksCases[] = {
    {"FillTheLine", "          abc", "0:1080,900:abc "},
    {"PastTheLine", "               abc def", "0:1080,900:abc def "},
    {"AfterBlanksAndATab", "   \t          abc", "0:1080,900:abc "},
    // Blanks that leave room for a word keep it in its place.
    {"LeaveRoom", "       abc", "0:1080,900:       abc "},
};

class LeadingBlanksTest : public LayoutTest, public ::testing::WithParamInterface<LeadingBlanksCase> {};

TEST_P(LeadingBlanksTest, NoLineOfBlanksAlone) {
    metrics.rightEdgeTwips = 1080 + 1000;
    metrics.pageHeightTwips = 24000;
    const PrintJob job = LayoutMessageText(QString::fromLatin1(GetParam().text), metrics);
    EXPECT_EQ(describe(job), GetParam().printed);
    EXPECT_LE(rightmost(job), metrics.rightEdgeTwips + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeadingBlanksTest, ::testing::ValuesIn(LeadingBlanksCases),
                         [](const ::testing::TestParamInfo<LeadingBlanksCase>& info) { return info.param.name; });

// A text measured as the text box measures it, counting the characters
// measured.
struct CountingMeasure {
    std::shared_ptr<qint64> characters = std::make_shared<qint64>(0);
    std::function<double(const QString&)> width() const {
        return [c = characters](const QString& s) {
            *c += s.size();
            return 100.0 * s.size();
        };
    }
};

struct LongLineCase {
    const char* name;
    QString (*line)(int length);
};
void PrintTo(const LongLineCase& c, std::ostream* os) { *os << c.name; }

const LongLineCase LongLines[] = {
    {"Words", [](int n) { return QStringLiteral("abcdef ").repeated(n / 7); }},
    {"NoBlank", [](int n) { return QString(n, QLatin1Char('x')); }},
    {"BlanksAfterAWord", [](int n) { return QStringLiteral("x") + QString(n, QLatin1Char(' ')) + QStringLiteral("y"); }},
    // A cell too wide for a band of its own, in a table too wide.
    {"TableCell", [](int n) { return QStringLiteral("ab\t") + QStringLiteral("abcdef ").repeated(n / 7) +
                                     QStringLiteral("\r\ncd\tef"); }},
};

class LongLineTest : public LayoutTest, public ::testing::WithParamInterface<LongLineCase> {};

// The work of laying out a line grows with its length: four times as long,
// about four times the characters measured (the whole text was measured
// again for every printed line).
TEST_P(LongLineTest, TheWorkGrowsWithTheLength) {
    metrics.rightEdgeTwips = 1080 + 9000;  // 90 characters a line
    metrics.pageHeightTwips = 1e9;
    const auto measured = [&](int length) {
        CountingMeasure screen, printer;
        metrics.widthTwips = screen.width();
        metrics.printedWidthTwips = printer.width();
        const PrintJob job = LayoutMessageText(GetParam().line(length), metrics);
        EXPECT_FALSE(job.pieces.isEmpty());
        EXPECT_LE(rightmost(job), metrics.rightEdgeTwips + 1e-6);
        return *screen.characters + *printer.characters;
    };
    const qint64 small = measured(10000);
    const qint64 large = measured(40000);
    EXPECT_LT(large, 6 * small) << small << " characters measured for 10,000, " << large << " for 40,000";
    EXPECT_LT(large, 100 * 40000);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongLineTest, ::testing::ValuesIn(LongLines),
                         [](const ::testing::TestParamInfo<LongLineCase>& info) { return info.param.name; });

}  // namespace

}  // namespace duv
