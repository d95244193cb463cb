/*
 * Tests the two recommend dialogs, which share three live check boxes and Command2. Check30 is the
 * back entry, and Check6 and Check5 together add mask bits 2 and 4. Ticking writes the examples
 * heading plus the examples for the current mask into Text1, and unticking back to mask 0 leaves
 * only the heading. The full group brings an overkill message before the examples. Every other
 * button leaves Text1 unchanged. SpyDialogs records each message together with Text1 at that
 * moment, which shows the order of message and examples.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "levels/RecommendSpin.h"
#include "levels/SpinExamples.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// The heading as toPlainText returns it, with LF line ends instead of CR LF.
const QString kHeading = QStringLiteral("Examples of spins on one foot in one position.\n\n");

// Text1's expected content for a mask, with CR LF turned into LF as the text box shows it.
QString Expected(int mask) {
    QString t = ExamplesHeading() + ExamplesBody(SpinExamplesFor(mask));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Message boxes that hand each text to a callback while the box is "up".
class SpyDialogs final : public Dialogs {
public:
    // Called inside message() while the box is up, so a test can snapshot other widgets at that
    // point.
    std::function<void(const QString&)> onMessage;
    void message(const QString& text, const QString&) override {
        if (onMessage) onMessage(text);
    }
    // Every other dialog answers as cancelled.
    bool ask(const QString&, const QString&) override { return false; }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<PrinterChoice> printerSetup() override { return std::nullopt; }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }
};

// The same sequence runs against both dialog types, which share member names.
template <class Dialog>
void ExpectLiveGroup(TestServices& ts) {
    // Non-zero before construction, so the next check shows that building the dialog resets it.
    ts.state->UndoCount = 6;
    Dialog d(*ts.state, ts.services);
    EXPECT_EQ(ts.state->UndoCount, 0);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Recommend a Spin"));
    EXPECT_TRUE(d.Text1->toPlainText().isEmpty());

    // Back entry alone is mask 1, whose sit example is ".back..S.".
    d.Check30->click();  // Back Entry
    EXPECT_EQ(d.Text1->toPlainText(), Expected(1));
    EXPECT_EQ(d.ExampleMask, 1);
    EXPECT_EQ(d.SitExample, QStringLiteral(".back..S."));
    // Mask 0 leaves only the heading and empties the stored examples.
    d.Check30->click();  // unticked again
    EXPECT_EQ(d.Text1->toPlainText(), kHeading);
    EXPECT_TRUE(d.UprightExample.isEmpty());
    // Command2 with nothing ticked writes no examples.
    d.Command2->click();  // Get Level 2 with nothing ticked
    EXPECT_EQ(d.Text1->toPlainText(), kHeading);

    // Check6 and Check5 together give mask 6: both alternatives per position, joined by "  or  ".
    d.Check6->click();
    d.Check5->click();
    EXPECT_EQ(d.Text1->toPlainText(), Expected(6));
    // The last block, the reminder text, is centred.
    EXPECT_TRUE(d.Text1->document()->lastBlock().blockFormat().alignment().testFlag(Qt::AlignHCenter));
}

}  // namespace

TEST(RecommendSpin, LiveGroupWritesTheExamples) {
    TestServices ts;
    ExpectLiveGroup<RecommendSpin>(ts);
}

TEST(RecommendSpin2, LiveGroupWritesTheExamples) {
    TestServices ts;
    ExpectLiveGroup<RecommendSpin2>(ts);
}

// The overkill message must show while Text1 still holds only the heading, and the examples
// follow.
TEST(RecommendSpin, OverkillMessageComesBeforeTheExamples) {
    TestServices ts;
    SpyDialogs spy;
    // Same services as ts, but with the spy as the dialog service.
    Services services{spy, ts.modal, ts.clock, ts.printers, ProgramFolder(ts.dir.path()), DriveMap()};
    RecommendSpin d(*ts.state, services);
    QStringList seen;
    spy.onMessage = [&](const QString& text) { seen << text << d.Text1->toPlainText(); };
    d.Check30->click();
    d.Check6->click();
    EXPECT_TRUE(seen.isEmpty());
    // Only the third box completes mask 7, so the earlier two clicks raise no message.
    d.Check5->click();  // the last of the three
    EXPECT_EQ(seen, (QStringList{QStringLiteral("This group of options is overkill!"), kHeading}));
    EXPECT_EQ(d.Text1->toPlainText(), Expected(7));
    // Command2 with mask 7 shows the message again: two more entries in seen.
    d.Command2->click();
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(d.Text1->toPlainText(), Expected(7));
}

TEST(RecommendSpin, OtherControlsDoNothing) {
    TestServices ts;
    // Clicks every button that is not in the live list, counts them, and requires Text1 to stay
    // unchanged after each click.
    const auto check = [&](QDialog& d, QTextEdit* text, const QList<QAbstractButton*>& live, int expectedInert) {
        const QString before = text->toPlainText();
        int inert = 0;
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
            if (live.contains(b)) continue;
            b->click();
            ++inert;
            EXPECT_EQ(text->toPlainText(), before) << b->text().toStdString();
        }
        EXPECT_EQ(inert, expectedInert);
    };
    {
        RecommendSpin d(*ts.state, ts.services);
        // Ticking first puts examples in Text1, so an inert button that cleared or rewrote the
        // text would be caught.
        d.Check30->click();
        // Frame by frame: the rest of the first frame, then a Level 2 and a Level 3 part each.
        check(d, d.Text1, {d.Check30, d.Check6, d.Check5, d.Command2}, 3 + 1 + 7 + 2 + 8 + 2 + 11 + 2 + 9 + 2 + 12 + 2);
    }
    {
        RecommendSpin2 d(*ts.state, ts.services);
        d.Check6->click();
        // The three shared frames, then "Recommend", "Upright Skills" and "Layback Skills".
        check(d, d.Text1, {d.Check30, d.Check6, d.Check5, d.Command2}, 3 + 1 + 7 + 2 + 8 + 2 + 6 + 8 + 11);
    }
}

}  // namespace duv
