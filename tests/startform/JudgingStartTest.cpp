// "Judge an Event" and "Game an Event" on the start form: the role and the
// values in force that each start leaves for the station, the caller's event
// setup file with its copy, the caller's log and content files, and every
// message and stop on the way.

#include "startform/JudgingStart.h"

#include <array>
#include <memory>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include "model/EventSetupCodec.h"
#include "model/SharedState.h"
#include "ui/AppContext.h"
#include "startform/HelloForm.h"
#include "support/NotPlainFiles.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Levels SENIOR, JUNIOR, NOVICE and segments LSP, LFS, DCD are offered; NOVICE
// and DCD have no event model. The JUNIOR LFS row is written in lower case.
const QByteArray kEventModels =
    "Level\tSegment\tMaxTime\tHalfTime\tMaxElements\r\n"
    "LEVEL\tSENIOR\tJUNIOR\tNOVICE\r\n"
    "SEGMENT\tLSP\tLFS\tDCD\r\n"
    "SENIOR\tLSP\t170\t85\t8\t0\t0.8\t0.8\t0.8\t0.8\t0.8\t1\t1\t1\t1\t2\t2\r\n"
    "junior\tlfs\t210\t105\t12\t0\t1.6\t1.5\t1.4\t1.3\t1.2\t1\t0.5\t0.75\t1.25\t1.5\t2.5\r\n"
    "SENIOR\tLFS\t240\t120\t13\t0\t1.6\t1.6\t1.6\t1.6\t1.6\t1\t1\t1\t1\t2\t2\r\n";

// The values in force that a start leaves for the station.
struct Values {
    // Taken from the event model row, except where a setup of another event forces its own count.
    Integer maxElements;
    Single maxTime, halfTime;
    std::array<Single, 5> weights;
    // ExpectValues compares these in order against the station's FallDeduction, MusicDeduction,
    // CostumeDeduction, IllegalElementDeduction and ExtraElementDeduction.
    std::array<Single, 5> deductions;  // fall, music, costume, illegal element, extra element
};
// What a start with SENIOR LSP selected is expected to leave: the row of kEventModels written in
// capitals.
const Values kSeniorLsp{8, 170, 85, {0.8f, 0.8f, 0.8f, 0.8f, 0.8f}, {1, 1, 1, 2, 2}};
// What a start with JUNIOR LFS selected is expected to leave, found through the lower-case row
// "junior lfs" of kEventModels.
const Values kJuniorLfs{12, 210, 105, {1.6f, 1.5f, 1.4f, 1.3f, 1.2f}, {0.5f, 0.75f, 1.25f, 1.5f, 2.5f}};

// Gathers the shared state's five weights and five deductions into arrays, so one loop checks all
// ten against a Values. Each failure names its slot.
void ExpectValues(const SharedState& s, const Values& v) {
    EXPECT_EQ(s.SegmentMaxElements, v.maxElements);
    EXPECT_FLOAT_EQ(s.SegmentMaxTime, v.maxTime);
    EXPECT_FLOAT_EQ(s.SegmentHalfTime, v.halfTime);
    const std::array<Single, 5> weights{s.Weight1, s.Weight2, s.Weight3, s.Weight4, s.Weight5};
    const std::array<Single, 5> deductions{s.FallDeduction, s.MusicDeduction, s.CostumeDeduction,
                                           s.IllegalElementDeduction, s.ExtraElementDeduction};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(weights[i], v.weights[i]) << "weight " << i + 1;
        EXPECT_FLOAT_EQ(deductions[i], v.deductions[i]) << "deduction " << i;
    }
}

const QString kLongName = QStringLiteral("Bea Christiansen-Lindqvist-Oberhauser");  // 37 characters

