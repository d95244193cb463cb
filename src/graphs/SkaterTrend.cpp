/*
 * Builds the point trend report of the skater on show over the competitions the walk offers.
 * WalkSkaterTrend selects each competition and each skater entry in turn, calls back for entries
 * with the same name and event list text, then restores the starting selection. SkaterTrend keeps
 * one row of five skill points and the total per match, at most TrendRows, adds averages and a
 * least-squares change per column, and writes it tab-aligned to the message center. The returned
 * TrendPoints hold X = 1..rows and the Y of the last column, the totals. The screen overload runs
 * this under a busy cursor and a message center batch.
 */
#include "graphs/SkaterTrend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPlainTextEdit>

#include "analysis/ElementStatisticsWalk.h"
#include "analysis/SegmentReportWalk.h"
#include "model/Numbers.h"
#include "model/Reports.h"
#include "model/TextHelpers.h"
#include "platform/CursorGuard.h"
#include "platform/Twips.h"
#include "results/ROREzivodu.h"
#include "ui/AppContext.h"
#include "ui/MESSAGE1.h"

namespace duv {

const QString TrendRowLimitText =
    QStringLiteral("The report holds at most 100 competitions; the rows after the 100th are left out.\r\n");

namespace {

const QString kTab = QStringLiteral("\t");
const QString kLineBreak = QStringLiteral("\r\n");
const QString kNotAvailable = QStringLiteral("n/a");
// Five skill classes and the panel total.
constexpr int kColumns = 6;

// The three skill headings of the report's columns for a segment code; none
// for a code outside the nine.
QStringList SkillHeadings(const QString& code) {
    // Codes are compared without case; an empty list drops the header line from the report.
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

// Least-squares slope of TrendY over TrendX for the first TrendCount points, at most TrendRows;
// -1000 when there are fewer than two points or every X is equal. X 1, 2, 3 with Y 10, 12, 17 give
// sx 6, sy 39, sxx 14, sxy 85, divisor 6 and slope (255 - 234) / 6 = 3.5.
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

// Empty when the list index is outside the skater list.
QString TrendSkaterName(AnalysisWalk& walk) {
    const ResultsState& r = walk.session().state();
    const int i = r.SkaterListIndex;
    return i >= 0 && i < r.SkaterList.size() ? r.SkaterList.at(i) : QString();
}

// The name and event text are taken from the selection on show before the walk. found returns
// whether to go on; false ends both loops, and restore runs either way. Competitions with
// SegmentFound 0 are passed over without selecting any skater.
void WalkSkaterTrend(AnalysisWalk& walk, const TrendMatch& found) {
    const std::vector<int> competitions = walk.competitions();
    if (competitions.empty()) return;
    const AnalysisWalk::Selection start = walk.remember();
    const QString name = TrendSkaterName(walk);
    const QString code = walk.session().eventListText();
    const ResultsState& r = walk.session().state();
    bool going = true;
    for (std::size_t k = 0; k < competitions.size() && going; ++k) {
        walk.selectCompetition(competitions[k]);
        if (r.SegmentFound == 0) continue;
        for (int j = 0; j < walk.skaterEntryCount() && going; ++j) {
            walk.selectSkater(j);
            if (r.SkaterList.at(j) == name && walk.session().eventListText() == code)
                going = found(walk.session().competitionListText());
        }
    }
    walk.restore(start);
}

// Widths and the tab stop in twips: the stop's pixel distance times TwipsPerPixel.
TabLayout MessageCenterLayout(MESSAGE1& center) {
    return {FontTextWidth(center.Text1->font()), center.Text1->tabStopDistance() * TwipsPerPixel};
}

// Each column starts at a tab stop so cells line up whatever their widths; a tab stop of 0 or less
// counts as 1. With stops of 720, a widest cell plus gap of 1500 covers 2 stops, so the next
// column starts at stop 3.
std::vector<QString> TabAlignedLines(const std::vector<QStringList>& rows, const TabLayout& layout) {
    std::vector<QString> lines;
    if (rows.empty()) return lines;
    std::size_t columns = 0;
    for (const QStringList& row : rows) columns = std::max(columns, static_cast<std::size_t>(row.size()));
    const double stop = layout.tabStop > 0 ? layout.tabStop : 1;
    const double gap = layout.width(QStringLiteral("  "));
    auto stopsCovered = [&](double w) { return static_cast<int>(std::floor(w / stop)); };
    // The tab stop each column starts at: the first past the widest cell of
    // the column before it and a gap of two blanks.
    std::vector<int> start(columns, 0);
    for (std::size_t c = 1; c < columns; ++c) {
        double widest = 0;
        for (const QStringList& row : rows)
            if (c - 1 < static_cast<std::size_t>(row.size()))
                widest = std::max(widest, layout.width(row.at(static_cast<qsizetype>(c - 1))));
        start[c] = start[c - 1] + stopsCovered(widest + gap) + 1;
    }
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QString& cell = row.at(c);
            line += cell;
            // The last cell of a row gets no tab after it.
            if (c + 1 == row.size()) break;
            // A tab moves to the next stop past the end of the text.
            const auto k = static_cast<std::size_t>(c);
            // An 800-wide cell covers 1 stop, so reaching a column at stop 3 from stop 0 takes 3 -
            // 0 - 1 = 2 tabs.
            line += Tabs(start[k + 1] - start[k] - stopsCovered(layout.width(cell)));
        }
        lines.push_back(line);
    }
    return lines;
}

TrendPoints SkaterTrend(AnalysisWalk& walk, const TabLayout& layout) {
    TrendPoints points;
    if (walk.competitions().empty()) return points;
    SharedState& s = walk.shared();
    const ResultsState& r = walk.session().state();

    const QString title = QStringLiteral("Point trend for  ") + TrendSkaterName(walk);
    const QStringList h = SkillHeadings(s.SegmentRecord.EventSegment);

    std::array<std::array<Single, kColumns>, TrendRows> table{};
    std::array<Single, kColumns> sums{};
    QStringList competitions;
    bool beyondLimit = false;
    WalkSkaterTrend(walk, [&](const QString& competition) {
        const int row = static_cast<int>(competitions.size());
        // Matches past TrendRows only set the flag; returning true keeps the walk going.
        if (row >= TrendRows) {
            beyondLimit = true;
            return true;
        }
        const int i = s.CurrentSkater;
        std::array<Single, kColumns> values{};
        // A current skater outside the tables gives a row of zeros.
        if (i >= 0 && i < MaxSkaters) {
            for (int k = 0; k < 5; ++k) values[static_cast<std::size_t>(k)] = r.PanelSkillPoints(i, k);
            values[5] = r.PanelTotal[static_cast<std::size_t>(i)];
        }
        for (int k = 0; k < kColumns; ++k) sums[static_cast<std::size_t>(k)] += values[static_cast<std::size_t>(k)];
        points.TrendX[static_cast<std::size_t>(row)] = static_cast<Single>(row + 1);
        table[static_cast<std::size_t>(row)] = values;
        competitions << competition;
        return true;
    });
    const int rows = static_cast<int>(competitions.size());

    // Without a row there is no average and no trend: "n/a" stands in their
    // place, as it does for the share of a zero average.
    QStringList averageCells{QStringLiteral("Averages")};
    std::array<Single, kColumns> averages{};
    for (int k = 0; k < kColumns; ++k) {
        const auto col = static_cast<std::size_t>(k);
        if (rows > 0) averages[col] = sums[col] / static_cast<Single>(rows);
        averageCells << (rows > 0 ? FormatFixed(averages[col], 2) : kNotAvailable);
    }
    points.TrendCount = static_cast<Integer>(rows);
    QStringList trendCells{QStringLiteral("Trends")};
    for (int k = 0; k < kColumns; ++k) {
        const auto col = static_cast<std::size_t>(k);
        // TrendY is loaded with one column at a time before its slope is taken.
        for (int row = 0; row < rows; ++row)
            points.TrendY[static_cast<std::size_t>(row)] = table[static_cast<std::size_t>(row)][col];
        QString change = kNotAvailable;
        QString relative = kNotAvailable;
        if (rows > 0) {
            const Single slope = TrendSlope(points);
            // The fitted change from first to last row: slope 3.5 over 3 rows gives 7.00, and with
            // an average of 13 a share of 53.8%. With one row the slope is -1000 but the factor is
            // 0, and Plain turns the resulting -0 into 0.
            const Single rise = Plain(static_cast<Single>(points.TrendCount - 1) * slope);
            change = FormatFixed(rise, 2);
            if (averages[col] != 0)
                relative = FormatFixed(Plain(rise / averages[col]) * 100.0f, 1) + QLatin1Char('%');
        }
        trendCells << change + QStringLiteral("  ") + relative;
    }

    // The lines: the header (only for a known segment code), one row per
    // competition, the averages and the trends, every column lined up.
    std::vector<QStringList> aligned;
    if (!h.isEmpty())
        aligned.push_back({QString(), h[0], h[1], h[2], QStringLiteral("Skating"), QStringLiteral("Present."),
                           QStringLiteral("Total")});
    for (int row = 0; row < rows; ++row) {
        QStringList cells{competitions.at(row)};
        for (const Single v : table[static_cast<std::size_t>(row)]) cells << FormatFixed(v, 2);
        aligned.push_back(cells);
    }
    aligned.push_back(averageCells);
    aligned.push_back(trendCells);
    const std::vector<QString> lines = TabAlignedLines(aligned, layout);
    const std::size_t firstRow = h.isEmpty() ? 0 : 1;

    QString text = title + kLineBreak + kLineBreak;
    // Header and competition rows first; the averages and trends are the last two aligned lines,
    // each after a blank line, with the limit note between.
    for (std::size_t i = 0; i < firstRow + static_cast<std::size_t>(rows); ++i) text += lines[i] + kLineBreak;
    if (beyondLimit) text += TrendRowLimitText;
    text += kLineBreak + lines[lines.size() - 2] + kLineBreak;
    text += kLineBreak + lines.back() + kLineBreak;
    ReportText(s, ReportToMessageCenter, text);

    return points;
}

TrendPoints SkaterTrend(ROREzivodu& screen) {
    const ReportWalkHooks hooks = ScreenWalkHooks(screen);
    AnalysisWalk walk(screen.session(), hooks);
    TrendPoints points;
    // Read before the walk, and handed to FinishScreenWalk only after the cursor and the batch end
    // with the block.
    const bool any = !walk.competitions().empty();
    {
        const CursorGuard busy;
        MessageCenterBatch batch(screen.context().state);
        points = SkaterTrend(walk, MessageCenterLayout(screen.context().messageCenter()));
    }
    FinishScreenWalk(screen, any);
    return points;
}

}  // namespace duv
