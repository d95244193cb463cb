/*
 * Pure rules of the event builder that work on an EventSetupRecord and plain strings. Entry texts
 * are joined with ", " so that the Rebuild functions can later split them at commas into the
 * record's slot arrays, which is why the comma tests refuse commas inside the boxes. The checks
 * return the message of the first failed test as an optional and leave showing it to the caller.
 * FillTestEvent and StampSaveTime write the record directly, StartOrderSheet reads it into a CR LF
 * text, and ShuffledOrder draws a permutation from a generator the caller owns.
 */
#include "eventsetup/EventSetupRules.h"

#include <algorithm>
#include <numeric>

#include <QRegularExpression>

#include "model/Dates.h"
#include "model/Numbers.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {

const QString kComma = QStringLiteral(",");
const QString kCommaBlank = QStringLiteral(", ");
const QString kCrLf = QStringLiteral("\r\n");
const QLatin1Char kTab('\t');

bool HasComma(const QString& text) { return text.contains(QLatin1Char(',')); }

// The locale's long time form without its time-zone part.
QString LongTimeText(const QTime& time, const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Qt's 't' format letters stand for the time zone, and each run of them with its blanks
    // becomes one blank: "h:mm:ss AP t" gives "h:mm:ss AP ", and the trim then removes the
    // trailing blank.
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return locale.toString(time, format.trimmed());
}

QString PadNN(int n) { return FormatPadded(n, 2); }

}  // namespace

Integer GroupRule(int slot, bool pairsOrDance) {
    // Integer division picks the group: slot 7 gives 7/6+1 = 2 in singles and 7/4+1 = 2 in pairs,
    // while slot 4 gives group 1 in singles but group 2 in pairs.
    return static_cast<Integer>(slot / (pairsOrDance ? 4 : 6) + 1);
}

QString JudgeEntry(const QString& name, const QString& city) {
    return TrimBlanks(name) + kCommaBlank + TrimBlanks(city);
}

QString SkaterEntry(const SkaterBoxes& boxes, bool pairsOrDance, EntryForm form) {
    QString entry = TrimBlanks(boxes.name) + kCommaBlank + TrimBlanks(boxes.club);
    if (!pairsOrDance) return entry;
    // Add puts ", " before the partner and InsertOrEdit puts ",", so "A", "B", "C", "D" becomes
    // "A, B, C, D" or "A, B,C, D".
    entry += form == EntryForm::Add ? kCommaBlank : kComma;
    return entry + TrimBlanks(boxes.partnerName) + kCommaBlank + TrimBlanks(boxes.partnerClub);
}

void RebuildJudgeArrays(EventSetupRecord& setup, const QList<QString>& entries) {
    // Only the first MaxJudges entries reach the record, and slots past the list's length are not
    // cleared.
    const int n = std::min<int>(static_cast<int>(entries.size()), MaxJudges);
    for (int i = 0; i < n; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        SplitAtComma(entries.at(i), setup.JudgeName[slot], setup.JudgeCity[slot]);
    }
}

void RebuildSkaterArrays(EventSetupRecord& setup, const QList<SkaterListItem>& items,
                         bool pairsOrDance) {
    const int n = std::min<int>(static_cast<int>(items.size()), MaxSkaters);
    for (int i = 0; i < n; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        QString name, club;
        SplitAtComma(items.at(i).text, name, club);
        setup.SkaterName[slot] = name;
        if (pairsOrDance) {
            // The copy is needed because club is also the output of the next split. The three
            // splits take a pairs entry's comma-separated parts in turn: club, then partner, then
            // partner's club.
            const QString clubAndPartner = club;
            QString rest, partner, partnerClub;
            SplitAtComma(clubAndPartner, club, rest);
            SplitAtComma(rest, partner, partnerClub);
            setup.PartnerName[slot] = partner;
            setup.PartnerClub[slot] = partnerClub;
        }
        setup.SkaterClub[slot] = club;
        setup.WarmupGroup[slot] = items.at(i).group;
        // StartOrder is the list position counted from 1, so after a rebuild the record's slots
        // follow the list's order.
        setup.StartOrder[slot] = static_cast<Integer>(i + 1);
    }
}

bool JudgeBoxesIncomplete(const QString& name, const QString& city) {
    return TrimBlanks(name).isEmpty() || TrimBlanks(city).isEmpty();
}

bool SkaterBoxesIncomplete(const SkaterBoxes& boxes, bool pairsOrDance) {
    if (TrimBlanks(boxes.name).isEmpty() || TrimBlanks(boxes.club).isEmpty()) return true;
    // Singles ignore the partner boxes; pairs and dance also warn when either partner box is
    // blank.
    return pairsOrDance &&
           (TrimBlanks(boxes.partnerName).isEmpty() || TrimBlanks(boxes.partnerClub).isEmpty());
}

std::optional<QString> JudgeCommaRefusal(const QString& name, const QString& city) {
    if (HasComma(name)) return BuildMessages::NameComma;
    if (HasComma(city)) return BuildMessages::CityComma;
    return std::nullopt;
}

