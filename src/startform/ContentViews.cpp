/*
 * Builds read-only text from the shared program content table. The first output is a labelled
 * listing of the current skater, which is appended to a plain text box. The second is a set of
 * printed sheets laid out in print zones. ContentListingText assembles the listing from the
 * per-field line builders, and ListContent normalises its line breaks before appending it. For
 * printing, ContentPrintRows arranges entries into rows and pages, ContentPrintBands splits the
 * skaters into bands that fit the paper width using a caller-supplied text measure, and
 * PrintContent draws every row once per band, starting a new sheet at each page change.
 */
#include "startform/ContentViews.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

#include "model/Numbers.h"
#include "model/TextHelpers.h"
#include "platform/Services.h"

namespace duv {

namespace {

QString Nn(int n) { return FormatPadded(n, 2); }

QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

// An empty LineBreak falls back to CRLF, so a listing built before start-up sets LineBreak still
// has line ends.
QString LineBreakOf(const SharedState& s) { return s.LineBreak.isEmpty() ? QStringLiteral("\r\n") : s.LineBreak; }

// The record of a skater and slot; an empty record outside the table.
const ContentRecord& RecordAt(const SharedState& s, int skater, int slot) {
    // The static empty record lets the function return a reference in both cases; all its fields
    // are default-constructed.
    static const ContentRecord empty;
    return ProgramContentTable::contains(skater, slot) ? s.ProgramContent(skater, slot) : empty;
}

// Limits the skater loops in ContentPrintRows to 0..MaxSkaters, whatever SkaterNameCount holds,
// including a negative count.
int ListedSkaters(const SharedState& s) { return std::clamp<int>(s.SkaterNameCount, 0, MaxSkaters); }

}  // namespace

QString IdLine(int slot, const ContentRecord& r) { return QStringLiteral("ID") + Nn(slot) + QStringLiteral("    =") + Quoted(r.Kind); }

QString DescrpLine(int slot, const ContentRecord& r) {
    return QStringLiteral("DESCRP") + Nn(slot) + QStringLiteral("=") + Quoted(r.Code);
}

QString QualLine(int slot, const ContentRecord& r) {
    return QStringLiteral("QUAL") + Nn(slot) + QStringLiteral("  =") + FormatFixed(r.Grade, 1);
}

QString DeductLine(int slot, const ContentRecord& r) {
    return QStringLiteral("DEDUCT") + Nn(slot) + QStringLiteral("=") + FormatFixed(r.Deduction, 1);
}

QString BaseLine(int slot, const ContentRecord& r, int decimals) {
    return QStringLiteral("BASE") + Nn(slot) + QStringLiteral("  =") + FormatFixed(r.Base, decimals);
}

QString WeightLine(int slot, const ContentRecord& r, int decimals) {
    return QStringLiteral("WEIGHT") + Nn(slot) + QStringLiteral("=") + FormatFixed(r.Points, decimals);
}

QString TimeLine(int slot, const ContentRecord& r) {
    return QStringLiteral("TIME") + Nn(slot) + QStringLiteral("  =") + EntryTimeText(r.EntryTime);
}

QString MiscDLine(int item, Single amount) {
    return QStringLiteral("MiscD") + Nn(item) + QStringLiteral(" =  ") + FormatFixed(amount, 1);
}

QString EntryTimeText(const Variant& entryTime) {
    long long seconds = 0;
    if (!entryTime.isEmpty() && std::isfinite(entryTime.value)) {
        // The time of day is the fraction of the day count, whatever its sign.
        const double fraction = std::fabs(entryTime.value - std::trunc(entryTime.value));
        // Example: 45000.5 gives the fraction 0.5, which is 43200 seconds, or 12:00:00; -1.25
        // gives 0.25, which is 06:00:00. The % 86400 turns a fraction that rounds up to a whole
        // day into 00:00:00.
        seconds = std::llround(fraction * 86400.0) % 86400;
    }
    // Example: 47109 seconds splits into 13 hours, 5 minutes and 9 seconds, printed as 13:05:09.
    return FormatPadded(static_cast<int>(seconds / 3600), 2) + QLatin1Char(':') +
           FormatPadded(static_cast<int>(seconds / 60 % 60), 2) + QLatin1Char(':') +
           FormatPadded(static_cast<int>(seconds % 60), 2);
}

QString ContentListingText(const SharedState& s) {
    const QString lb = LineBreakOf(s);
    const int skater = s.CurrentSkater;
    // The leading break puts the SKATER line on a line of its own after whatever the box already
    // holds.
    QString text = lb + QStringLiteral("SKATER  =") + s.CurrentSkaterName + lb + lb;
    for (int slot = 0; slot < SlotsPerSkater; ++slot) {
        // A slot outside the table reads as the empty record, so every slot still gets its seven
        // lines.
        const ContentRecord& r = RecordAt(s, skater, slot);
        text += IdLine(slot, r) + lb;
        text += DescrpLine(slot, r) + lb;
        text += QualLine(slot, r) + lb;
        text += DeductLine(slot, r) + lb;
        // Base and weight are listed with two decimals, while grade and deduction use one.
        text += BaseLine(slot, r, 2) + lb;
        text += WeightLine(slot, r, 2) + lb;
        text += TimeLine(slot, r) + lb;
        text += lb;
    }
    for (int item = 0; item < DeductionItems; ++item) {
        // Items outside DeductionTable print as 0.0 without reading the table.
        const Single amount = DeductionTable::contains(skater, item) ? s.MiscDeductions(skater, item) : Single(0);
        text += MiscDLine(item, amount) + lb;
    }
    return text;
}

void ListContent(QPlainTextEdit& box, const SharedState& s) {
    // The box keeps its lines with LF; insert at the end through a cursor of
    // our own so that the box's caret does not move.
    QString text = ContentListingText(s);
    // CRLF must be replaced before lone CR; in the other order, each CRLF would become two LFs.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The caret is saved before the insert so that, if the insertion moves the box's own cursor,
    // the check below can put it back.
    const int caret = box.textCursor().position();
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    QTextCursor keep = box.textCursor();
    if (keep.position() != caret) {
        keep.setPosition(caret);
        box.setTextCursor(keep);
    }
}

QList<ContentPrintRow> ContentPrintRows(const SharedState& s) {
    const int skaters = ListedSkaters(s);
    QList<ContentPrintRow> rows;
    int page = 0;

    ContentPrintRow heading{page, {}};
    for (int i = 0; i < skaters; ++i) heading.entries << QStringLiteral("SKATER= ") + TrimBlanks(s.SkaterNames[i]);
    rows << heading << ContentPrintRow{page, {}};

    for (int slot = 0; slot < SlotsPerSkater; ++slot) {
        // Entry i of every non-empty row belongs to skater i, which is what lets ContentPrintBands
        // cut all rows at the same skater index.
        ContentPrintRow codes{page, {}}, grades{page, {}}, times{page, {}};
        for (int i = 0; i < skaters; ++i) {
            const ContentRecord& r = RecordAt(s, i, slot);
            codes.entries << DescrpLine(slot, r);
            grades.entries << QualLine(slot, r);
            times.entries << TimeLine(slot, r);
        }
        rows << codes << grades << times << ContentPrintRow{page, {}};
        // After slot 13, (13 + 1) % 14 is 0, so slots 14..25 fall on page 1; slot 13's empty row
        // stays on page 0.
        if ((slot + 1) % 14 == 0) ++page;
    }
    return rows;
}

QList<std::pair<int, int>> ContentPrintBands(const QList<ContentPrintRow>& rows, const ContentPrintZones& zones,
                                             const std::function<double(const QString&)>& advance) {
    qsizetype skaters = 0;
    // The band width is counted over the longest row; a row with fewer entries just adds nothing
    // for the missing skaters.
    for (const ContentPrintRow& row : rows) skaters = std::max(skaters, row.entries.size());
    QList<std::pair<int, int>> bands;
    // Each row's pen, from the band's first skater on.
    QList<double> x(rows.size(), zones.left);
    int first = 0;
    for (int i = 0; i < skaters;) {
        // Where each row's entry of skater i would end, and the pen after it.
        QList<double> next(rows.size());
        bool fits = true;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QStringList& entries = rows.at(r).entries;
            // A row without entry i adds no width, but its pen still moves on to the next zone.
            const double end = x.at(r) + (i < entries.size() ? advance(entries.at(i)) : 0);
            if (end > zones.right) fits = false;
            next[r] = zones.next(end);
        }
        // The i > first test places an entry that overflows even at the left edge into a band of
        // its own, so the loop always advances. Example: with left 0, zone 100, right 250 and
        // entries 80 wide, skater 0 ends at 80 and skater 1 at 180, but skater 2 would end at 280,
        // so the band is [0, 2).
        if (!fits && i > first) {
            // Skater i starts the next band, at the left.
            bands << std::pair{first, i};
            first = i;
            x.fill(zones.left);
            continue;
        }
        // The pens are committed only when skater i is taken into the current band.
        x = next;
        ++i;
    }
    // The last band always closes at the skater count; with no skaters this yields the single
    // range {0, 0}.
    bands << std::pair{first, static_cast<int>(skaters)};
    return bands;
}

