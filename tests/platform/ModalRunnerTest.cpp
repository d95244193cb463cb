// The modal runner counts the dialogs it runs, so work that arrives from a
// timer can tell that a dialog is open; the test double counts the same way.

#include <gtest/gtest.h>

#include <stdexcept>

#include <QDialog>
#include <QTimer>

#include "platform/ModalRunner.h"
#include "support/ModalDouble.h"

namespace duv {

namespace {

// Answers the dialog from inside its own event loop, as a timer tick would
// see it, and records the runner's depth at that moment.
void CloseFromInside(QDialog& dialog, const ModalRunner& runner, int* depthSeen, int result) {
    QTimer::singleShot(0, &dialog, [&dialog, &runner, depthSeen, result] {
        *depthSeen = runner.depth();
        dialog.done(result);
    });
}

}  // namespace

TEST(ModalRunner, IsRunningOnlyWhileItsDialogIsOpen) {
    ModalRunner runner;
    EXPECT_FALSE(runner.isRunning());
    QDialog dialog;
    int seen = -1;
    CloseFromInside(dialog, runner, &seen, QDialog::Accepted);
    EXPECT_EQ(runner.run(dialog), QDialog::Accepted);
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(runner.isRunning());
    EXPECT_EQ(runner.depth(), 0);
}

TEST(ModalRunner, ADialogOpenedFromAnotherCountsTwice) {
    ModalRunner runner;
    QDialog outer;
    QDialog inner;
    int seenInner = -1;
    int seenOuterAfterInner = -1;
    QTimer::singleShot(0, &outer, [&] {
        CloseFromInside(inner, runner, &seenInner, QDialog::Rejected);
        runner.run(inner);
        seenOuterAfterInner = runner.depth();
        outer.accept();
    });
    EXPECT_EQ(runner.run(outer), QDialog::Accepted);
    EXPECT_EQ(seenInner, 2);
    EXPECT_EQ(seenOuterAfterInner, 1);
    EXPECT_EQ(runner.depth(), 0);
}

TEST(ModalDouble, CountsTheDialogWhileTheScriptedActionWorksIt) {
    ModalDouble modal;
    int seen = -1;
    int seenNested = -1;
    modal.expect("Outer", [&](QDialog& d) {
        seen = modal.depth();
        QDialog inner;
        inner.setWindowTitle("Inner");
        modal.run(inner);
        d.accept();
    });
    modal.expect("Inner", [&](QDialog& d) {
        seenNested = modal.depth();
        d.reject();
    });
    QDialog outer;
    outer.setWindowTitle("Outer");
    EXPECT_EQ(modal.run(outer), QDialog::Accepted);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(seenNested, 2);
    EXPECT_FALSE(modal.isRunning());
    EXPECT_TRUE(modal.allUsed());
}

TEST(ModalDouble, AnActionThatThrowsStillClosesTheCount) {
    ModalDouble modal;
    modal.expect("", [](QDialog&) { throw std::runtime_error("answer failed"); });
    QDialog dialog;
    EXPECT_THROW(modal.run(dialog), std::runtime_error);
    EXPECT_FALSE(modal.isRunning());
}

}  // namespace duv
