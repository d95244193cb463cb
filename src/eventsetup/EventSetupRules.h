#pragma once
// The event builder's rules without its widgets: the texts of the judge and
// skater list entries, how the record's arrays are refilled from the lists,
// the warm-up group rule, the checks that SAVE and the list commands make,
// the test event, the start-order sheet and the fair shuffle of Randomize.

#include <optional>
#include <random>
#include <vector>

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include "model/Records.h"
#include "model/TextHelpers.h"

namespace duv {

// The messages of the builder.
namespace BuildMessages {
inline const QString IncorrectJudges = QStringLiteral("Incorrect number of judges!");
inline const QString MissingReferee = QStringLiteral("Missing Referee!");
inline const QString MissingAccountant = QStringLiteral("Missing Accountant!");
inline const QString NoSkaters = QStringLiteral("No Skaters!");
inline const QString NoElements = QStringLiteral("No Elements!");
inline const QString MissingDance = QStringLiteral("Missing Dance!");
inline const QString ClearDanceFirst = QStringLiteral("Clear the dance name first!");
inline const QString TooManyJudges = QStringLiteral("TOO MANY JUDGES!");
inline const QString TooManySkaters = QStringLiteral("TOO MANY SKATERS!");
inline const QString MissingNameOrCity = QStringLiteral("MISSING NAME OR CITY");
inline const QString MissingNameOrClub = QStringLiteral("MISSING NAME OR CLUB");
inline const QString NameComma = QStringLiteral("Names may not include commas!");
inline const QString CityComma = QStringLiteral("City names may not include commas!");
inline const QString ClubComma = QStringLiteral("Club names may not include commas!");
inline const QString SetupNotSaved = QStringLiteral("Setup not Saved ");
inline const QString SetupNotLoaded = QStringLiteral("Setup not loaded ");
inline const QString ReplaceEvent =
    QStringLiteral("The event holds skaters. Replace it with the test event?");
inline const QString CloseUnsaved =
    QStringLiteral("The event has changed since it was saved. Close without saving?");
}  // namespace BuildMessages

// The initial texts of the referee and accountant name boxes; SAVE refuses an
// event whose box still holds one of them.
inline const QString RefereeBoxText = QStringLiteral("Referee");
inline const QString AccountantBoxText = QStringLiteral("Accountant");


// Whether the record holds an event the builder shows when it opens: one
// with skaters, or with a judge named in a slot below the number of judges.
bool HoldsEvent(const EventSetupRecord& setup);

// The warm-up group of the skater at a slot (from 0): six to a group in
// singles, four in pairs and dance, numbered from 1.
Integer GroupRule(int slot, bool pairsOrDance);

// The entry of the judge list: name ", " city, both trimmed of blanks.
QString JudgeEntry(const QString& name, const QString& city);

// How a skater entry is written: ADD (and the list's refill from the record)
// puts ", " between all four parts of a pairs entry; INSERT and EDIT put ","
// without a blank before the partner.
enum class EntryForm { Add, InsertOrEdit };

struct SkaterBoxes {
    QString name;
    QString club;
    QString partnerName;
    QString partnerClub;
};

// The entry of the skater list: name ", " club, and for pairs and dance the
// partner and the partner's club. Every part is trimmed of blanks.
QString SkaterEntry(const SkaterBoxes& boxes, bool pairsOrDance, EntryForm form);

// One entry of the skater list: its text and its item group (warm-up group).
struct SkaterListItem {
    QString text;
    Integer group = 1;
    bool operator==(const SkaterListItem&) const = default;
};

// Refill the record's judge slots 0..n-1 from the list entries; later slots
// keep what they hold. Entries beyond the record's slots are ignored.
void RebuildJudgeArrays(EventSetupRecord& setup, const QList<QString>& entries);

// Refill the record's skater slots 0..n-1 from the list: name and club, for
// pairs and dance also partner and partner's club (singles leave the partner
// fields as they are), the warm-up group from the item group and the start
// position i + 1. Later slots keep what they hold.
void RebuildSkaterArrays(EventSetupRecord& setup, const QList<SkaterListItem>& items,
                         bool pairsOrDance);

// The blank tests of the list commands (warnings: the command goes on).
bool JudgeBoxesIncomplete(const QString& name, const QString& city);
bool SkaterBoxesIncomplete(const SkaterBoxes& boxes, bool pairsOrDance);

// The comma tests (refusals), the same for ADD, INSERT and EDIT: the message
// of the first box holding a comma, or nothing.
std::optional<QString> JudgeCommaRefusal(const QString& name, const QString& city);
std::optional<QString> SkaterCommaRefusal(const SkaterBoxes& boxes);

// Whether ADD or INSERT may add a judge: the list is full when it holds as
// many entries as the chosen number of judges, or all the record's slots.
bool JudgeListFull(int entries, int numJudges);
bool SkaterListFull(int entries);

// What SAVE tests before it stamps the record and asks for a file.
struct SaveCheck {
    int judgeEntries = 0;
    QString refereeBox;
    QString accountantBox;
    int skaterEntries = 0;
    QString maxElementsBox;
    QString segmentText;
};

// The message of the first failed test, or nothing when the record may be
// saved. Besides the form's tests it checks the record's own values: the
// counts fit the file's tables and the maximum elements stored is above 0.
std::optional<QString> SaveRefusal(const EventSetupRecord& setup, const SaveCheck& check);

// SaveDate := the date, SaveTime := the time of day (whole seconds), both as
// date cells.
void StampSaveTime(EventSetupRecord& setup, const QDateTime& now);

// The test event: competition, 7 judges, 12 skaters with the group rule, the
// officials, the save stamp. Level, segment, dance, maximum elements, weights
// and the slots beyond the test's judges and skaters are left as they are.
void FillTestEvent(EventSetupRecord& setup, const QString& competition, const QDateTime& now);

// The index of the judge-count entry ("3", "5", ... "13") that shows a number
// of judges: -1 for no entry (0 judges), nothing to leave the selection as it
// is (14 and more, or a negative count).
std::optional<int> JudgeCountIndex(int numJudges);

// The start-order sheet, each line ended by CR LF: the record's names, the
// judge and skater entries counted from the lists, a partner line per skater
// when the segment shown is pairs or dance. Dates and times in the locale's
// short date and long time forms.
QString StartOrderSheet(const EventSetupRecord& setup, int judgeCount, int skaterCount,
                        bool partnerLines, const QLocale& locale);

// A uniformly random order of n positions (Fisher-Yates): element i is the
// former position of the entry that goes to position i.
std::vector<int> ShuffledOrder(int n, std::mt19937& random);

}  // namespace duv
