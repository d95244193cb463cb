// Tab walks every picker's controls in reading order: the code box first,
// the grids row by row (a column of ribbons under its heading is read whole),
// CANCEL where it is laid out.

#include <gtest/gtest.h>

#include <memory>

#include "pickers/ListDanceLift.h"
#include "pickers/ListJumpC.h"
#include "pickers/PickerDialog.h"
#include "pickers/Pickers.h"
#include "support/TabChain.h"

namespace duv {

namespace {

class PickerTabOrder : public ::testing::TestWithParam<QString> {};

TEST_P(PickerTabOrder, TabReadsTheControlsInOrder) {
    SharedState s;
    s.SelectedLevel = QStringLiteral("BASIC 1");
    std::unique_ptr<PickerDialog> picker = CreatePicker(GetParam(), s);
    ASSERT_TRUE(picker);
    ExpectTabInReadingOrder(*picker, 3);
}

QStringList Kinds() {
    QStringList kinds;
    for (const PickerInfo& p : PickerKinds()) kinds << p.kind;
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(EveryPicker, PickerTabOrder, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The jump builder: the code box first and ENTER beside it, then the grid
// row by row with COMB, SEQ, UNDO, CLEAR and CANCEL where their rows are.
TEST(PickerTabOrderExact, JumpBuilderStartsAtTheCodeBoxAndReadsTheGridByRows) {
    SharedState s;
    s.SelectedLevel = QStringLiteral("BASIC 1");
    ListJumpC picker(s);
    ShowAndSettle(picker);
    const QStringList chain = TabNames(&picker);
    ASSERT_GE(chain.size(), 10);
    EXPECT_EQ(chain.mid(0, 8), (QStringList{"Text1", "Command3", "Command36", "Command35", "Command7", "Command13",
                                            "Command15", "Command23"}));
    EXPECT_EQ(chain.mid(chain.size() - 3), (QStringList{"Command40", "Command48", "Command47"}));
}

// Pickers of ribbons only: CANCEL, centred under the grid, comes last.
TEST(PickerTabOrderExact, CancelUnderTheRibbonsComesLast) {
    for (const char* kind : {"SEQN", "PLIFT", "PSPIN", "THROW", "DEATHSP", "DSPIN", "DSEQN", "TWIZZLE", "CM", "MITF"}) {
        SCOPED_TRACE(kind);
        SharedState s;
        std::unique_ptr<PickerDialog> picker = CreatePicker(QString::fromLatin1(kind), s);
        ASSERT_TRUE(picker);
        ShowAndSettle(*picker);
        const QStringList chain = TabNames(picker.get());
        ASSERT_FALSE(chain.isEmpty());
        EXPECT_EQ(chain.back(), QStringLiteral("CancelButton")) << chain.join(QStringLiteral(", ")).toStdString();
    }
}

}  // namespace

}  // namespace duv
