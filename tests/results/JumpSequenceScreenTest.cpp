// The jump sequence cut on the results screen, as the analyst meets it: the
// same base box and the same "Use Current Point Model" setting give the same
// total, whether the base came from the file, from decoding, or was typed
// into the box key by key.

#include <memory>

#include <QCoreApplication>
#include <QKeyEvent>

#include "ScreenFixture.h"

namespace duv {
namespace {

// Three judges, men's free skating, with the fixture's point model
// (3Lz 6.0, 2A 3.5, 3T 4.0; GoE steps of 1.0):
//   3Lz+2A+seq  protocol base 0.8 x (6.0 + 3.5) = 7.6   grades 1 1 0 -> mean GoE 0.667
//   3T          base 4.0                               grades 0 0 0
//   first component, factor 2.0, marks 6 6 6 -> 12; the others count 0
// In the protocol's convention (not ticked) the base 7.6 holds the cut:
//   7.6 + 0.667 + 4 + 12 = 24.267 -> 24.27
// With the current point model (ticked) the base is the plain sum 9.5, cut once:
//   0.8 x (9.5 + 0.667) + 16 = 24.134 -> 24.13
const QString ProtocolConventionTotal = QStringLiteral("24.27");
const QString PlainSumTotal = QStringLiteral("24.13");

class JumpSequenceScreenTest : public ScreenTest {
protected:
    QString writeSequenceSegment(Single style = 0) {
        const QString path = ts.path(QStringLiteral("sequence.txt"));
        QFile::remove(path);  // a file of its own each time
        auto st = std::make_unique<SharedState>();
        SegmentRecordType& seg = st->SegmentRecord;
        seg.Competition = QStringLiteral("Sequence Cup");
        seg.CompetitionDate = 38412.5;
        seg.EventSegment = QStringLiteral("mfs");
        seg.NumJudges = 3;
        seg.NumSkaters = 1;
        seg.MaxElements = 8;
        seg.NumComponents = 5;
        SkaterRecord& sk = seg.Skaters[0];
        sk.Name = QStringLiteral("Anna Sequence");
        sk.NumElements = 2;
        sk.Elements[0].Code = QStringLiteral("3Lz+2A+seq");
        sk.Elements[0].Base = 7.6f;
        sk.Elements[0].Grade = {1, 1, 0};
        sk.Elements[1].Code = QStringLiteral("3T");
        sk.Elements[1].Base = 4.0f;
        sk.Components[0].Factor = 2.0f;
        sk.Components[0].Mark = {6, 6, 6};
        const ProtocolWriteResult w = AppendProtocol(*st, path);
        EXPECT_TRUE(w.ok) << w.messages.join(' ').toStdString();
        if (style != 0) {
            // A "style" line before the block, as older protocols carry.
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = "style\t" + QByteArray::number(static_cast<int>(style)) + "\r\n" + file.readAll();
            file.close();
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        return path;
    }

    std::unique_ptr<ROREzivodu> openSequence(bool useCurrentPointModel, Single style = 0) {
        auto form = open();
        openProtocol(*form, writeSequenceSegment(style));
        EXPECT_EQ(form->SkaterList->currentIndex(), 0);
        if (useCurrentPointModel) form->mnuOptionsItem[1]->trigger();
        EXPECT_EQ(form->mnuOptionsItem[1]->isChecked(), useCurrentPointModel);
        return form;
    }

    static void Press(QLineEdit* box, int key, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &release);
    }
    // Types the text at the end of the box, key by key.
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->end(false);
        for (const QChar c : text) Press(box, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Period, c);
    }
    // Deletes the whole box with Backspace, then types the text.
    static void TypeAnew(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->end(false);
        while (!box->text().isEmpty()) Press(box, Qt::Key_Backspace);
        Type(box, text);
    }
    // Deletes the last character with Backspace and types it back.
    static void Retype(QLineEdit* box) {
        const QString last = box->text().right(1);
        box->setFocus();
        box->end(false);
        Press(box, Qt::Key_Backspace);
        Type(box, last);
    }