// Builds a setup of the "Winter Cup" with five judges and three skaters. Skater 1 has the
// 37-character name and a club name longer than 32 characters, so the tests can check how the
// skater lists cut both to 32.
EventSetupRecord SetupRecord(const QString& level, const QString& segment, Integer maxElements,
                       std::array<Single, 5> weights) {
    EventSetupRecord e;
    e.Competition = QStringLiteral("Winter Cup");
    e.EventLevel = level;
    e.EventSegment = segment;
    e.NumJudges = 5;
    e.NumSkaters = 3;
    e.SkaterName[0] = QStringLiteral("Anna Berg");
    e.SkaterClub[0] = QStringLiteral("SC Nord");
    e.SkaterName[1] = kLongName;
    e.SkaterClub[1] = QStringLiteral("Eislaufverein Garmisch-Partenkirchen e.V.");
    e.SkaterName[2] = QStringLiteral("Cleo Dahl");
    e.SkaterClub[2] = QStringLiteral("ESC");
    // A fourth name beyond the count is not taken into the lists.
    e.SkaterName[3] = QStringLiteral("Dora Eck");
    // The setup's own maximum elements and weights differ from the model's. A test can then tell
    // whether the station took the model or the setup.
    e.MaxElements = maxElements;
    e.ComponentWeight = weights;
    return e;
}

// A snapshot of the two flags at the moment the station is opened. Later changes to the shared
// state do not alter what was recorded.
struct StationShown {
    Integer gameMode;
    Integer callerStation;
};

class JudgingStartTest : public ::testing::Test {
protected:
    // Every test starts with the event models written into the program folder. It also gets a
    // shown start form that deletes itself when closed.
    void SetUp() override {
        ts.installDataFiles();
        ts.writeFile(QStringLiteral("EventModels.txt"), kEventModels);
        // Each opening of the station is recorded through this hook. Tests count the entries to
        // see whether a start went through, and read GameMode and CallerStation as they stood
        // then.
        ctx.showStation = [this] { stations.push_back({s.GameMode, s.CallerStation}); };
        form = new HelloForm(ctx);
        // A successful start closes the form. With this attribute the close also deletes it, and
        // the QPointer turns null.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    }
    // Deleting a null pointer does nothing, so this also holds after a start has already deleted
    // the form.
    void TearDown() override { delete form.data(); }

    // Sets both combo boxes by their text; findText gives -1 for a text not offered, which leaves
    // the box empty. The ASSERTs check that the change reached the shared state. A failure ends
    // only this helper, not the calling test.
    void choose(const QString& level, const QString& segment) {
        form->Combo1->setCurrentIndex(form->Combo1->findText(level));
        form->Combo2->setCurrentIndex(form->Combo2->findText(segment));
        ASSERT_EQ(s.SelectedLevel, level);
        ASSERT_EQ(s.SelectedSegment, segment);
    }
    // Writes the setup in the encoded file format into the program folder and returns its full
    // path for the scripted file dialog.
    QString writeSetup(const QString& name, const EventSetupRecord& setup) {
        ts.writeFile(name, EncodeEventSetup(setup));
        return ts.path(name);
    }
    // Lists plain files only, sorted by name. Subfolders such as cdrive and the files inside them
    // never appear, so a copy written there is not counted as added.
    QStringList files() const { return QDir(ts.dir.path()).entryList(QDir::Files, QDir::Name); }
    // The names of the files added to the program folder, sorted, joined by blanks.
    std::string filesAddedSince(const QStringList& before) const {
        QStringList added;
        for (const QString& f : files())
            if (!before.contains(f)) added << f;
        // Joining with blanks gives one string. An empty result means nothing was added, and two
        // files compare as "a b" in name order.
        return added.join(QLatin1Char(' ')).toStdString();
    }
    // The start form was unloaded: closed and deleted.
    bool startFormUnloaded() {
        // WA_DeleteOnClose deletes the form through a posted deferred delete. The pending delete
        // must be delivered before the QPointer can show it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull();
    }

    TestServices ts;
    // Declared after ts, so ts and its state exist before this reference and ctx are bound to
    // them.
    SharedState& s = *ts.state;
    AppContext ctx{*ts.state, ts.services};
    QPointer<HelloForm> form;
    std::vector<StationShown> stations;
};

// Each of the four kinds of start is tried with both unmodelled pairs, eight clicks on one form.
// No failed start unloads it, so it is reused.
TEST_F(JudgingStartTest, ALevelAndSegmentTheEventModelsLackStopBothButtonsWithoutAskingForAFile) {
    struct Case {
        const char* what;
        bool callerTicked;
        bool judge;  // "Judge an Event", else "Game an Event"
    };
    const Case cases[] = {
        {"judge", false, true},
        {"caller", true, true},
        {"practice", false, false},
        {"practice with the caller box ticked", true, false},
    };
    // NOVICE has no row at all, and SENIOR has rows but none for DCD, so both the level and the
    // segment side of the lookup are covered.
    const std::pair<const char*, const char*> missing[] = {{"NOVICE", "LSP"}, {"SENIOR", "DCD"}};
    for (const auto& [level, segment] : missing) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + level + " " + segment);
            choose(QLatin1String(level), QLatin1String(segment));
            form->CallerFlag->setChecked(c.callerTicked);
            const QStringList before = files();
            // The message is scripted before the click. allAnswered then shows it was shown
            // exactly as expected.
            ts.dialogs.expectMessage(JudgingMessages::NotInEventModels);
            (c.judge ? form->Command1 : form->Command17)->click();

