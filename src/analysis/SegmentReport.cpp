/*
 * Writes the segment report for the skaters of the segment the session has loaded. SegmentReport
 * first empties the Message Center, then selects every entry of the skater list in turn under a
 * MessageCenterBatch, then has SegmentReportWriter place and write. place() ranks the skaters by
 * each judge's total, by the panel total, by each class's panel points and by each judge's points
 * in classes 0..4. It stores these places in the skaters' JudgePlace and in the
 * SegmentReportResult. write() then reads those places back while it sends ten sections of text to
 * the Message Center and, for most sections, to the report table that WriteHtmlTable writes out.
 * The screen overload adds a busy cursor around the run and always shows the Message Center
 * afterwards.
 */
#include "analysis/SegmentReport.h"

#include <algorithm>
#include <vector>

#include "analysis/ReportTexts.h"
#include "model/Numbers.h"
#include "model/Reports.h"
#include "platform/CursorGuard.h"
#include "results/ROREzivodu.h"

namespace duv {

namespace {

// ToCenter sends text to the Message Center alone. The other two add ReportAsHeading or
// ReportToTable, for the section headings and for the rows that WriteHtmlTable writes after each
// ClearReportTable.
constexpr int ToCenter = ReportToMessageCenter;
constexpr int Heading = ReportToMessageCenter | ReportAsHeading;
constexpr int ToTable = ReportToMessageCenter | ReportToTable;

// The first four enumerators are the row indexes of the headings table in ClassHeading (Singles 0,
// Pairs 1, CompulsoryDance 2, Dance 3). Other must stay last, and the code never uses it as an
// index.
enum class Discipline { Singles, Pairs, CompulsoryDance, Dance, Other };

// The segment code must match exactly. Any code not listed gives Other, which yields no class
// headings for 0..3 and an empty finish header.
Discipline DisciplineOf(const QString& code) {
    for (const char* c : {"lsp", "lfs", "msp", "mfs"})
        if (code == QLatin1String(c)) return Discipline::Singles;
    if (code == QLatin1String("psp") || code == QLatin1String("pfs")) return Discipline::Pairs;
    if (code == QLatin1String("dcd")) return Discipline::CompulsoryDance;
    if (code == QLatin1String("dod") || code == QLatin1String("dfd")) return Discipline::Dance;
    return Discipline::Other;
}

// The heading of the places section of classes 0..3; empty for other codes.
QString ClassHeading(Discipline d, int cls) {
    static const char* const headings[4][4] = {
        {"Places for Jumps", "Places for Spins", "Places for Sequences", "Places for Skating Skills and Transitions"},
        {"Places for Jumps/Lifts", "Places for Spins/DS", "Places for Sequences",
         "Places for Skating Skills and Transitions"},
        {"Places for Pattern 1", "Places for Pattern 2", "Places for Patterns 3 and 4", "Places for Skating and Timing"},
        {"Places for Lifts", "Places for Spins", "Places for Sequences/Twizzles",
         "Places for Skating Skills and Transitions"},
    };
    // Class 4 has the same heading for every discipline, Other included, so it is checked before
    // Other returns empty. write passes only classes 0..4.
    if (cls == 4) return QStringLiteral("Places for Presentation");
    if (d == Discipline::Other) return {};
    return QLatin1String(headings[static_cast<int>(d)][cls]);
}

// The header cells of the order of finish, TABs included; none for other codes.
QStringList FinishHeader(Discipline d) {
    // Each cell carries its own trailing TABs, so the cells are written back to back. The last
    // cell has none before the line break. There is one cell for the panel total and then one for
    // each class that finishClasses gives.
    const QString tt = kTab + kTab;
    switch (d) {
        case Discipline::Singles:
            return {"All Skills" + tt, "Jumps" + tt, "Spins" + tt, "Seq" + tt, "Basic" + tt, "Present" + tt,
                    "Omit Spins & Seq" + kTab, QStringLiteral("Omit GoE")};
        case Discipline::Pairs:
            return {"All Skills" + tt, "Lifts/Jumps" + kTab, "Spins/DSs" + kTab, "Seq" + tt, "Basic" + tt,
                    "Present" + tt, "Omit Spins/DS & Seq" + kTab, QStringLiteral("Omit GoE")};
        case Discipline::CompulsoryDance:
            return {"All Skills" + tt, "Pattern 1" + tt, "Pattern 2" + tt, "Pattern 3" + tt, "Basic" + tt,
                    "Present" + tt, QStringLiteral("Omit GoE")};
        case Discipline::Dance:
            return {"All Skills" + tt, "Lifts" + tt, "Spins" + tt, "Seq/Twz" + tt, "Basic" + tt, "Present" + tt,
                    "Omit Spins & Seq" + kTab, QStringLiteral("Omit GoE")};
        case Discipline::Other: break;
    }
    return {};
}

// Points are shown with two decimals and shares with three.
QString Points(Single v) { return FormatFixed(v, 2); }
QString Share(Single v) { return FormatFixed(v, 3); }
QString Number(int v) { return QString::number(v); }

class SegmentReportWriter {
public:
    // The judge and skater counts are clamped to the fixed array sizes. Every loop below runs over
    // these clamped counts, and a negative count in the record gives empty loops.
    SegmentReportWriter(ResultsSession& session, SegmentReportResult& out)
        : session_(session),
          s_(session.shared()),
          r_(session.state()),
          out_(out),
          judges_(std::clamp<int>(s_.SegmentRecord.NumJudges, 0, MaxJudges)),
          skaters_(std::clamp<int>(s_.SegmentRecord.NumSkaters, 0, MaxSkaters)),
          discipline_(DisciplineOf(s_.SegmentRecord.EventSegment)) {}

