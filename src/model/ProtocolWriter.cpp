/*
 * Builds the protocol block of the scored segment record and appends it to a protocol text file.
 * ComposeProtocolBlock writes the competition and segment lines, then hands each skater, in place
 * order, to AppendSkaterBlock, which writes that skater's lines with TAB-separated fields and CR
 * LF ends. AppendProtocol turns away a record changed by Set Bias, then passes the composed text
 * to AppendProtocolText. AppendProtocolText checks the name, the size and the existing contents,
 * then writes the old bytes and the new block together in one atomic write. Every refusal goes
 * through Failed, so LastError and the message are always set together.
 */
#include "model/ProtocolWriter.h"

#include <algorithm>

#include <QFileInfo>

#include "model/Ansi.h"
#include "model/Clock.h"
#include "model/Dates.h"
#include "model/FileIO.h"
#include "model/Numbers.h"
#include "model/ProtocolBlock.h"
#include "model/ProtocolCompute.h"
#include "model/ProtocolReader.h"
#include "model/Reports.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {

const QString Tab = QStringLiteral("\t");
const QString LineEnd = QStringLiteral("\r\n");

QString Fixed(Single v) { return FormatFixed(v, 2); }

// Any code that begins with 'd' or 'D' counts as dance here, and this alone picks the layout of
// the two deduction lines.
bool IsDance(const QString& code) { return code.startsWith(QLatin1Char('d'), Qt::CaseInsensitive); }

// `i` indexes Skaters; `judges` has already been clamped by the caller, so it sets the number of
// grade and mark fields on every line.
void AppendSkaterBlock(const SharedState& s, int i, int judges, QString& out) {
    const SegmentRecordType& seg = s.SegmentRecord;
    const SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
    // The merged record's club: the caller's event setup, not whichever file
    // was loaded last.
    out += QString::number(sk.Place) + Tab + ProtocolNameFields(sk.Name);
    // Only pairs and dance skater lines carry the partner's two name fields, so their clubs and
    // scores sit two fields further right.
    if (IsPairsOrDance(seg.EventSegment)) out += Tab + ProtocolNameFields(sk.Partner);
    out += Tab + ProtocolClubField(sk.Club) + Tab + Fixed(sk.Total) + Tab + Fixed(sk.ElementScore) + Tab +
           Fixed(sk.ComponentScore) + Tab + Fixed(sk.Deduction) + LineEnd;

    // A stored count outside 0..16 cannot index past Elements: 20 writes 16 element lines, and -1
    // writes none.
    const int elements = std::clamp<int>(sk.NumElements, 0, MaxSkaterElements);
    for (int k = 0; k < elements; ++k) {
        const ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
        const bool invalid = IsSet(e.Invalid);
        // An invalid element is written as its code with "*" and a base of 0.00; a second-half
        // element gets "x" after its base, so an invalid 3A in the second half gives "3A*" and
        // "0.00x".
        out += QString::number(k + 1) + Tab + FlattenField(e.Code) + (invalid ? QStringLiteral("*") : QString());
        out += Tab + Fixed(invalid ? 0.0f : BonusBase(s, e)) + (IsSet(e.SecondHalf) ? QStringLiteral("x") : QString());
        out += Tab + Fixed(e.GoePoints);
        for (int j = 0; j < judges; ++j) out += Tab + QString::number(e.Grade[static_cast<std::size_t>(j)]);
        out += Tab + Fixed(e.Points) + LineEnd;
    }
    // The totals line begins with a TAB, so its first field is empty and the base total is its
    // second field.
    out += Tab + Fixed(sk.BaseTotal) + Tab + Fixed(sk.ElementScore) + LineEnd;

    // Compulsory dance writes components 0..3 only, while the others write all five entries of
    // Components.
    const int components = IsCompulsoryDance(seg.EventSegment) ? 4 : 5;
    for (int c = 0; c < components; ++c) {
        const ComponentRecord& comp = sk.Components[static_cast<std::size_t>(c)];
        out += Tab + Fixed(comp.Factor);
        for (int j = 0; j < judges; ++j) out += Tab + Fixed(comp.Mark[static_cast<std::size_t>(j)]);
        out += Tab + Fixed(comp.PanelMark) + LineEnd;
    }
    out += Tab + Fixed(sk.ComponentScore) + LineEnd;

    // `d` is the MiscDeductions item of skater `i`, and each discipline uses its own order of
    // items.
    auto item = [&](int d) { return Tab + Fixed(s.MiscDeductions(i, d)); };
    if (IsDance(seg.EventSegment)) {
        out += item(1) + item(6) + item(4) + item(0) + LineEnd;
        out += item(2) + item(7) + item(5) + LineEnd;
    } else {
        // The non-dance second line ends with a fixed 0.00, so both layouts give four fields and
        // then three.
        out += item(1) + item(3) + item(4) + item(0) + LineEnd;
        out += item(2) + item(5) + Tab + Fixed(0.0f) + LineEnd;
    }
}

// Every refusal sets ErrorFileAccess, the Set Bias and too-long refusals included, and returns one
// message.
ProtocolWriteResult Failed(SharedState& s, const QString& text) {
    s.LastError = ErrorFileAccess;
    return {false, {text}};
}

}  // namespace

QString ProtocolNameFields(const QString& name) {
    QString rest = FlattenField(name);
    const QString first = PopWord(rest);
    // The TAB is always written, so a one-word name still takes two fields, the second one empty.
    return first + Tab + rest;
}

