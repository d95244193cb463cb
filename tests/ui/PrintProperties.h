#pragma once
// A print of a table too wide for the paper, read back by the words of its
// cells: what every such print keeps, whatever the table's shape.
//
// The text is a title line of words apart by single blanks (with any blank
// lines below it), or none, then the table: when it holds a blank line, its
// column headings down to the first one, then its rows in blocks between
// single blank lines. Every character is 100 twips wide, every heading cell
// takes one printed line, and a word of a row's cell stands in no other
// cell, nor in the title (a heading's words may repeat).

#include <unordered_map>
#include <string>
#include <vector>

#include <QSet>
#include <QString>
#include <QStringList>

#include "ui/MessagePrintLayout.h"

namespace duv {

struct TableText {
    struct Cell {
        bool heading = false;
        int line = 0;   // the text's line
        double x = 0;   // where it starts on an unscaled line
        QStringList words;
    };
    int titleLines = 0;    // the title and the blank lines below it (none without a title)
    int headingLines = 0;  // the column-heading lines
    bool columnHeadings = false;
    std::vector<Cell> cells;
    std::unordered_map<QString, std::vector<int>> cellsOfWord;
    QStringList titleWords;
    QSet<QString> inTitle;
    long long characters = 0;  // the text's, blanks aside
};

// Reads the text's cells, placing them as the text box's tab stops do.
TableText ReadTableText(const QString& text, double tabStop);

struct PrintReading {
    std::vector<std::string> faults;  // empty: every property holds
    int pages = 0;
    int bands = 0;
    bool once = false;  // the headings were printed once
};

// Checks the print against the rules of a banded table: no page without
// ink; a row whose parts (and what stands between them) fit on a page on
// one page; no heading ending a page whose next line of ink is rows of its
// band (a title line: any rows); every row's cell printed exactly once, every
// heading's and the title's words at least once (exactly once where the
// headings are printed once), nothing past the right edge; at most half the
// pages, plus two, ending their ink within the top quarter; the characters
// printed, blanks aside, at most four times the text's plus a page of them.
PrintReading ReadBandedPrint(const TableText& table, const PrintJob& job, const PrintMetrics& metrics);

}  // namespace duv