    void place();
    // The sections come in report order. classPlaces and orderOfFinish print places that place()
    // stored, so place() must run first. subPoints fills SkillDistribution, and skillDistribution
    // then converts it into shares.
    void write() {
        pointTotals();
        subPoints();
        skillDistribution();
        for (int cls = 0; cls <= 4; ++cls) classPlaces(cls);
        goeDistribution();
        orderOfFinish();
    }

private:
    // No bounds check here: callers keep k below skaters_ and j below judges_.
    SkaterRecord& skater(int k) { return s_.SegmentRecord.Skaters[static_cast<std::size_t>(k)]; }
    Single judgeTotal(int k, int j) { return skater(k).JudgeTotal[static_cast<std::size_t>(j)]; }
    void text(int flags, const QString& t) { ReportText(s_, flags, t); }
    void judgeHeader(const QString& after);
    // Places by judge (and the name), then the values, two rows per skater.
    void placesAndValues(const std::function<int(int, int)>& place, const std::function<Single(int, int)>& value);

    void pointTotals();
    void subPoints();
    void skillDistribution();
    void classPlaces(int cls);
    void goeDistribution();
    void orderOfFinish();
    // These are the columns of the order of finish: every class, except that class 5 is left out
    // for compulsory dance. FinishHeader must list the same columns in the same order.
    std::vector<int> finishClasses() const {
        std::vector<int> classes;
        for (int c = 0; c < SkillClasses; ++c)
            if (c != 5 || discipline_ != Discipline::CompulsoryDance) classes.push_back(c);
        return classes;
    }

