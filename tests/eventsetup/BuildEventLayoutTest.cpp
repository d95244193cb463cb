// The event builder as a person sees it: every initial text, level, segment
// and dance name shows whole, Tab walks the controls in the order of the
// layout, and the start-order sheet wraps long lines instead of cutting them.

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextLayout>

#include "BuilderFixture.h"
#include "model/ModelFiles.h"
#include "support/TabChain.h"

namespace duv {

namespace {

std::string S(const QString& s) { return s.toStdString(); }

class BuildEventLayoutTest : public BuilderTest {
protected:
    // The shipped event models: the real level, segment and dance names.
    void installShippedModels() {
        t.installDataFiles();
        const ModelFileResult r = LoadEventModels(*t.state, t.path(QStringLiteral("EventModels.txt")));
        ASSERT_TRUE(r.ok) << r.failureText.toStdString();
        t.state->EventModelCount = t.state->LoadedRowCount;
    }

    // The controls Tab reaches after `from`, at most `steps` of them, going
    // round the window's chain (`from` itself not again).
    static QList<QWidget*> tabChain(QWidget* from, int steps) {
        const QList<QWidget*> all = TabChain(from->window());
        const qsizetype at = all.indexOf(from);
        QList<QWidget*> chain;
        if (at < 0) return chain;
        for (qsizetype i = 1; i < all.size() && chain.size() < steps; ++i) chain << all[(at + i) % all.size()];
        return chain;
    }
};

TEST_F(BuildEventLayoutTest, EveryInitialTextAndListEntryShowsWhole) {
    installShippedModels();
    auto b = open();
    b->show();
    for (QComboBox* combo : b->findChildren<QComboBox*>()) {
        if (combo == b->Combo3 || combo == b->Combo4) continue;  // the lists hold typed entries
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const int room = combo->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                             .width();
        const QFontMetrics fm(combo->font());
        QStringList texts{combo->placeholderText()};
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        for (const QString& text : texts)
            EXPECT_LE(fm.horizontalAdvance(text), room) << S(combo->objectName()) << ": " << S(text);
    }
    for (QLineEdit* box : b->findChildren<QLineEdit*>()) {
        QStyleOptionFrame option;
        option.initFrom(box);
        const QMargins margins = box->textMargins();
        const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() -
                         margins.left() - margins.right() - 4;  // the box's own inner margin
        const QFontMetrics fm(box->font());
        EXPECT_LE(fm.horizontalAdvance(box->text()), room) << S(box->objectName()) << ": " << S(box->text());
    }
}

TEST_F(BuildEventLayoutTest, TabFollowsTheLayout) {
    auto b = open();
    const QList<QWidget*> expected{
        b->BuildLevels, b->BuildSegments, b->Combo2, b->Text1, b->BuildDances,
        b->Text2, b->Text3, b->Text4, b->Text5, b->Text6, b->Text7, b->Text8, b->Text9,
        b->Text11, b->Text12, b->Text13, b->Text14,
        b->NameBuffer, b->ClubBuffer, b->Combo5, b->PNameBuffer, b->PClubBuffer,
        b->Combo3, b->Command3, b->Command4, b->Command5, b->Command6,
        b->Combo4, b->Command10, b->Command9, b->Command8, b->Command7,
        b->Command2, b->Command1, b->Command11, b->Command12, b->Command13, b->Command14,
        b->MaximumElements, b->PCWeight[0], b->PCWeight[1], b->PCWeight[2], b->PCWeight[3],
        b->PCWeight[4], b->Text10};
    EXPECT_EQ(NamesOf(tabChain(b->CompetitionName, static_cast<int>(expected.size()))), NamesOf(expected));
    EXPECT_EQ(tabChain(b->Text10, 1), QList<QWidget*>{b->CompetitionName}) << "and round again";

    // From a city box to the judges' ADD: the entry boxes, then the list.
    EXPECT_EQ(tabChain(b->Text14, 7).indexOf(b->Command3), 6);
    EXPECT_EQ(tabChain(b->ClubBuffer, 5).indexOf(b->Command3), 4);

    // Within the officials, Tab goes row by row: name, then city, then the next row.
    const QList<QWidget*> officials = tabChain(b->Text1, 13).mid(1);
    for (qsizetype i = 1; i < officials.size(); ++i) {
        const QRect before = officials[i - 1]->geometry();
        const QRect after = officials[i]->geometry();
        const bool sameRowRightward = after.top() == before.top() && after.left() > before.left();
        EXPECT_TRUE(sameRowRightward || after.top() > before.top())
            << S(officials[i - 1]->objectName()) << " -> " << S(officials[i]->objectName());
    }
}

TEST_F(BuildEventLayoutTest, TheStartOrderSheetWrapsLongLines) {
    auto b = open();
    choose(b->BuildLevels, "SENIOR");
    choose(b->BuildSegments, "PSP");
    b->Command13->click();
    for (int i = 0; i < 12; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        rec().SkaterName[slot] = QStringLiteral("Alexandra Konstantinopoulou-Smith %1").arg(i + 1);
        rec().SkaterClub[slot] = QStringLiteral("Eissportclub Oberstdorf-Allgaeu");
    }
    b->show();
    b->Command11->click();
    EXPECT_NE(b->Text10->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(b->Text10->horizontalScrollBar()->maximum(), 0) << "nothing lies beyond the right edge";
    EXPECT_TRUE(b->Text10->toPlainText().contains(QStringLiteral("Warmup Group  2")));

    // A skater's long line wraps onto more lines; the five weights share one.
    QTextDocument* sheet = b->Text10->document();
    const auto linesOf = [sheet](const QTextBlock& block) {
        sheet->documentLayout()->blockBoundingRect(block);  // lays the block out
        return block.layout()->lineCount();
    };
    const QTextBlock weights = sheet->findBlockByNumber(4);
    ASSERT_EQ(weights.text().count(QLatin1Char('\t')), 4) << S(weights.text());
    EXPECT_EQ(linesOf(weights), 1);
    const QTextBlock skater = sheet->find(QStringLiteral("Konstantinopoulou-Smith 1 ")).block();
    ASSERT_TRUE(skater.isValid());
    EXPECT_GT(linesOf(skater), 1);
    const int room = b->Text10->viewport()->width();
    for (int i = 0; i < skater.layout()->lineCount(); ++i)
        EXPECT_LE(skater.layout()->lineAt(i).naturalTextWidth(), room);
}

}  // namespace

}  // namespace duv
