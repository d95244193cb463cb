// The event results report: title, header, the rows of every record in place
// order and a closing line with the places the uncertainties do not support.

#include "analysis/EventResults.h"

#include "analysis/ReportTexts.h"
#include "model/Numbers.h"
#include "model/Reports.h"

namespace duv {

namespace {

// Two tabs separate the columns of every row.
const QString TT = QStringLiteral("\t\t");
// Heading text goes straight to the Message Center; ToTable text goes into the report table that
// ClearReportTable empties and WriteHtmlTable writes.
constexpr int Heading = ReportToMessageCenter | ReportAsHeading;
constexpr int ToTable = ReportToMessageCenter | ReportToTable;

// Skill places are stored as Single, so Whole prints them with no decimals.
QString Points(Single v) { return FormatFixed(v, 2); }
QString Whole(Single v) { return FormatFixed(v, 0); }

// Dance has no NoSS column; in pairs the first class label is followed by one tab instead of two.
QString Header(int discipline) {
    if (discipline == DanceDiscipline)
        return "Segment" + TT + "Lifts" + TT + "Spins" + TT + "Seqns" + TT + "Skating" + TT + "Present" + TT +
               "Totals" + TT + "Skater" + kLineBreak + kLineBreak;
    const QString classes = discipline == PairsDiscipline ? "Lift/Jumps" + kTab + "Spin/DSs" + TT
                                                          : "Jumps" + TT + "Spins" + TT;
    return "Segment" + TT + classes + "Seqns" + TT + "Skating" + TT + "Present" + TT + "NoSS" + TT + "Totals" + TT +
           "Skater" + kLineBreak + kLineBreak;
}

// The class values of one segment, each followed by TT.
QString SegmentValues(const EventResultRecord& rec, int segment) {
    QString row;
    for (int c = 0; c < EventSkillClasses; ++c) row += Points(rec.SkillValue(c, segment)) + TT;
    return row;
}

QString ClassSums(const EventResultRecord& rec) {
    QString row;
    for (int c = 0; c < EventSkillClasses; ++c) row += Points(rec.SkillSum(c)) + TT;
    return row;
}

QString ClassPlaces(const EventResultRecord& rec) {
    QString row;
    for (int c = 0; c < EventSkillClasses; ++c) row += Whole(rec.SkillPlace(c)) + TT;
    return row;
}

// The ** follows the uncertainty only on marked records, and a blank line closes each record's
// block.
QString UncertaintyCell(const EventResultRecord& rec) {
    QString cell = QStringLiteral("+/- ") + Points(rec.Uncertainty);
    if (rec.NotSignificant == 1) cell += TT + QStringLiteral("**");
    return cell + kLineBreak + kLineBreak;
}

// Singles pass an empty joiner and show no partner; pairs join with " & " and dance with " / ".
QString PlaceAndName(const EventResultRecord& rec, const QString& joiner) {
    QString cell = QLatin1Char(' ') + QString::number(rec.Place) + QStringLiteral("   ") + rec.Name;
    if (!joiner.isEmpty()) cell += joiner + rec.Partner;
    return cell + kLineBreak;
}

// A segment's total without its spins and sequences.
Single WithoutSpinsAndSequences(const EventResultRecord& rec, int segment) {
    // Example: total 50, spins 8 and sequences 6 give 36.
    return rec.SegmentTotal(segment) - rec.SkillValue(1, segment) - rec.SkillValue(2, segment);
}

}  // namespace

// Only the first segment row carries the place and the name; all the rows of a record go out in
// one ReportText call.
void WriteEventRows(SharedState& s, const EventResultRecord& rec, int discipline) {
    const QString blanks = QStringLiteral("   ");
    QString rows;
    // Any code other than 0 or -1 is written as dance.
    if (discipline == SinglesDiscipline || discipline == PairsDiscipline) {
        rows += "SP" + TT + SegmentValues(rec, 0) + Points(WithoutSpinsAndSequences(rec, 0)) + TT +
                Points(rec.SegmentTotal(0)) + TT +
                PlaceAndName(rec, discipline == PairsDiscipline ? QStringLiteral(" & ") : QString());
        rows += "FS" + TT + SegmentValues(rec, 1) + Points(WithoutSpinsAndSequences(rec, 1)) + TT +
                Points(rec.SegmentTotal(1)) + kLineBreak;
        rows += "Totals" + TT + ClassSums(rec) + Points(rec.NoSSTotal) + TT + Points(rec.Total) + kLineBreak;
        // NoSSPlace follows the class places, and the uncertainty cell closes the block.
        rows += blanks + TT + ClassPlaces(rec) + QString::number(rec.NoSSPlace) + TT + UncertaintyCell(rec);
    } else {
        rows += "CD" + TT + SegmentValues(rec, 0) + Points(rec.SegmentTotal(0)) + TT +
                PlaceAndName(rec, QStringLiteral(" / "));
        rows += "OD" + TT + SegmentValues(rec, 1) + Points(rec.SegmentTotal(1)) + kLineBreak;
        rows += "FD" + TT + SegmentValues(rec, 2) + Points(rec.SegmentTotal(2)) + kLineBreak;
        rows += "Totals" + TT + ClassSums(rec) + Points(rec.Total) + kLineBreak;
        rows += blanks + TT + ClassPlaces(rec) + UncertaintyCell(rec);
    }
    ReportText(s, ToTable, rows);
}

void WriteEventResultsReport(SharedState& s, const EventResultsData& data, const QString& competition) {
    // The table is emptied first, so the report holds only this run's rows.
    ClearReportTable(s);
    ReportText(s, Heading, QStringLiteral("Competition:  ") + competition + kLineBreak + kLineBreak);
    ReportText(s, ToTable, Header(data.Discipline));
    // The closing line counts the records that MarkNotSignificant flagged, e.g. "** 3 of 10
    // places".
    const int n = std::clamp<int>(data.EventResultCount, 0, MaxSkaters);
    int marked = 0;
    for (int k = 0; k < n; ++k) {
        const EventResultRecord& rec = data.EventResultRecords[static_cast<std::size_t>(k)];
        WriteEventRows(s, rec, data.Discipline);
        if (rec.NotSignificant == 1) ++marked;
    }
    // The table is written before the closing line, so that line comes after it.
    WriteHtmlTable(s);
    ReportText(s, Heading, QStringLiteral("** ") + QString::number(marked) + QStringLiteral(" of ") +
                               QString::number(n) + QStringLiteral(" places are NOT statistically significant!") + kLineBreak);
}

}  // namespace duv
