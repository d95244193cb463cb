#include "ui/PrintBands.h"

#include <algorithm>
#include <map>

namespace duv {

namespace {

constexpr double kLeft = PrintLeftMarginTwips;

}  // namespace

// How many printed lines a run of rows takes, counted as its rows are added:
// each band that holds a cell of them with its heading and a line (or more)
// for every row, a blank line between two bands.
class BandedTable::Height {
public:
    Height(const BandedTable& table, bool firstRun)
        : table_(table), on_(static_cast<std::size_t>(table.bands_), 0) {
        if (firstRun)
            for (qsizetype b = 0; b < table.bands_; ++b)
                if (table.headingOnly_[static_cast<std::size_t>(b)]) turnOn(b);
    }

    void add(qsizetype k) {
        for (const Part& p : table_.parts_[static_cast<std::size_t>(k - table_.first_)]) {
            if (!on_[static_cast<std::size_t>(p.band)]) turnOn(p.band);
            lines_ += p.lines.size() - 1;
        }
        ++rows_;
        lines_ += bandsOn_;
    }

    qsizetype lines() const { return bandsOn_ > 0 ? lines_ : table_.headings_.front().size() + rows_; }

private:
    void turnOn(qsizetype band) {
        // The rows so far stand in the band as empty lines.
        lines_ += (bandsOn_ > 0 ? 1 : 0) + table_.headings_[static_cast<std::size_t>(band)].size() + rows_;
        on_[static_cast<std::size_t>(band)] = 1;
        ++bandsOn_;
    }

