#include "ui/PrintBands.h"

#include <algorithm>
#include <limits>
#include <map>

namespace duv {

namespace {

// The line prints something.
bool Ink(const PaperLine* line) {
    return line && std::any_of(line->cbegin(), line->cend(), [](const PrintRun& r) { return !AllBlank(r.text); });
}

}  // namespace

// A run of rows laid out into the lines it prints, band by band, each band
// that holds a cell of its rows in turn: its heading where the run is
// headed, a line or more for every row (an empty one where the row has no
// cell in the band), and a blank line between two bands; above them the
// blank line that sets the run apart from what stands above, and the lines
// over its first band (apart from it by a blank line where they are another
// band's heading; the title stands right over the rows, as over the table).
// How many lines a run takes and what is printed are both read off this one
// list. A run of rows without a cell in any band prints in the first band.
class BandedTable::Run {
public:
    Run(const BandedTable& table, const Start& start)
        : table_(table),
          start_(start),
          bands_(static_cast<std::size_t>(table.bands_)),
          on_(static_cast<std::size_t>(table.bands_), 0) {
        if (start.headingOnly)
            for (qsizetype b = 0; b < table.bands_; ++b)
                if (table.headingOnly_[static_cast<std::size_t>(b)]) turnOn(b);
    }

    // The next row: the text's line k.
    void add(qsizetype k) {
        const std::vector<Part>& parts = table_.parts_[static_cast<std::size_t>(k - table_.first_)];
        for (const Part& p : parts) turnOn(p.band);
        auto p = parts.cbegin();  // the parts are in the order of their bands
        for (qsizetype b = 0; b < table_.bands_; ++b) {
            if (!on_[static_cast<std::size_t>(b)]) continue;
            if (p == parts.cend() || p->band != b) {
                push(b, {RunLine::Row, b, k});
                continue;
            }
            for (const PaperLine& line : p->lines) push(b, {RunLine::Row, b, k, &line});
            ++p;
        }
        rows_.push_back(k);
    }

    // The lines printed.
    qsizetype size() const {
        if (bandsOn_ == 0) return closed().size();
        qsizetype n = (start_.gapBefore ? 1 : 0) + size_ + bandsOn_ - 1;
        if (const Lines* prefix = start_.prefix; prefix && !prefix->empty())
            n += static_cast<qsizetype>(prefix->size()) + (apart(prefix->back(), firstOn_) ? 1 : 0);
        return n;
    }

    // The lines in the order they are printed.
    Lines lines() const {
        if (bandsOn_ == 0) return closed().lines();
        Lines out;
        out.reserve(static_cast<std::size_t>(size()));
        if (start_.gapBefore) out.push_back({RunLine::Gap});
        if (start_.prefix) out.insert(out.end(), start_.prefix->cbegin(), start_.prefix->cend());
        for (std::size_t b = 0; b < bands_.size(); ++b) {
            if (!on_[b]) continue;
            // Apart from the band before, or from another band's heading.
            if (!out.empty() && apart(out.back(), static_cast<qsizetype>(b)))
                out.push_back({RunLine::Gap, static_cast<qsizetype>(b)});
            out.insert(out.end(), bands_[b].cbegin(), bands_[b].cend());
        }
        return out;
    }

private:
    // A blank line stands between `line` and the first line of `band` below it.
    static bool apart(const RunLine& line, qsizetype band) {
        return line.kind != RunLine::Gap && line.band != kTitle && line.band != band;
    }

    void push(qsizetype band, const RunLine& line) {
        bands_[static_cast<std::size_t>(band)].push_back(line);
        ++size_;
    }

    void turnOn(qsizetype band) {
        const auto b = static_cast<std::size_t>(band);
        if (on_[b]) return;
        on_[b] = 1;
        ++bandsOn_;
        firstOn_ = std::min(firstOn_, band);
        if (start_.headed) {
            for (const PaperLine& line : table_.title_) push(band, {RunLine::Heading, band, -1, &line});
            for (const PaperLine& line : table_.headings_[b]) push(band, {RunLine::Heading, band, -1, &line});
        }
        // The rows so far stand in the band as empty lines.
        for (const qsizetype k : rows_) push(band, {RunLine::Row, band, k});
    }

    // The run with its first band on where it holds no cell.
    Run closed() const {
        Run run = *this;
        run.turnOn(0);
        return run;
    }

    const BandedTable& table_;
    Start start_;
    std::vector<Lines> bands_;  // by band: its lines
    std::vector<char> on_;      // by band: not left out
    std::vector<qsizetype> rows_;
    qsizetype bandsOn_ = 0, size_ = 0;
    qsizetype firstOn_ = std::numeric_limits<qsizetype>::max();
};

BandedTable::BandedTable(const PrintMeasure& measure, double limit, const QList<TextLine>& lines,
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
    double start = PrintLeftMarginTwips;
    bool any = false;   // the band holds a column
    bool full = false;  // the band holds a column too wide for it
    const double width = limit - PrintLeftMarginTwips + PrintFitSlack;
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
        const PaperLine& runs = lines[k].runs;
        for (qsizetype i = 0; i < runs.size();) {
            const qsizetype band = bandOf(runs[i].x);
            PaperLine cells;
            bool ink = false;
            for (; i < runs.size() && bandOf(runs[i].x) == band; ++i) {
                const double x = runs[i].x - starts.value(band, PrintLeftMarginTwips) + PrintLeftMarginTwips;
                cells.append({x, runs[i].text});
                ink = ink || !AllBlank(runs[i].text);
            }
            if (band >= 0 && ink) parts.push_back({band, measure.wrap(cells, limit)});
        }
    }

