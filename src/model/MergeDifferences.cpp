#include "model/MergeDifferences.h"

#include <algorithm>

#include <QDir>

#include "model/Numbers.h"
#include "model/SegmentMerge.h"

namespace duv {

namespace {

constexpr int ElementRows = FirstComponentSlot;  // content slots 0..19 may hold elements

// Whether one judge's content of a skater, whichever table holds it, has
// elements, or component marks.
template <typename Row>
bool ElementsIn(Row row) {
    for (int slot = 0; slot < ElementRows; ++slot)
        if (!row(slot).Code.isEmpty()) return true;
    return false;
}

template <typename Row>
bool ComponentMarksIn(Row row) {
    for (int c = 0; c < ComponentCount; ++c) {
        const ContentRecord& r = row(FirstComponentSlot + c);
        if (!r.Code.isEmpty() || r.Base != 0) return true;
    }
    return false;
}

auto FileRows(const SharedState& s, int skater) {
    return [&s, skater](int slot) -> const ContentRecord& { return s.ProgramContent(skater, slot); };
}

auto BlockRows(const SharedState& s, int skater, int judge) {
    return [&s, skater, judge](int slot) -> const ContentRecord& { return s.JudgeMarksTable(skater, slot, judge); };
}

template <typename Row>
QStringList CodesOf(const ElementSlots& elementSlots, Row row) {
    QStringList codes;
    for (int k = 0; k < elementSlots.count; ++k) codes << row(elementSlots.slot[static_cast<std::size_t>(k)]).Code;
    return codes;
}

QStringList FileElements(const SharedState& s, int i) { return CodesOf(ContentElementSlots(s, i), FileRows(s, i)); }

// The elements judge block j gave the record, in element order.
QStringList JudgeElements(const SharedState& s, int i, int j) {
    return CodesOf(JudgeBlockElementSlots(s, i, j), BlockRows(s, i, j));
}

QStringList RecordElements(const SharedState& s, int i) {
    const SkaterRecord& sk = s.SegmentRecord.Skaters[static_cast<std::size_t>(i)];
    const int count = std::clamp<int>(sk.NumElements, 0, MaxSkaterElements);
    QStringList codes;
    for (int k = 0; k < count; ++k) codes << sk.Elements[static_cast<std::size_t>(k)].Code;
    return codes;
}

// The name a skater row has after a judge's merge: the record's for the
// skaters it holds, else the file's own event.
QString JudgeMergeName(const SharedState& s, int i) {
    if (i < s.SegmentRecord.NumSkaters) return s.SegmentRecord.Skaters[static_cast<std::size_t>(i)].Name;
    if (i < s.EventSetup.NumSkaters) return s.EventSetup.SkaterName[static_cast<std::size_t>(i)];
    return {};
}

MergeDifference::Marks MarksDifference(bool fileElements, bool fileComponents, bool earlierElements,
                                       bool earlierComponents) {
    using Marks = MergeDifference::Marks;
    const bool file = fileElements || fileComponents;
    const bool earlier = earlierElements || earlierComponents;
    if (!file && earlier) return Marks::NoneFromFile;
    if (file && !earlier) return Marks::NoneBefore;
    if (!file) return Marks::Agree;
    if (!fileComponents && earlierComponents) return Marks::NoComponentsFromFile;
    if (fileComponents && !earlierComponents) return Marks::NoComponentsBefore;
    return Marks::Agree;
}

QString SkaterLabel(const MergeDifference& d) {
    const QString name = d.name.trimmed();
    const QString number = QStringLiteral("Skater %1").arg(d.skater + 1);
    return name.isEmpty() ? number : number + QStringLiteral(", ") + name;
}

// "no elements", "1 element (3T)", "3 elements (2A 3T 3Lz)".
QString ElementsText(const QStringList& codes) {
    if (codes.isEmpty()) return QStringLiteral("no elements");
    const QString noun = codes.size() == 1 ? QStringLiteral("element") : QStringLiteral("elements");
    return QStringLiteral("%1 %2 (%3)").arg(codes.size()).arg(noun, codes.join(QLatin1Char(' ')));
}

// "0.80" when the five are equal, else the five.
QString FactorsText(const std::array<Single, ComponentCount>& factors) {
    if (std::all_of(factors.begin(), factors.end(), [&](Single f) { return f == factors[0]; }))
        return FormatFixed(factors[0], 2);
    QStringList parts;
    for (Single f : factors) parts << FormatFixed(f, 2);
    return parts.join(QLatin1Char(' '));
}

QString MarksText(MergeDifference::Marks marks) {
    using Marks = MergeDifference::Marks;
    switch (marks) {
    case Marks::NoneFromFile: return QStringLiteral("no marks from this file, counted as 0");
    case Marks::NoneBefore: return QStringLiteral("no marks from the files merged before, counted as 0");
    case Marks::NoComponentsFromFile: return QStringLiteral("no component marks from this file, counted as 0");
    case Marks::NoComponentsBefore:
        return QStringLiteral("no component marks from the files merged before, counted as 0");
    case Marks::Agree: break;
    }
    return {};
}

// Which element list the record holds after the merge: a judge's replaces
// it, the caller's does not.
QString ListText(const MergeDifference& d) {
    const QString file = ElementsText(d.fileElements);
    const QString record = ElementsText(d.recordElements);
    if (d.caller) {
        if (d.fileElements.isEmpty()) return QStringLiteral("no elements from this file; the record keeps its ") + record;
        return QStringLiteral("this file has %1, the record holds %2; the record keeps its list").arg(file, record);
    }
    if (d.recordElements.isEmpty()) return QStringLiteral("the record now holds this file's ") + file;
    if (d.fileElements.isEmpty()) return QStringLiteral("the record held %1 and now holds none").arg(record);
    return QStringLiteral("this file has %1, the record held %2; the record now holds this file's list").arg(file, record);
}

// How marks given element by element (`given`) fall on the record's list by
// position: each element of the list that now has the mark given for another
// element ("3T (graded for 2A)") or none ("3Lz (no grade, counted as 0)"),
// and the elements given past the end of the list, whose marks no longer
// count.
struct Standing {
    QStringList against;
    bool shifted = false;  // some element has the mark given for another
    QStringList leftOut;
};

Standing StandingOf(const QStringList& given, const QStringList& list, const QString& givenFor, const QString& none) {
    Standing st;
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (k >= given.size()) {
            st.against << QStringLiteral("%1 (%2)").arg(list[k], none);
        } else if (given[k] != list[k]) {
            st.against << QStringLiteral("%1 (%2 %3)").arg(list[k], givenFor, given[k]);
            st.shifted = true;
        }
    }
    for (qsizetype k = list.size(); k < given.size(); ++k) st.leftOut << given[k];
    return st;
}

// A judge column with the file its marks came from: "2 (C:\panel\j3.duv)".
QString JudgeText(int number, const QString& file) {
    const QString source = file.isEmpty() ? QStringLiteral("file not known") : QDir::toNativeSeparators(file);
    return QStringLiteral("%1 (%2)").arg(number).arg(source);
}

// "Judge 2 (f2)", "Judges 1 (f1) and 2 (f2)", "Judges 1 (f1), 2 (f2) and 4 (f4)".
QString JudgesText(const QList<int>& numbers, const std::vector<QString>& files) {
    QStringList parts;
    for (int n : numbers) {
        const auto j = static_cast<std::size_t>(n - 1);
        parts << JudgeText(n, j < files.size() ? files[j] : QString());
    }
    if (parts.size() == 1) return QStringLiteral("Judge ") + parts.front();
    const QString last = parts.takeLast();
    return QStringLiteral("Judges %1 and %2").arg(parts.join(QStringLiteral(", ")), last);
}

// The grades of the judges merged before, where the file's list replaces the
// record's: one line per group of judges who gave the same list. Not told
// when none of them has marks for the skater (the skater's line says so).
QStringList EarlierJudgeLines(const MergeDifference& d) {
    QStringList lines;
    if (d.caller || d.fileElements == d.recordElements || d.marks == MergeDifference::Marks::NoneBefore) return lines;
    std::vector<std::pair<QStringList, QList<int>>> groups;
    for (std::size_t j = 0; j < d.earlierElements.size(); ++j) {
        const QStringList& given = d.earlierElements[j];
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == given; });
        if (group == groups.end()) group = groups.insert(groups.end(), {given, {}});
        group->second << static_cast<int>(j) + 1;
    }
    for (const auto& [given, judges] : groups) {
        const Standing st = StandingOf(given, d.fileElements, QStringLiteral("graded for"),
                                       QStringLiteral("no grade, counted as 0"));
        if (st.against.isEmpty()) continue;
        QString line = SkaterLabel(d) + QStringLiteral(": the grades of ") + JudgesText(judges, d.earlierFiles) +
                       QStringLiteral(" now stand against: ") + st.against.join(QStringLiteral(", "));
        const QString codes = st.leftOut.join(QLatin1Char(' '));
        if (judges.size() > 1 && !st.leftOut.isEmpty())
            line += QStringLiteral("; their grades for %1 no longer count").arg(codes);
        else if (st.leftOut.size() == 1)
            line += QStringLiteral("; its grade for %1 no longer counts").arg(codes);
        else if (st.leftOut.size() > 1)
            line += QStringLiteral("; its grades for %1 no longer count").arg(codes);
        lines << line;
    }
    return lines;
}

