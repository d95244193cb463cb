#include "PrintProperties.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace duv {

namespace {

constexpr double kTop = PrintTopMarginTwips;
constexpr double kLeft = PrintLeftMarginTwips;

bool Blank(const QString& line) { return !line.contains(QLatin1Char('\t')) && line.trimmed().isEmpty(); }

// One printed line: what its words belong to.
struct Line {
    bool title = false, heading = false;
    std::set<int> rows;    // the text's lines of the row words on it
    std::set<long> bands;  // of its cells
};

std::string Place(int page, int line) {
    return "page " + std::to_string(page + 1) + " line " + std::to_string(line + 1);
}

}  // namespace

TableText ReadTableText(const QString& text, double tabStop) {
    TableText t;
    for (const QChar ch : text)
        if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t') && ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            ++t.characters;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    int first = 0;
    if (!lines.value(0).contains(QLatin1Char('\t'))) {
        t.titleWords = lines.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        t.inTitle = QSet<QString>(t.titleWords.cbegin(), t.titleWords.cend());
        first = 1;
        while (first < lines.size() && Blank(lines[first])) ++first;
    }
    t.titleLines = first;
    int end = static_cast<int>(lines.size());
    while (end > first && !lines[end - 1].contains(QLatin1Char('\t'))) --end;
    int head = first;
    while (head < end && !Blank(lines[head])) ++head;
    t.columnHeadings = head < end;
    t.headingLines = t.columnHeadings ? head - first : 0;
    for (int i = first; i < end; ++i) {
        double x = kLeft;
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c > 0) x = NextTabStop(x, tabStop);
            const QStringList words = cells[c].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!words.isEmpty()) {
                for (const QString& w : words) t.cellsOfWord[w].push_back(static_cast<int>(t.cells.size()));
                t.cells.push_back({t.columnHeadings && i < head, i, x, words});
            }
            x += 100.0 * static_cast<double>(cells[c].size());
        }
    }
    return t;
}