    // Each band's heading: the introducing lines (held once for every band),
    // the column headings' cells in the band (over its rows, an empty line
    // where the band has none) and the blank line below them.
    for (qsizetype k = intro; k >= 0 && k < first; ++k) title_ += measure.wrap(lines[k].runs, limit);
    const auto bands = static_cast<std::size_t>(bands_);
    headings_.assign(bands, {});
    once_.assign(bands, {});
    headingOnly_.assign(bands, 1);
    for (std::size_t b = 0; b < bands; ++b) {
        bool cells = false;  // the band holds a cell of the column headings
        for (qsizetype k = first; k < head && head < end; ++k) {
            const Part* p = part(k, static_cast<qsizetype>(b));
            headings_[b] += p ? p->lines : QList<PaperLine>{PaperLine{}};
            if (p) once_[b] += p->lines;
            cells = cells || p;
        }
        if (head < end) headings_[b].append(PaperLine{});
        if (cells) once_[b].append(PaperLine{});
        for (qsizetype k = body_; k < end && headingOnly_[b]; ++k)
            if (part(k, static_cast<qsizetype>(b))) headingOnly_[b] = 0;
        headingsAndGaps_ += title_.size() + headings_[b].size() + (b > 0 ? 1 : 0);
    }

    // Each row's block, by its first line.
    blockOf_.assign(static_cast<std::size_t>(end - first), -1);
    for (qsizetype k = body_; k < end; ++k)
        if (!blank(k)) blockOf_[static_cast<std::size_t>(k - first)] = k > body_ && !blank(k - 1) ? blockOf(k - 1) : k;
}

const BandedTable::Part* BandedTable::part(qsizetype k, qsizetype band) const {
    const std::vector<Part>& parts = parts_[static_cast<std::size_t>(k - first_)];
    const auto found = std::lower_bound(parts.cbegin(), parts.cend(), band,
                                        [](const Part& p, qsizetype b) { return p.band < b; });
    return found != parts.cend() && found->band == band ? &*found : nullptr;
}

// Whether a block of rows fits on a page, found the first time it is asked
// for: laid out as a run that starts a page, the first block as the first
// run.
class BandedTable::BlockFits {
public:
    BlockFits(const BandedTable& table, qsizetype pageLines, const Start& first, const Start& later)
        : table_(table),
          pageLines_(pageLines),
          first_(first),
          later_(later),
          known_(static_cast<std::size_t>(table.end_ - table.first_), -1) {}

    // Whether the block of row k fits.
    bool operator()(qsizetype k) {
        const qsizetype s = table_.blockOf(k);
        signed char& fit = known_[static_cast<std::size_t>(s - table_.first_)];
        if (fit < 0) {
            Run run(table_, s == table_.body_ ? first_ : later_);
            fit = 1;
            for (qsizetype r = s; r < table_.end_ && !table_.blank(r) && fit; ++r) {
                run.add(r);
                fit = run.size() <= pageLines_;
            }
        }
        return fit != 0;
    }

private:
    const BandedTable& table_;
    qsizetype pageLines_;
    Start first_, later_;
    std::vector<signed char> known_;  // by a block's first line from the table's: -1 not yet known
};

qsizetype BandedTable::runEnd(qsizetype s, const Start& start, qsizetype room, BlockFits& fits) const {
    Run run(*this, start);
    qsizetype end = -1;
    for (qsizetype k = s; k < end_; ++k) {
        if (k > s && !blank(k) && firstBand(k) < start.from) {
            end = blank(k - 1) ? k - 1 : k;
            break;
        }
        run.add(k);
        if (run.size() > room) break;
        // Between blocks, or inside a block too long for a page.
        if (k + 1 == end_ || blank(k + 1) || (!blank(k) && !fits(k))) end = k + 1;
    }
    return end;
}

qsizetype BandedTable::firstBand(qsizetype k) const {
    const std::vector<Part>& parts = parts_[static_cast<std::size_t>(k - first_)];
    return parts.empty() ? 0 : parts.front().band;
}