            EXPECT_TRUE(ts.dialogs.allAnswered());
            EXPECT_TRUE(stations.empty());
            ASSERT_FALSE(form.isNull());
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(filesAddedSince(before), "");
            // The segment code follows the selection even when the start is refused.
            EXPECT_EQ(s.CurrentSegmentCode, QLatin1String(segment));
            // The role still follows the caller box: a failed practice start
            // leaves the caller flag as the box shows it.
            EXPECT_EQ(s.CallerStation, ToFlag(c.callerTicked));
        }
    }
    // Checked once after all eight attempts: none of them asked for a setup file or opened a log
    // or content file.
    EXPECT_TRUE(ts.dialogs.fileRequests().isEmpty());
    EXPECT_EQ(s.HistoryFileOpen, FlagClear);
    EXPECT_EQ(s.ContentFileReady, FlagClear);
}

// Only the caller's judge start loads a setup. These three starts go straight to the station with
// the model's values.
TEST_F(JudgingStartTest, JudgeAndPracticeStationsTakeTheEventModelAndAskForNoFile) {
    struct Case {
        const char* what;
        bool callerTicked;
        bool judge;
        Integer gameMode;
        Integer callerStation;
    };
    // Ticking the caller box does not make a practice start a caller station: the expected caller
    // flag is clear in both practice cases.
    const Case cases[] = {
        {"judge", false, true, FlagClear, FlagClear},
        {"practice", false, false, FlagSet, FlagClear},
        {"practice with the caller box ticked", true, false, FlagSet, FlagClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each successful start unloads the form, so the record is cleared and a new form is built
        // before each case.
        stations.clear();
        if (form.isNull()) {
            form = new HelloForm(ctx);
            form->setAttribute(Qt::WA_DeleteOnClose);
            form->show();
        }
        // The lookup ignores case: the model row reads "junior" "lfs".
        choose(QStringLiteral("JUNIOR"), QStringLiteral("LFS"));
        form->CallerFlag->setChecked(c.callerTicked);
        const QStringList before = files();
        (c.judge ? form->Command1 : form->Command17)->click();

        // Exactly one station opening per start; a second entry would mean the station was shown
        // twice.
        ASSERT_EQ(stations.size(), 1u);
        EXPECT_EQ(stations[0].gameMode, c.gameMode);
        EXPECT_EQ(stations[0].callerStation, c.callerStation);
        EXPECT_TRUE(startFormUnloaded());
        EXPECT_EQ(s.CurrentSegmentCode, QStringLiteral("LFS"));
        EXPECT_EQ(s.SelectedLevel, QStringLiteral("JUNIOR"));
        EXPECT_EQ(s.SelectedSegment, QStringLiteral("LFS"));
        ExpectValues(s, kJuniorLfs);
        // No setup, no log, no content file.
        EXPECT_TRUE(ts.dialogs.messages().isEmpty());
        EXPECT_TRUE(ts.dialogs.fileRequests().isEmpty());
        EXPECT_EQ(filesAddedSince(before), "");
        EXPECT_EQ(s.SkaterNameCount, 0);
        // The event setup stays at its default, as no setup file was read.
        EXPECT_EQ(s.EventSetup, EventSetupRecord{});
        EXPECT_EQ(s.HistoryFileOpen, FlagClear);
        EXPECT_EQ(s.ContentFileReady, FlagClear);
    }
}

// The selected SENIOR LSP matches the setup's event. So the setup's 10 maximum elements and its
// weights 1.1 to 1.5 give way to the model's 8 and 0.8, as ExpectValues checks below.
TEST_F(JudgingStartTest, CallerWithASetupOfTheSelectedEventKeepsTheModelAndOpensItsFiles) {
    // C: is a folder of its own here; an earlier copy is replaced.
    ASSERT_TRUE(QDir(ts.dir.path()).mkdir(QStringLiteral("cdrive")));
    const QString cdrive = ts.path(QStringLiteral("cdrive"));
    // Drive C: is resolved through this mapping, so the copy lands in cdrive rather than on the
    // real drive.
    ts.services.drives.map(QLatin1Char('C'), cdrive);
    // Stands in the copy's place so the check below shows it is overwritten, not kept.
    ts.writeFile(QStringLiteral("cdrive/thisevent.evt"), "an earlier copy");

    const EventSetupRecord setup = SetupRecord(QStringLiteral("SENIOR"), QStringLiteral("LSP"), 10,
                                         {1.1f, 1.2f, 1.3f, 1.4f, 1.5f});
    const QString setupPath = writeSetup(QStringLiteral("senior.evt"), setup);
    choose(QStringLiteral("SENIOR"), QStringLiteral("LSP"));
    form->CallerFlag->setChecked(true);
    const QStringList before = files();
    // The next open dialog titled "Load Setup File" is answered with this path.
    ts.dialogs.answerOpen(QStringLiteral("Load Setup File"), setupPath);
    form->Command1->click();

    // The dialog as the caller's start shows it.
    ASSERT_EQ(ts.dialogs.fileRequests().size(), 1);
    const FileDialogRequest& request = ts.dialogs.fileRequests().at(0);
    EXPECT_EQ(request.title, QStringLiteral("Load Setup File"));
    EXPECT_EQ(request.filter, QStringLiteral("*.evt"));
    EXPECT_EQ(request.initialName, QStringLiteral("*.evt"));
    // The dialog opens in the program folder and offers only .evt files.
    EXPECT_EQ(request.folder, ts.dir.path());

    // No message; the caller station opens with the model's limits and weights.
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0].gameMode, FlagClear);
    EXPECT_EQ(stations[0].callerStation, FlagSet);
    EXPECT_TRUE(startFormUnloaded());
    EXPECT_EQ(s.CurrentSegmentCode, QStringLiteral("LSP"));
    ExpectValues(s, kSeniorLsp);

    // The event setup and the skater lists as 32-character texts.
    EXPECT_EQ(s.EventSetup, setup);
    // NumSkaters is 3, so the fourth name Dora Eck set in SetupRecord is left out and slot 3 stays
    // empty.
    EXPECT_EQ(s.SkaterNameCount, 3);
    EXPECT_EQ(s.SkaterNames[0], QStringLiteral("Anna Berg").leftJustified(32));
    // The 37-character name is cut to its first 32 characters; shorter names are padded with
    // blanks to 32.
    EXPECT_EQ(s.SkaterNames[1], kLongName.left(32));
    EXPECT_EQ(s.SkaterNames[2], QStringLiteral("Cleo Dahl").leftJustified(32));
    EXPECT_EQ(s.SkaterClubs[0], QStringLiteral("SC Nord").leftJustified(32));
    EXPECT_EQ(s.SkaterClubs[1], QStringLiteral("Eislaufverein Garmisch-Partenkir"));
    EXPECT_EQ(s.SkaterNames[3], QString());

    // The log (open) and the empty content file, named from the setup's event.
    EXPECT_EQ(filesAddedSince(before), "SENIORLSP20050301_100000.duv SENIORLSP20050301_100000.txt");
    EXPECT_EQ(s.HistoryFileOpen, FlagSet);
    EXPECT_EQ(s.ContentFilePath, ts.path(QStringLiteral("SENIORLSP20050301_100000.duv")));
    EXPECT_EQ(s.ContentFileReady, FlagSet);
    // The content file is created but starts with no bytes.
    EXPECT_TRUE(ts.readFile(QStringLiteral("SENIORLSP20050301_100000.duv")).isEmpty());

    // The copy in the folder mapped to C:, byte for byte.
    EXPECT_EQ(ts.readFile(QStringLiteral("cdrive/thisevent.evt")), EncodeEventSetup(setup));
    // With C: mapped elsewhere, no copy is written into the program folder.
    EXPECT_FALSE(QFileInfo::exists(ts.path(QStringLiteral("thisevent.evt"))));
}

