#pragma once
// Read-only views of the program content table: the labelled listing of the
// current skater ("List" of the input history window), the printed content
// sheets ("Print Content" of the start form) and the lines of the Content
// Matrix cells. None of them changes any data.

#include <cmath>
#include <functional>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

#include "model/SharedState.h"

class QPlainTextEdit;

namespace duv {

struct Services;

// The labelled lines; the slot (or item) number is written with two digits
// and the labels are padded to one width ("QUAL02  =-1.0").
QString IdLine(int slot, const ContentRecord& r);         // ID02    ='JUMP'
QString DescrpLine(int slot, const ContentRecord& r);     // DESCRP02='3A'
QString QualLine(int slot, const ContentRecord& r);       // QUAL02  =-1.0
QString DeductLine(int slot, const ContentRecord& r);     // DEDUCT02=0.0
QString BaseLine(int slot, const ContentRecord& r, int decimals);    // BASE02  =2.00
QString WeightLine(int slot, const ContentRecord& r, int decimals);  // WEIGHT02=0.00
QString TimeLine(int slot, const ContentRecord& r);       // TIME02  =13:05:09
QString MiscDLine(int item, Single amount);               // MiscD05 =  1.0

// The time of day of an entry time, "hh:mm:ss" on the 24-hour clock; an
// empty entry time reads 00:00:00.
QString EntryTimeText(const Variant& entryTime);

// The listing of the current skater that ListContent appends, each line
// ending in LineBreak: a line break, the "SKATER  =" line and an empty line;
// seven lines and an empty line for each slot 0..25; one "MiscD" line for
// each deduction item 0..40.
QString ContentListingText(const SharedState& s);

// Appends the listing to the box's text; the box's caret stays where it is.
void ListContent(QPlainTextEdit& box, const SharedState& s);

// One printed row of the content sheets: the entries of successive skaters,
// each starting at the next print zone. A row without entries is an empty row.
struct ContentPrintRow {
    int page = 0;  // 0 = first page
    QStringList entries;
};

// The rows in printing order: the skater heading row and an empty row on the
// first page; for each slot 0..25 the DESCRP, QUAL and TIME rows and an empty
// row; slots 14..25 go on the second page.
QList<ContentPrintRow> ContentPrintRows(const SharedState& s);

// A print zone is this many average character widths wide.
constexpr int PrintZoneChars = 14;

// Where each row's entries go across the paper: an entry starts at the next
// print zone past the end of the one before it.
struct ContentPrintZones {
    double left = 0;   // where every row starts
    double right = 0;  // where the printable width ends
    double zone = 0;   // the width of a print zone

    // Where the entry after one that ends at `end` starts: the next print
    // zone past it.
    double next(double end) const {
        const double width = zone > 0 ? zone : 1;
        return left + (std::floor((end - left) / width) + 1) * width;
    }
};

// The skaters, as ranges [first, end) of the rows' entries, that the sheets
// take side by side: as many as fit across the paper in every row, so that no
// entry runs past the right edge (a single entry too wide for the paper takes
// a band of its own). One range, however many skaters, where they all fit;
// one empty range without skaters.
QList<std::pair<int, int>> ContentPrintBands(const QList<ContentPrintRow>& rows, const ContentPrintZones& zones,
                                             const std::function<double(const QString&)>& advance);

// Prints the content sheets, landscape, in an 8 point font: with h the line
// height of that font, rows start 4 h from the top and 6 h from the left of
// the printable area. Skaters that do not fit across the paper are printed on
// further sheets (ContentPrintBands), each band of skaters on sheets of its own
// with its heading row. With no printer installed the printer dialog offers a
// PDF file (a cancel prints nothing); a print that cannot start says so.
void PrintContent(const SharedState& s, Services& services);

}  // namespace duv