void PrintContent(const SharedState& s, Services& services) {
    // With no printer installed the user picks a PDF file, or cancels.
    if (!EnsurePrintDestination(services.printers, services.dialogs)) return;
    std::unique_ptr<QPrinter> printer = services.printers.create();
    printer->setPageOrientation(QPageLayout::Landscape);

    // 8 points in the printer's own pixels (a point size would be taken at
    // screen resolution and come out far too big).
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Example: at 600 dpi, 8 × 600 / 72 = 66.7, which rounds to 67 pixels; the max keeps the size
    // at least 1.
    font.setPixelSize(std::max(1, qRound(8.0 * printer->resolution() / 72.0)));

    QPainter painter;
    // On a failed start the function returns, and the printer is freed with its unique_ptr.
    if (!BeginPrint(painter, *printer, services.dialogs)) return;
    painter.setFont(font);
    // The metrics are measured on the printer device, so the widths match what the painter draws.
    const QFontMetricsF fm(font, printer.get());
    // h: the printed height of "sample", a full line of the font.
    const double h = fm.height();
    const double top = 4 * h;
    ContentPrintZones zones;
    zones.left = 6 * h;
    // The printer width in device pixels is the limit that bands are fitted against.
    zones.right = printer->width();
    zones.zone = PrintZoneChars * fm.averageCharWidth();

    const QList<ContentPrintRow> rows = ContentPrintRows(s);
    const auto advance = [&fm](const QString& entry) { return fm.horizontalAdvance(entry); };
    bool firstSheet = true;
    // Each band redraws every row, so each band's sheets carry the heading row with that band's
    // skater names.
    for (const auto& [first, end] : ContentPrintBands(rows, zones, advance)) {
        // A page of -1 makes the first row of every band start a new sheet.
        int page = -1;
        double y = top;
        for (const ContentPrintRow& row : rows) {
            if (row.page != page) {
                // The printer already holds an open page at the start, so newPage is called only
                // from the second sheet on.
                if (!firstSheet) printer->newPage();
                firstSheet = false;
                page = row.page;
                y = top;
            }
            double x = zones.left;
            // Empty rows draw nothing but still move y down.
            for (int i = first; i < end && i < row.entries.size(); ++i) {
                const QString& entry = row.entries.at(i);
                // drawText places text by its baseline, so adding the ascent puts the top of the
                // text at y.
                painter.drawText(QPointF(x, y + fm.ascent()), entry);
                // On to the next print zone past the end of the entry.
                x = zones.next(x + fm.horizontalAdvance(entry));
            }
            y += h;
        }
    }
    painter.end();  // the job goes to the printer
}

}  // namespace duv
