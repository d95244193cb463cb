/*
 * Contract tests across all thirteen picker kinds, covering CreatePicker, ShowPicker and
 * PickerCodes. kKinds gives each kind's caption, title-bar buttons, client size and stored
 * position, and its order must match PickerKinds(). ShowPicker is driven through ModalDouble,
 * whose expect callback receives the dialog while it is visible. Fresh() seeds PickedCode and
 * PickedKind with earlier values, so the tests can tell which fields a picker wrote.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "pickers/PickerDialog.h"
#include "pickers/Pickers.h"
#include "support/ModalDouble.h"
#include "PickerTestSupport.h"

namespace duv {

namespace {

struct KindCase {
    const char* kind;
    const char* caption;
    bool closeBox;
    bool minimiseBox;
    bool maximiseBox;
    QSize client;  // pixels
    QPoint stored;
};

const KindCase kKinds[] = {
    {"JUMP", "Jump Elements", false, false, false, {570, 445}, {43, 77}},
    {"SPIN", "Spin Elements", true, true, true, {895, 436}, {42, 43}},
    {"SEQN", "Footwork Sequence", true, true, true, {416, 246}, {42, 43}},
    {"MITF", "MOVES IN THE FIELD", true, false, true, {715, 601}, {127, 63}},
    {"CM", "CUSTOM  ELEMENTS", true, false, true, {715, 291}, {127, 63}},
    {"PLIFT", "Pair Lifts", false, false, false, {733, 324}, {50, 51}},
    {"PSPIN", "Pair Spin List", false, false, false, {441, 217}, {19, 105}},
    {"THROW", "Throw", false, false, false, {465, 293}, {172, 138}},
    {"DEATHSP", "Death Spiral List", false, false, false, {401, 291}, {119, 164}},
    {"DLIFT", "Dance Lifts", false, false, false, {656, 315}, {50, 51}},
    {"DSPIN", "Dance Spins", false, false, false, {440, 217}, {19, 105}},
    {"DSEQN", "Dance Step Sequence", true, true, true, {657, 276}, {42, 43}},
    {"TWIZZLE", "Twizzles", false, false, false, {443, 130}, {156, 189}},
};

// The level "BASIC 1" makes the jump picker show its basic buttons and hence its 445-pixel height.
std::unique_ptr<SharedState> Fresh() {
    auto s = std::make_unique<SharedState>();
    s->SelectedLevel = "BASIC 1";
    s->PickedCode = "earlier code";
    s->PickedKind = "earlier kind";
    return s;
}

}  // namespace

TEST(PickerContract, EveryKindHasItsPickerCaptionAndTitleBar) {
    // The loop indexes PickerKinds() by kKinds position, so a count mismatch stops the test before
    // any index goes out of range.
    ASSERT_EQ(PickerKinds().size(), std::size(kKinds));
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        const KindCase& c = kKinds[i];
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(PickerKinds()[i].kind, QString(c.kind));
        EXPECT_EQ(PickerKinds()[i].caption, QString(c.caption));
        auto s = Fresh();
        auto d = CreatePicker(c.kind, *s);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QString(c.caption));
        EXPECT_EQ(d->kind(), QString(c.kind));
        // The dialog has not been shown yet, so the constructor alone must have replaced "earlier
        // kind".
        EXPECT_EQ(s->PickedKind, QString(c.kind));  // set by the load step
        EXPECT_EQ(d->windowFlags().testFlag(Qt::WindowCloseButtonHint), c.closeBox);
        EXPECT_EQ(d->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.minimiseBox);
        EXPECT_EQ(d->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), c.maximiseBox);
        EXPECT_EQ(d->size(), c.client);
        EXPECT_EQ(d->pos(), c.stored);
        // Every control lies inside the client area.
        for (QWidget* w : d->findChildren<QWidget*>()) {
            // Only visible direct children are checked, since their geometry is in dialog
            // coordinates and must fit inside d->rect().
            if (!w->isVisibleTo(d.get()) || w->parentWidget() != d.get()) continue;
            EXPECT_TRUE(d->rect().contains(w->geometry())) << w->metaObject()->className() << " "
                                                          << w->objectName().toStdString();
        }
    }
}

TEST(PickerContract, KindsWithoutAPickerShowNothing) {
    // Unknown kinds, including lower-case "jump", create no dialog, show nothing, leave both
    // fields untouched and list no codes.
    for (const char* kind : {"", "CDSEQ", "jump", "SBSJUMP"}) {
        auto s = Fresh();
        EXPECT_EQ(CreatePicker(kind, *s), nullptr) << kind;
        ModalDouble modal;
        ShowPicker(kind, *s, modal);
        EXPECT_TRUE(modal.shown().isEmpty());
        EXPECT_EQ(s->PickedCode, QString("earlier code"));
        EXPECT_EQ(s->PickedKind, QString("earlier kind"));
        EXPECT_TRUE(PickerCodes(kind, *s).isEmpty());
    }
}

// Every way of closing without a pick hands back "", whatever PickedCode
// held before the picker was shown (the re-open path does not clear it).
TEST(PickerContract, ClosingWithoutAPickHandsBackNothing) {
    using Close = std::function<void(PickerDialog&)>;
    const struct {
        const char* way;
        Close close;
    } ways[] = {
        {"CANCEL", [](PickerDialog& d) {
             QPushButton* cancel = CancelOf(d);
             ASSERT_NE(cancel, nullptr);
             cancel->click();
         }},
        {"close by the window", [](PickerDialog& d) { d.close(); }},
        {"reject", [](PickerDialog& d) { d.reject(); }},
        {"Escape", [](PickerDialog& d) { PressEscape(d); }},
    };
    for (const KindCase& c : kKinds) {
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string(c.kind) + " " + w.way);
            auto s = Fresh();
            ModalDouble modal;
            bool closed = false;
            // The callback closes the dialog in one way and records whether that left it hidden.
            modal.expect(c.caption, [&](QDialog& dialog) {
                auto& d = dynamic_cast<PickerDialog&>(dialog);
                EXPECT_TRUE(d.isVisible());
                w.close(d);
                closed = !d.isVisible();
            });
            ShowPicker(c.kind, *s, modal);
            EXPECT_TRUE(closed);
            // The result is "" despite the seeded "earlier code", while PickedKind still names the
            // kind.
            EXPECT_EQ(s->PickedCode, QString());
            EXPECT_EQ(s->PickedKind, QString(c.kind));
        }
    }
}

TEST(PickerContract, AClosedHiddenPickerAlsoHandsBackNothing) {
    auto s = Fresh();
    auto d = CreatePicker("PSPIN", *s);
    // A dialog closed without ever being shown also empties PickedCode.
    d->close();
    EXPECT_EQ(s->PickedCode, QString());
}

TEST(PickerContract, CentredPlacementUsesTheSizeAfterLoading) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    int heights[2] = {0, 0};
    int n = 0;
    for (const char* level : {"BASIC 1", "SENIOR"}) {
        auto s = Fresh();
        s->SelectedLevel = level;
        ModalDouble modal;
        QPoint placed;
        QSize size;
        modal.expect("Jump Elements", [&](QDialog& d) {
            placed = d.pos();
            size = d.size();
            d.reject();
        });
        ShowPicker("JUMP", *s, modal, PickerPlacement::Centred);
        // The expected position is screen left plus (screen width − dialog width)/2, and likewise
        // for the top. For a 1920-pixel-wide screen and a 570-pixel dialog, x = 675.
        EXPECT_EQ(placed, QPoint(screen.left() + (screen.width() - size.width()) / 2,
                                 screen.top() + (screen.height() - size.height()) / 2))
            << level;
        heights[n++] = size.height();
    }
    // BASIC 1 gives 445 pixels and SENIOR under 372, so the placement must use the height set by
    // loading.
    EXPECT_GT(heights[0], heights[1]);  // centred by the height the load step left
}

TEST(PickerContract, StoredPlacementOpensWhereTheDialogStands) {
    auto s = Fresh();
    ModalDouble modal;
    QPoint at;
    modal.expect("Throw", [&](QDialog& d) {
        at = d.pos();
        d.reject();
    });
    ShowPicker("THROW", *s, modal);
    // By default the dialog opens at the THROW row's stored position from kKinds.
    EXPECT_EQ(at, QPoint(172, 138));
}

TEST(PickerContract, PickerCodesCoverEveryKind) {
    auto s = Fresh();
    s->CompulsoryMoveCodes[0] = "FwStroke";
    s->CompulsoryMoveCodes[1] = "BwStroke";
    // Only the two seeded entries count for "CM", whatever the rest of the array holds.
    s->CompulsoryMoveCount = 2;
    const struct {
        const char* kind;
        int count;
    } cases[] = {{"JUMP", 44}, {"SPIN", 100}, {"SEQN", 16}, {"MITF", 43}, {"CM", 2},
                 {"PLIFT", 36}, {"PSPIN", 10}, {"THROW", 30}, {"DEATHSP", 20},
                 {"DLIFT", 36}, {"DSPIN", 10}, {"DSEQN", 35}, {"TWIZZLE", 5}};
    for (const auto& c : cases) {
        QStringList codes = PickerCodes(c.kind, *s);
        EXPECT_EQ(codes.size(), c.count) << c.kind;
        // removeDuplicates returns how many codes it removed, so 0 means every code in a kind is
        // unique.
        EXPECT_EQ(codes.removeDuplicates(), 0) << c.kind;
    }
}

}  // namespace duv
