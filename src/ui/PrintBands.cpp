#include "ui/PrintBands.h"

#include <algorithm>
#include <map>

namespace duv {

// A run of rows laid out into the lines it prints, band by band: each band
// that holds a cell of its rows (in the table's first run also each band
// with cells in the column headings only), its heading where it is printed
// over the run, a line or more for every row (an empty one where the row has
// no cell in the band) and a blank line between two bands. How many lines a
// run takes and what is printed are both read off this one list. A run of
// rows without a cell in any band prints in the first band.
class BandedTable::Run {
public:
    Run(const BandedTable& table, bool firstRun, const Headed& headed)
        : table_(table),
          headed_(headed),
          bands_(static_cast<std::size_t>(table.bands_)),
          on_(static_cast<std::size_t>(table.bands_), 0) {
        if (firstRun)
            for (qsizetype b = 0; b < table.bands_; ++b)
                if (table.headingOnly_[static_cast<std::size_t>(b)]) turnOn(b);
    }

    // The next row: the text's line k.
    void add(qsizetype k) {
        const std::vector<Part>& parts = table_.parts_[static_cast<std::size_t>(k - table_.first_)];
        for (const Part& p : parts) turnOn(p.band);
        auto p = parts.cbegin();  // the parts are in the order of their bands
        for (qsizetype b = 0; b < table_.bands_; ++b) {
            if (!on(static_cast<std::size_t>(b))) continue;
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
    qsizetype size() const { return bandsOn_ > 0 ? size_ : closed().size_; }
    // Of them, the headings and the blank lines between bands.
    qsizetype headingLines() const { return bandsOn_ > 0 ? headingLines_ : closed().headingLines_; }

    // The lines in the order they are printed.
    std::vector<RunLine> lines() const {
        if (bandsOn_ == 0) return closed().lines();
        std::vector<RunLine> out;
        out.reserve(static_cast<std::size_t>(size_));
        for (std::size_t b = 0; b < bands_.size(); ++b) {
            if (!on(b)) continue;
            if (!out.empty()) out.push_back({RunLine::Gap, static_cast<qsizetype>(b)});
            out.insert(out.end(), bands_[b].cbegin(), bands_[b].cend());
        }
        return out;
    }

private:
    bool on(std::size_t b) const { return on_[b] != 0; }

    void push(qsizetype band, const RunLine& line) {
        bands_[static_cast<std::size_t>(band)].push_back(line);
        ++size_;
        if (line.kind == RunLine::Heading) ++headingLines_;
    }

    void turnOn(qsizetype band) {
        const auto b = static_cast<std::size_t>(band);
        if (on(b)) return;
        if (bandsOn_ > 0) {  // the blank line before or after it
            ++size_;
            ++headingLines_;
        }
        on_[b] = 1;
        ++bandsOn_;
        const QList<PaperLine>& heading = table_.headings_[b];
        if (headed_[b])
            for (const PaperLine& line : heading) push(band, {RunLine::Heading, band, -1, &line});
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
    const Headed& headed_;
    std::vector<std::vector<RunLine>> bands_;  // by band: its lines
    std::vector<char> on_;                     // by band: not left out
    std::vector<qsizetype> rows_;
    qsizetype bandsOn_ = 0, size_ = 0, headingLines_ = 0;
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

    // Each band's heading: the introducing lines, the column headings' cells
    // in the band and the blank line below them.
    QList<PaperLine> introducing;
    for (qsizetype k = intro; k >= 0 && k < first; ++k) introducing += measure.wrap(lines[k].runs, limit);
    headings_.assign(static_cast<std::size_t>(bands_), introducing);
    headingOnly_.assign(static_cast<std::size_t>(bands_), 1);
    for (qsizetype b = 0; b < bands_; ++b) {
        QList<PaperLine>& heading = headings_[static_cast<std::size_t>(b)];
        for (qsizetype k = first; k < head && head < end; ++k) {
            const Part* p = part(k, b);
            heading += p ? p->lines : QList<PaperLine>{PaperLine{}};
        }
        if (head < end) heading.append(PaperLine{});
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


// Whether a block of rows fits on a page under the headings given, found
// the first time it is asked for: a table whose headings leave no room for
// rows never lays its blocks out under them.
class BandedTable::BlockFits {
public:
    BlockFits(const BandedTable& table, qsizetype pageLines, const Headed& headed)
        : table_(table), pageLines_(pageLines), headed_(headed),
          known_(static_cast<std::size_t>(table.end_ - table.first_), -1) {}

    // Whether the block of the row at line k fits.
    bool operator()(qsizetype k) {
        signed char& fit = known_[static_cast<std::size_t>(k - table_.first_)];
        if (fit >= 0) return fit != 0;
        qsizetype s = k, e = k;
        while (s > table_.body_ && !table_.blank(s - 1)) --s;
        while (e < table_.end_ && !table_.blank(e)) ++e;
        Run run(table_, false, headed_);
        bool fits = true;
        for (qsizetype r = s; r < e && fits; ++r) {
            run.add(r);
            fits = run.size() <= pageLines_;
        }
        std::fill(known_.begin() + (s - table_.first_), known_.begin() + (e - table_.first_), fits ? 1 : 0);
        return fits;
    }

private:
    const BandedTable& table_;
    qsizetype pageLines_;
    const Headed& headed_;
    std::vector<signed char> known_;  // by line from the first: -1 not yet known
};

BandedTable::Reach BandedTable::runEnd(qsizetype s, qsizetype room, bool firstRun, const Headed& headed,
                                       BlockFits& fits, const PrintPager* pager) const {
    Run run(*this, firstRun, headed);
    Reach reach;
    for (qsizetype k = s; k < end_; ++k) {
        run.add(k);
        if (pager && !pager->fitsHalfAPage(run.headingLines())) return {-1, true};
        if (run.size() > room) break;
        if (blank(k)) continue;
        // Between blocks, or inside a block too long for a page.
        if (k + 1 == end_ || blank(k + 1) || !fits(k)) reach.end = k + 1;
    }
    return reach;
}

void BandedTable::printRun(PrintPager& pager, const std::vector<RunLine>& lines, bool repeatHeadings) const {
    const auto ink = [&](std::size_t i) {
        return lines[i].text && std::any_of(lines[i].text->cbegin(), lines[i].text->cend(),
                                            [](const PrintRun& r) { return !AllBlank(r.text); });
    };
    for (std::size_t a = 0; a < lines.size();) {
        if (lines[a].kind == RunLine::Gap) {
            // The blank line between two bands never starts a page.
            if (!pager.fresh() && !pager.full()) pager.line({});
            ++a;
            continue;
        }
        // The band's lines [a, end): its heading [a, rows), then its rows,
        // the first row's part [rows, part).
        std::size_t rows = a;
        while (rows < lines.size() && lines[rows].kind == RunLine::Heading) ++rows;
        std::size_t end = rows;
        while (end < lines.size() && lines[end].kind == RunLine::Row) ++end;
        std::size_t part = rows;
        while (part < end && lines[part].row == lines[rows].row) ++part;
        const QList<PaperLine>& heading = headings_[static_cast<std::size_t>(lines[a].band)];

        // The heading stands on the page of its part's first line, with the
        // whole first part where both fit on a page.
        const auto headingLines = static_cast<qsizetype>(rows - a);
        const auto lead = static_cast<qsizetype>(part - a);
        if (!pager.fresh() && (lead <= pager.pageLines() ? lead : headingLines + 1) > pager.room()) pager.newPage();
        // A heading taller than a page: its last words stand with the first row.
        std::size_t lastWords = rows;
        while (lastWords > a && !ink(lastWords - 1)) --lastWords;
        for (std::size_t i = a; i < rows; ++i) {
            if (i + 1 == lastWords && !pager.fresh() && static_cast<qsizetype>(rows - i) + 1 > pager.room())
                pager.newPage();
            pager.line(*lines[i].text);
        }
        for (std::size_t i = rows; i < end; ++i) {
            // A row that goes over a page: its band's heading stands over it
            // again where it takes at most half a page.
            if (pager.full() && repeatHeadings && headingLines > 0 && pager.fitsHalfAPage(headingLines)) {
                pager.newPage();
                for (const PaperLine& h : heading) pager.line(h);
            }
            pager.line(lines[i].text ? *lines[i].text : PaperLine{});
        }
        a = end;
    }
}

void BandedTable::print(PrintPager& pager) const {
    const auto bands = static_cast<std::size_t>(bands_);
    const Headed all(bands, 1), none(bands, 0);
    BlockFits fitsHeaded(*this, pager.pageLines(), all), fitsBare(*this, pager.pageLines(), none);
    Headed printed(bands, 0);  // by band: its heading stands over an earlier run
    bool firstRun = true;
    for (qsizetype s = body_; s < end_;) {
        if (blank(s)) {
            ++s;
            continue;
        }
        // A run after the first stands a blank line below the one before.
        const auto room = [&] { return pager.room() - (!firstRun && !pager.fresh() ? 1 : 0); };
        Headed unprinted(bands);
        std::transform(printed.cbegin(), printed.cend(), unprinted.begin(), [](char p) { return !p; });
        // Every band under its heading, unless the headings take more than
        // half a page: then only those not printed yet.
        bool once = false;
        const auto plan = [&] {
            const Reach headed = runEnd(s, room(), firstRun, all, fitsHeaded, &pager);
            once = headed.headingsTooTall;
            return once ? runEnd(s, room(), firstRun, unprinted, fitsBare, nullptr).end : headed.end;
        };
        qsizetype e = plan();
        if (e < 0 && !pager.fresh()) {
            pager.newPage();
            e = plan();
        }
        // Headings that leave no room for rows go on over pages, the rows
        // below them as many as a page holds without them.
        if (e < 0 && once) e = runEnd(s, pager.pageLines(), firstRun, none, fitsBare, nullptr).end;
        if (e < 0) e = s + 1;  // a row taller than a page: its bands go on over pages
        const Headed& headed = once ? unprinted : all;
        Run run(*this, firstRun, headed);
        for (qsizetype k = s; k < e; ++k) run.add(k);
        const std::vector<RunLine> lines = run.lines();
        if (!firstRun && !pager.fresh()) pager.line({});  // apart from the run before
        printRun(pager, lines, !once);
        for (const RunLine& line : lines)
            if (line.kind == RunLine::Heading) printed[static_cast<std::size_t>(line.band)] = 1;
        firstRun = false;
        s = e;
    }
}

}  // namespace duv
