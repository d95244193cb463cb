// A new segment on a caller and one judge station: "Initialize Event" leaves
// no mark of the old segment behind (an "X" included) in the rows, the
// content file or the protocol, and both stations log the same element with
// the same number.

#include <memory>

#include <QPlainTextEdit>
#include <QRegularExpression>

#include "model/Ansi.h"
#include "model/ProgramContentFile.h"
#include "model/ProtocolReader.h"
#include "PanelFixture.h"

namespace duv {

namespace {

class NewSegmentTest : public PanelTest {
protected:
    void SetUp() override {
        startPanel(1);
        initializeAndSendStartOrder();
    }

    // The element lines of a station's log ("Element01 = 3A"), in order.
    static QStringList ElementLog(const TechMeritSFS& screen) {
        static const QRegularExpression element(QStringLiteral("  (Element\\d\\d = \\S+)\\s*$"));
        QStringList lines;
        for (const QString& line : screen.LocalContent->toPlainText().split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = element.match(line);
            if (m.hasMatch()) lines << m.captured(1);
        }
        return lines;
    }

    PanelStation accountant{"accountant"};
};

}  // namespace

// Row 0 of both skaters is ticked "X" (the second skater's while it is
// shown); after "Initialize Event" no skater's row is invalid in the caller's
// state or in its new content file, and a 3A entered in that row and graded
// +1 reaches the protocol as a valid element with its points.
TEST_F(NewSegmentTest, InitializeLeavesNoInvalidRowAndANewElementThereCountsInTheProtocol) {
    for (int k = 0; k < 2; ++k) {
        if (k > 0) callerScreen().Command2[0]->click();  // ">"
        deliver();
        callJump(&ListJumpC::Command9);  // 3A
        callerScreen().Check2[0]->click();
        ASSERT_TRUE(IsSet(caller.state().ProgramContent(k, 0).Invalid)) << k;
    }

    callerScreen().Initialize->click();
    deliver();
    const SharedState& cs = caller.state();
    ASSERT_EQ(cs.CurrentSkater, 0);
    EXPECT_FALSE(callerScreen().Check2[0]->isChecked());
    auto fromFile = std::make_unique<SharedState>();
    const ContentReadResult read = ReadProgramContentFile(cs.ContentFilePath, *fromFile);
    ASSERT_TRUE(read.ok) << read.message().toStdString();
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        for (const SharedState* st : {&cs, static_cast<const SharedState*>(fromFile.get())}) {
            const ContentRecord& row = st->ProgramContent(k, 0);
            EXPECT_TRUE(row.Code.isEmpty());
            EXPECT_EQ(row.Invalid, FlagClear);
            EXPECT_EQ(row.Combination, FlagClear);
            EXPECT_EQ(row.GoeMax, 0);
        }
    }

    // A 3A into row 0 of each skater, graded +1 by the judge.
    for (int k = 0; k < 2; ++k) {
        if (k > 0) callerScreen().Command2[0]->click();  // ">"
        deliver();
        callJump(&ListJumpC::Command9);
        judge(0).ts.modal.expect("Evaluate", Answer<Evaluate>([](Evaluate& d) { GradeButton(d, "+1")->click(); }));
        judge(0).screen->Assess[0]->click();
        ASSERT_TRUE(judge(0).ts.modal.allUsed());
    }
    const QString judgeFile = judge(0).state().ContentFilePath;
    const QString callerFile = cs.ContentFilePath;
    judge(0).screen->close();
    callerScreen().close();

    HelloForm form(accountant.ctx);
    accountant.ts.dialogs.answerOpen(QStringLiteral("Open Content"), judgeFile);
    form.Command30->click();  // First Judge
    accountant.ts.dialogs.answerOpen(QStringLiteral("Open Content"), callerFile);
    form.Command31->click();  // Add Caller
    const QString protocol = accountant.ts.path(QStringLiteral("protocol.txt"));
    accountant.ts.dialogs.answerSave(QStringLiteral("Save Segment Protocol File"), protocol);
    form.Command2->click();
    ASSERT_TRUE(accountant.ts.dialogs.allAnswered());

    const QString text = FromAnsi(accountant.ts.readFile(protocol));
    EXPECT_EQ(text.count(QStringLiteral("\r\n1\t3A\t7.50\t1.00\t1\t8.50\r\n")), 2) << text.toStdString();
    auto back = std::make_unique<SharedState>();
    ASSERT_TRUE(LoadProtocolFile(*back, protocol).ok);
    const SegmentRecordType& seg = back->SegmentRecord;
    for (int i = 0; i < seg.NumSkaters; ++i) {
        const SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
        SCOPED_TRACE(sk.Name.toStdString());
        if (sk.Name != QLatin1String("Anna Adler") && sk.Name != QLatin1String("Berta Brandt")) continue;
        ASSERT_EQ(sk.NumElements, 1);
        EXPECT_EQ(sk.Elements[0].Invalid, FlagClear);
        EXPECT_FLOAT_EQ(sk.Elements[0].Points, 8.5f);
        EXPECT_FLOAT_EQ(sk.ElementScore, 8.5f);
    }
}

// New elements and a correction: the caller and the judge name each element
// by its row's tag, E1 as Element01.
TEST_F(NewSegmentTest, CallerAndJudgeLogTheSameElementNumbers) {
    callJump(&ListJumpC::Command9);      // 3A, row 0
    callJump(&ListJumpC::Command2);      // 2A, row 1
    callJump(&ListJumpC::Command11, 1);  // row 1 corrected to 3F
    const QStringList expected{"Element01 = 3A", "Element02 = 2A", "Element02 = 3F"};
    EXPECT_EQ(ElementLog(callerScreen()), expected);
    EXPECT_EQ(ElementLog(*judge(0).screen), expected);
}

}  // namespace duv
