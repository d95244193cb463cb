#include "stations/TrendFile.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QFileInfo>

#include "model/Clock.h"
#include "model/Dates.h"
#include "model/ProtocolCompute.h"
#include "model/TextHelpers.h"
#include "platform/ProgramFolder.h"

namespace duv {

namespace {

// The segment record of the current skater as this station alone scored it.
SegmentRecordType TrendRecord(const SharedState& s, const QString& competitionName, const Clock& clock) {
    const int i = std::clamp<int>(s.CurrentSkater, 0, MaxSkaters - 1);
    const auto at = static_cast<std::size_t>(i);
    SegmentRecordType seg;
    seg.Competition = TrimBlanks(competitionName).isEmpty() ? TrendDefaultCompetitionName(clock) : competitionName;
    seg.CompetitionDate = ToOaDate(clock.now().date());
    seg.EventLevel = s.EventSetup.EventLevel;
    seg.EventSegment = s.CurrentSegmentCode;
    seg.DanceName = s.EventSetup.DanceName;
    seg.NumJudges = 1;
    seg.NumSkaters = 1;
    seg.MaxElements = s.SegmentMaxElements;

    SkaterRecord& sk = seg.Skaters[0];
    // The header's code is "name, club"; split at its first blank it gives
    // the two name columns.
    sk.Name = s.ProgramContent(i, SkaterHeaderSlot).Code;
    sk.Club = s.EventSetup.SkaterClub[at];
    if (IsPairsOrDance(seg.EventSegment)) sk.Partner = s.EventSetup.PartnerName[at];

    for (int row = 0; row < ElementRows && sk.NumElements < MaxSkaterElements; ++row) {
        const ContentRecord& c = s.ProgramContent(i, row);
        if (c.Code.isEmpty()) continue;
        ElementRecord& e = sk.Elements[static_cast<std::size_t>(sk.NumElements++)];
        e.Code = c.Code;
        e.Base = c.Base;
        e.GoePoints = c.GoePoints;
        e.Grade[0] = static_cast<Integer>(c.Grade);
        // Only a jump is raised in the second half; every other element keeps
        // its stored base and points.
        const bool jump = c.Kind.compare(QLatin1String("JUMP"), Qt::CaseInsensitive) == 0;
        e.SecondHalf = jump && IsSet(c.SecondHalf) ? -1 : 0;
        e.Points = jump ? BonusBase(s, e) + e.GoePoints : c.Points;
    }

    const std::array<Single, ComponentCount> weights = {s.Weight1, s.Weight2, s.Weight3, s.Weight4, s.Weight5};
    for (int k = 0; k < ComponentCount; ++k) {
        ComponentRecord& comp = sk.Components[static_cast<std::size_t>(k)];
        comp.Factor = weights[static_cast<std::size_t>(k)];
        comp.Mark[0] = s.ProgramContent(i, FirstComponentSlot + k).Base;
        comp.PanelMark = comp.Mark[0];
    }
    return seg;
}

// The protocol writer works on the state's segment record and on skater 0's
// deduction items; this puts the trend record and zero deductions in their
// place for one write and gives the station its own back afterwards.
class TrendInPlace {
public:
    TrendInPlace(SharedState& s, SegmentRecordType record) : s_(s) {
        std::swap(s_.SegmentRecord, record);
        saved_ = std::move(record);
        for (int d = 0; d < DeductionItems; ++d) {
            deductions_[static_cast<std::size_t>(d)] = s_.MiscDeductions(0, d);
            s_.MiscDeductions(0, d) = 0;
        }
    }
    ~TrendInPlace() {
        std::swap(s_.SegmentRecord, saved_);
        for (int d = 0; d < DeductionItems; ++d) s_.MiscDeductions(0, d) = deductions_[static_cast<std::size_t>(d)];
    }
    TrendInPlace(const TrendInPlace&) = delete;
    TrendInPlace& operator=(const TrendInPlace&) = delete;

private:
    SharedState& s_;
    SegmentRecordType saved_;
    std::array<Single, DeductionItems> deductions_{};
};

}  // namespace

ProtocolFileDialog TrendSaveDialog(const QString& programFolder, const Clock& clock) {
    ProtocolFileDialog d;
    d.title = QStringLiteral("Performance Trend File");
    d.filter = QStringLiteral("TXT files (*.txt)|*.txt|All files (*.*)|*.*");
    d.initialName = QFileInfo(ProgramFolder(programFolder)
                                  .freshFilePath(QStringLiteral("Trend"), FileStamp(clock.now()),
                                                 QStringLiteral(".txt")))
                        .fileName();
    d.folder = programFolder;
    return d;
}

QString TrendDefaultCompetitionName(const Clock& clock) {
    const QDateTime now = clock.now();
    return now.toString(QStringLiteral("hh:mm")) + QLatin1Char(' ') + now.toString(QStringLiteral("yyyy-MM-dd"));
}

ProtocolWriteResult AppendTrend(SharedState& s, const QString& path, const QString& competitionName,
                                const Clock& clock) {
    const TrendInPlace swap(s, TrendRecord(s, competitionName, clock));
    return AppendProtocol(s, path);
}

}  // namespace duv
