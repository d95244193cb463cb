// The field cursor hands out exactly what popping the pieces one by one
// would, and leaves exactly the same rest after each.

#include <gtest/gtest.h>

#include "model/TextHelpers.h"

namespace duv {

namespace {

// One text to cut, the separator that picks both the cursor's separator and the pop function it is
// checked against, and a name for the generated test.
struct CursorCase {
    const char* name;
    const char* text;
    char separator;
};

// Lets googletest print a case by its name in failure messages instead of its raw bytes.
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

using PopFunction = QString (*)(QString&);

// Tab compares with PopField, a blank with PopWord, and any other separator, such as '+', with
// PopPlusToken.
PopFunction PopFor(char separator) {
    switch (separator) {
    case '\t': return PopField;
    case ' ': return PopWord;
    default: return PopPlusToken;
    }
}

class FieldCursorTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(FieldCursorTest, GivesThePiecesAndRestsOfPoppingOneByOne) {
    const CursorCase& c = GetParam();
    QString popped = QString::fromLatin1(c.text);
    // The cursor starts from the same text that popped holds; popped is then cut in step with the
    // cursor's takes.
    FieldCursor cursor(popped, QLatin1Char(c.separator));
    // Two more takes than pieces: an empty text keeps giving empty pieces.
    for (int take = 0; take < 12; ++take) {
        // Each pop returns one piece and shortens popped to its rest, the pair the cursor's next()
        // and rest() must match.
        const QString expected = PopFor(c.separator)(popped);
        EXPECT_EQ(cursor.next(), expected) << "take " << take;
        EXPECT_EQ(cursor.rest(), popped) << "take " << take;
        EXPECT_EQ(cursor.atEnd(), popped.isEmpty()) << "take " << take;
    }
}

// Each case's name becomes its test name, so it must stay a valid googletest name.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldCursorTest,
    ::testing::Values(CursorCase{"TwoTabsMakeAnEmptyField", "a\t\tb", '\t'},
                      CursorCase{"BlanksAroundFields", "  a \t b  \t c ", '\t'},
                      CursorCase{"TrailingTabAndBlanks", "a\t  ", '\t'},
                      CursorCase{"BlanksOnly", "    ", '\t'},
                      CursorCase{"TabsOnly", "\t\t\t", '\t'},
                      CursorCase{"FieldOfBlanksBetweenTabs", "x\t   \ty", '\t'},
                      CursorCase{"Empty", "", '\t'},
                      CursorCase{"WordsWithALeadingBlank", " first  second third", ' '},
                      CursorCase{"OneWord", "word", ' '},
                      CursorCase{"JumpCombination", "3Lz + 2T+comb", '+'},
                      CursorCase{"PlusAtBothEnds", "+3T+", '+'}),
    [](const ::testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

// The second argument is the byte count; two bytes, the mark placed after the text, or a wrong
// third byte must all fail.
TEST(Utf8Bom, OnlyTheThreeBytesAtTheStartCount) {
    EXPECT_TRUE(StartsWithUtf8Bom("\xEF\xBB\xBFISU", 6));
    EXPECT_FALSE(StartsWithUtf8Bom("\xEF\xBB", 2));
    EXPECT_FALSE(StartsWithUtf8Bom("ISU\xEF\xBB\xBF", 6));
    EXPECT_FALSE(StartsWithUtf8Bom("\xEF\xBB\xBE", 3));
}

}  // namespace

}  // namespace duv
