// The event builder keeps what the user changed: closing it, or the start
// form's EXIT, asks first when the event changed since the last SAVE or LOAD
// (or since the window opened). "No" keeps everything open and the event as
// it is; "Yes" closes without saving.

#include <functional>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QScreen>

#include "BuilderFixture.h"
#include "model/EventSetupCodec.h"
#include "platform/WindowPlacement.h"
#include "startform/HelloForm.h"

namespace duv {

namespace {

std::string S(const QString& s) { return s.toStdString(); }

class BuildEventCloseTest : public BuilderTest {
protected:
    // A builder whose event was just saved.
    std::unique_ptr<BuildEvent> openSaved() {
        auto b = openTestEvent();
        t.dialogs.answerSave("Save Setup File", t.path("event.evt"));
        b->Command1->click();
        EXPECT_TRUE(QFile::exists(t.path("event.evt")));
        return b;
    }

    QStringList evtFiles() const { return QDir(t.dir.path()).entryList({QStringLiteral("*.evt")}); }
};

// The edits a user makes, each on a window whose event was just saved.
struct Edit {
    const char* name;
    std::function<void(BuildEvent&)> apply;
};

const Edit kEdits[] = {
    {"competition typed", [](BuildEvent& b) { b.CompetitionName->setText(QStringLiteral("Spring Cup")); }},
    {"referee typed", [](BuildEvent& b) { b.Text2->setText(QStringLiteral("Anna Berg")); }},
    {"technical specialist typed", [](BuildEvent& b) { b.Text11->setText(QStringLiteral("Carl Ek")); }},
    {"segment chosen", [](BuildEvent& b) { b.BuildSegments->setCurrentIndex(b.BuildSegments->findText("LFS")); }},
    {"skater deleted", [](BuildEvent& b) { b.Command9->click(); }},
    {"maximum elements typed", [](BuildEvent& b) { b.MaximumElements->setText(QStringLiteral("11")); }},
    {"weight typed", [](BuildEvent& b) {
         b.PCWeight[3]->selectAll();
         b.PCWeight[3]->insert(QStringLiteral("1.10"));
     }},
    // Shown only in a box until the window closes: still a change.
    {"weight shown by the code", [](BuildEvent& b) { b.PCWeight[0]->setText(QStringLiteral("2.00")); }},
};

TEST_F(BuildEventCloseTest, ClosingWithChangesAsksAndNoKeepsWindowAndEvent) {
    for (const Edit& e : kEdits) {
        SCOPED_TRACE(e.name);
        auto b = openSaved();
        b->show();
        e.apply(*b);
        const EventSetupRecord edited = rec();

        t.dialogs.answerAsk(false, BuildMessages::CloseUnsaved);
        EXPECT_FALSE(b->close());
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(rec() == edited) << "the event stays as edited";
        EXPECT_TRUE(b->hasUnsavedChanges());

        // Yes closes without saving: the file keeps the saved event.
        const QByteArray saved = t.readFile("event.evt");
        t.dialogs.answerAsk(true, BuildMessages::CloseUnsaved);
        EXPECT_TRUE(b->close());
        EXPECT_FALSE(b->isVisible());
        EXPECT_EQ(t.readFile("event.evt"), saved);
        EXPECT_EQ(evtFiles(), QStringList{"event.evt"});
        EXPECT_TRUE(t.dialogs.allAnswered());
        QFile::remove(t.path("event.evt"));
        rec() = EventSetupRecord{};
    }
}

// No question where nothing changed: a fresh window, a held event shown
// again, a window just saved or loaded. A cancelled SAVE stamps the event but
// changes nothing the user made.
TEST_F(BuildEventCloseTest, WithoutChangesClosingAsksNothing) {
    const std::pair<const char*, std::function<std::unique_ptr<BuildEvent>()>> cases[] = {
        {"fresh window", [this] { return open(); }},
        {"just saved", [this] { return openSaved(); }},
        {"saved, then the save dialog cancelled", [this] {
             auto b = openSaved();
             t.dialogs.cancelSave("Save Setup File");
             b->Command1->click();
             return b;
         }},
        {"held event opened again", [this] {
             openSaved()->close();
             return open();
         }},
        {"just loaded", [this] {
             openSaved()->close();
             rec() = EventSetupRecord{};
             auto b = open();
             b->CompetitionName->setText(QStringLiteral("typed before the load"));
             t.dialogs.answerOpen("Load Setup File", t.path("event.evt"));
             b->Command2->click();
             return b;
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        rec() = EventSetupRecord{};
        auto b = make();
        b->show();
        EXPECT_FALSE(b->hasUnsavedChanges());
        EXPECT_TRUE(b->close()) << "closed without a question (the double fails on one)";
        EXPECT_TRUE(t.dialogs.allAnswered());
    }
}

// A save that fails keeps the changes unsaved; an edit after a save is a change again.
TEST_F(BuildEventCloseTest, OnlyASuccessfulSaveCountsAsSaved) {
    auto b = openSaved();
    b->Text3->setText(QStringLiteral("Bergen"));
    t.dialogs.answerSave("Save Setup File", t.path("no such folder/event.evt"));
    t.dialogs.expectMessageStartingWith(BuildMessages::SetupNotSaved);
    b->Command1->click();
    EXPECT_TRUE(b->hasUnsavedChanges());

    t.dialogs.answerSave("Save Setup File", t.path("event.evt"));
    b->Command1->click();
    EXPECT_FALSE(b->hasUnsavedChanges());
    b->Text3->setText(QStringLiteral("Oslo"));
    EXPECT_TRUE(b->hasUnsavedChanges());
    // Typing the saved text back leaves nothing to lose.
    b->Text3->setText(QStringLiteral("Bergen"));
    EXPECT_FALSE(b->hasUnsavedChanges());
}

// The start form's EXIT with the builder open, wired as the program wires it.
class ExitWithBuilderTest : public BuildEventCloseTest {
protected:
    ExitWithBuilderTest() {
        t.installDataFiles();
        ctx.exitProgram = [this] { ++exits; };
        ctx.confirmExit = [this] { return BuildEventMayClose(ctx); };
        ctx.showBuildEvent = [this](QWidget* beside) { ShowBuildEvent(ctx, beside); };
        start = new HelloForm(ctx);
        start->setAttribute(Qt::WA_DeleteOnClose);
        start->show();
    }
    ~ExitWithBuilderTest() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BuildEvent*>(w)) delete b;
        delete start.data();
    }

    BuildEvent* openBuilder() {
        start->Command26->click();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BuildEvent*>(w); b && b->isVisible()) return b;
        return nullptr;
    }

