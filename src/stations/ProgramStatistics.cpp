#include "stations/ProgramStatistics.h"

#include <vector>

#include "model/Numbers.h"
#include "model/SharedState.h"

namespace duv {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Tab = QStringLiteral("\t");

using Value = Single SharedState::*;

// A line of the point distribution: its label, the TABs that follow it
// (the same in every report that prints it) and the value it shows.
struct DistributionLine {
    const char* label;
    int tabs;
    Value value;
};

constexpr DistributionLine Jumps{"Points from jumps", 3, &SharedState::PointsFromJumps};
constexpr DistributionLine JumpCombinations{"Points from jump combinations", 2,
                                            &SharedState::PointsFromJumpCombinations};
constexpr DistributionLine Spins{"Points from spins", 3, &SharedState::PointsFromSpins};
constexpr DistributionLine Sequences{"Points from sequences", 2, &SharedState::PointsFromSequences};
constexpr DistributionLine Lifts{"Points from lifts", 3, &SharedState::PointsFromLifts};
constexpr DistributionLine Throws{"Points from throws", 3, &SharedState::PointsFromThrows};
constexpr DistributionLine DeathSpirals{"Points from death spirals", 2, &SharedState::PointsFromDeathSpirals};
constexpr DistributionLine Twizzles{"Points from twizzles", 3, &SharedState::PointsFromTwizzles};
constexpr DistributionLine TechnicalPC{"Points from technical PC marks", 2, &SharedState::PointsFromTechnicalPC};

// What sets the reports apart.
struct Layout {
    // " % of potential max." after the elements share and after the total share.
    bool elementsShareWords;
    bool totalShareWords;
    // The element lines of the distribution, in order; the first carries
    // " % of total points".
    std::vector<DistributionLine> listed;
    // The element values that the technical total adds, in order, before the
    // technical component points; empty: the listed lines' values.
    std::vector<Value> technical = {};
};

// Every element category a report lists also counts in its technical total,
// so the two technical lines and the presentation line add up to the actual
// total mark (jump combinations included in the pairs report). The
// compulsory-dance total also adds lifts, spins and twizzles, which that
// report does not list.
const Layout& LayoutOf(StatisticsReport report) {
    static const Layout singles{true, true, {Jumps, JumpCombinations, Spins, Sequences}};
    static const Layout pairs{true, false, {Lifts, Throws, Jumps, JumpCombinations, Spins, DeathSpirals, Sequences}};
    static const Layout dance{true, false, {Lifts, Spins, Twizzles, Sequences}};
    static const Layout compulsoryDance{
        false, true, {Sequences},
        {&SharedState::PointsFromLifts, &SharedState::PointsFromSpins, &SharedState::PointsFromTwizzles,
         &SharedState::PointsFromSequences}};
    switch (report) {
    case StatisticsReport::Pairs:
        return pairs;
    case StatisticsReport::Dance:
        return dance;
    case StatisticsReport::CompulsoryDance:
        return compulsoryDance;
    case StatisticsReport::Singles:
        break;
    }
    return singles;
}

QString Title(const SharedState& s, StatisticsReport report) {
    switch (report) {
    case StatisticsReport::Pairs:
        return QStringLiteral("PROGRAM STATISTICS FOR PAIRS");
    case StatisticsReport::Dance:
        return QStringLiteral("PROGRAM STATISTICS FOR DANCE");
    case StatisticsReport::CompulsoryDance:
        return QStringLiteral("PROGRAM STATISTICS FOR COMPULOSRY DANCE");
    case StatisticsReport::Singles:
        break;
    }
    return QStringLiteral("PROGRAM STATISTICS FOR ") + s.SelectedLevel + QStringLiteral("  ") + s.CurrentSegmentCode;
}

QString Points(Single value) { return FormatFixed(value, 3); }
QString Share(Single value) { return FormatFixed(value, 1); }

// The share of a figure in its potential, followed by the words when asked;
// nothing when the potential is 0.
QString ShareOfPotential(Single figure, Single potential, bool words) {
    if (potential == 0) return {};
    const auto share = static_cast<Single>(static_cast<Single>(figure / potential) * Single(100));
    return Share(share) + (words ? QStringLiteral(" % of potential max.") : QString());
}

}  // namespace

StatisticsReport StatisticsReportFor(const QString& segmentCode) {
    if (segmentCode == QLatin1String("DCD")) return StatisticsReport::CompulsoryDance;
    if (segmentCode == QLatin1String("DOD") || segmentCode == QLatin1String("DFD")) return StatisticsReport::Dance;
    if (segmentCode == QLatin1String("PSP") || segmentCode == QLatin1String("PFS")) return StatisticsReport::Pairs;
    return StatisticsReport::Singles;
}

QString ProgramStatisticsText(const SharedState& s, StatisticsReport report) {
    const Layout& layout = LayoutOf(report);
    const Single actual = s.ActualTotal;
    const auto elements = static_cast<Single>(static_cast<Single>(actual - s.PointsFromTechnicalPC) -
                                              s.PointsFromPresentationPC);

    QString text = Title(s, report) + CrLf + CrLf;
    text += QStringLiteral("POTENTIAL MAX. ELEMENTS MARK") + Tab + Points(s.PotentialMaxElements) + CrLf;
    text += QStringLiteral("POTENTIAL MIN. ELEMENTS MARK") + Tab + Points(s.PotentialMinElements) + CrLf;
    text += QStringLiteral("ACTUAL TOTAL ELEMENTS MARK") + Tab + Points(elements) + Tab +
            ShareOfPotential(elements, s.PotentialMaxElements, layout.elementsShareWords) + CrLf;
    text += CrLf;
    text += QStringLiteral("POTENTIAL MAX. TOTAL MARK") + Tab + Points(s.PotentialMaxTotal) + CrLf;
    text += QStringLiteral("ACTUAL TOTAL MARK") + Tab + Tab + Points(actual) + Tab +
            ShareOfPotential(actual, s.PotentialMaxTotal, layout.totalShareWords) + CrLf;
    text += CrLf;
    if (actual == 0) return text;

    // The share of a value in the actual total mark.
    const auto shareOfTotal = [actual](Single value) {
        return Share(static_cast<Single>(static_cast<Single>(value * Single(100)) / actual));
    };
    const auto line = [&](const QString& label, int tabs, Single value) {
        return label + Tab.repeated(tabs) + Points(value) + Tab + shareOfTotal(value);
    };

    text += CrLf + QStringLiteral("POINT DISTRIBUTION") + CrLf + CrLf;
    bool first = true;
    for (const DistributionLine& d : layout.listed) {
        text += line(QString::fromLatin1(d.label), d.tabs, s.*d.value);
        if (first) text += QStringLiteral(" % of total points");
        text += CrLf;
        first = false;
    }
    Single technical = 0;
    if (layout.technical.empty()) {
        for (const DistributionLine& d : layout.listed) technical += s.*d.value;
    } else {
        for (const Value v : layout.technical) technical += s.*v;
    }
    technical += s.PointsFromTechnicalPC;
    text += line(QString::fromLatin1(TechnicalPC.label), TechnicalPC.tabs, s.PointsFromTechnicalPC) + CrLf;
    text += line(QStringLiteral("TOTAL TECHNICAL POINTS"), 2, technical) + CrLf;
    text += CrLf;
    text += line(QStringLiteral("Points from presentation PC marks"), 1, s.PointsFromPresentationPC) + CrLf;
    text += line(QStringLiteral("TOTAL PRESENTATION POINTS"), 1, s.PointsFromPresentationPC) + CrLf;
    return text;
}

}  // namespace duv