// The caller's flags go to the record's elements by position; told where
// some now stand against an element the caller did not call there.
QStringList CallerFlagLines(const MergeDifference& d) {
    if (!d.caller) return {};
    const Standing st = StandingOf(d.fileElements, d.recordElements, QStringLiteral("called as"),
                                   QStringLiteral("not called, keeps its flags"));
    if (!st.shifted) return {};
    QString line = SkaterLabel(d) + QStringLiteral(": this file's flags (second half, sequence, invalid) now stand against: ") +
                   st.against.join(QStringLiteral(", "));
    if (!st.leftOut.isEmpty())
        line += QStringLiteral("; its flags for %1 no longer count").arg(st.leftOut.join(QLatin1Char(' ')));
    return {line};
}

QString DifferenceText(const MergeDifference& d) {
    QStringList clauses;
    if (d.marks != MergeDifference::Marks::Agree) clauses << MarksText(d.marks);
    if (d.fileElements != d.recordElements) clauses << ListText(d);
    if (d.factorsChange)
        clauses << QStringLiteral("the component factors are now %1 instead of %2")
                       .arg(FactorsText(d.fileFactors), FactorsText(d.recordFactors));
    return SkaterLabel(d) + QStringLiteral(": ") + clauses.join(QStringLiteral("; "));
}

}  // namespace