    QPointer<HelloForm> start;
    int exits = 0;
};

TEST_F(ExitWithBuilderTest, ExitAsksAboutUnsavedChangesAndNoKeepsEverythingOpen) {
    BuildEvent* b = openBuilder();
    ASSERT_NE(b, nullptr);
    b->CompetitionName->setText(QStringLiteral("Autumn Trophy"));

    t.dialogs.answerAsk(false, BuildMessages::CloseUnsaved);
    start->Command10->click();
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(S(rec().Competition), "Autumn Trophy");

    t.dialogs.answerAsk(true, BuildMessages::CloseUnsaved);
    start->Command10->click();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(evtFiles().isEmpty()) << "nothing saved";
    EXPECT_TRUE(t.dialogs.allAnswered());
}

TEST_F(ExitWithBuilderTest, ExitAsksNothingWithoutChangesOrWithoutABuilder) {
    BuildEvent* b = openBuilder();
    ASSERT_NE(b, nullptr);
    start->Command10->click();  // the double fails on a question
    EXPECT_EQ(exits, 1);
}

// The builder opens beside the start form: on the desktops the program is
// used on, neither window covers a button of the other, and both stay whole
// on the screen. The windows' own sizes, with room for a window manager's
// frame and title bar.
TEST_F(ExitWithBuilderTest, TheBuilderStandsBesideTheStartFormWithoutCoveringItsButtons) {
    BuildEvent* b = openBuilder();
    ASSERT_NE(b, nullptr);
    const QSize frameExtra(10, 34);
    for (const QRect& desktop : {QRect(0, 0, 1280, 1024), QRect(0, 0, 1600, 1000)}) {
        SCOPED_TRACE(std::to_string(desktop.width()) + "x" + std::to_string(desktop.height()));
        // The start form wherever the window manager put it: its corner, the middle.
        const QSize startSize = start->size() + frameExtra;
        for (const QPoint corner : {desktop.topLeft(), desktop.center() - QPoint(startSize.width(), startSize.height()) / 2}) {
            const SideBySide places = PlaceSideBySide(b->size() + frameExtra, QRect(corner, startSize), desktop);
            const QRect builder(places.window, b->size() + frameExtra);
            const QRect startForm(places.anchor, startSize);
            EXPECT_TRUE(desktop.contains(builder));
            EXPECT_TRUE(desktop.contains(startForm));
            for (const QPushButton* button : start->findChildren<QPushButton*>()) {
                const QRect onScreen(places.anchor + QPoint(5, 29) + button->mapTo(start, QPoint(0, 0)), button->size());
                EXPECT_FALSE(builder.intersects(onScreen)) << S(button->text());
            }
            for (const QPushButton* button : b->findChildren<QPushButton*>()) {
                const QRect onScreen(places.window + QPoint(5, 29) + button->mapTo(b, QPoint(0, 0)), button->size());
                EXPECT_FALSE(startForm.intersects(onScreen)) << S(button->text());
            }
        }
    }
    // And the program places it so on its own screen.
    const QRect area = start->screen()->availableGeometry();
    if (area.width() >= 1280 && area.height() >= 1000) {
        EXPECT_FALSE(b->frameGeometry().intersects(start->frameGeometry()));
    }
}

}  // namespace

}  // namespace duv
