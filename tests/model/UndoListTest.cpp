/*
 * Tests the undo stack kept in SharedState. PushUndo adds entries, PopUndo returns them newest
 * first or nothing when none are left, and ResetUndo empties it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/UndoList.h"

namespace duv {

// An empty string is a real entry and pops back as "", unlike the empty result of an empty stack.
TEST(UndoList, PopsInReverseOrderAndNothingWhenEmpty) {
    auto s = std::make_unique<SharedState>();
    ResetUndo(*s);
    EXPECT_FALSE(PopUndo(*s).has_value());
    PushUndo(*s, "");
    PushUndo(*s, "2A");
    PushUndo(*s, "2A+3T");
    EXPECT_EQ(PopUndo(*s), QString("2A+3T"));
    EXPECT_EQ(PopUndo(*s), QString("2A"));
    EXPECT_EQ(PopUndo(*s), QString(""));
    EXPECT_FALSE(PopUndo(*s).has_value());
}

TEST(UndoList, DropsTheOldestEntryWhenFull) {
    auto s = std::make_unique<SharedState>();
    // Seventy pushes into a 64-entry list drop the six oldest, 0 to 5.
    for (int i = 0; i < 70; ++i) PushUndo(*s, QString::number(i));
    EXPECT_EQ(s->UndoCount, 64);
    EXPECT_EQ(PopUndo(*s), QString("69"));
    int n = 1;
    QString last;
    while (auto t = PopUndo(*s)) {
        last = *t;
        ++n;
    }
    EXPECT_EQ(n, 64);
    EXPECT_EQ(last, QString("6"));  // 0..5 were dropped
}

// ResetUndo only makes the entries unreadable. Entry 0 still holds "x", so pushes overwrite old
// entries in place.
TEST(UndoList, ResetLeavesEntriesUnread) {
    auto s = std::make_unique<SharedState>();
    PushUndo(*s, "x");
    ResetUndo(*s);
    EXPECT_FALSE(PopUndo(*s).has_value());
    EXPECT_EQ(s->UndoList[0], QString("x"));
}

}  // namespace duv
