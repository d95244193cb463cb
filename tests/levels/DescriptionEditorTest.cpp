#include <gtest/gtest.h>

#include <memory>

#include "levels/DescriptionEditor.h"
#include "model/SharedState.h"

namespace duv {

TEST(DescriptionEditor, ReadsTokensOfBuiltAndTypedDescriptions) {
    const struct {
        const char* description;
        QStringList tokens;
    } cases[] = {
        {".back..C..C*.", {"back", "C", "C*"}},
        {".fly.", {"fly"}},
        {"", {}},
        {".", {}},
        {"U", {}},             // the first character is always taken as the opening dot
        {".U", {"U"}},         // a token may run to the end
        {"..", {""}},          // an empty token
        {"....", {"", ""}},
        {".a.b", {"a"}},       // the character after a closing dot opens the next token
        {".a..b", {"a", "b"}},
        {"xLB*yC", {"LB*yC"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadTokens(QString::fromLatin1(c.description)), c.tokens) << c.description;
    }
}

TEST(DescriptionEditor, AppendPrefixUndoAndClearUseTheSharedList) {
    auto s = std::make_unique<SharedState>();
    QString d = AppendToken(*s, QString(), QStringLiteral("S"));
    EXPECT_EQ(d, QStringLiteral(".S."));
    d = AppendToken(*s, d, QStringLiteral("cof"));
    EXPECT_EQ(d, QStringLiteral(".S..cof."));
    const auto prefixed = PrefixToken(*s, d, QStringLiteral("fly"));
    ASSERT_TRUE(prefixed.has_value());
    EXPECT_EQ(*prefixed, QStringLiteral(".fly..S..cof."));
    EXPECT_EQ(s->UndoCount, 3);

    // A second entry in front is refused and remembers nothing.
    EXPECT_FALSE(PrefixToken(*s, *prefixed, QStringLiteral("fly")).has_value());
    EXPECT_EQ(s->UndoCount, 3);

    EXPECT_EQ(UndoDescription(*s), QStringLiteral(".S..cof."));
    EXPECT_EQ(UndoDescription(*s), QStringLiteral(".S."));
    EXPECT_EQ(UndoDescription(*s), QString());
    EXPECT_FALSE(UndoDescription(*s).has_value());

    // The prefix on an empty description remembers the empty text.
    const auto alone = PrefixToken(*s, QString(), QStringLiteral("back"));
    EXPECT_EQ(alone, QStringLiteral(".back."));
    EXPECT_EQ(s->UndoCount, 1);
    ClearDescription(*s);
    EXPECT_EQ(s->UndoCount, 0);
    EXPECT_FALSE(UndoDescription(*s).has_value());
}

}  // namespace duv
