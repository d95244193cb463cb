/*
 * Builds the text of one trend block for the current skater and appends it to a protocol file
 * through AppendProtocolText. AppendTrend hands the block from ComposeTrendBlock to the writer,
 * and ComposeTrendBlock calls ElementLine once for each element row that holds a code. The clock
 * supplies the block's date and, when the competition name is blank, the default "hh:mm
 * yyyy-MM-dd" name. TrendSaveDialog only prepares the dialog request: a fresh file name in the
 * program folder.
 */
#include "stations/TrendFile.h"

#include <algorithm>
#include <array>

#include <QFileInfo>

#include "model/Clock.h"
#include "model/Dates.h"
#include "model/Numbers.h"
#include "model/ProtocolCompute.h"
#include "model/TextHelpers.h"
#include "platform/ProgramFolder.h"

namespace duv {

namespace {

const QString Tab = QStringLiteral("\t");
const QString LineEnd = QStringLiteral("\r\n");

// `count` fields of "0.00", each after a TAB.
QString Zeros(int count) { return QStringLiteral("\t0.00").repeated(count); }

QString ShortDate(const QDateTime& when) { return when.toString(QStringLiteral("yyyy-MM-dd")); }

// One element line: a jump done in the second half counts its raised base
// (marked "x") and that base plus its GoE value; every other element its
// stored base and points.
QString ElementLine(const SharedState& s, int number, const ContentRecord& c) {
    // Only a kind of "JUMP", in any letter case, with SecondHalf set counts as raised; a
    // second-half flag on any other element is ignored.
    const bool raised = c.Kind.compare(QLatin1String("JUMP"), Qt::CaseInsensitive) == 0 && IsSet(c.SecondHalf);
    // A scratch record with only Base and the raised flag, so BonusBase never sees a second-half
    // flag on an element that is not a raised jump.
    ElementRecord e;
    e.Base = c.Base;
    e.SecondHalf = ToFlag(raised);
    const Single base = BonusBase(s, e);
    // A raised jump's score is recomputed as raised base plus GoE points, and its stored Points
    // are not used.
    const Single score = raised ? base + c.GoePoints : c.Points;
    return QString::number(number) + Tab + FlattenField(c.Code) + Tab + FormatFixed(base, 1) +
           (raised ? QStringLiteral("x") : QString()) + Tab + FormatFixed(c.GoePoints, 2) + Tab +
           FormatFixed(c.Grade, 0) + Tab + FormatFixed(score, 2) + LineEnd;
}

// CurrentSkater's block as text.
QString ComposeTrendBlock(const SharedState& s, const QString& competitionName, const Clock& clock) {
    // The index is clamped so the per-skater arrays are never read out of range: -1 reads skater
    // 0, and MaxSkaters reads the last skater.
    const int i = std::clamp<int>(s.CurrentSkater, 0, MaxSkaters - 1);
    const auto at = static_cast<std::size_t>(i);
    const QString segment = FlattenField(s.CurrentSegmentCode);
    // Only an empty or all-blank name is replaced; any other name is written untrimmed, with
    // FlattenField applied.
    const QString competition =
        TrimBlanks(competitionName).isEmpty() ? TrendDefaultCompetitionName(clock) : competitionName;

    QString out = QStringLiteral("Competition") + Tab + FlattenField(competition) + Tab + ShortDate(clock.now()) +
                  Tab + LineEnd;
    out += QStringLiteral("Segment") + Tab + segment + Tab + QStringLiteral("1") + Tab +
           FormatPadded(s.SegmentMaxElements, 2) + Tab + QStringLiteral("1") + Tab + QStringLiteral("1");
    if (IsCompulsoryDance(segment)) out += Tab + FlattenField(s.SelectedDance);
    out += LineEnd;

    // The header's code is "name,club": its first word and the rest. The
    // readers take partner columns on every pairs and dance skater line.
    out += QStringLiteral("0") + Tab + ProtocolNameFields(s.ProgramContent(i, SkaterHeaderSlot).Code);
    // Partner columns go only on pairs and dance segments, between the skater's name fields and
    // the club.
    if (IsPairsOrDance(segment)) out += Tab + ProtocolNameFields(s.EventSetup.PartnerName[at]);
    out += Tab + ProtocolClubField(s.EventSetup.SkaterClub[at]) + Zeros(4) + LineEnd;  // total, three scores

    // Rows without a code are skipped and leave no gap in the numbering: codes in rows 0 and 3 are
    // numbered 1 and 2.
    int number = 0;
    for (int row = 0; row < ElementRows; ++row) {
        const ContentRecord& c = s.ProgramContent(i, row);
        if (!c.Code.isEmpty()) out += ElementLine(s, ++number, c);
    }
    out += Zeros(2) + LineEnd;

    // The weights are listed in the order of the component slots that start at FirstComponentSlot.
    const std::array<Single, ComponentCount> weights = {s.Weight1, s.Weight2, s.Weight3, s.Weight4, s.Weight5};
    // A compulsory dance writes one component fewer, so the last slot and its weight are left out.
    const int components = IsCompulsoryDance(segment) ? ComponentCount - 1 : ComponentCount;
    for (int k = 0; k < components; ++k) {
        // The station's single mark fills both mark columns of the line.
        const QString mark = FormatFixed(s.ProgramContent(i, FirstComponentSlot + k).Base, 2);
        out += Tab + FormatFixed(weights[static_cast<std::size_t>(k)], 2) + Tab + mark + Tab + mark + LineEnd;
    }
    out += Zeros(1) + LineEnd;  // component score
    out += Zeros(4) + LineEnd;  // deductions
    out += Zeros(3) + LineEnd;
    return out;
}

}  // namespace

ProtocolFileDialog TrendSaveDialog(const QString& programFolder, const Clock& clock) {
    ProtocolFileDialog d;
    d.title = QStringLiteral("Performance Trend File");
    d.filter = QStringLiteral("TXT files (*.txt)|*.txt|All files (*.*)|*.*");
    // freshFilePath gives a full path, and only its file name is kept; the folder goes in
    // separately as d.folder.
    d.initialName = QFileInfo(ProgramFolder(programFolder)
                                  .freshFilePath(QStringLiteral("Trend"), FileStamp(clock.now()),
                                                 QStringLiteral(".txt")))
                        .fileName();
    d.folder = programFolder;
    return d;
}

QString TrendDefaultCompetitionName(const Clock& clock) {
    const QDateTime now = clock.now();
    return now.toString(QStringLiteral("hh:mm")) + QLatin1Char(' ') + ShortDate(now);
}

ProtocolWriteResult AppendTrend(SharedState& s, const QString& path, const QString& competitionName,
                                const Clock& clock) {
    return AppendProtocolText(s, path, ComposeTrendBlock(s, competitionName, clock));
}

}  // namespace duv