std::optional<QString> SkaterCommaRefusal(const SkaterBoxes& boxes) {
    // The club is tested before the name, so a comma in both boxes gives the club message.
    if (HasComma(boxes.club)) return BuildMessages::ClubComma;
    if (HasComma(boxes.name)) return BuildMessages::NameComma;
    if (HasComma(boxes.partnerName)) return BuildMessages::NameComma;
    if (HasComma(boxes.partnerClub)) return BuildMessages::ClubComma;
    return std::nullopt;
}

bool JudgeListFull(int entries, int numJudges) {
    // The list is full at the chosen count or at the record's capacity: with NumJudges 5 and five
    // entries ADD is refused, and with NumJudges 0 even an empty list counts as full.
    return entries == numJudges || entries >= MaxJudges;
}

bool SkaterListFull(int entries) { return entries >= MaxSkaters; }

std::optional<QString> SaveRefusal(const EventSetupRecord& setup, const SaveCheck& check) {
    // The tests run in this order and the first failure wins. The judge entries must match the
    // chosen number exactly before the stored counts are checked against the tables.
    if (check.judgeEntries != setup.NumJudges) return BuildMessages::IncorrectJudges;
    if (setup.NumJudges < 0 || setup.NumJudges > MaxJudges) return BuildMessages::TooManyJudges;
    if (check.refereeBox == RefereeBoxText) return BuildMessages::MissingReferee;
    if (check.accountantBox == AccountantBoxText) return BuildMessages::MissingAccountant;
    if (check.skaterEntries < 2) return BuildMessages::NoSkaters;
    if (setup.NumSkaters < 0 || setup.NumSkaters > MaxSkaters) return BuildMessages::TooManySkaters;
    // The number is stored rounded to an integer: the stored value must be
    // above 0, not merely the text's (a box of "0.4" would save 0 elements).
    const std::optional<Integer> elements = ValInteger(check.maxElementsBox);
    if (Val(check.maxElementsBox) <= 0 || !elements || *elements <= 0 ||
        setup.MaxElements <= 0)
        return BuildMessages::NoElements;
    // The segment text must be exactly "DCD" here, while StartOrderSheet compares it ignoring
    // case. A dance name is required for DCD and refused for any other segment.
    const bool dcd = check.segmentText == QStringLiteral("DCD");
    if (setup.DanceName.isEmpty() && dcd) return BuildMessages::MissingDance;
    if (!setup.DanceName.isEmpty() && !dcd) return BuildMessages::ClearDanceFirst;
    return std::nullopt;
}

void StampSaveTime(EventSetupRecord& setup, const QDateTime& now) {
    // Building the QTime again from hour, minute and second drops the milliseconds before the time
    // becomes a date cell.
    const QTime t = now.time();
    setup.SaveDate = Variant::fromDate(ToOaDate(now.date()));
    setup.SaveTime = Variant::fromDate(ToOaTime(QTime(t.hour(), t.minute(), t.second())));
}

void FillTestEvent(EventSetupRecord& setup, const QString& competition, const QDateTime& now) {
    setup.Competition = competition;
    setup.NumJudges = 7;
    setup.NumSkaters = 12;
    setup.RefereeName = QStringLiteral("Chief Referee");
    setup.RefereeCity = QStringLiteral("Los Angeles");
    setup.AsstRefereeName = QStringLiteral("Asst Referee");
    setup.AsstRefereeCity = QStringLiteral("Los Angeles");
    setup.AccountantName = QStringLiteral("Chief Accountant");
    setup.AccountantCity = QStringLiteral("New York");
    setup.AsstAccountantName = QStringLiteral("Asst Accountant");
    setup.AsstAccountantCity = QStringLiteral("New York");
    setup.TechSpecName = QStringLiteral("Technical Specialist");
    setup.TechSpecCity = QStringLiteral("Transylvania");
    setup.AsstTechSpecName = QStringLiteral("Asst Technical Specialist");
    setup.AsstTechSpecCity = QStringLiteral("Walachia");
    // Only slots 0..6 of the judges and 0..11 of the skaters are written, matching the counts 7
    // and 12 set above.
    for (int i = 0; i < 7; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        setup.JudgeName[slot] = QStringLiteral("Judge ") + PadNN(i + 1);
        setup.JudgeCity[slot] = QStringLiteral("City ") + PadNN(i + 1);
    }
    const bool pairs = IsPairsOrDance(setup.EventSegment);
    for (int i = 0; i < 12; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        setup.SkaterName[slot] = QStringLiteral("SKATER ") + PadNN(i + 1);
        setup.SkaterClub[slot] = QStringLiteral("Club ") + PadNN(i + 1);
        // In singles, slots 0 to 5 get group 1 and slots 6 to 11 get group 2. In pairs and dance
        // the twelve skaters fall into groups 1, 2 and 3.
        setup.WarmupGroup[slot] = GroupRule(i, pairs);
        setup.StartOrder[slot] = static_cast<Integer>(i + 1);
        if (pairs) {
            setup.PartnerName[slot] = QStringLiteral("PSKATER ") + PadNN(i + 1);
            setup.PartnerClub[slot] = QStringLiteral("Club ") + PadNN(i + 1);
        }
    }
    StampSaveTime(setup, now);
}