bool HasElements(const SharedState& s, int skater) { return ElementsIn(FileRows(s, skater)); }
bool HasComponentMarks(const SharedState& s, int skater) { return ComponentMarksIn(FileRows(s, skater)); }
bool HasElements(const SharedState& s, int skater, int judgeBlock) {
    return ElementsIn(BlockRows(s, skater, judgeBlock));
}
bool HasComponentMarks(const SharedState& s, int skater, int judgeBlock) {
    return ComponentMarksIn(BlockRows(s, skater, judgeBlock));
}

std::vector<MergeDifference> JudgeFileDifferences(const SharedState& s) {
    std::vector<MergeDifference> found;
    const int earlier = s.SegmentRecord.NumJudges;
    if (earlier <= 0 || earlier >= MaxJudges) return found;
    // Every row, as the merge takes every row: the caller's event may hold
    // more skaters than the first judge's.
    for (int i = 0; i < MaxSkaters; ++i) {
        bool earlierElements = false;
        bool earlierComponents = false;
        for (int j = 0; j < earlier; ++j) {
            earlierElements = earlierElements || HasElements(s, i, j);
            earlierComponents = earlierComponents || HasComponentMarks(s, i, j);
        }
        MergeDifference d;
        d.skater = i;
        d.marks = MarksDifference(HasElements(s, i), HasComponentMarks(s, i), earlierElements, earlierComponents);
        d.fileElements = FileElements(s, i);
        d.recordElements = RecordElements(s, i);
        const SkaterRecord& sk = s.SegmentRecord.Skaters[static_cast<std::size_t>(i)];
        for (int c = 0; c < ComponentCount; ++c) {
            d.fileFactors[static_cast<std::size_t>(c)] = s.ProgramContent(i, FirstComponentSlot + c).Points;
            d.recordFactors[static_cast<std::size_t>(c)] = sk.Components[static_cast<std::size_t>(c)].Factor;
        }
        // Factors matter once earlier marks are weighted by them.
        d.factorsChange = (earlierElements || earlierComponents) && d.fileFactors != d.recordFactors;
        if (d.marks == MergeDifference::Marks::Agree && d.fileElements == d.recordElements && !d.factorsChange)
            continue;
        d.name = JudgeMergeName(s, i);
        for (int j = 0; j < earlier; ++j) {
            d.earlierElements.push_back(JudgeElements(s, i, j));
            d.earlierFiles.push_back(s.MergedJudgeFile[static_cast<std::size_t>(j)]);
        }
        found.push_back(d);
    }
    return found;
}

std::vector<MergeDifference> CallerFileDifferences(const SharedState& s) {
    std::vector<MergeDifference> found;
    if (s.SegmentRecord.NumJudges <= 0) return found;
    // The record takes the caller's skaters; those are the ones it will hold.
    const int skaters = std::clamp<int>(s.EventSetup.NumSkaters, 0, MaxSkaters);
    for (int i = 0; i < skaters; ++i) {
        MergeDifference d;
        d.caller = true;
        d.fileElements = FileElements(s, i);
        d.recordElements = RecordElements(s, i);
        if (d.fileElements == d.recordElements) continue;
        d.skater = i;
        d.name = s.EventSetup.SkaterName[static_cast<std::size_t>(i)];
        found.push_back(d);
    }
    return found;
}

QStringList MergeDifferenceLines(const QString& path, const std::vector<MergeDifference>& differences) {
    QStringList lines;
    if (differences.empty()) return lines;
    lines << QDir::toNativeSeparators(path) + QStringLiteral(" differs from the files merged before:");
    for (const MergeDifference& d : differences)
        lines << DifferenceText(d) << EarlierJudgeLines(d) << CallerFlagLines(d);
    return lines;
}

}  // namespace duv