BandedTable::Kept BandedTable::printHeadingsOnce(PrintPager& pager) const {
    // The title, then each band's heading, a blank line between two bands'.
    // The title and the first band's heading are one: a page breaks before
    // them where they do not fit, as before any heading.
    Lines lines;
    for (const PaperLine& line : title_) lines.push_back({RunLine::Heading, kTitle, -1, &line});
    std::size_t last = 0;  // where the last heading starts
    for (qsizetype b = 0; b < bands_; ++b) {
        const QList<PaperLine>& heading = once_[static_cast<std::size_t>(b)];
        if (heading.isEmpty()) continue;
        if (lines.size() > static_cast<std::size_t>(title_.size())) {
            lines.push_back({RunLine::Gap, b});
            last = lines.size();
        }
        for (const PaperLine& line : heading) lines.push_back({RunLine::Heading, b, -1, &line});
    }
    // The last heading stands with the first run where both fit on a page:
    // with the first line of rows below it (past the blank line between two
    // bands where the first row's first cell is in another band; the title
    // alone stands right over any band). Else, where that cell is in its
    // band, the heading's last line with words and the blank lines below it
    // do, over the rows up to one with a cell in a band before; else none of
    // it.
    std::size_t kept = last;
    qsizetype from = 0;
    if (!lines.empty()) {
        const qsizetype band = lines.back().band;
        const bool itsBand = band == kTitle || band == firstBand(body_);
        if (static_cast<qsizetype>(lines.size() - last) + (itsBand ? 1 : 2) > pager.pageLines()) {
            kept = lines.size();
            if (itsBand) {
                while (!Ink(lines[--kept].text)) {
                }
                from = band;
            }
        }
    }
    const bool gapBefore = kept == last && last > 0;
    printLines(pager, Lines(lines.cbegin(), lines.cbegin() + static_cast<std::ptrdiff_t>(gapBefore ? last - 1 : kept)),
               false);
    return {Lines(lines.cbegin() + static_cast<std::ptrdiff_t>(kept), lines.cend()), gapBefore, from};
}

void BandedTable::printLines(PrintPager& pager, const Lines& lines, bool repeatHeadings) const {
    const auto isRow = [&](std::size_t i) { return i < lines.size() && lines[i].kind == RunLine::Row; };
    std::size_t kept = 0;  // the lines before this stand with a heading above them
    for (std::size_t a = 0; a < lines.size();) {
        if (lines[a].kind == RunLine::Gap) {
            // The blank line between two bands or two runs never starts a
            // page (none stands first on a page that holds nothing yet).
            if (!pager.full()) pager.line({});
            ++a;
            continue;
        }
        // The band's lines [a, end): its heading [a, rows), then its rows.
        std::size_t rows = a;
        while (rows < lines.size() && lines[rows].kind == RunLine::Heading) ++rows;
        std::size_t end = rows;
        while (isRow(end)) ++end;

        if (a >= kept) {
            // The heading stands on the page of the first line of rows below
            // it (past the blank line between two bands where it has none of
            // its own), with the whole first part where both fit on a page.
            std::size_t below = rows;
            if (below == end) {
                while (below < lines.size() && lines[below].kind == RunLine::Gap) ++below;
                if (!isRow(below)) below = rows;
            }
            std::size_t part = below;
            while (isRow(part) && lines[part].row == lines[below].row) ++part;
            const auto lead = static_cast<qsizetype>(part - a);
            const auto least = static_cast<qsizetype>(std::min(part, below + 1) - a);  // the heading and one line
            if (!pager.fresh() && (lead <= pager.pageLines() ? lead : least) > pager.room()) pager.newPage();
            kept = part;
        }
        // The blank lines that end a heading with no rows below it never
        // start a page.
        std::size_t inked = rows;
        while (rows == end && inked > a && !Ink(lines[inked - 1].text)) --inked;
        for (std::size_t i = a; i < rows && (i < inked || !pager.full()); ++i) pager.line(*lines[i].text);
        for (std::size_t i = rows; i < end; ++i) {
            // A row that goes over a page: its band's heading stands over it
            // again.
            if (repeatHeadings && pager.full()) {
                pager.newPage();
                for (std::size_t h = a; h < rows; ++h) pager.line(*lines[h].text);
            }
            pager.line(lines[i].text ? *lines[i].text : PaperLine{});
        }
        a = end;
    }
}

void BandedTable::print(PrintPager& pager) const {
    // Headings over every run, or once where they would take more than half
    // a page.
    const bool once = !pager.fitsHalfAPage(headingsAndGaps_);
    const Kept kept = once ? printHeadingsOnce(pager) : Kept{};
    const Start later{!once};
    const Start first{!once, !once, false, &kept.lines, kept.from};
    BlockFits fits(*this, pager.pageLines(), first, later);
    bool firstRun = true;
    for (qsizetype s = body_; s < end_;) {
        if (blank(s)) {
            ++s;
            continue;
        }
        // A blank line sets the run apart from what stands above it on the
        // page: a run before it, or the headings.
        const auto start = [&] {
            Start st = firstRun ? first : later;
            st.gapBefore = (!firstRun || kept.gapBefore) && !pager.fresh();
            return st;
        };
        qsizetype e = runEnd(s, start(), pager.room(), fits);
        if (e < 0 && !pager.fresh()) {
            pager.newPage();
            e = runEnd(s, start(), pager.room(), fits);
        }
        if (e < 0) e = s + 1;  // a row taller than a page: its bands go on over pages
        Run run(*this, start());
        for (qsizetype k = s; k < e; ++k) run.add(k);
        printLines(pager, run.lines(), !once);
        firstRun = false;
        s = e;
    }
}

}  // namespace duv
