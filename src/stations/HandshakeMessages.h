#pragma once
// The station handshake's messages, written and read in one place.
//
// Each message is text ending in CR LF; numbers are written with two digits
// ("07"). The caller's sender writes them with the formatters; a receiving
// station reads the mailbox text with ParseHandshake, which accepts only a
// message that is whole and whose every number is in range, so a damaged or
// hostile mailbox is ignored rather than acted on:
//
//   init,<level><segment code>    stem not empty
//   startorder,NN                 NN 00..40, then NN name lines, all present
//   Element,NN,<code>,<kind>      row NN 00..16; code and kind not empty,
//                                 without a comma, TAB, CR or LF (blanks
//                                 around each part are dropped)
//   clear,NN                      row NN 00..16
//   start | pause | continue | end
//   skater,NN                     skater NN 00..39 (the receiver checks it
//                                 against its own list)
//
// Lines end in CR LF or LF; every line a message announces must be there with
// its line end. Text after the message (the next message's room) is ignored.
// Words are compared exactly (case counts).

#include <optional>

#include <QString>
#include <QStringList>

namespace duv {

enum class HandshakeKind { Init, StartOrder, Element, Clear, Start, Pause, Continue, End, Skater };

// A message as read from a mailbox.
struct HandshakeMessage {
    HandshakeKind kind = HandshakeKind::Start;
    int number = 0;      // the row (Element, clear), the skater (skater), the count (startorder)
    QString stem;        // init: the caller's level and segment code
    QString code;        // Element
    QString elementKind; // Element
    QStringList names;   // startorder: the names in order

    bool operator==(const HandshakeMessage&) const = default;
};

// The first line of a mailbox text, without its line end ("" when there is
// none): the line a receiver compares with the last line it handled.
QString FirstHandshakeLine(const QString& mailboxText);

// Reads the message at the start of a mailbox text; nothing for a text that
// is no whole, valid message of the nine kinds.
std::optional<HandshakeMessage> ParseHandshake(const QString& mailboxText);

// The texts a sender writes. Codes, kinds and names have TAB, CR and LF
// replaced by a blank, so a message keeps its lines.
QString InitMessage(const QString& level, const QString& segmentCode);
// "startorder," + count as two digits, then one line per name; a name the
// list does not hold (index >= names.size()) is skipped.
QString StartOrderMessage(int skaterCount, const QStringList& names);
QString ElementMessage(int row, const QString& code, const QString& kind);
QString ClearMessage(int row);
QString StartMessage();
QString PauseMessage();
QString ContinueMessage();
QString EndMessage();
QString SkaterMessage(int skater);

}  // namespace duv
