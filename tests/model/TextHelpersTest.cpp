/*
 * Tests the string helpers that pop fields, words and plus-separated tokens off the front of a
 * string, and a few small formatters.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "model/TextHelpers.h"

namespace duv {

namespace {

// Pops pieces until the text is empty. The loop runs at least once, so an empty input still gives
// one piece.
QStringList PopAll(QString text, QString (*pop)(QString&)) {
    QStringList pieces;
    do {
        pieces << pop(text);
    } while (!text.isEmpty());
    return pieces;
}

// Tabs separate fields and spaces are trimmed. Two adjacent tabs give an empty field, but a
// trailing tab adds no empty field at the end.
TEST(TextHelpers, PopFieldCountsEmptyFieldsAndTrimsBlanksOnly) {
    struct Case {
        QString line;
        QStringList fields;
    };
    const Case cases[] = {
        {"a\t\tb", {"a", "", "b"}},
        {"   ", {""}},
        {"\t\t", {"", ""}},
        {" x \t y ", {"x", "y"}},
        {"a\t   \tb", {"a", "", "b"}},
        {"one", {"one"}},
        {"a\tb\t", {"a", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(PopAll(c.line, PopField), c.fields) << c.line.toStdString();
}

TEST(TextHelpers, PopWordAndPopPlusToken) {
    QString t = " first rest of it";
    // A leading space makes the first word empty, and the rest then starts at "first".
    EXPECT_EQ(PopWord(t), "");
    EXPECT_EQ(t, "first rest of it");
    EXPECT_EQ(PopWord(t), "first");
    EXPECT_EQ(t, "rest of it");
    QString single = "word";
    EXPECT_EQ(PopWord(single), "word");
    EXPECT_TRUE(single.isEmpty());

    // Spaces around each '+' are trimmed, but a tab is kept as part of the token.
    EXPECT_EQ(PopAll("2A + 3T+comb", PopPlusToken), (QStringList{"2A", "3T", "comb"}));
    EXPECT_EQ(PopAll("\t2A", PopPlusToken), (QStringList{"\t2A"}));  // TAB is not trimmed
    QString blank = "  ";
    EXPECT_EQ(PopPlusToken(blank), "");
    EXPECT_TRUE(blank.isEmpty());
}

TEST(TextHelpers, SplitAtCommaStripStarsTabs) {
    QString before = "x", after = "y";
    // The text is split at the first comma only, and both parts are trimmed.
    SplitAtComma(" Anna , Club, Town ", before, after);
    EXPECT_EQ(before, "Anna");
    EXPECT_EQ(after, "Club, Town");
    SplitAtComma("NoComma ", before, after);
    EXPECT_EQ(before, "NoComma");
    EXPECT_EQ(after, "");
    SplitAtComma("   ", before, after);
    EXPECT_EQ(before, "");
    EXPECT_EQ(after, "");

    EXPECT_EQ(StripStars("3Lz*"), "3Lz");
    EXPECT_EQ(StripStars("*"), "");
    EXPECT_EQ(StripStars("a*b*"), "ab");
    EXPECT_EQ(Tabs(0), "");
    EXPECT_EQ(Tabs(-1), "");
    EXPECT_EQ(Tabs(3), "\t\t\t");
    // Each tab, CR and LF becomes one space, so "\r\n" becomes two spaces.
    EXPECT_EQ(FlattenField("a\tb\r\nc"), "a b  c");
}

}  // namespace

}  // namespace duv
