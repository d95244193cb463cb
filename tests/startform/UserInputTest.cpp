/*
 * Tests the UserInput prompt. Each test builds the dialog on the fixture's shared state and
 * registers a handler with t.modal.expect under the title "User Input Required". It then runs the
 * dialog through t.services.modal.run and checks the returned code and what the dialog left in
 * UserInputText and UserAnswer. The handler must be registered before run, because it is invoked
 * while the dialog is shown; the title check ties it to this window.
 */
#include "startform/UserInput.h"

#include <functional>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "support/TestServices.h"

namespace duv {

namespace {

class UserInputTest : public ::testing::Test {
protected:
    TestServices t;
    // Declared after t, so t is already constructed when its state is dereferenced; swapping the
    // two members would bind to an unbuilt object.
    SharedState& s = *t.state;

    // Asks `question` with `proposed` in the box; the user acts with `answer`.
    int prompt(const QString& question, const QString& proposed, std::function<void(UserInput&)> answer) {
        UserInput dialog(s);
        dialog.Label1->setText(question);
        dialog.Text1->setText(proposed);
        // The handler captures by reference; question and answer stay alive because it runs inside
        // modal.run, before prompt returns.
        t.modal.expect(QStringLiteral("User Input Required"), [&](QDialog& d) {
            auto& u = dynamic_cast<UserInput&>(d);
            EXPECT_EQ(u.Label1->text(), question);
            answer(u);
        });
        // Returns the dialog's result code, so callers can check Accepted or Rejected alongside
        // the stored text.
        return t.services.modal.run(dialog);
    }
};

TEST_F(UserInputTest, HandsBackTheTextOfTheBoxWhenItCloses) {
    struct Case {
        const char* name;
        QString proposed;
        std::function<void(UserInput&)> answer;
        const char* expected;
    };
    // Together the cases show the box's text is handed back untrimmed, with two spaces staying two
    // spaces. This holds whether the dialog ends by OK, by close(), or by the runner ending it
    // after a handler that does nothing.
    const Case cases[] = {
        {"empty box, OK", {}, [](UserInput& u) { u.Command1->click(); }, ""},
        {"proposed answer, OK at once", QStringLiteral("Winter Cup 2024"),
         [](UserInput& u) { u.Command1->click(); }, "Winter Cup 2024"},
        {"typed answer", QStringLiteral("old"),
         [](UserInput& u) {
             u.Text1->setText(QStringLiteral("3Lz+3T"));
             u.Command1->click();
         },
         "3Lz+3T"},
        {"blank answer stays blank", {},
         [](UserInput& u) {
             u.Text1->setText(QStringLiteral("  "));
             u.Command1->click();
         },
         "  "},
        {"closed without OK", QStringLiteral("kept"),
         [](UserInput& u) {
             u.Text1->setText(QStringLiteral("typed then closed"));
             u.close();
         },
         "typed then closed"},
        {"left open by the runner", QStringLiteral("as proposed"), [](UserInput&) {}, "as proposed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeds a stale answer, so every case proves the dialog overwrites it, even with an empty
        // box.
        s.UserInputText = QStringLiteral("answer of an earlier prompt");
        prompt(QStringLiteral("Competition Name"), c.proposed, c.answer);
        EXPECT_EQ(s.UserInputText.toStdString(), c.expected);
    }
}

TEST_F(UserInputTest, OkAccepts) {
    EXPECT_EQ(prompt(QStringLiteral("Enter Element Description"), {}, [](UserInput& u) { u.Command1->click(); }),
              QDialog::Accepted);
}

TEST_F(UserInputTest, LooksAsThePromptShould) {
    UserInput dialog(s);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "User Input Required");
    EXPECT_EQ(dialog.Label1->text().toStdString(), "Label1");
    // Masks the alignment so only horizontal centring is checked; a vertical alignment flag may
    // also be set.
    EXPECT_EQ(dialog.Label1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(dialog.Command1->text().toStdString(), "OK");
    const Qt::WindowFlags flags = dialog.windowFlags();
    // With no close, minimize or maximize hints, the frame offers no way out besides the dialog's
    // own controls.
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(UserInputTest, TheUnboundHandlerAnswersNoAndCloses) {
    UserInput dialog(s);
    dialog.Text1->setText(QStringLiteral("x"));
    t.modal.expect(QStringLiteral("User Input Required"), [](QDialog& d) {
        dynamic_cast<UserInput&>(d).answerNo();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(t.services.modal.run(dialog), QDialog::Rejected);
    EXPECT_EQ(s.UserAnswer.toStdString(), "no");
    // Even on the "no" path, the text in the box is still handed back.
    EXPECT_EQ(s.UserInputText.toStdString(), "x");
}

}  // namespace

}  // namespace duv