    // Tools > Calc, and the panel total the screen then shows.
    static QString Calc(ROREzivodu& form) {
        form.mnuToolsItem[0]->trigger();
        return form.AveTotal->text();
    }
};

TEST_F(JumpSequenceScreenTest, TheTotalFollowsTheSettingHoweverTheBaseGotIntoItsBox) {
    enum class Way { File, Decoded, Typed, Retyped };
    struct Case {
        const char* name;
        bool ticked;
        Way way;
        QString base;   // what the sequence's base box shows
        QString total;  // the panel total
    };
    const Case cases[] = {
        {"protocol base from the file", false, Way::File, "7.6", ProtocolConventionTotal},
        {"protocol base, Tools Decode", false, Way::Decoded, "7.6", ProtocolConventionTotal},
        {"protocol base typed anew", false, Way::Typed, "7.6", ProtocolConventionTotal},
        {"protocol base, last digit retyped", false, Way::Retyped, "7.6", ProtocolConventionTotal},
        {"plain sum decoded on selection", true, Way::File, "9.5", PlainSumTotal},
        {"plain sum, Tools Decode", true, Way::Decoded, "9.5", PlainSumTotal},
        {"plain sum typed anew", true, Way::Typed, "9.5", PlainSumTotal},
        {"plain sum, last digit retyped", true, Way::Retyped, "9.5", PlainSumTotal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = openSequence(c.ticked);
        QLineEdit* base = form->BaseValue[0];
        ASSERT_TRUE(Red(form->Descr[0]));
        switch (c.way) {
            case Way::File: break;
            case Way::Decoded: form->mnuToolsItem[2]->trigger(); break;
            case Way::Typed: TypeAnew(base, c.base); break;
            case Way::Retyped: Retype(base); break;
        }
        EXPECT_EQ(base->text(), c.base);
        EXPECT_EQ(Calc(*form), c.total);
        EXPECT_TRUE(Red(form->Descr[0]));
    }
}

// The protocol's own total of the skater is the mean of the judges' totals;
// in the protocol's convention the panel lands on it, and retyping a digit
// does not move it (before, it dropped by a fifth of the row: 22.61).
TEST_F(JumpSequenceScreenTest, RetypingADigitKeepsThePanelOnTheJudgesMean) {
    auto form = openSequence(false);
    const QString before = Calc(*form);
    EXPECT_EQ(before, ProtocolConventionTotal);
    // Judges: 7.6 + 1 + 4 + 12 = 24.60, 24.60; 7.6 + 0 + 16 = 23.60.
    EXPECT_EQ(form->JudgeTotal[1]->text(), QStringLiteral("24.60"));
    EXPECT_EQ(form->JudgeTotal[3]->text(), QStringLiteral("23.60"));
    for (int i = 0; i < 3; ++i) {
        Retype(form->BaseValue[0]);
        EXPECT_EQ(Calc(*form), before);
    }
    // A base typed in another convention's value is taken as it stands.
    TypeAnew(form->BaseValue[0], QStringLiteral("9.5"));
    EXPECT_EQ(Calc(*form), QStringLiteral("26.17"));  // 9.5 + 0.667 + 16
}

// Style 2003 cuts every sequence on the panel, whatever the setting and
// however the base got there.
TEST_F(JumpSequenceScreenTest, Style2003CutsTheBaseInItsBox) {
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "not ticked");
        auto form = openSequence(ticked, 2003);
        ASSERT_EQ(ctx.state.ProtocolStyle, 2003);
        // The older layout keeps bases in tenths: 7.6 is read as 0.76.
        const QString base = form->BaseValue[0]->text();
        const QString total = Calc(*form);
        Retype(form->BaseValue[0]);
        EXPECT_EQ(form->BaseValue[0]->text(), base);
        EXPECT_EQ(Calc(*form), total);
    }
}

}  // namespace
}  // namespace duv