    const BandedTable& table_;
    std::vector<char> on_;
    qsizetype bandsOn_ = 0, rows_ = 0, lines_ = 0;
};

BandedTable::BandedTable(const PrintMeasure& measure, double limit, const QList<PrintTextLine>& lines,
                         qsizetype intro, qsizetype first, qsizetype end)
    : first_(first), end_(end) {
    qsizetype head = first;  // the first blank line
    while (head < end && !IsBlankLine(lines[head])) ++head;
    body_ = head < end ? head + 1 : first;

    // Where each band begins, left to right: a band holds the columns from
    // its beginning up to the next band's. A column is the cells that start
    // at one x.
    std::map<double, double> columns;  // where a column starts -> how far its cells reach
    for (qsizetype k = first; k < end; ++k)
        for (const PrintRun& r : lines[k].runs)
            if (!AllBlank(r.text)) columns[r.x] = std::max(columns[r.x], measure.reach(r.x, r.text));
    QList<double> starts;
    double start = kLeft;
    bool any = false;   // the band holds a column
    bool full = false;  // the band holds a column too wide for it
    const double width = limit - kLeft + PrintFitSlack;
    for (const auto& [x, right] : columns) {
        if (!full && right - start <= width) {
            any = true;
            continue;
        }
        if (any) starts.append(start);
        start = x;
        any = true;
        full = right - start > width;
    }
    starts.append(start);
    bands_ = starts.size();

    // Each line's cells in each band, moved to the left margin.
    const auto bandOf = [&starts](double x) { return std::upper_bound(starts.cbegin(), starts.cend(), x) - starts.cbegin() - 1; };
    for (qsizetype k = first; k < end; ++k) {
        blank_.push_back(IsBlankLine(lines[k]));
        std::vector<Part>& parts = parts_.emplace_back();
        const PrintedLine& runs = lines[k].runs;
        for (qsizetype i = 0; i < runs.size();) {
            const qsizetype band = bandOf(runs[i].x);
            PrintedLine cells;
            bool ink = false;
            for (; i < runs.size() && bandOf(runs[i].x) == band; ++i) {
                cells.append({runs[i].x - starts.value(band, kLeft) + kLeft, runs[i].text});
                ink = ink || !AllBlank(runs[i].text);
            }
            if (band >= 0 && ink) parts.push_back({band, measure.wrap(cells, limit)});
        }
    }

    // Each band's heading: the introducing lines, the column headings' cells
    // in the band and the blank line below them.
    QList<PrintedLine> introducing;
    for (qsizetype k = intro; k >= 0 && k < first; ++k) introducing += measure.wrap(lines[k].runs, limit);
    headings_.assign(static_cast<std::size_t>(bands_), introducing);
    headingOnly_.assign(static_cast<std::size_t>(bands_), 1);
    for (qsizetype b = 0; b < bands_; ++b) {
        QList<PrintedLine>& heading = headings_[static_cast<std::size_t>(b)];
        for (qsizetype k = first; k < head && head < end; ++k) {
            const Part* p = part(k, b);
            heading += p ? p->lines : QList<PrintedLine>{PrintedLine{}};
        }
        if (head < end) heading.append(PrintedLine{});
        for (qsizetype k = body_; k < end && headingOnly_[static_cast<std::size_t>(b)]; ++k)
            if (part(k, b)) headingOnly_[static_cast<std::size_t>(b)] = 0;
    }
}

const BandedTable::Part* BandedTable::part(qsizetype k, qsizetype band) const {
    const std::vector<Part>& parts = parts_[static_cast<std::size_t>(k - first_)];
    const auto found = std::lower_bound(parts.cbegin(), parts.cend(), band,
                                        [](const Part& p, qsizetype b) { return p.band < b; });
    return found != parts.cend() && found->band == band ? &*found : nullptr;
}

qsizetype BandedTable::printedLines(qsizetype k, qsizetype band) const {
    const Part* p = part(k, band);
    return p ? p->lines.size() : 1;
}

std::vector<char> BandedTable::blockFits(qsizetype pageLines) const {
    std::vector<char> fits(static_cast<std::size_t>(end_ - first_), 1);
    for (qsizetype s = body_; s < end_;) {
        if (blank(s)) {
            ++s;
            continue;
        }
        qsizetype e = s;
        while (e < end_ && !blank(e)) ++e;
        Height height(*this, false);
        bool fit = true;
        for (qsizetype k = s; k < e && fit; ++k) {
            height.add(k);
            fit = height.lines() <= pageLines;
        }
        std::fill(fits.begin() + (s - first_), fits.begin() + (e - first_), fit);
        s = e;
    }
    return fits;
}

qsizetype BandedTable::runEnd(qsizetype s, qsizetype room, bool firstRun, const std::vector<char>& blockFits) const {
    Height height(*this, firstRun);
    qsizetype best = -1;
    for (qsizetype k = s; k < end_; ++k) {
        height.add(k);
        if (height.lines() > room) break;
        if (blank(k)) continue;
        // Between blocks, or inside a block too long for a page.
        if (k + 1 == end_ || blank(k + 1) || !blockFits[static_cast<std::size_t>(k - first_)]) best = k + 1;
    }
    return best;
}

std::vector<qsizetype> BandedTable::bandsOf(qsizetype s, qsizetype e, bool firstRun) const {
    std::vector<char> on(static_cast<std::size_t>(bands_), 0);
    if (firstRun) on = headingOnly_;
    for (qsizetype k = s; k < e; ++k)
        for (const Part& p : parts_[static_cast<std::size_t>(k - first_)]) on[static_cast<std::size_t>(p.band)] = 1;
    std::vector<qsizetype> out;
    for (qsizetype b = 0; b < bands_; ++b)
        if (on[static_cast<std::size_t>(b)]) out.push_back(b);
    if (out.empty()) out.push_back(0);
    return out;
}

void BandedTable::printRun(PrintPager& pager, qsizetype s, qsizetype e, bool firstRun) const {
    if (!firstRun && !pager.fresh()) pager.line({});  // apart from the run before
    bool firstBand = true;
    for (const qsizetype b : bandsOf(s, e, firstRun)) {
        const QList<PrintedLine>& heading = headings_[static_cast<std::size_t>(b)];
        // A band's heading stands on the page of its first row.
        const qsizetype together = heading.size() + printedLines(s, b);
        if (!pager.fresh() && (firstBand ? 0 : 1) + together > pager.room() && together <= pager.pageLines())
            pager.newPage();
        if (!firstBand && !pager.fresh()) pager.line({});
        for (const PrintedLine& line : heading) pager.line(line);
        const bool repeat = pager.repeats(heading.size());
        for (qsizetype k = s; k < e; ++k) {
            const Part* p = part(k, b);
            for (qsizetype i = 0; i < (p ? p->lines.size() : 1); ++i) {
                if (pager.full() && repeat) {
                    pager.newPage();
                    for (const PrintedLine& line : heading) pager.line(line);
                }
                pager.line(p ? p->lines[i] : PrintedLine{});
            }
        }
        firstBand = false;
    }
}

void BandedTable::print(PrintPager& pager) const {
    const std::vector<char> fits = blockFits(pager.pageLines());
    bool firstRun = true;
    for (qsizetype s = body_; s < end_;) {
        if (blank(s)) {
            ++s;
            continue;
        }
        // A run after the first stands a blank line below the one before.
        const auto room = [&] { return pager.room() - (!firstRun && !pager.fresh() ? 1 : 0); };
        qsizetype e = runEnd(s, room(), firstRun, fits);
        if (e < 0 && !pager.fresh()) {
            pager.newPage();
            e = runEnd(s, room(), firstRun, fits);
        }
        if (e < 0) e = s + 1;  // a row taller than a page: its bands go on over pages
        printRun(pager, s, e, firstRun);
        firstRun = false;
        s = e;
    }
}

}  // namespace duv
