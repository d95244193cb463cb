#include "PaperReader.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace duv {

namespace {

QStringList Words(const QString& s) {
    return s.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QStringList WordsOf(const QList<PdfWord>& line) {
    QStringList out;
    for (const PdfWord& w : line) out << w.text;
    return out;
}

// A table's lines with a TAB, those above its first blank line its column
// headings.
struct Row {
    const TableRow* line = nullptr;
    bool heading = false;
    qsizetype read = 0;   // cells found so far (a row of the body)
    QList<bool> seen;     // cells found (a heading)
    std::set<int> pages;  // where its parts stand
    int parts = 0;
};

// The sections of a table on the paper: a band's run of rows under its
// title or headings.
struct Section {
    int page = 0;
    bool titled = false;  // under the title
    bool headed = false;  // under a part of the column headings
    bool body = false;    // holds a part of a row
    std::set<int> columns;
};

int Key(double screenX) { return qRound(screenX * 100); }

class Reader {
public:
    Reader(const QList<ReportLine>& report, const PdfWords& paper) : report_(report), printed_(paper.lines()) {}

    Reading read() {
        QStringList intro;  // the text just above the next table
        for (qsizetype i = 0; i < report_.size();) {
            const qsizetype end = tableEnd(i);
            if (end - i < 2 || !report_[i].tabbed) {
                const QStringList& words = report_[i++].words;
                if (words.isEmpty()) continue;
                if (!readWords(words)) return out_;
                intro = words;
                continue;
            }
            std::vector<Row> rows;
            bool blankSeen = false;
            for (qsizetype k = i; k < end; ++k) {
                if (!report_[k].tabbed) {
                    blankSeen = true;
                    continue;
                }
                Row r;
                r.line = &report_[k].row;
                r.heading = !blankSeen;
                r.seen = QList<bool>(r.line->cells.size(), false);
                rows.push_back(r);
            }
            if (!blankSeen)
                for (Row& r : rows) r.heading = false;
            if (!readTable(rows, intro)) return out_;
            intro.clear();  // a table's line is no title of the next
            i = end;
        }
        EXPECT_EQ(p_, printed_.size()) << "lines printed that are not in the report";
        return out_;
    }

private:
    // One past the table that starts at line i (lines with a TAB, a single
    // blank line allowed between two), or i when line i has no TAB.
    qsizetype tableEnd(qsizetype i) const {
        qsizetype end = i;
        while (end < report_.size()) {
            if (report_[end].tabbed) ++end;
            else if (end > i && end + 1 < report_.size() && report_[end].words.isEmpty() && report_[end + 1].tabbed)
                end += 2;
            else break;
        }
        return end;
    }

    int page() const { return printed_[p_].front().page; }

    // How many printed lines from `p` hold `words` together, or 0.
    qsizetype matchWords(qsizetype p, const QStringList& words) const {
        QStringList seen;
        for (qsizetype k = p; k < printed_.size() && seen.size() < words.size(); ++k) {
            seen += WordsOf(printed_[k]);
            if (seen == words) return k - p + 1;
        }
        return 0;
    }

    bool readWords(const QStringList& words) {
        const qsizetype lines = matchWords(p_, words);
        if (lines == 0) {
            ADD_FAILURE() << "not on the paper at line " << p_ << ": " << words.join(' ').toStdString();
            return false;
        }
        p_ += lines;
        return true;
    }

    // The cells of `row` from `from` that are the words: how many, or 0.
    static qsizetype cellsFrom(const Row& row, qsizetype from, const QStringList& words) {
        QStringList next;
        for (qsizetype c = from; c < row.line->cells.size() && next.size() < words.size(); ++c) {
            next += row.line->cells[c];
            if (next == words) return c - from + 1;
        }
        return 0;
    }

    // Checks each cell's x against its column's, and notes the columns.
    void place(const Row& row, qsizetype from, qsizetype cells, Section& section) {
        qsizetype word = 0;
        for (qsizetype c = from; c < from + cells; ++c) {
            const double x = printed_[p_][word].xMin;
            const int key = Key(row.line->screenX[c]);
            const auto [at, first] = columns_.try_emplace(key, x);
            EXPECT_NEAR(at->second, x, 0.05) << "the column of \"" << row.line->cells[c].join(' ').toStdString()
                                             << "\" on printed line " << p_;
            section.columns.insert(key);
            word += row.line->cells[c].size();
        }
    }

    bool readTable(std::vector<Row>& rows, const QStringList& intro) {
        columns_.clear();
        const auto unread = [&rows] {
            return std::any_of(rows.cbegin(), rows.cend(), [](const Row& r) {
                return r.heading ? r.seen.contains(false) : r.read < r.line->cells.size();
            });
        };
        std::vector<Section> sections(1);
        sections.back().page = p_ > 0 ? printed_[p_ - 1].front().page : 0;
        sections.back().titled = !intro.isEmpty();
        QStringList unheaded;  // parts of rows not under their band's heading
        std::map<qsizetype, std::size_t> rowOnLine;  // printed line -> row
        std::size_t next = 0;  // the row expected next
        // A section opens with the parts of the column headings, in their
        // order: the heading row looked for next, or none.
        std::size_t heading = 0;
        while (unread()) {
            if (p_ >= printed_.size()) {
                ADD_FAILURE() << "the paper ends before every cell of the table";
                return false;
            }
            if (const qsizetype lines = intro.isEmpty() ? 0 : matchWords(p_, intro)) {
                sections.push_back({page(), true, false, false, {}});
                ++out_.headingsRepeated;
                heading = 0;
                p_ += lines;
                continue;
            }
            const QStringList words = WordsOf(printed_[p_]);
            // A part of the column headings where the section opens (or,
            // without a title, where the next one does), or the next cells
            // of a row.
            std::size_t row = rows.size();
            qsizetype from = 0, cells = 0;
            const auto headingPart = [&](std::size_t first) {
                for (std::size_t j = first; j < rows.size() && cells == 0; ++j)
                    for (qsizetype c = 0; rows[j].heading && c < rows[j].line->cells.size() && cells == 0; ++c)
                        if ((cells = cellsFrom(rows[j], c, words))) row = j, from = c;
            };
            if (heading < rows.size()) headingPart(heading);
            const bool opens = cells == 0 && intro.isEmpty() && sections.back().body;
            if (opens) headingPart(0);
            if (cells > 0) {
                if (opens) sections.push_back({page(), false, false, false, {}});
                Section& s = sections.back();
                s.headed = true;
                place(rows[row], from, cells, s);
                for (qsizetype c = from; c < from + cells; ++c) rows[row].seen[c] = true;
                heading = row + 1;
                ++p_;
                continue;
            }
            heading = rows.size();
            for (int pass = 0; pass < 2 && cells == 0; ++pass)
                for (std::size_t j = pass == 0 ? next : 0; j < rows.size() && cells == 0; ++j)
                    if (!rows[j].heading && (cells = cellsFrom(rows[j], rows[j].read, words))) row = j;
            if (cells == 0) {
                ADD_FAILURE() << "printed line " << p_ << " is no row's next cells: " << words.join(' ').toStdString();
                return false;
            }
            Section& s = sections.back();
            if (s.page != page() || !(s.headed || s.titled)) unheaded << words.join(' ');
            s.body = true;
            place(rows[row], rows[row].read, cells, s);
            EXPECT_FALSE(rowOnLine.count(p_ - 1) && rowOnLine[p_ - 1] == row)
                << "a row goes on in the next printed line: " << words.join(' ').toStdString();
            rowOnLine[p_] = row;
            rows[row].read += cells;
            rows[row].pages.insert(page());
            ++rows[row].parts;
            next = row + 1;
            ++p_;
        }

        // The bands: the sections that share a column print the same band.
        std::vector<std::size_t> band(sections.size());
        std::iota(band.begin(), band.end(), 0);
        const auto root = [&band](std::size_t s) {
            while (band[s] != s) s = band[s] = band[band[s]];
            return s;
        };
        std::map<int, std::size_t> sectionOf;
        for (std::size_t s = 0; s < sections.size(); ++s)
            for (const int c : sections[s].columns) {
                const auto [at, first] = sectionOf.try_emplace(c, s);
                band[root(s)] = root(at->second);
            }
        std::map<std::size_t, std::set<int>> bands;
        for (const auto& [c, s] : sectionOf) bands[root(s)].insert(c);
        for (const auto& [b, keys] : bands) {
            double x = -1;
            for (const int c : keys) {  // by screen x
                EXPECT_GT(columns_[c], x + 0.01) << "a band's columns out of order";
                x = columns_[c];
            }
        }
        const int banded = static_cast<int>(bands.size());
        out_.mostBands = std::max(out_.mostBands, banded);
        for (const Row& r : rows) {
            ++out_.rows;
            if (r.heading) continue;
            out_.rowsInBands += r.parts > 1;
            out_.rowsAcrossPages += r.pages.size() > 1;
        }
        if (banded > 1) {
            EXPECT_TRUE(unheaded.isEmpty()) << unheaded.size() << " parts of rows not under their band's heading on their "
                                            << "page, the first: " << unheaded.value(0).toStdString();
        }
        return true;
    }

    const QList<ReportLine>& report_;
    const QList<QList<PdfWord>> printed_;
    qsizetype p_ = 0;
    std::map<int, double> columns_;  // of the table: screen x -> printed x
    Reading out_;
};

}  // namespace

QList<ReportLine> ReportLines(QPlainTextEdit& box) {
    QList<ReportLine> out;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        ReportLine line;
        line.words = Words(text);
        line.tabbed = text.contains(QLatin1Char('\t'));
        if (line.tabbed) {
            box.document()->documentLayout()->blockBoundingRect(block);  // lays the line out
            const QTextLine laidOut = block.layout()->lineAt(0);
            qsizetype start = 0;
            for (const QString& cell : text.split(QLatin1Char('\t'))) {
                const QStringList words = Words(cell);
                if (!words.isEmpty()) {
                    const qsizetype ink = start + cell.indexOf(words.front());
                    line.row.cells.append(words);
                    line.row.screenX.append(laidOut.cursorToX(static_cast<int>(ink)));
                }
                start += cell.size() + 1;
            }
        }
        out.append(line);
    }
    return out;
}

Reading ReadPaper(const QList<ReportLine>& report, const PdfWords& paper) { return Reader(report, paper).read(); }

}  // namespace duv