PrintReading ReadBandedPrint(const TableText& table, const PrintJob& job, const PrintMetrics& metrics) {
    PrintReading out;
    const auto fault = [&out](const std::string& text) {
        if (out.faults.size() < 12) out.faults.push_back(text);
    };
    const double scale = job.scale, step = metrics.lineHeightTwips * scale;
    const double usable = metrics.pageHeightTwips - 2 * kTop;
    int pageLines = 0;  // counted as the lines are placed
    for (double y = kTop; y < metrics.pageHeightTwips - kTop; y += step) ++pageLines;

    // Where each word stands: its page, line and piece.
    struct Seen {
        int page, line;
        double x;
        bool opens;  // the first word of its piece
    };
    std::unordered_map<QString, std::vector<Seen>> seen;
    for (const PrintPiece& p : job.pieces) {
        const auto line = static_cast<int>(std::lround((p.y - kTop) / step));
        const QStringList words = p.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (!table.cellsOfWord.count(words[i]) && !table.inTitle.contains(words[i]))
                fault("\"" + words[i].toStdString() + "\" is no word of the text (" + Place(p.page, line) + ")");
            seen[words[i]].push_back({p.page, line, p.x, i == 0 && !p.text.startsWith(QLatin1Char(' '))});
        }
        const double right = p.x + scale * 100.0 * static_cast<double>(p.text.trimmed().size());
        if (!p.text.trimmed().isEmpty() && right > metrics.rightEdgeTwips + 1e-6)
            fault("\"" + p.text.toStdString() + "\" reaches past the right edge");
        out.pages = std::max(out.pages, p.page + 1);
    }

    // Each column's band, by where the band starts on the unscaled line: a
    // cell's first word stands where the cell does, moved to the margin
    // with its band.
    std::map<long, long> bandOfColumn;
    for (const TableText::Cell& c : table.cells) {
        const long column = std::lround(c.x);
        for (const Seen& s : seen[c.words.front()]) {
            if (!s.opens) continue;
            const long band = std::lround(c.x - (s.x - kLeft) / scale);
            const auto [at, added] = bandOfColumn.try_emplace(column, band);
            if (at->second != band && table.cellsOfWord.at(c.words.front()).size() == 1)
                fault("the column at " + std::to_string(column) + " stands in two bands");
        }
    }
    std::set<long> bands;
    for (const auto& [column, band] : bandOfColumn) bands.insert(band);
    out.bands = static_cast<int>(bands.size());

    // The title's printed lines: as many words as fit in the printed width,
    // a blank between two.
    const auto lineCharacters = static_cast<long long>((metrics.rightEdgeTwips - kLeft) / scale / 100.0 + 1e-9);
    int titlePrinted = 0;
    for (long long used = -1; const QString& w : table.titleWords) {
        if (used < 0 || used + 1 + w.size() > lineCharacters) {
            ++titlePrinted;
            used = w.size();
        } else {
            used += 1 + w.size();
        }
    }
    // The headings: printed once where over all bands, with the blank lines
    // between them, they take more than half a page.
    const int title = table.titleWords.isEmpty() ? 0 : titlePrinted + table.titleLines - 1;
    const int heading = title + table.headingLines + (table.columnHeadings ? 1 : 0);
    const int headingsAndGaps = out.bands * heading + out.bands - 1;
    out.once = !(2 * headingsAndGaps * step <= usable);

    // Every cell of a row once, every heading's at least once.
    std::map<std::pair<int, int>, Line> lines;  // by page and line
    std::map<int, std::map<long, std::set<std::pair<int, int>>>> partsOfRow;  // row -> band -> lines
    std::set<long> rowBands;
    for (const TableText::Cell& c : table.cells) {
        const long band = bandOfColumn.count(std::lround(c.x)) ? bandOfColumn[std::lround(c.x)] : -1;
        if (!c.heading) rowBands.insert(band);
        for (const QString& w : c.words) {
            // A heading's cells printed once each where the headings are.
            const std::vector<Seen>& at = seen[w];
            const std::size_t cells = table.cellsOfWord.at(w).size();
            if (c.heading && !out.once ? at.empty() : at.size() != cells)
                fault("\"" + w.toStdString() + "\" printed " + std::to_string(at.size()) + " times");
            for (const Seen& s : at) {
                Line& line = lines[{s.page, s.line}];
                line.bands.insert(band);
                if (c.heading) {
                    line.heading = true;
                } else {
                    line.rows.insert(c.line);
                    partsOfRow[c.line][band].insert({s.page, s.line});
                }
            }
        }
    }
    for (const QString& w : table.titleWords) {
        if (out.once ? seen[w].size() != 1 : seen[w].empty())
            fault("\"" + w.toStdString() + "\" of the title printed " + std::to_string(seen[w].size()) + " times");
        for (const Seen& s : seen[w]) lines[{s.page, s.line}].title = true;
    }

    // The paper grows with the text.
    long long printed = 0;
    for (const PrintPiece& p : job.pieces)
        printed += std::count_if(p.text.cbegin(), p.text.cend(), [](QChar c) { return c != QLatin1Char(' '); });
    if (printed > 4 * table.characters + pageLines * lineCharacters)
        fault(std::to_string(printed) + " characters printed for the text's " + std::to_string(table.characters));

    // No page without ink; where a page's ink ends.
    const auto pages = static_cast<std::size_t>(out.pages);
    std::vector<int> lastInk(pages, -1), firstInk(pages, -1);
    for (const auto& [at, line] : lines) {
        int& last = lastInk[static_cast<std::size_t>(at.first)];
        int& firstOf = firstInk[static_cast<std::size_t>(at.first)];
        last = std::max(last, at.second);
        if (firstOf < 0) firstOf = at.second;
    }
    int early = 0;
    for (int p = 0; p < out.pages; ++p) {
        const int last = lastInk[static_cast<std::size_t>(p)];
        if (last < 0) fault("page " + std::to_string(p + 1) + " of " + std::to_string(out.pages) + " holds nothing");
        else if ((last + 1) * step <= usable / 4) ++early;
    }
    if (early > out.pages / 2 + 2)
        fault(std::to_string(early) + " of " + std::to_string(out.pages) + " pages end within their top quarter");

    // No heading ends a page whose next line of ink is rows of its band.
    for (int p = 0; p + 1 < out.pages; ++p) {
        if (lastInk[static_cast<std::size_t>(p)] < 0 || firstInk[static_cast<std::size_t>(p + 1)] < 0) continue;
        const Line& end = lines[{p, lastInk[static_cast<std::size_t>(p)]}];
        const Line& next = lines[{p + 1, firstInk[static_cast<std::size_t>(p + 1)]}];
        if (!end.rows.empty() || next.rows.empty()) continue;
        const bool sameBand = std::any_of(end.bands.cbegin(), end.bands.cend(),
                                          [&](long b) { return next.bands.count(b) > 0; });
        if (end.bands.empty() || sameBand)
            fault("a heading ends page " + std::to_string(p + 1) + " over rows of its band on the next");
    }

    // A row on more than one page takes more than a page: its parts, the
    // blank lines between its bands, the headings above and between them
    // (where they are repeated, the heading of every band with cells in the
    // column headings only, with its empty line, in the first row's run).
    std::set<long> headingOnly;
    for (const long b : bands)
        if (!rowBands.count(b)) headingOnly.insert(b);
    const int firstRow = partsOfRow.empty() ? -1 : partsOfRow.begin()->first;
    for (const auto& [row, parts] : partsOfRow) {
        std::set<int> pages;
        std::pair<int, int> top{out.pages, 0};
        int lineCount = 0;
        for (const auto& [band, at] : parts) {
            for (const auto& pl : at) pages.insert(pl.first);
            top = std::min(top, *at.begin());
            lineCount += static_cast<int>(at.size());
        }
        if (pages.size() < 2) continue;
        std::set<long> on;
        for (const auto& [band, at] : parts) on.insert(band);
        if (!out.once && row == firstRow)
            for (const long b : headingOnly)
                if (b > *on.begin()) {
                    on.insert(b);
                    lineCount += heading + 1;
                }
        lineCount += static_cast<int>(on.size()) - 1;
        if (!out.once) lineCount += heading * (static_cast<int>(parts.size()) - 1);
        // Above its first line, on its page: headings and blank lines.
        for (int l = top.second - 1; l >= 0; --l) {
            const auto found = lines.find({top.first, l});
            if (found != lines.end() && !found->second.rows.empty()) break;
            ++lineCount;
        }
        if (lineCount <= pageLines)
            fault("row at text line " + std::to_string(row + 1) + " stands on " + std::to_string(pages.size()) +
                  " pages though it takes " + std::to_string(lineCount) + " of " + std::to_string(pageLines) +
                  " lines");
    }
    return out;
}

}  // namespace duv
