/*
 * Tests of AppContext's windows. Each window is made on its first request, hidden, and the same
 * object on later requests. It is deleted when it is unloaded, when it is closed, or when the
 * context ends. Message-center report text waits in the shared state while no window exists, and
 * moves into the window once one is loaded.
 */
#include "ui/AppContext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include "model/Reports.h"
#include "ui/InputHistory.h"
#include "ui/MESSAGE1.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Closing a window posts a deferred-delete event; dispatching those events here deletes the
// windows without an event loop, before the checks.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(AppContextTest, LoadsEachWindowOnceAndHidden) {
    TestServices t;
    AppContext ctx(*t.state, t.services);
    EXPECT_FALSE(ctx.inputHistoryLoaded());
    EXPECT_FALSE(ctx.messageCenterLoaded());
    InputHistory& history = ctx.inputHistory();
    MESSAGE1& messages = ctx.messageCenter();
    // Equal addresses show that a second request returns the loaded window instead of making
    // another.
    EXPECT_EQ(&ctx.inputHistory(), &history);
    EXPECT_EQ(&ctx.messageCenter(), &messages);
    EXPECT_FALSE(history.isVisible());
    EXPECT_FALSE(messages.isVisible());
}

TEST(AppContextTest, UnloadingTheInputHistoryDiscardsItsText) {
    TestServices t;
    AppContext ctx(*t.state, t.services);
    QPointer<InputHistory> first = &ctx.inputHistory();
    first->content->setPlainText(QStringLiteral("old entries"));
    ctx.unloadInputHistory();
    // A null QPointer shows the window was deleted, not just hidden.
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(ctx.inputHistoryLoaded());
    ctx.unloadInputHistory();  // nothing loaded: nothing to do
    // Asking again makes a fresh window, so the text set on the first one is gone.
    EXPECT_TRUE(ctx.inputHistory().content->toPlainText().isEmpty());
}

TEST(AppContextTest, ClosingAWindowUnloadsIt) {
    TestServices t;
    AppContext ctx(*t.state, t.services);
    ctx.inputHistory().show();
    ctx.messageCenter().show();
    ctx.inputHistory().close();
    ctx.messageCenter().close();
    // Without dispatching the deletions, the closed windows would still exist and count as loaded.
    DeleteClosedWindows();
    EXPECT_FALSE(ctx.inputHistoryLoaded());
    EXPECT_FALSE(ctx.messageCenterLoaded());
}

TEST(AppContextTest, DeletesItsWindowsWhenItEnds) {
    TestServices t;
    QPointer<InputHistory> history;
    QPointer<MESSAGE1> messages;
    {
        AppContext ctx(*t.state, t.services);
        history = &ctx.inputHistory();
        messages = &ctx.messageCenter();
    }
    // Both windows were deleted together with the context that made them.
    EXPECT_TRUE(history.isNull());
    EXPECT_TRUE(messages.isNull());
    // Report text no longer reaches a window; it waits in the state.
    ReportText(*t.state, ReportToMessageCenter, QStringLiteral("later"));
    EXPECT_EQ(t.state->Reports.MessageCenterText.toStdString(), "later");
}

TEST(AppContextTest, ReportTextLoadsTheMessageCenterHiddenAndAppendsToIt) {
    TestServices t;
    SharedState& s = *t.state;
    ReportText(s, ReportToMessageCenter, QStringLiteral("before the window\r\n"));
    AppContext ctx(s, t.services);
    EXPECT_FALSE(ctx.messageCenterLoaded());
    // A report for the message center loads the window once a context exists, also when it goes to
    // the table as well.
    ReportText(s, ReportToMessageCenter | ReportToTable, QStringLiteral("Judge 1\t0.50\r\n"));
    ASSERT_TRUE(ctx.messageCenterLoaded());
    MESSAGE1& m = ctx.messageCenter();
    EXPECT_FALSE(m.isVisible());
    ReportText(s, ReportToMessageCenter, QStringLiteral("Judge 2\t-0.25\r\n"));
    // The text held in the state from before the context comes first, each CR-LF pair shows as a
    // single newline, and the state's copy is then emptied.
    EXPECT_EQ(m.Text1->toPlainText().toStdString(), "before the window\nJudge 1\t0.50\nJudge 2\t-0.25\n");
    EXPECT_TRUE(s.Reports.MessageCenterText.isEmpty());
    // Closed (unloaded), the window comes back empty with the next report.
    m.close();
    DeleteClosedWindows();
    ReportText(s, ReportToMessageCenter, QStringLiteral("new report"));
    // The new window holds only the report that loaded it, not the text of the closed one.
    EXPECT_EQ(ctx.messageCenter().Text1->toPlainText().toStdString(), "new report");
}

}  // namespace

}  // namespace duv
