// The desktop's message box as a user meets it: a short message in an
// ordinary box; a message too long for the screen (the merge's list of
// differences for a whole event) in a window no taller than the screen whose
// text scrolls, so that its end and its OK button can be reached.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/Dialogs.h"

namespace duv {

namespace {

// What was on the screen when the message came up.
struct Seen {
    QString kind;      // "box" or "window"
    QString text;      // the whole text it holds
    QRect frame;       // the window, frame included
    bool okInside = false;  // the OK button lies within the window
    QString title;
};

// Shows the message through the desktop's dialogs and closes it with its OK
// button once it is up.
Seen ShowAndClose(const QString& text) {
    Seen seen;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* up = QApplication::activeModalWidget();
        if (!up || !up->isVisible()) return;
        look.stop();
        seen.frame = up->frameGeometry();
        seen.title = up->windowTitle();
        QAbstractButton* ok = nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(up)) {
            seen.kind = QStringLiteral("box");
            seen.text = box->text();
            ok = box->button(QMessageBox::Ok);
        } else if (auto* pane = up->findChild<QPlainTextEdit*>()) {
            seen.kind = QStringLiteral("window");
            seen.text = pane->toPlainText();
            if (auto* buttons = up->findChild<QDialogButtonBox*>()) ok = buttons->button(QDialogButtonBox::Ok);
        }
        if (ok) {
            const QRect button(ok->mapTo(up, QPoint(0, 0)), ok->size());
            seen.okInside = ok->isVisible() && up->rect().contains(button);
            ok->click();
        } else {
            up->close();
        }
    });
    look.start();
    DesktopDialogs dialogs;
    dialogs.message(text, QStringLiteral("Merge"));
    return seen;
}

QString Lines(int count) {
    QStringList lines{QStringLiteral("other.duv differs from the files merged before:")};
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Skater %1, Anna Berg: the grades of Judges 1 and 2 now stand against: "
                                "3Lz (graded for 3T), 3F (graded for 3Lz), CCoSp3 (graded for FCSp4)")
                     .arg(i);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

TEST(DesktopMessageTest, AShortMessageIsABoxAndALongOneAWindowThatFitsTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QString text;
        const char* kind;
    };
    const Case cases[] = {
        {"one line", QStringLiteral("Protocol not loaded"), "box"},
        {"a few skaters", Lines(3), "box"},
        {"a whole event", Lines(120), "window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen seen = ShowAndClose(c.text);
        EXPECT_EQ(seen.kind, QString::fromLatin1(c.kind));
        EXPECT_EQ(seen.text, c.text) << "every line is there";
        EXPECT_EQ(seen.title, QStringLiteral("Merge"));
        EXPECT_LE(seen.frame.height(), screen.height()) << "no taller than the screen";
        EXPECT_TRUE(seen.okInside) << "the OK button can be reached";
    }
}

}  // namespace duv