    ResultsSession& session_;
    SharedState& s_;
    ResultsState& r_;
    SegmentReportResult& out_;
    const int judges_;
    const int skaters_;
    const Discipline discipline_;
};

// Each ranking refills the shared values vector for all skaters and asks PlaceValues for places
// with exact ties. For example, totals 50, 48, 50 give places 1, 3, 1, and store writes each place
// to its target. Per-judge places are made for classes 0..4 only, panel places for every class.
void SegmentReportWriter::place() {
    std::vector<Single> values(static_cast<std::size_t>(skaters_));
    auto placeBy = [&](const std::function<Single(int)>& value, const std::function<void(int, int)>& store) {
        for (int k = 0; k < skaters_; ++k) values[static_cast<std::size_t>(k)] = value(k);
        const std::vector<int> places = PlaceValues(values);
        for (int k = 0; k < skaters_; ++k) store(k, places[static_cast<std::size_t>(k)]);
    };
    for (int j = 0; j < judges_; ++j)
        placeBy([&](int k) { return judgeTotal(k, j); },
                [&](int k, int p) { skater(k).JudgePlace[static_cast<std::size_t>(j)] = static_cast<Integer>(p); });
    placeBy([&](int k) { return r_.PanelTotal[static_cast<std::size_t>(k)]; },
            [&](int k, int p) { out_.PanelTotalPlaces[static_cast<std::size_t>(k)] = static_cast<Integer>(p); });
    for (int c = 0; c < SkillClasses; ++c)
        placeBy([&](int k) { return r_.PanelSkillPoints(k, c); },
                [&](int k, int p) { out_.PanelSkillPlaces(k, c) = static_cast<Integer>(p); });
    for (int c = 0; c <= 4; ++c)
        for (int j = 0; j < judges_; ++j)
            placeBy([&](int k) { return r_.SkillPoints(k, j, c); },
                    [&](int k, int p) { out_.SkillPlaces(k, j, c) = static_cast<Integer>(p); });
}

// Writes one header cell per judge, "J1" then `after`, "J2" then `after`, and so on, followed by a
// blank line.
void SegmentReportWriter::judgeHeader(const QString& after) {
    for (int j = 0; j < judges_; ++j) text(ToTable, QLatin1Char('J') + Number(j + 1) + after);
    text(ToTable, kLineBreak + kLineBreak);
}

// Each skater takes two rows: the judges' places followed by the skater's name, then the judges'
// values. A blank line follows.
void SegmentReportWriter::placesAndValues(const std::function<int(int, int)>& place,
                                          const std::function<Single(int, int)>& value) {
    for (int k = 0; k < skaters_; ++k) {
        for (int j = 0; j < judges_; ++j) text(ToTable, Number(place(k, j)) + kTab);
        text(ToTable, DisplayName(skater(k)) + kLineBreak);
        for (int j = 0; j < judges_; ++j) text(ToTable, Points(value(k, j)) + kTab);
        text(ToTable, kLineBreak + kLineBreak);
    }
}

// Clearing the table first makes the HTML table hold this section only. The heading names the
// competition and event from the session's list texts.
void SegmentReportWriter::pointTotals() {
    ClearReportTable(s_);
    text(Heading, QStringLiteral("POINT TOTALS AND PLACES FOR EACH JUDGE FOR ") + session_.competitionListText() +
                      QLatin1Char(' ') + session_.eventListText() + kLineBreak + kLineBreak);
    judgeHeader(kTab);
    placesAndValues([&](int k, int j) { return int{skater(k).JudgePlace[static_cast<std::size_t>(j)]}; },
                    [&](int k, int j) { return judgeTotal(k, j); });
    text(ToCenter, kLineBreak);
    WriteHtmlTable(s_);
}

void SegmentReportWriter::subPoints() {
    text(ToCenter, QStringLiteral("SUB-POINTS BY CLASS OF SKILL (WITH PERCENT) FOR EACH JUDGE") + kLineBreak + kLineBreak);
    for (int j = 0; j < judges_; ++j) text(ToCenter, QLatin1Char('J') + Number(j + 1) + kTab + kTab);
    text(ToCenter, kLineBreak + kLineBreak);
    // The totals are zeroed and then summed over every skater and judge: indexes 0..4 per class
    // and index 5 across the five. skillDistribution divides them later.
    std::array<Single, 6>& dist = out_.SkillDistribution;
    dist.fill(0);
    for (int k = 0; k < skaters_; ++k) {
        for (int c = 0; c < SkillClasses; ++c) {
            for (int j = 0; j < judges_; ++j) {
                const Single points = r_.SkillPoints(k, j, c);
                // Classes 5 and 6 are printed but take no part in the distribution.
                if (c <= 4) {
                    dist[static_cast<std::size_t>(c)] += points;
                    dist[5] += points;
                }
                // A judge's total of 0 forms no share: "(-)" keeps the columns.
                const Single total = judgeTotal(k, j);
                // The share is the class points over that judge's total for the skater. For
                // example, 12.5 of 50 prints "(0.250)".
                const QString share = total != 0 ? Share(points / total) : QStringLiteral("-");
                text(ToCenter, Points(points) + kTab + QLatin1Char('(') + share + QLatin1Char(')') + kTab);
            }
            // PanelColumn reads the panel's average for the class instead of a judge's points.
            text(ToCenter, QStringLiteral("Ave: ") + Points(r_.SkillPoints(k, PanelColumn, c)));
            text(ToCenter, kLineBreak);
        }
        text(ToCenter, kLineBreak);
    }
}

void SegmentReportWriter::skillDistribution() {
    text(ToCenter, QStringLiteral("SKILL DISTRIBUTION FOR THIS EVENT SEGMENT (PERCENT)") + kLineBreak + kLineBreak);
    std::array<Single, 6>& dist = out_.SkillDistribution;
    for (int c = 0; c <= 4; ++c) {
        // Each class sum is divided in place by the five-class sum, which stays unchanged at index
        // 5. For example, 30 of 100 becomes 0.300. With a sum of 0 the class sums are left as they
        // are.
        if (dist[5] != 0) dist[static_cast<std::size_t>(c)] /= dist[5];
        text(ToCenter, QStringLiteral("Skill ") + Number(c + 1) + QStringLiteral("   (") +
                           Share(dist[static_cast<std::size_t>(c)]) + QLatin1Char(')') + kLineBreak);
    }
    text(ToCenter, kLineBreak + kLineBreak);
}

void SegmentReportWriter::classPlaces(int cls) {
    if (cls == 2) {
        // Sequences are left out only where no judge gave any skater a point in them.
        bool any = false;
        // The search stops at the first nonzero point.
        for (int k = 0; k < skaters_ && !any; ++k)
            for (int j = 0; j < judges_ && !any; ++j) any = r_.SkillPoints(k, j, 2) != 0;
        if (!any) return;
    }
    // Each class is its own table. A heading is written only when ClassHeading gives one.
    ClearReportTable(s_);
    const QString heading = ClassHeading(discipline_, cls);
    if (!heading.isEmpty()) text(Heading, heading + kLineBreak + kLineBreak);
    judgeHeader(kTab);
    placesAndValues([&](int k, int j) { return int{out_.SkillPlaces(k, j, cls)}; },
                    [&](int k, int j) { return r_.SkillPoints(k, j, cls); });
    text(ToCenter, kLineBreak + kLineBreak);
    WriteHtmlTable(s_);
}

void SegmentReportWriter::goeDistribution() {
    ClearReportTable(s_);
    text(Heading, QStringLiteral("DISTRIBUTION OF GoEs FOR THIS EVENT SEGMENT (WITH FRACTION)") + kLineBreak + kLineBreak);
    // Grades -3..+3 are counted at index grade + 3, so -1 lands at index 2. Grades outside that
    // range are not counted at all.
    std::array<int, 7>& counts = out_.GoeCounts;
    counts.fill(0);
    for (int k = 0; k < skaters_; ++k) {
        const SkaterRecord& sk = skater(k);
        // Clamped so that a bad element count never reads past the Elements array.
        const int elements = std::clamp<int>(sk.NumElements, 0, MaxSkaterElements);
        for (int j = 0; j < judges_; ++j)
            for (int e = 0; e < elements; ++e) {
                const int g = sk.Elements[static_cast<std::size_t>(e)].Grade[static_cast<std::size_t>(j)];
                if (g >= -3 && g <= 3) ++counts[static_cast<std::size_t>(g + 3)];
            }
    }
    int sum = 0;
    for (const int c : counts) sum += c;
    text(ToTable, QStringLiteral("GoE") + kTab + QStringLiteral("No.") + kTab + QStringLiteral("Fraction") + kLineBreak);
    for (int i = 0; i < 7; ++i) {
        const int n = counts[static_cast<std::size_t>(i)];
        // The fraction is taken over all counted grades, for example 3 of 40 gives 0.075. It is 0
        // when no grade was counted, so no division by zero occurs.
        const Single fraction = sum > 0 ? static_cast<Single>(static_cast<double>(n) / sum) : 0.0f;
        text(ToTable, Number(i - 3) + kTab + Number(n) + kTab + QLatin1Char('(') + Share(fraction) + QLatin1Char(')') + kLineBreak);
    }
    text(ToCenter, kLineBreak + kLineBreak);
    WriteHtmlTable(s_);
}

void SegmentReportWriter::orderOfFinish() {
    ClearReportTable(s_);
    text(Heading, QStringLiteral("ORDER OF FINISH BASED ON AVERAGE POINTS AND SUB-POINTS") + kLineBreak + kLineBreak);
    for (const QString& cell : FinishHeader(discipline_)) text(ToTable, cell);
    text(ToTable, kLineBreak + kLineBreak);
    const QString tt = kTab + kTab;
    const std::vector<int> classes = finishClasses();
    for (int k = 0; k < skaters_; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        // The places and points here are the panel's, from place(). A class that was never placed
        // prints -1.
        text(ToTable, Number(out_.PanelTotalPlaces[ks]) + tt);
        for (const int c : classes) text(ToTable, Number(out_.PanelSkillPlaces(k, c)) + tt);
        text(ToTable, DisplayName(skater(k)) + kLineBreak);
        text(ToTable, Points(r_.PanelTotal[ks]) + tt);
        for (const int c : classes) text(ToTable, Points(r_.PanelSkillPoints(k, c)) + tt);
        text(ToTable, kLineBreak + kLineBreak);
    }
    text(ToTable, kLineBreak);
    WriteHtmlTable(s_);
}

}  // namespace

// -1 marks a place that no ranking has filled. Places set by place() start at 1.
SegmentReportResult::SegmentReportResult() {
    SkillPlaces.fill(-1);
    PanelSkillPlaces.fill(-1);
    PanelTotalPlaces.fill(-1);
}

SegmentReportResult SegmentReport(ResultsSession& session, const ReportWalkHooks& hooks) {
    SharedState& s = session.shared();
    // Without the screen hook only the pending Message Center text is emptied.
    if (hooks.clearMessageCenter) hooks.clearMessageCenter();
    else s.Reports.MessageCenterText.clear();

    SegmentReportResult result;
    {
        // The batch keeps the Message Center listener off until the closing brace. The whole
        // report reaches the window once, before the result is returned.
        const MessageCenterBatch batch(s);
        const int entries = static_cast<int>(session.state().SkaterList.size());
        // Each selection's messages go through hooks.show. The last entry stays selected while
        // placing and writing run.
        for (int i = 0; i < entries; ++i) hooks.show(session.selectSkaterEntry(i));
        SegmentReportWriter writer(session, result);
        writer.place();
        writer.write();
    }
    return result;
}

SegmentReportResult SegmentReport(ROREzivodu& screen) {
    SegmentReportResult result;
    {
        // The busy cursor covers only the run. It is released before the screen is refreshed and
        // the Message Center shown.
        const CursorGuard busy;
        result = SegmentReport(screen.session(), ScreenWalkHooks(screen));
    }
    FinishScreenWalk(screen, true);
    return result;
}

}  // namespace duv
