// A jump sequence's red code box belongs to the skater's element: once the
// grid shows a segment, a skater or a protocol whose elements do not reach
// that row, or is cleared, the row carries no red mark, and a base typed into
// it is counted as any other.

#include <functional>
#include <memory>

#include <QAction>
#include <QPushButton>

#include "ScreenFixture.h"
#include "model/Numbers.h"

namespace duv {
namespace {

constexpr int SequenceRow = 9;  // the tenth element row

class RedMarkScreenTest : public ScreenTest {
protected:
    // Red Cup: MSP (3 judges; skaters of 5 and 6 elements) and MFS (3 judges;
    // the first skater's 11 elements with a jump sequence tenth, the second
    // skater's 6). Blue Cup, another protocol: MFS (3 judges, 5 and 6 elements).
    void SetUp() override {
        redCup = ts.path(QStringLiteral("redcup.txt"));
        appendSegment(redCup, {"Red Cup", "msp", 3, 2});
        appendSegment(redCup, {"Red Cup", "mfs", 3, 2}, [](SegmentRecordType& seg) {
            SkaterRecord& sk = seg.Skaters[0];
            const char* const more[] = {"3T", "3Lz+2A+seq", "2A"};
            for (int k = 8; k < 11; ++k) {
                ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
                e = sk.Elements[static_cast<std::size_t>(k - 8)];
                e.Code = QLatin1String(more[k - 8]);
            }
            sk.Elements[SequenceRow].Base = 7.6f;
            sk.NumElements = 11;
            seg.MaxElements = 13;
        });
        blueCup = ts.path(QStringLiteral("bluecup.txt"));
        appendSegment(blueCup, {"Blue Cup", "mfs", 3, 2});
    }

    // The screen on Red Cup's MFS, its first skater shown.
    std::unique_ptr<ROREzivodu> openOnTheSequence() {
        auto form = open();
        openProtocol(*form, redCup);
        form->EventList->setCurrentIndex(3);  // MFS
        EXPECT_EQ(form->SkaterList->currentIndex(), 0);
        EXPECT_EQ(form->Descr[SequenceRow]->text(), QStringLiteral("3Lz+2A+seq"));
        EXPECT_TRUE(Red(form->Descr[SequenceRow]));
        return form;
    }

    // No code box red where the shown skater has no element, nor where its
    // element is not a sequence.
    static void ExpectNoRedMark(ROREzivodu& form) {
        for (int row = 0; row < GridElementRows; ++row) {
            const QLineEdit* code = form.Descr[static_cast<std::size_t>(row)];
            EXPECT_FALSE(Red(code)) << "row " << row + 1 << " " << code->text().toStdString();
        }
        EXPECT_EQ(form.Descr[SequenceRow]->text(), QString());
    }

    QString redCup;
    QString blueCup;
};

TEST_F(RedMarkScreenTest, NoRowBeyondTheElementsStaysRed) {
    struct Case {
        const char* name;
        std::function<void(ROREzivodu&)> act;
    };
    const Case cases[] = {
        {"a segment with fewer element rows", [](ROREzivodu& f) { f.EventList->setCurrentIndex(2); }},
        {"a skater with fewer elements", [](ROREzivodu& f) { f.SkaterList->setCurrentIndex(1); }},
        {"another protocol", [this](ROREzivodu& f) { openProtocol(f, blueCup); }},
        {"Tools Clear", [](ROREzivodu& f) { f.mnuToolsItem[1]->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = openOnTheSequence();
        c.act(*form);
        ExpectNoRedMark(*form);
    }
}

// The way the mark was met: a segment with fewer rows, then the other
// skaters, then another protocol; none of them shows it again.
TEST_F(RedMarkScreenTest, TheMarkStaysGoneThroughSkatersAndAnotherProtocol) {
    auto form = openOnTheSequence();
    form->EventList->setCurrentIndex(2);  // MSP
    ExpectNoRedMark(*form);
    form->Forward->click();
    ASSERT_EQ(form->SkaterList->currentIndex(), 1);
    ExpectNoRedMark(*form);
    // Blue Cup has no MSP: that is said once, and its own segment is shown.
    ts.dialogs.answerOpen(QStringLiteral("Open Protocol"), blueCup);
    ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found"));
    form->mnuFileItem[1]->trigger();
    ASSERT_EQ(form->CompetitionList->currentText(), QStringLiteral("Blue Cup"));
    ASSERT_EQ(form->EventList->currentText(), QStringLiteral("MFS"));
    ExpectNoRedMark(*form);
    // Back where the skater's tenth element is the sequence, the mark is there.
    openProtocol(*form, redCup);
    form->EventList->setCurrentIndex(3);
    EXPECT_TRUE(Red(form->Descr[SequenceRow]));
}

// With "Use Current Point Model" ticked a red row's base is cut on the panel;
// a base typed into the row after the segment changed is counted whole.
TEST_F(RedMarkScreenTest, ABaseTypedIntoTheRowIsNotCut) {
    auto form = openOnTheSequence();
    form->mnuOptionsItem[1]->trigger();
    ASSERT_TRUE(form->mnuOptionsItem[1]->isChecked());
    form->EventList->setCurrentIndex(2);  // MSP
    ExpectNoRedMark(*form);
    form->Check2[SequenceRow]->setChecked(false);  // the row taken into use
    form->mnuToolsItem[0]->trigger();               // Calc
    const double before = Val(form->AveTotal->text());
    form->BaseValue[SequenceRow]->setText(QStringLiteral("4"));
    form->mnuToolsItem[0]->trigger();
    EXPECT_EQ(FormatFixedDouble(Val(form->AveTotal->text()) - before, 2), QStringLiteral("4.00"));
}

}  // namespace
}  // namespace duv