QString ProtocolClubField(const QString& club) {
    const QString field = FlattenField(club);
    // Only a club that is blank after trimming is replaced; any other club is written as
    // flattened, without trimming.
    return TrimBlanks(field).isEmpty() ? QStringLiteral("XXX") : field;
}

QString ProtocolFileDialog::defaultPath() const { return folder + QLatin1Char('/') + initialName; }

ProtocolFileDialog ProtocolSaveDialog(const SharedState& s, const QString& programFolder,
                                      const Clock& clock) {
    ProtocolFileDialog d;
    d.title = QStringLiteral("Save Segment Protocol File");
    d.filter = QStringLiteral("TXT files (*.txt)|*.txt|All files (*.*)|*.*");
    d.initialName = QStringLiteral("Protocol ") + SafeFileStem(s.EventSetup.EventLevel) + QLatin1Char(' ') +
                    SafeFileStem(s.EventSetup.EventSegment) + QLatin1Char(' ') + FileStamp(clock.now()) +
                    QStringLiteral(".txt");
    d.folder = programFolder;
    return d;
}

QString ComposeProtocolBlock(const SharedState& s) {
    const SegmentRecordType& seg = s.SegmentRecord;
    // Clamping to 0..14 keeps the grade and mark loops inside their arrays, and the clamped count
    // is written twice on the segment line.
    const int judges = std::clamp<int>(seg.NumJudges, 0, MaxJudges);
    QString out;
    out += QStringLiteral("Competition") + Tab + FlattenField(seg.Competition) + Tab +
           DateTimeText(FromOaDate(seg.CompetitionDate)) + LineEnd;
    out += QStringLiteral("Segment") + Tab + FlattenField(seg.EventSegment) + Tab +
           QString::number(seg.NumSkaters) + Tab + FormatPadded(seg.MaxElements, 2) + Tab +
           QString::number(judges) + Tab + QString::number(judges);
    // Compulsory dance adds the dance name as one more field on the segment line.
    if (IsCompulsoryDance(seg.EventSegment)) out += Tab + FlattenField(seg.DanceName);
    out += LineEnd;
    for (int i : PlaceOrder(seg)) AppendSkaterBlock(s, i, judges, out);
    return out;
}

bool IsReservedFileName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // Only the file name is compared, ignoring case, so "isupointmodel.TXT" in any folder is
    // reserved.
    for (const char* reserved : {"ISUPointModel.txt", "DUVPointModel.txt", "EventModels.txt"})
        if (name.compare(QLatin1String(reserved), Qt::CaseInsensitive) == 0) return true;
    return false;
}

ProtocolWriteResult AppendProtocol(SharedState& s, const QString& path) {
    // The reserved-name check comes first, so a reserved path is refused as "not a protocol file"
    // rather than with the Set Bias text.
    if (!IsReservedFileName(path) && IsSet(s.SegmentRecord.SetBiasChanged)) return Failed(s, SetBiasRefusalText);
    return AppendProtocolText(s, path, ComposeProtocolBlock(s));
}

ProtocolWriteResult AppendProtocolText(SharedState& s, const QString& path, const QString& text) {
    const QString name = QFileInfo(path).fileName();
    const QString notProtocol = QLatin1Char('\'') + name + QStringLiteral("' is not a protocol file");
    if (IsReservedFileName(path)) return Failed(s, notProtocol);

    // The readers take a protocol of at most MaxProtocolFileBytes: an append
    // that would make a longer file is refused before anything is written,
    // and one that already cannot fit is refused before the file is read.
    const QByteArray block = ToAnsi(text);
    // The message gives the size the file would reach with the block added.
    const auto tooLong = [&](qint64 size) { return Failed(s, SaveTooLargeText(path, size, ProtocolFileLimit)); };

    // The old contents and the new block are written together to a new file
    // that replaces the old one: killed at any moment, the file holds the old
    // blocks and at most the whole new one.
    QByteArray bytes;
    const QFileInfo info(path);
    // A missing or empty file is not read: the block becomes the whole file.
    if (info.exists() && info.size() > 0) {
        // Checking from the file's size first avoids reading a file that could never take the
        // block.
        if (info.size() + block.size() > MaxProtocolFileBytes) return tooLong(info.size() + block.size());
        QString error;
        const PlainFileStatus read = ReadPlainFile(path, ProtocolFileLimit, bytes, &error);
        // Grown past the limit since it was measured.
        if (read == PlainFileStatus::TooLong) return tooLong(QFileInfo(path).size() + block.size());
        if (read != PlainFileStatus::Opened) return Failed(s, error);
        Single style = 0;
        if (!ReadsAsProtocol(bytes, &style)) return Failed(s, notProtocol);
        // A last line without a line end is closed, so the block's first line starts a new line.
        if (!bytes.endsWith('\n')) bytes += "\r\n";
        // A block is written in today's layout, which a file whose last
        // style line asks for the older one would read wrongly: say so.
        if (style == OlderProtocolStyle) bytes += "style\t0\r\n";
    }
    // This check runs again because the CR LF and style line may have been added; for a new file
    // it is the only check.
    if (bytes.size() + block.size() > MaxProtocolFileBytes) return tooLong(bytes.size() + block.size());
    bytes += block;
    QString error;
    if (!WriteFileAtomically(path, bytes, &error)) return Failed(s, error);
    // Success clears LastError, whatever an earlier failure left there.
    s.LastError = 0;
    return {true, {}};
}

}  // namespace duv
