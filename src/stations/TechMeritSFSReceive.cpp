// The station handshake on the screen: the receiver in every station but
// the caller (what each message does to the screen), the caller's
// "Initialize Event" and "Send Start Order", the status line, and the
// caller's last messages delivered before it closes. What is taken from the
// mailbox, refused and held back while a dialog is open is the receiver's
// (HandshakeReceiver).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/SharedState.h"
#include "model/TextHelpers.h"
#include "startform/JudgingStart.h"
#include "ui/AppContext.h"
#include "stations/HandshakeReceiver.h"
#include "stations/HandshakeSender.h"
#include "stations/TechMeritSFS.h"
#include "stations/TechMeritSFSWidgets.h"

namespace duv {

namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr int HandshakeOffset = 100;
// A caller that closes waits at most this long for its queued messages.
constexpr qint64 MaxCloseWaitMs = 15000;

}  // namespace

// The station as the receiver sees it.
struct TechMeritSFS::ReceiverLink final : HandshakeTarget {
    explicit ReceiverLink(TechMeritSFS& station) : st(station) {}

    bool dialogOpen() const override { return st.ctx_.services.modal.isRunning(); }
    int skaterCount() const override { return st.SkaterList->count(); }
    bool marksSaved() const override { return st.isPractice() || IsSet(st.s_.ContentFileReady); }
    QString ownEvent() const override { return st.s_.SelectedLevel + st.s_.CurrentSegmentCode; }
    void receiverLog(const QString& text) override { st.log(st.timeText() + QStringLiteral("  ") + text + CrLf); }
    void receiverStatus(const QString& text) override { st.HandshakeStatus->setText(text); }
    void apply(const HandshakeMessage& m) override;

    void initReset(const QString& stem);
    void takeStartOrder(const QStringList& names);

    TechMeritSFS& st;
};

void TechMeritSFS::ReceiverLink::apply(const HandshakeMessage& m) {
    SharedState& s = st.s_;
    switch (m.kind) {
    case HandshakeKind::Init:
        initReset(m.stem);
        break;
    case HandshakeKind::StartOrder:
        takeStartOrder(m.names);
        break;
    case HandshakeKind::Element:
        s.PickedCode = m.code;
        s.PickedKind = m.elementKind;
        st.RowClick(m.number + HandshakeOffset);
        break;
    case HandshakeKind::Clear:
        st.setClearMode(true);
        st.RowClick(m.number + HandshakeOffset);
        st.setClearMode(false);
        break;
    case HandshakeKind::Start:
        st.StartTimerClick();
        break;
    case HandshakeKind::Pause:
        st.PauseProgram();
        break;
    case HandshakeKind::Continue:
        st.ContinueProgram();
        break;
    case HandshakeKind::End:
        st.EndTimerClick();
        break;
    case HandshakeKind::Skater:
        st.EndTimerClick();
        st.SelectSkater(m.number);
        break;
    }
}

// A new segment from the caller: new log and content files named from the
// caller's event, every skater's input cleared, then skater 0 (whose
// selection saves the cleared content into the new file). The station's own
// level, segment and deductions stay.
void TechMeritSFS::ReceiverLink::initReset(const QString& stem) {
    OpenSegmentFiles(st.s_, st.ctx_.services, stem);
    st.emptySegment();
    st.SelectSkater(0);
}

// The caller's start order becomes this station's list and its event
// setup's skaters; skater 0 is selected.
void TechMeritSFS::ReceiverLink::takeStartOrder(const QStringList& names) {
    SharedState& s = st.s_;
    const int count = static_cast<int>(std::min<qsizetype>(names.size(), MaxSkaters));
    s.SkaterNameCount = static_cast<Integer>(count);
    s.EventSetup.NumSkaters = static_cast<Integer>(count);
    {
        const QSignalBlocker quiet(st.SkaterList);
        st.SkaterList->clear();
        for (int k = 0; k < count; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const QString name = TrimBlanks(names.at(k));
            st.SkaterList->addItem(name);
            s.SkaterNames[i] = FixedText32(name);
            s.EventSetup.SkaterName[i] = name;
        }
    }
    st.SelectSkater(0);
}

void TechMeritSFS::wireHandshake() {
    receiverLink_ = std::make_shared<ReceiverLink>(*this);
    receiver_ = std::make_shared<HandshakeReceiver>(ctx_.services.drives, *receiverLink_);
    connect(Initialize, &QPushButton::clicked, this, &TechMeritSFS::InitializeClick);
    connect(SendStart, &QPushButton::clicked, this, &TechMeritSFS::SendStartClick);
}

HandshakeReceiver& TechMeritSFS::Receiver() { return *receiver_; }

void TechMeritSFS::ReceiveHandshake() {
    if (isCaller()) {
        showDriveStatus();
        return;
    }
    receiver_->poll();
    s_.HandshakeText = receiver_->lastRead();
    s_.LastHandshakeLine = receiver_->lastLine();
}

// The caller names each judge drive it cannot write, without stopping.
void TechMeritSFS::showDriveStatus() {
    const QStringList drives = sender_->unwritableDrives();
    if (drives.isEmpty()) {
        HandshakeStatus->clear();
        return;
    }
    QStringList names;
    for (const QString& d : drives) names << d + QLatin1Char(':');
    HandshakeStatus->setText(QStringLiteral("Cannot write to judge drive ") + names.join(QStringLiteral(", ")) +
                             QStringLiteral(" - messages kept and retried"));
}

// A new segment, by "Initialize Event" or a received "init": every skater's
// input emptied as an emptied row is (no "X" of the old segment stays behind
// an unticked box), the rows shown empty with their "T" and "X" unticked, the
// totals "0.0".
void TechMeritSFS::emptySegment() {
    entry_.emptySkaters(s_.SkaterNameCount);
    for (int r = 0; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        for (QCheckBox* box : {Check1[i], Check2[i]}) {
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
        showRowEmpty(r);
    }
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{Text3, Text4, Text5}) box->setText(QStringLiteral("0.0"));
    s_.NextSlot = 0;
}

void TechMeritSFS::InitializeClick() {
    if (!isCaller()) return;
    send(InitMessage(s_.SelectedLevel, s_.CurrentSegmentCode));
    OpenSegmentFiles(s_, ctx_.services, s_.SelectedLevel + s_.CurrentSegmentCode);
    // Everything is cleared first, so that the selection of skater 0 shows
    // and saves an empty segment.
    s_.MiscDeductions.fill(0);
    emptySegment();
    SelectSkater(0);
}

void TechMeritSFS::SendStartClick() {
    if (!isCaller()) return;
    QStringList names;
    for (int k = 0; k < SkaterList->count(); ++k) names << SkaterList->itemText(k);
    send(StartOrderMessage(s_.SkaterNameCount, names));
}

// A caller that closes first delivers what it still has queued, and says so
// while it waits; what cannot be delivered is logged.
void TechMeritSFS::deliverBeforeClosing() {
    if (!isCaller()) return;
    const int queued = sender_->pendingTotal();
    if (queued == 0) return;
    HandshakeStatus->setText(QStringLiteral("Sending the last %1 handshake messages to the judges...").arg(queued));
    HandshakeStatus->repaint();
    const int left = sender_->flush(MaxCloseWaitMs);
    if (left > 0)
        log(timeText() + QStringLiteral("  %1 handshake messages not delivered (judge drive ").arg(left) +
            sender_->unwritableDrives().join(QStringLiteral(", ")) + QStringLiteral(")") + CrLf);
}

}  // namespace duv
