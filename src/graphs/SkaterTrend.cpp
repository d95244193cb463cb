#include "graphs/SkaterTrend.h"

#include <cmath>

#include "analysis/ElementStatisticsWalk.h"
#include "analysis/SegmentReportWalk.h"
#include "model/Numbers.h"
#include "model/Reports.h"
#include "model/TextHelpers.h"
#include "platform/CursorGuard.h"
#include "results/ROREzivodu.h"
#include "ui/AppContext.h"

namespace duv {

const QString TrendRowLimitText =
    QStringLiteral("The report holds at most 100 competitions; the rows after the 100th are left out.\r\n");

namespace {

const QString kTab = QStringLiteral("\t");
const QString kLineBreak = QStringLiteral("\r\n");
const QString kNotAvailable = QStringLiteral("n/a");
constexpr int kColumns = 6;

void Say(SharedState& s, const QString& text) { ReportText(s, ReportToMessageCenter, text); }

// The three skill headings of the report's columns for a segment code; none
// for a code outside the nine.
QStringList SkillHeadings(const QString& code) {
    const QString c = code.toLower();
    if (c == u"lsp" || c == u"lfs" || c == u"msp" || c == u"mfs") return {"Jumps", "Spins", "Seqns"};
    if (c == u"psp" || c == u"pfs") return {"Lift/Jump", "Spin/DS", "Seqns"};
    if (c == u"dcd") return {"Pattern 1", "Pattern 2", "Pattern 3"};
    if (c == u"dod" || c == u"dfd") return {"Lifts", "Spins", "Seqns"};
    return {};
}

// A figure of the trend line: 0 shows as "0.00", never "-0.00".
Single Plain(Single v) { return v == 0 ? Single(0) : v; }

}  // namespace

Single TrendSlope(const TrendPoints& points) {
    const int n = std::min<int>(points.TrendCount, TrendRows);
    if (n < 2) return -1000;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < n; ++i) {
        const double x = points.TrendX[static_cast<std::size_t>(i)];
        const double y = points.TrendY[static_cast<std::size_t>(i)];
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double divisor = n * sxx - sx * sx;
    if (divisor == 0) return -1000;
    return static_cast<Single>((n * sxy - sx * sy) / divisor);
}

QString TrendSkaterName(AnalysisWalk& walk) {
    const ResultsState& r = walk.session().state();
    const int i = r.SkaterListIndex;
    return i >= 0 && i < r.SkaterList.size() ? r.SkaterList.at(i) : QString();
}

void WalkSkaterTrend(AnalysisWalk& walk, const TrendMatch& found) {
    const int competitions = walk.competitionCount();
    if (competitions <= 0) return;
    const AnalysisWalk::Selection start = walk.remember();
    const QString name = TrendSkaterName(walk);
    const QString code = EventListText(walk.session());
    const ResultsState& r = walk.session().state();
    bool going = true;
    for (int c = 0; c < competitions && going; ++c) {
        walk.selectCompetition(c);
        if (r.SegmentFound == 0) continue;
        for (int j = 0; j < walk.skaterEntryCount() && going; ++j) {
            walk.selectSkater(j);
            if (r.SkaterList.at(j) == name && EventListText(walk.session()) == code)
                going = found(CompetitionListText(walk.session()));
        }
    }
    walk.restore(start);
}

TrendPoints SkaterTrend(AnalysisWalk& walk, const TextWidthMeasure& width) {
    TrendPoints points;
    if (walk.competitionCount() <= 0) return points;
    SharedState& s = walk.shared();
    const ResultsState& r = walk.session().state();

    Say(s, QStringLiteral("Point trend for  ") + TrendSkaterName(walk) + kLineBreak + kLineBreak);
    const QStringList h = SkillHeadings(s.SegmentRecord.EventSegment);
    if (!h.isEmpty())
        Say(s, kTab + kTab + kTab + h[0] + kTab + kTab + h[1] + kTab + kTab + h[2] + kTab + kTab +
                   QStringLiteral("Skating") + kTab + kTab + QStringLiteral("Present.") + kTab + kTab +
                   QStringLiteral("Total") + kLineBreak);

    std::array<std::array<Single, kColumns>, TrendRows> table{};
    std::array<Single, kColumns> sums{};
    int rows = 0;
    bool limitSaid = false;
    WalkSkaterTrend(walk, [&](const QString& competition) {
        if (rows >= TrendRows) {
            if (!limitSaid) Say(s, TrendRowLimitText);
            limitSaid = true;
            return true;
        }
        const int i = s.CurrentSkater;
        std::array<Single, kColumns> values{};
        if (i >= 0 && i < MaxSkaters) {
            for (int k = 0; k < 5; ++k) values[static_cast<std::size_t>(k)] = r.PanelSkillPoints(i, k);
            values[5] = r.PanelTotal[static_cast<std::size_t>(i)];
        }
        Say(s, competition);
        const int pad = 4 - static_cast<int>(std::floor(width(competition) / 600.0 + 0.5));
        Say(s, Tabs(pad) + FormatFixed(values[0], 2));
        for (int k = 1; k < kColumns; ++k) Say(s, kTab + kTab + FormatFixed(values[static_cast<std::size_t>(k)], 2));
        Say(s, kLineBreak);
        for (int k = 0; k < kColumns; ++k) sums[static_cast<std::size_t>(k)] += values[static_cast<std::size_t>(k)];
        points.TrendX[static_cast<std::size_t>(rows)] = static_cast<Single>(rows + 1);
        table[static_cast<std::size_t>(rows)] = values;
        ++rows;
        return true;
    });

    // Without a row there is no average and no trend: "n/a" stands in their
    // place, as it does for the share of a zero average.
    std::array<Single, kColumns> averages{};
    Say(s, kLineBreak + QStringLiteral("Averages") + kTab + kTab + kTab);
    for (int k = 0; k < kColumns; ++k) {
        const auto col = static_cast<std::size_t>(k);
        if (rows > 0) averages[col] = sums[col] / static_cast<Single>(rows);
        Say(s, (rows > 0 ? FormatFixed(averages[col], 2) : kNotAvailable) + kTab + kTab);
    }
    Say(s, kLineBreak);

    points.TrendCount = static_cast<Integer>(rows);
    Say(s, kLineBreak + QStringLiteral("Trends") + kTab + kTab + kTab);
    for (int k = 0; k < kColumns; ++k) {
        const auto col = static_cast<std::size_t>(k);
        for (int row = 0; row < rows; ++row)
            points.TrendY[static_cast<std::size_t>(row)] = table[static_cast<std::size_t>(row)][col];
        QString change = kNotAvailable;
        QString relative = kNotAvailable;
        if (rows > 0) {
            const Single slope = TrendSlope(points);
            const Single rise = Plain(static_cast<Single>(points.TrendCount - 1) * slope);
            change = FormatFixed(rise, 2);
            if (averages[col] != 0)
                relative = FormatFixed(Plain(rise / averages[col]) * 100.0f, 1) + QLatin1Char('%');
        }
        Say(s, change + QStringLiteral("  ") + relative + kTab);
    }
    Say(s, kLineBreak);
    return points;
}

TrendPoints SkaterTrend(ROREzivodu& screen) {
    const ReportWalkHooks hooks = ScreenWalkHooks(screen);
    AnalysisWalk walk(screen.session(), hooks);
    TrendPoints points;
    const bool any = walk.competitionCount() > 0;
    {
        const CursorGuard busy;
        MessageCenterBatch batch(screen.context().state);
        points = SkaterTrend(walk, FontTextWidth(screen.font()));
    }
    FinishScreenWalk(screen, any);
    return points;
}

}  // namespace duv
