#pragma once
// A printed report read back from the paper, by pdftotext, as a reader reads
// it, against the Message Center's text: line by line, each table row found
// by its cells.
//
// A text without a TAB is its words on one or more printed lines in a row. A
// table (two or more lines with a TAB, a single blank line allowed between
// two) is read part by part: each printed line holds the next cells, whole,
// of one of the table's rows, or a part of its column headings (its lines
// above its first blank line), or its title (the text just above it) again.
// Every printed line is read, and every cell of every row. A column (the
// cells that start at one x on the screen) starts at one x on the paper, and
// a band (the columns printed together under one title) holds its columns in
// their order. In a table printed in bands, every part of a row stands under
// its band's heading (a part of the column headings, or the title) on the
// same page.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "support/PdfWords.h"

class QPlainTextEdit;

namespace duv {

// A line of the report with a TAB: its cells with text, each with where its
// text starts on the screen.
struct TableRow {
    QList<QStringList> cells;
    QList<double> screenX;
};

// A line of the report: a line with a TAB (a table's row, or a text when it
// stands alone) or a text without one.
struct ReportLine {
    QStringList words;  // all its words
    bool tabbed = false;
    TableRow row;
};

// The Message Center's lines, as it lays them out on the screen.
QList<ReportLine> ReportLines(QPlainTextEdit& box);

// What the reading found.
struct Reading {
    int rows = 0;              // lines of tables
    int rowsInBands = 0;       // rows printed in more than one part
    int mostBands = 1;         // of one table
    int headingsRepeated = 0;  // a table's title printed again over its rows
    int rowsAcrossPages = 0;   // rows whose parts stand on more than one page
};

// Reads the paper against the report; a fault is a test failure.
Reading ReadPaper(const QList<ReportLine>& report, const PdfWords& paper);

}  // namespace duv