bool HoldsEvent(const EventSetupRecord& setup) {
    if (setup.NumSkaters != 0) return true;
    // NumJudges is clamped to 0..MaxJudges before it bounds the loop. With no skaters, any judge
    // name or city in the counted slots still marks an event.
    const int judges = std::clamp<int>(setup.NumJudges, 0, MaxJudges);
    for (int i = 0; i < judges; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (!setup.JudgeName[slot].isEmpty() || !setup.JudgeCity[slot].isEmpty()) return true;
    }
    return false;
}

std::optional<int> JudgeCountIndex(int numJudges) {
    // The fraction is cut towards zero: 1 and 2 give entry 0, 0 gives no entry.
    const int index = (numJudges - 2) / 2;
    // Examples: 0 gives -1, 3 gives 0, 13 gives 5, and 14 gives 6, which is past the last entry,
    // so the result is nothing.
    if (index < -1 || index > 5) return std::nullopt;
    return index;
}

QString StartOrderSheet(const EventSetupRecord& s, int judgeCount, int skaterCount,
                        bool partnerLines, const QLocale& locale) {
    QString out;
    const auto line = [&out](const QString& text) { out += text + kCrLf; };

    line(s.Competition);
    QString segmentLine = s.EventLevel + QStringLiteral("  ") + s.EventSegment + kTab;
    // The dance name follows the tab only for a dcd segment, compared ignoring case.
    if (s.EventSegment.toLower() == QStringLiteral("dcd")) segmentLine += s.DanceName;
    line(segmentLine);
    // An empty save cell leaves its part blank, but the line still holds the tab between date and
    // time.
    const QString date =
        s.SaveDate.isEmpty() ? QString()
                             : locale.toString(FromOaDate(s.SaveDate.value).date(), QLocale::ShortFormat);
    const QString time =
        s.SaveTime.isEmpty() ? QString() : LongTimeText(FromOaDate(s.SaveTime.value).time(), locale);
    line(date + kTab + time);
    line(QString());

    QStringList weights;
    // All component weights go on one tab-separated line, however many the record holds.
    for (Single w : s.ComponentWeight) weights << FormatGeneral(w);
    line(weights.join(kTab));
    line(QString());

    const std::array<std::pair<const QString*, const QString*>, 6> officials{{
        {&s.RefereeName, &s.RefereeCity},
        {&s.AsstRefereeName, &s.AsstRefereeCity},
        {&s.AccountantName, &s.AccountantCity},
        {&s.AsstAccountantName, &s.AsstAccountantCity},
        {&s.TechSpecName, &s.TechSpecCity},
        {&s.AsstTechSpecName, &s.AsstTechSpecCity},
    }};
    // Each official prints as name, comma, city, even when both are empty.
    for (const auto& [name, city] : officials) line(*name + kCommaBlank + *city);
    line(QString());

    // The list counts, not the record's NumJudges or NumSkaters, bound these loops, clamped to the
    // record's capacity.
    const int judges = std::clamp(judgeCount, 0, MaxJudges);
    for (int i = 0; i < judges; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        line(QString::number(i + 1) + QStringLiteral(".  ") + s.JudgeName[slot] +
             QStringLiteral("  ") + s.JudgeCity[slot]);
    }
    line(QString());

    const int skaters = std::clamp(skaterCount, 0, MaxSkaters);
    for (int i = 0; i < skaters; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        line(QString::number(i + 1) + QStringLiteral(".  ") + s.SkaterName[slot] +
             QStringLiteral("  ") + s.SkaterClub[slot] + kTab + QStringLiteral("  Warmup Group  ") +
             QString::number(s.WarmupGroup[slot]));
        // Pairs and dance add an indented partner line and then a blank line after each skater.
        if (partnerLines) {
            line(QStringLiteral("   ") + s.PartnerName[slot] + QStringLiteral("  ") +
                 s.PartnerClub[slot]);
            line(QString());
        }
    }
    return out;
}

std::vector<int> ShuffledOrder(int n, std::mt19937& random) {
    // A count of zero or less gives an empty vector, and the loop below does not run.
    std::vector<int> order(static_cast<std::size_t>(std::max(0, n)));
    std::iota(order.begin(), order.end(), 0);
    // Working from the back, position i swaps with a uniform pick from 0..i. For n = 3 the picks
    // come from 0..2 and then 0..1, giving each of the 6 orders a chance of 1/3 × 1/2.
    for (int i = n - 1; i > 0; --i) {
        std::uniform_int_distribution<int> pick(0, i);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(pick(random))]);
    }
    return order;
}

}  // namespace duv
