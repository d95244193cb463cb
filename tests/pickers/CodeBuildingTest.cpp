/*
 * Tests how element codes are built from tokens and entered through CodeBox. AddCodeToken and
 * CloseCode join tokens with '+' and push the text as it was before onto the undo stack.
 * EnteredCode treats blank input as no code. Commas, tabs, stars and line breaks are removed,
 * whether the text is typed, inserted, pasted or set.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "model/UndoList.h"
#include "pickers/CodeBox.h"
#include "pickers/CodeBuilding.h"

namespace duv {

// Three calls push "", "3L" and "3L+3T", the text before each call, so they pop in reverse.
TEST(CodeBuilding, TokensJoinWithPlusAndPushTheTextBefore) {
    auto s = std::make_unique<SharedState>();
    QString text;
    text = AddCodeToken(*s, text, "3L");
    text = AddCodeToken(*s, text, "3T");
    EXPECT_EQ(text, QString("3L+3T"));
    EXPECT_EQ(CloseCode(*s, text, "comb"), QString("3L+3T+comb"));
    EXPECT_EQ(s->UndoCount, 3);
    EXPECT_EQ(PopUndo(*s), QString("3L+3T"));
    EXPECT_EQ(PopUndo(*s), QString("3L"));
    EXPECT_EQ(PopUndo(*s), QString(""));
}

TEST(CodeBuilding, ClosingAnEmptyCodeStillAppends) {
    auto s = std::make_unique<SharedState>();
    // The '+' is added even when there is no code before it.
    EXPECT_EQ(CloseCode(*s, "", "comb"), QString("+comb"));
    EXPECT_EQ(CloseCode(*s, "", "seq"), QString("+seq"));
}

// Text that is only blanks gives an empty code. Any other text is returned untrimmed.
TEST(CodeBuilding, BlankEnteredCodeIsNothingPicked) {
    const struct {
        const char* text;
        const char* code;
    } cases[] = {{"", ""}, {"   ", ""}, {"3A", "3A"}, {" 3A ", " 3A "}, {"x+3A", "x+3A"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EnteredCode(c.text), QString(c.code)) << c.text;
    }
}

TEST(CodeBuilding, RefusedCharactersAreRemoved) {
    // Commas, tabs, stars, CR and LF are dropped, and '+' is kept.
    EXPECT_EQ(WithoutRefusedCodeCharacters("3A,2T\t*\r\n+comb"), QString("3A2T+comb"));
    EXPECT_EQ(WithoutRefusedCodeCharacters("stali4+slli"), QString("stali4+slli"));
}

namespace {
// Sends a key press and a key release for each character, using the upper-case key code. Tab and
// line breaks map to their Qt keys.
void Type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        int key = c.toUpper().unicode();
        if (c == QLatin1Char('\t')) key = Qt::Key_Tab;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) key = Qt::Key_Return;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}
}  // namespace

TEST(CodeBox, RefusesSeparatorsTypedPastedOrSet) {
    CodeBox box;
    Type(&box, "3A,*2T");
    EXPECT_EQ(box.text(), QString("3A2T"));

    box.clear();
    box.insert("2A,\t1T*\r\n+seq");  // the path a paste takes
    EXPECT_EQ(box.text(), QString("2A1T+seq"));

    box.clear();
    QApplication::clipboard()->setText("4T,\n3A");
    box.paste();
    EXPECT_EQ(box.text(), QString("4T3A"));

    box.setText("a,b\tc*d");
    EXPECT_EQ(box.text(), QString("abcd"));
}

// The typed comma is dropped, and the cursor stays right after the '+' inserted at position 2.
TEST(CodeBox, KeepsTheCursorWhereTheRefusedCharacterWasTyped) {
    CodeBox box;
    box.setText("3A2T");
    box.setCursorPosition(2);
    Type(&box, ",+");
    EXPECT_EQ(box.text(), QString("3A+2T"));
    EXPECT_EQ(box.cursorPosition(), 3);
}

}  // namespace duv
