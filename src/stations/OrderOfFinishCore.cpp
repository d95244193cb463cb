/*
 * Computes the Current Marks and Deductions table as plain text lines. ComputeJudgeLine sums one
 * judge's valid elements, weighted component marks and deduction for a skater. OrderOfFinishLines
 * turns those figures into lines, putting each value at a fixed character column through
 * ColumnLine, which appends each finished line to the caller's list. The skater and judge counts
 * read from the state are clamped to the table bounds first.
 */
#include "stations/OrderOfFinishCore.h"

#include <algorithm>

#include "model/Numbers.h"

namespace duv {

namespace {

// A text line built value by value at character columns.
class ColumnLine {
public:
    explicit ColumnLine(QStringList& out) : out_(out) {}

    // Moves to column (counted from 1); past it already, the line ends and the
    // next one starts blank up to that column.
    ColumnLine& at(int column, const QString& text) {
        const int position = column - 1;
        // Example: a 25-character name followed by at(23, ...) puts the name on its own line; the
        // next line is padded with 22 spaces before the value.
        if (line_.size() > position) {
            out_.append(line_);
            line_.clear();
        }
        // leftJustified pads with spaces but never truncates, so text already at or before the
        // position is kept whole.
        line_ = line_.leftJustified(position, QLatin1Char(' ')) + text;
        return *this;
    }
    ColumnLine& text(const QString& text) {
        line_ += text;
        return *this;
    }
    // The last line reaches the list only through end(); without it, that text is lost.
    void end() {
        out_.append(line_);
        line_.clear();
    }

private:
    QStringList& out_;
    QString line_;
};

// A fixed form with at least two integer digits ("00.000"): 6.5 gives "06.500".
QString FormatTwoDigits(Single value, int decimals) {
    QString text = FormatFixed(value, decimals);
    const bool negative = text.startsWith(QLatin1Char('-'));
    const int digitsStart = negative ? 1 : 0;
    const int point = static_cast<int>(text.indexOf(QLatin1Char('.')));
    // Example: "-6.500" has its point at index 2 after a sign, so one integer digit; a '0' goes in
    // after the sign, giving "-06.500". Text without a point counts all its characters after the
    // sign.
    const int integerDigits = (point < 0 ? static_cast<int>(text.size()) : point) - digitsStart;
    if (integerDigits < 2) text.insert(digitsStart, QString(2 - integerDigits, QLatin1Char('0')));
    return text;
}

// Start columns of the PC1..PC5 headings and values, seven characters apart.
constexpr int MarkColumns[5] = {32, 39, 46, 53, 60};

}  // namespace

JudgeLineFigures ComputeJudgeLine(const SharedState& s, int skater, int judge) {
    JudgeLineFigures f;
    double elements = 0;
    for (int slot = 0; slot < ElementRows; ++slot) {
        const ContentRecord& r = s.JudgeMarksTable(skater, slot, judge);
        // An element flagged Invalid adds nothing, neither its base nor its GOE points.
        if (r.Invalid != 0) continue;
        // SecondHalf is stored as -1 or 0: a "T" element's base counts 1.1 times.
        elements += (1.0 - r.SecondHalf * 0.1) * static_cast<double>(r.Base) + static_cast<double>(r.GoePoints);
    }
    double weighted = 0;
    for (int c = 0; c < ComponentCount; ++c) {
        // Only Base is read from the component slots; each mark is weighted by s.weight(c) for the
        // total.
        const Single mark = s.JudgeMarksTable(skater, FirstComponentSlot + c, judge).Base;
        f.marks[static_cast<std::size_t>(c)] = mark;
        weighted += static_cast<double>(s.weight(c)) * static_cast<double>(mark);
    }
    f.deduction = s.JudgeMarksTable(skater, SkaterHeaderSlot, judge).Deduction;
    f.elements = static_cast<Single>(elements);
    // Example: weighted marks 30, elements 40.5 and deduction 1 give a total of 69.5.
    f.total = static_cast<Single>(weighted + elements - static_cast<double>(f.deduction));
    return f;
}

QString OrderOfFinishHeading() {
    QStringList out;
    ColumnLine line(out);
    line.text(QStringLiteral("Skater")).at(21, QStringLiteral("Elements"));
    for (int c = 0; c < ComponentCount; ++c) line.at(MarkColumns[c], QStringLiteral("PC%1").arg(c + 1));
    line.at(67, QStringLiteral("Deduct")).at(78, QStringLiteral("Total")).end();
    // Every heading starts after the end of the text before it, so out holds exactly one line.
    return out.constFirst();
}

QStringList OrderOfFinishLines(const SharedState& s) {
    QStringList out{OrderOfFinishHeading(), QString()};
    const int skaters = std::clamp<int>(s.SkaterNameCount, 0, MaxSkaters);
    const int judges = std::clamp<int>(s.EventSetup.NumJudges, 0, MaxJudges);
    for (int skater = 0; skater < skaters; ++skater) {
        for (int judge = 0; judge < judges; ++judge) {
            const JudgeLineFigures f = ComputeJudgeLine(s, skater, judge);
            ColumnLine line(out);
            // Only judge 0's line starts with the name; the other judges' lines start blank.
            if (judge == 0) line.text(s.SkaterNames[static_cast<std::size_t>(skater)].trimmed());
            line.at(23, FormatFixed(f.elements, 3));
            for (int c = 0; c < ComponentCount; ++c)
                line.at(MarkColumns[c], FormatFixed(f.marks[static_cast<std::size_t>(c)], 2));
            // Only the total is padded to at least two integer digits.
            line.at(68, FormatFixed(f.deduction, 2)).at(78, FormatTwoDigits(f.total, 3)).end();
        }
        out.append(QString());
    }
    return out;
}

}  // namespace duv
