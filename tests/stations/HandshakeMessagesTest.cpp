// Handshake messages: what the sender writes is what a receiver reads back,
// and a damaged or hostile mailbox reads as no message at all.

#include <gtest/gtest.h>

#include <ostream>

#include "stations/HandshakeMessages.h"

namespace duv {

// gtest finds this overload by argument-dependent lookup in duv. A failed comparison of messages
// then prints the kind as its integer, the number, stem, code and kind word, and only the count of
// names, so a forty-name start order stays readable.
void PrintTo(const HandshakeMessage& m, std::ostream* os) {
    *os << "{kind " << static_cast<int>(m.kind) << ", number " << m.number << ", stem \"" << m.stem.toStdString()
        << "\", code \"" << m.code.toStdString() << "\", kind word \"" << m.elementKind.toStdString() << "\", "
        << m.names.size() << " names}";
}

namespace {

// Builds an expected message with only kind and number set. Every other field keeps what a
// default-constructed HandshakeMessage holds, so the helpers below add just the fields their kind
// uses.
HandshakeMessage Message(HandshakeKind kind, int number = 0) {
    HandshakeMessage m;
    m.kind = kind;
    m.number = number;
    return m;
}

// One round-trip case: the name becomes the test's name, the text comes from the writer functions,
// and expected is what ParseHandshake must return for it.
struct RoundTrip {
    const char* name;
    QString text;
    HandshakeMessage expected;
};
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

// The stem is one string: InitMessage("SENIOR", "LFS") writes both parts with nothing between
// them, so the round trip expects "SENIORLFS" back.
HandshakeMessage Init(const QString& stem) {
    HandshakeMessage m = Message(HandshakeKind::Init);
    m.stem = stem;
    return m;
}
HandshakeMessage Element(int row, const QString& code, const QString& kind) {
    HandshakeMessage m = Message(HandshakeKind::Element, row);
    m.code = code;
    m.elementKind = kind;
    return m;
}
// The number is the count of names, which matches what StartOrderMessage writes when its count
// equals the list length. The cast narrows QStringList's qsizetype to int.
HandshakeMessage Order(const QStringList& names) {
    HandshakeMessage m = Message(HandshakeKind::StartOrder, static_cast<int>(names.size()));
    m.names = names;
    return m;
}
// Yields "Skater 1" up to "Skater n". The damaged table uses 41 of them to go past the forty names
// a start order may hold.
QStringList Names(int n) {
    QStringList names;
    for (int i = 0; i < n; ++i) names << QString("Skater %1").arg(i + 1);
    return names;
}

class HandshakeRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(HandshakeRoundTrip, TheReceiverReadsWhatTheSenderWrote) {
    const RoundTrip& c = GetParam();
    // The tail check below appends bytes after the text, so the text must end with its own CRLF.
    // Otherwise the extra bytes would join its last line.
    ASSERT_TRUE(c.text.endsWith("\r\n"));
    const std::optional<HandshakeMessage> read = ParseHandshake(c.text);
    ASSERT_TRUE(read.has_value()) << c.text.toStdString();
    EXPECT_EQ(*read, c.expected);
    // Bytes of an older, longer message behind it change nothing.
    EXPECT_EQ(ParseHandshake(c.text + "Element,16,3A,JUMP\r\nzzz"), read);
}

// Covers every kind at its edges: start orders of 0, 12 and 40 names and one with a blank name,
// rows 0 and 16, and skaters 0 and 39. ElementCodeWithATab expects "a b" because the writer turns
// the tab into a blank. The lambda names each instance after its case, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AllNineKinds, HandshakeRoundTrip,
    ::testing::Values(RoundTrip{"Init", InitMessage("SENIOR", "LFS"), Init("SENIORLFS")},
                      RoundTrip{"StartOrderOfTwelve", StartOrderMessage(12, Names(12)), Order(Names(12))},
                      RoundTrip{"StartOrderOfForty", StartOrderMessage(40, Names(40)), Order(Names(40))},
                      RoundTrip{"EmptyStartOrder", StartOrderMessage(0, {}), Order({})},
                      RoundTrip{"StartOrderWithABlankName", StartOrderMessage(2, {"Anna", ""}), Order({"Anna", ""})},
                      RoundTrip{"ElementRow0", ElementMessage(0, "3A+3T", "JUMP"), Element(0, "3A+3T", "JUMP")},
                      RoundTrip{"ElementRow16", ElementMessage(16, "FwStroke", "CM"), Element(16, "FwStroke", "CM")},
                      RoundTrip{"ElementCodeWithATab", ElementMessage(3, "a\tb", "SPIN"), Element(3, "a b", "SPIN")},
                      RoundTrip{"ClearRow0", ClearMessage(0), Message(HandshakeKind::Clear, 0)},
                      RoundTrip{"ClearRow16", ClearMessage(16), Message(HandshakeKind::Clear, 16)},
                      RoundTrip{"Start", StartMessage(), Message(HandshakeKind::Start)},
                      RoundTrip{"Pause", PauseMessage(), Message(HandshakeKind::Pause)},
                      RoundTrip{"Continue", ContinueMessage(), Message(HandshakeKind::Continue)},
                      RoundTrip{"End", EndMessage(), Message(HandshakeKind::End)},
                      RoundTrip{"Skater0", SkaterMessage(0), Message(HandshakeKind::Skater, 0)},
                      RoundTrip{"Skater39", SkaterMessage(39), Message(HandshakeKind::Skater, 39)}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// Pins the exact bytes. Numbers are two zero-padded digits (5 becomes "05"), only Element starts
// with a capital, and every message ends in CRLF. StartOrderMessage(2, three names) writes just
// the first two, because the count decides how many names go out.
TEST(HandshakeMessages, AreWrittenAsTheStationsExpectThem) {
    EXPECT_EQ(InitMessage("JUNIOR", "DCD"), "init,JUNIORDCD\r\n");
    EXPECT_EQ(StartOrderMessage(2, {"Anna", "Berta", "Carla"}), "startorder,02\r\nAnna\r\nBerta\r\n");
    EXPECT_EQ(ElementMessage(5, "fcsp3", "SPIN"), "Element,05,fcsp3,SPIN\r\n");
    EXPECT_EQ(ClearMessage(7), "clear,07\r\n");
    EXPECT_EQ(SkaterMessage(11), "skater,11\r\n");
    EXPECT_EQ(StartMessage() + PauseMessage() + ContinueMessage() + EndMessage(),
              "start\r\npause\r\ncontinue\r\nend\r\n");
}

// Blanks are trimmed only inside Element's fields; the damaged table shows that blanks around a
// whole line, as in "end ", are refused. A bare LF ends a line just as CRLF does.
TEST(HandshakeMessages, BlanksAroundTheElementsPartsAndLfLineEndsAreRead) {
    EXPECT_EQ(ParseHandshake("Element,02, 3A , JUMP \n"), Element(2, "3A", "JUMP"));
    EXPECT_EQ(ParseHandshake("startorder,01\nAnna\n"), Order({"Anna"}));
}

// The line stops at its line end. Text with no line end comes back whole, and empty or CRLF-only
// text gives an empty line.
TEST(HandshakeMessages, TheFirstLineIsWhatTheReceiverCompares) {
    EXPECT_EQ(FirstHandshakeLine("start\r\nold bytes"), "start");
    EXPECT_EQ(FirstHandshakeLine("end"), "end");
    EXPECT_EQ(FirstHandshakeLine(""), "");
    EXPECT_EQ(FirstHandshakeLine("\r\n"), "");
}

struct Damaged {
    const char* name;
    QString text;
};
void PrintTo(const Damaged& c, std::ostream* os) { *os << c.name; }

class DamagedHandshake : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedHandshake, IsNoMessage) {
    EXPECT_FALSE(ParseHandshake(GetParam().text).has_value()) << GetParam().text.toStdString();
}

// Builds an Element line with 100000 extra "x," fields, about 200000 characters, so the parser
// meets a huge field count instead of Element's four.
QString ManyFields() {
    QString text = "Element,01,";
    for (int i = 0; i < 100000; ++i) text += "x,";
    return text + "\r\n";
}

// A row must be exactly two ASCII digits from 00 to 16, so one digit, three digits, a sign,
// letters and non-ASCII digits are all refused; skaters go from 00 to 39. The word is
// case-sensitive and takes no blank around it, and a lone CR is no line end. A start order holds
// at most forty names, each with its line end. StartOrderNamesMissing comes from the writer
// itself: a count of 3 with two names writes only two.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedHandshake,
    ::testing::Values(
        Damaged{"Empty", ""}, Damaged{"NoLineEnd", "start"}, Damaged{"OnlyALineEnd", "\r\n"},
        Damaged{"UnknownWord", "hello\r\n"}, Damaged{"WrongCase", "Start\r\n"}, Damaged{"TrailingBlank", "end \r\n"},
        Damaged{"LeadingBlank", " pause\r\n"}, Damaged{"LoneCr", "start\rjunk\n"},
        Damaged{"InitWithoutStem", "init,\r\n"}, Damaged{"InitWithoutComma", "initSENIORLFS\r\n"},
        Damaged{"ClearRow17", "clear,17\r\n"}, Damaged{"ClearRow99", "clear,99\r\n"},
        Damaged{"ClearNegativeRow", "clear,-1\r\n"}, Damaged{"ClearOneDigit", "clear,5\r\n"},
        Damaged{"ClearThreeDigits", "clear,005\r\n"}, Damaged{"ClearLetters", "clear,ab\r\n"},
        Damaged{"ClearWithoutRow", "clear,\r\n"}, Damaged{"ClearWithTail", "clear,05,x\r\n"},
        Damaged{"ClearArabicDigits", QString::fromUtf8("clear,\u0660\u0661\r\n")},
        Damaged{"ElementRow17", "Element,17,3A,JUMP\r\n"}, Damaged{"ElementRowLetters", "Element,x1,3A,JUMP\r\n"},
        Damaged{"ElementNoCommaAfterRow", "Element,013A,JUMP\r\n"}, Damaged{"ElementWithoutKind", "Element,01,3A\r\n"},
        Damaged{"ElementEmptyCode", "Element,01,,JUMP\r\n"}, Damaged{"ElementBlankKind", "Element,01,3A, \r\n"},
        Damaged{"ElementCodeSplitInTwo", "Element,01,A,B,CM\r\n"}, Damaged{"ElementManyFields", ManyFields()},
        Damaged{"SkaterForty", "skater,40\r\n"}, Damaged{"SkaterNegative", "skater,-5\r\n"},
        Damaged{"SkaterHuge", "skater,99999999999999999999\r\n"}, Damaged{"SkaterWithoutNumber", "skater,\r\n"},
        Damaged{"StartOrder41", "startorder,41\r\n" + Names(41).join("\r\n") + "\r\n"},
        Damaged{"StartOrderNamesMissing", StartOrderMessage(3, {"Anna", "Berta"})},
        Damaged{"StartOrderLastNameCut", "startorder,02\r\nAnna\r\nBer"},
        Damaged{"StartOrderCountLetters", "startorder,1a\r\nAnna\r\n"},
        Damaged{"StartOrderWithoutCount", "startorder,\r\n"}),
    [](const ::testing::TestParamInfo<Damaged>& info) { return std::string(info.param.name); });

// A code or kind holding what no sender leaves in a field: a comma, TAB, CR
// or LF (the sender writes each as a blank).
INSTANTIATE_TEST_SUITE_P(
    FieldBreaks, DamagedHandshake,
    ::testing::Values(Damaged{"CodeALoneCr", "Element,16,\r,A4\r\n"},
                      Damaged{"CodeEndingInCr", "Element,03,3T\r,JUMP\r\n"},
                      Damaged{"CodeWithATab", "Element,03,3\tT,JUMP\r\n"},
                      Damaged{"CodeALoneTab", "Element,03,\t,JUMP\r\n"},
                      Damaged{"CodeWithAnLf", "Element,03,3\nT,JUMP\r\n"},
                      Damaged{"CodeWithACommaBeforeTheKind", "Element,03,3T,3Lo,JUMP\r\n"},
                      Damaged{"KindWithACr", "Element,03,3T,JU\rMP\r\n"},
                      Damaged{"KindWithATab", "Element,03,3T,JUMP\t\r\n"}),
    [](const ::testing::TestParamInfo<Damaged>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