// When the setup names another event, two messages are shown and the setup's event wins. The
// station then gets the setup's 9 maximum elements and its weights, with the times and deductions
// of the model row for the setup's event.
TEST_F(JudgingStartTest, ASetupOfAnotherEventIsForcedWithTheModelTimesOfThatEvent) {
    struct Case {
        const char* what;
        QString level;
        QString segment;
        const Values& model;  // the event model of the setup's event
        QString stem;
    };
    const Case cases[] = {
        {"another level and segment", QStringLiteral("JUNIOR"), QStringLiteral("LFS"), kJuniorLfs,
         QStringLiteral("JUNIORLFS")},
        // The agreement check compares exactly, the lookup ignores case.
        {"the level in other case", QStringLiteral("Senior"), QStringLiteral("LSP"), kSeniorLsp,
         QStringLiteral("SeniorLSP")},
    };
    // The copy goes to a folder of its own: the program folder gets the two files.
    ASSERT_TRUE(QDir(ts.dir.path()).mkdir(QStringLiteral("cdrive")));
    ts.services.drives.map(QLatin1Char('C'), ts.path(QStringLiteral("cdrive")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stations.clear();
        if (form.isNull()) {
            form = new HelloForm(ctx);
            form->setAttribute(Qt::WA_DeleteOnClose);
            form->show();
        }
        const std::array<Single, 5> weights{0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
        // The same file name is rewritten each case, so each click loads that case's setup.
        const QString setupPath =
            writeSetup(QStringLiteral("other.evt"), SetupRecord(c.level, c.segment, 9, weights));
        // Each case starts from SENIOR LSP on a fresh form, so the held selection left by the case
        // before does not carry over.
        choose(QStringLiteral("SENIOR"), QStringLiteral("LSP"));
        form->CallerFlag->setChecked(true);
        const QStringList before = files();
        ts.dialogs.answerOpen(QStringLiteral("Load Setup File"), setupPath);
        ts.dialogs.expectMessage(QStringLiteral("This Event File (") + c.level + QLatin1Char(' ') +
                                 c.segment + QStringLiteral(") is not appropriate for this event segment"));
        ts.dialogs.expectMessage(QStringLiteral("Forcing Agreement!"));
        form->Command1->click();

        EXPECT_TRUE(ts.dialogs.allAnswered());
        ASSERT_EQ(stations.size(), 1u);
        EXPECT_EQ(stations[0].callerStation, FlagSet);
        EXPECT_TRUE(startFormUnloaded());
        // The held selection now reads the setup's level and segment, not the boxes' choice.
        EXPECT_EQ(s.SelectedLevel, c.level);
        EXPECT_EQ(s.SelectedSegment, c.segment);
        EXPECT_EQ(s.CurrentSegmentCode, c.segment);
        // The setup's maximum elements and weights, the model's times and deductions.
        Values expected = c.model;
        expected.maxElements = 9;
        expected.weights = weights;
        ExpectValues(s, expected);
        const std::string stem = c.stem.toStdString();
        EXPECT_EQ(filesAddedSince(before), stem + "20050301_100000.duv " + stem + "20050301_100000.txt");
    }
}

// Cancelling the file dialog is a plain stop: no message, no station, and the form stays as it
// was.
TEST_F(JudgingStartTest, ACancelledSetupDialogStopsBeforeAnyFileIsCreated) {
    choose(QStringLiteral("SENIOR"), QStringLiteral("LSP"));
    form->CallerFlag->setChecked(true);
    const QStringList before = files();
    ts.dialogs.cancelOpen(QStringLiteral("Load Setup File"));
    form->Command1->click();

    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_TRUE(stations.empty());
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(filesAddedSince(before), "");
    EXPECT_EQ(s.HistoryFileOpen, FlagClear);
    EXPECT_EQ(s.ContentFileReady, FlagClear);
    // No content path was set, and the event setup and selection stay as they were before the
    // click.
    EXPECT_TRUE(s.ContentFilePath.isEmpty());
    EXPECT_EQ(s.EventSetup, EventSetupRecord{});
    EXPECT_EQ(s.SelectedLevel, QStringLiteral("SENIOR"));
    EXPECT_EQ(s.SelectedSegment, QStringLiteral("LSP"));
}

// Each refused setup shows "Setup not loaded" with its number, and for a file refused unread a
// second box saying why. The earlier load's setup and names are left in place.
TEST_F(JudgingStartTest, ASetupThatCannotBeLoadedShowsItsErrorNumberAndStops) {
    const EventSetupRecord good = SetupRecord(QStringLiteral("SENIOR"), QStringLiteral("LSP"), 8, {});
    EventSetupRecord tooMany = good;
    // One skater over the 40 the case name allows gives error 9.
    tooMany.NumSkaters = 41;
    const QByteArray goodBytes = EncodeEventSetup(good);
    enum class There { File, Nothing, Pipe, Folder, LongerThanAnyRecord };
    struct Case {
        const char* what;
        QByteArray bytes;  // written to the chosen file
        There there;
        bool cUnmapped;
        int number;
        // Null when only the numbered box is shown.
        const char* why;  // the box after the number, for a file refused unread
    };
    const Case cases[] = {
        {"a damaged file", goodBytes.left(100), There::File, false, 62, nullptr},
        {"an empty file", QByteArray(), There::File, false, 62, nullptr},
        {"more than 40 skaters", EncodeEventSetup(tooMany), There::File, false, 9, nullptr},
        {"a file that is not there", QByteArray(), There::Nothing, false, 53, nullptr},
        {"no drive C: for the copy", goodBytes, There::File, true, 76, nullptr},
        {"a named pipe", QByteArray(), There::Pipe, false, 75, "event.evt is not a plain file"},
        {"a folder", QByteArray(), There::Folder, false, 75, "event.evt is a folder"},
        {"a file longer than any record", goodBytes, There::LongerThanAnyRecord, false, 59,
         "event.evt is 20 MB; an event setup file may be at most 12.8 MB"},
    };
    choose(QStringLiteral("SENIOR"), QStringLiteral("LSP"));
    form->CallerFlag->setChecked(true);
    // What an earlier load left.
    EventSetupRecord earlier;
    earlier.Competition = QStringLiteral("Earlier Cup");
    s.EventSetup = earlier;
    s.SkaterNames[0] = QStringLiteral("Earlier");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same path serves as file, pipe or folder by turn. Whatever the last case left there
        // is removed first, and each removal that finds nothing does no harm.
        const QString path = ts.path(QStringLiteral("event.evt"));
        QFile::remove(path);
        QDir(ts.dir.path()).rmdir(QStringLiteral("event.evt"));
        if (c.there == There::Folder) {
            ASSERT_TRUE(QDir(ts.dir.path()).mkdir(QStringLiteral("event.evt")));
        }
        if (c.there == There::File || c.there == There::LongerThanAnyRecord)
            ts.writeFile(QStringLiteral("event.evt"), c.bytes);
        if (c.there == There::LongerThanAnyRecord) {
            // The valid setup is extended to 20 << 20 = 20,971,520 bytes, the "20 MB" of the
            // expected reason.
            ASSERT_TRUE(QFile(path).resize(20 << 20));
        }
        if (c.there == There::Pipe) {
            ASSERT_TRUE(MakeNamedPipe(path));
        }
        // C: is remapped each case because one case unmaps it. Mapped to the program folder, any
        // copy written would show among the added files, and the empty list shows none was.
        ts.services.drives.map(QLatin1Char('C'), ts.dir.path());
        if (c.cUnmapped) ts.services.drives.unmap(QLatin1Char('C'));
        const QStringList before = files();
        ts.dialogs.answerOpen(QStringLiteral("Load Setup File"), path);
        ts.dialogs.expectMessage(QStringLiteral("Setup not loaded %1").arg(c.number));
        if (c.why) ts.dialogs.expectMessage(QString::fromUtf8(c.why));
        form->Command1->click();

        EXPECT_TRUE(ts.dialogs.allAnswered());
        EXPECT_TRUE(stations.empty());
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(filesAddedSince(before), "");
        EXPECT_EQ(s.HistoryFileOpen, FlagClear);
        EXPECT_EQ(s.ContentFileReady, FlagClear);
        EXPECT_EQ(s.EventSetup, earlier);
        EXPECT_EQ(s.SkaterNames[0], QStringLiteral("Earlier"));
        // The skater count is zero here, though an earlier name is still held.
        EXPECT_EQ(s.SkaterNameCount, 0);
    }
}

// The setup's NOVICE LSP is forced, but no model has that pair. The start stops after the log,
// content file and copy were already written, and the forced selection stays held for the next
// click.
TEST_F(JudgingStartTest, AForcedEventWithoutAModelStopsAfterItsFilesAndTheHeldSelectionIsUsedNext) {
    const QString setupPath = writeSetup(QStringLiteral("novice.evt"),
                                         SetupRecord(QStringLiteral("NOVICE"), QStringLiteral("LSP"), 7, {}));
    choose(QStringLiteral("SENIOR"), QStringLiteral("LSP"));
    form->CallerFlag->setChecked(true);
    const QStringList before = files();
    ts.dialogs.answerOpen(QStringLiteral("Load Setup File"), setupPath);
    ts.dialogs.expectMessage(
        QStringLiteral("This Event File (NOVICE LSP) is not appropriate for this event segment"));
    ts.dialogs.expectMessage(QStringLiteral("Forcing Agreement!"));
    ts.dialogs.expectMessage(QStringLiteral("Event Model for NOVICE LSP Not Found"));
    form->Command1->click();

    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_TRUE(stations.empty());
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    // The files opened before the check remain, the log still open.
    EXPECT_EQ(filesAddedSince(before),
              "NOVICELSP20050301_100000.duv NOVICELSP20050301_100000.txt thisevent.evt");
    EXPECT_EQ(s.HistoryFileOpen, FlagSet);
    // The held selection is the setup's while the boxes show the earlier choice.
    EXPECT_EQ(s.SelectedLevel, QStringLiteral("NOVICE"));
    EXPECT_EQ(s.SelectedSegment, QStringLiteral("LSP"));
    // The box still shows SENIOR, so the shown choice and the held selection disagree.
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("SENIOR"));

    // The next start looks up the held level and segment: no model, no file asked.
    ts.dialogs.expectMessage(JudgingMessages::NotInEventModels);
    // The held NOVICE LSP is looked up without a dialog, so the request count stays at the one
    // from the first click.
    form->Command1->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_EQ(ts.dialogs.fileRequests().size(), 1);
    EXPECT_TRUE(stations.empty());
}

// With no way to open the station, both start buttons are disabled, and a click on a disabled
// button does nothing.
TEST_F(JudgingStartTest, WithoutAStationOpenerBothButtonsAreDisabledAndStartNothing) {
    ctx.showStation = nullptr;
    // The form from SetUp is deleted first; the QPointer then holds the new one, which is not
    // shown.
    delete form.data();
    form = new HelloForm(ctx);
    form->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command17->isEnabled());
    choose(QStringLiteral("SENIOR"), QStringLiteral("LSP"));
    form->CallerFlag->setChecked(true);
    const QStringList before = files();
    form->Command1->click();
    form->Command17->click();
    EXPECT_TRUE(ts.dialogs.fileRequests().isEmpty());
    EXPECT_EQ(filesAddedSince(before), "");
    EXPECT_EQ(s.GameMode, FlagClear);
    // Ticking the caller box alone sets the caller flag, while game mode stays clear as no start
    // ran.
    EXPECT_EQ(s.CallerStation, FlagSet);
}

}  // namespace

}  // namespace duv
