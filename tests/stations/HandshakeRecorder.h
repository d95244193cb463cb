/*
 * A fake HandshakeTarget for the receiver tests. Its public fields dialog, skaters, saved and own
 * set what the receiver is told, and applied, log and status record what it does. apply also acts
 * like a station: it takes a start order's name count as the skater count and treats an init as
 * making marks saved.
 */
#pragma once
// A station for the handshake receiver's tests.

#include <QString>
#include <QStringList>

#include "stations/HandshakeReceiver.h"

namespace duv {

// A station that writes down what the receiver asks of it.
class HandshakeRecorder final : public HandshakeTarget {
public:
    bool dialogOpen() const override { return dialog; }
    int skaterCount() const override { return skaters; }
    bool marksSaved() const override { return saved; }
    QString ownEvent() const override { return own; }
    void apply(const HandshakeMessage& m) override {
        applied << Describe(m);
        if (m.kind == HandshakeKind::StartOrder) skaters = static_cast<int>(m.names.size());
        if (m.kind == HandshakeKind::Init) saved = true;
    }
    void receiverLog(const QString& text) override { log << text; }
    void receiverStatus(const QString& text) override { status = text; }

    // Turns a message into one short text, such as "element 3 2A+3T JUMP". Start-order names are
    // joined with '|' so blank names and blanks at their edges stay visible.
    static QString Describe(const HandshakeMessage& m) {
        switch (m.kind) {
        case HandshakeKind::Init:
            return QStringLiteral("init ") + m.stem;
        case HandshakeKind::StartOrder:
            return QStringLiteral("startorder ") + m.names.join(QLatin1Char('|'));
        case HandshakeKind::Element:
            return QStringLiteral("element %1 %2 %3").arg(m.number).arg(m.code, m.elementKind);
        case HandshakeKind::Clear:
            return QStringLiteral("clear %1").arg(m.number);
        case HandshakeKind::Start:
            return QStringLiteral("start");
        case HandshakeKind::Pause:
            return QStringLiteral("pause");
        case HandshakeKind::Continue:
            return QStringLiteral("continue");
        case HandshakeKind::End:
            return QStringLiteral("end");
        case HandshakeKind::Skater:
            return QStringLiteral("skater %1").arg(m.number);
        }
        return {};
    }

    bool dialog = false;
    // The receiver tests' "outside the list of 5" cases rely on this default of five skaters.
    int skaters = 5;
    bool saved = true;
    QString own = QStringLiteral("JuniorLS");
    QStringList applied;
    QStringList log;
    QString status;
};

}  // namespace duv
