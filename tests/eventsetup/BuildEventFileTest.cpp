// SAVE and LOAD of the event builder: the file's bytes, built here by hand
// from the layout, the round trip, the refusals of SAVE, and files that LOAD
// must not take.

#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "BuilderFixture.h"
#include "model/EventSetupCodec.h"
#include "model/EventSetupFile.h"
#include "support/NotPlainFiles.h"

namespace duv {

namespace {

// Little-endian values of the record layout, appended one by one.
class Layout {
public:
    // Writes v as a two-byte signed value, low byte first. The cast through std::int16_t keeps
    // negatives in two's complement, so -1 becomes FF FF.
    Layout& i16(int v) {
        const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        bytes_.append(static_cast<char>(u & 0xFF)).append(static_cast<char>(u >> 8));
        return *this;
    }
    // Copies the float's bit pattern with memcpy and appends its four bytes low first. So 0.8f is
    // written as the exact float value, not as a rounded text form.
    Layout& f32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        for (int i = 0; i < 4; ++i) bytes_.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
        return *this;
    }
    // A date is the two-byte tag 7 followed by the double's eight bytes, low first, ten bytes in
    // all. The unknown-date-tag case of LOAD patches this tag.
    Layout& date(double v) {
        i16(7);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i) bytes_.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
        return *this;
    }
    // A string is its byte count as i16, then its bytes with no terminator. An empty string is
    // just the two zero bytes of its length.
    Layout& str(const QByteArray& ansi) {
        i16(static_cast<int>(ansi.size()));
        bytes_.append(ansi);
        return *this;
    }
    // Pads to count entries with empty strings, so strings({}, 40) is 40 × 2 = 80 bytes of zero
    // lengths.
    Layout& strings(const QList<QByteArray>& values, int count) {
        for (int i = 0; i < count; ++i) str(i < values.size() ? values[i] : QByteArray());
        return *this;
    }
    // Pads to count entries with zeros. integers({3, 5}, 40) is 3, 5 and 38 zeros, 80 bytes.
    Layout& integers(const QList<int>& values, int count) {
        for (int i = 0; i < count; ++i) i16(i < values.size() ? values[i] : 0);
        return *this;
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

const QDateTime kSaveMoment(QDate(2005, 3, 1), QTime(14, 30, 15));
constexpr double kSaveDay = 38412.0;  // 1 March 2005 counted from 30 December 1899
// Seconds since midnight over the 86400 of a day: 52215 / 86400, about 0.6043.
constexpr double kSaveTime = (14 * 3600 + 30 * 60 + 15) / 86400.0;

// The file SAVE writes for a record whose strings are all empty: 3 judges,
// 2 skaters in groups 3 and 5, 9 elements, weights as typed.
QByteArray EmptyStringsFile() {
    // Offsets, traced: four empty strings 0–7, judge count at 8, skater count at 10, and twelve
    // empty strings to 35. Then 14+14+40×4 two-byte strings run to 411 and two integer arrays to
    // 571. Maximum elements sits at 572 and the five weights at 574–593. The save date tag is at
    // 594 and the save time tag at 604, and the record ends at 614.
    Layout l;
    l.strings({}, 4).i16(3).i16(2).strings({}, 12);
    l.strings({}, 14).strings({}, 14).strings({}, 40).strings({}, 40).strings({}, 40).strings({}, 40);
    l.integers({3, 5}, 40).integers({1, 2}, 40).i16(9);
    // These are the weights as the builder read the typed text: "1.25abc" gives 1.25, "2" gives
    // 2.0 and ".5" gives 0.5.
    l.f32(0.8f).f32(1.25f).f32(2.0f).f32(-1.5f).f32(0.5f);
    l.date(kSaveDay).date(kSaveTime);
    return l.bytes();
}

class BuildEventFileTest : public BuilderTest {
protected:
    // The test event, saved at a known moment.
    std::unique_ptr<BuildEvent> openTestEvent() {
        // Sets the clock after the base fixture opens the event. Anything stamped while opening
        // keeps the earlier time, and a later SAVE stamps kSaveMoment.
        auto b = BuilderTest::openTestEvent();
        t.clock.set(kSaveMoment);
        return b;
    }
    // The answer is queued before the click, because clicking Command1 opens the save dialog at
    // once. A non-empty failure also expects that message box.
    void saveAs(BuildEvent& b, const QString& path, const QString& failure = {}) {
        t.dialogs.answerSave("Save Setup File", path);
        if (!failure.isEmpty()) t.dialogs.expectMessage(failure);
        b.Command1->click();
    }
};

TEST_F(BuildEventFileTest, SaveWritesTheLayoutOfARecordWithEmptyStrings) {
    auto b = open();
    // The referee and accountant boxes are emptied. The refusal cases below show that an empty
    // referee box still lets SAVE go ahead.
    b->Text2->setText("");
    b->Text6->setText("");
    choose(b->Combo2, "3");
    // Each judge with an empty name and city is warned about, yet the file still records 3 judges,
    // all with empty names.
    for (int i = 0; i < 3; ++i) {
        t.dialogs.expectMessage("MISSING NAME OR CITY");
        addJudge(*b, "", "");
    }
    choose(b->Combo5, "3");
    t.dialogs.expectMessage("MISSING NAME OR CLUB");
    // A name of one space with an empty club, then the reverse. Both end as empty strings in the
    // file, and the groups chosen in Combo5 become 3 and 5.
    addSkater(*b, " ", "");
    choose(b->Combo5, "5");
    t.dialogs.expectMessage("MISSING NAME OR CLUB");
    addSkater(*b, "", " ");
    b->MaximumElements->setText("9");
    const char* weights[] = {"0.8", "1.25abc", "2", "-1.5", ".5"};
    // The malformed texts show which leading number the builder keeps from each weight box.
    for (int k = 0; k < 5; ++k) type(b->PCWeight[static_cast<std::size_t>(k)], weights[k]);
    // The clock is set last, so the stamp SAVE writes is kSaveMoment.
    t.clock.set(kSaveMoment);

    saveAs(*b, t.path("empty.evt"));

    const QByteArray written = t.readFile("empty.evt");
    // 614 is the sum traced in EmptyStringsFile. Comparing hex makes a failure show the byte that
    // differs.
    EXPECT_EQ(written.size(), 614);
    EXPECT_EQ(written.toHex().toStdString(), EmptyStringsFile().toHex().toStdString());
    ASSERT_EQ(t.dialogs.fileRequests().size(), 1);
    const FileDialogRequest& request = t.dialogs.fileRequests().front();
    EXPECT_EQ(request.title.toStdString(), "Save Setup File");
    EXPECT_EQ(request.filter.toStdString(), "*.evt");
    EXPECT_EQ(request.initialName.toStdString(), "*.evt");
    EXPECT_EQ(request.folder, t.dir.path());
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files), QStringList{"empty.evt"})
        << "no temporary file is left behind";
}

TEST_F(BuildEventFileTest, SaveWritesTheTestEventStringsInWindows1252) {
    auto b = open();
    // Leading and trailing spaces are dropped, and each é is stored as one Windows-1252 byte. This
    // gives the 11-byte string at the head of the layout.
    b->CompetitionName->setText(QString::fromUtf8("  Coupe d'\u00e9t\u00e9 "));
    choose(b->BuildLevels, "SENIOR");
    choose(b->BuildSegments, "LSP");
    b->Command13->click();
    t.clock.set(kSaveMoment);
    saveAs(*b, t.path("test.evt"));

    QList<QByteArray> judges, cities, skaters, clubs;
    // Seven judges and twelve skaters with two-digit numbers, padded below to the layout's 14 and
    // 40 slots.
    for (int i = 1; i <= 7; ++i) {
        judges << "Judge 0" + QByteArray::number(i);
        cities << "City 0" + QByteArray::number(i);
    }
    for (int i = 1; i <= 12; ++i) {
        const QByteArray nn = (i < 10 ? "0" : "") + QByteArray::number(i);
        skaters << "SKATER " + nn;
        clubs << "Club " + nn;
    }
    Layout l;
    l.str("Coupe d'\xE9t\xE9").str("SENIOR").str("LSP").str("").i16(7).i16(12);
    l.str("Chief Referee").str("Los Angeles").str("Asst Referee").str("Los Angeles");
    l.str("Chief Accountant").str("New York").str("Asst Accountant").str("New York");
    l.str("Technical Specialist").str("Transylvania").str("Asst Technical Specialist").str("Walachia");
    l.strings(judges, 14).strings(cities, 14).strings(skaters, 40).strings(clubs, 40);
    l.strings({}, 40).strings({}, 40);
    // Skaters 1–6 are in group 1 and 7–12 in group 2. The next array numbers them 1 to 12.
    l.integers({1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}, 40);
    l.integers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 40);
    l.i16(8).f32(0.8f).f32(0.8f).f32(0.8f).f32(0.8f).f32(0.8f);
    l.date(kSaveDay).date(kSaveTime);
    EXPECT_EQ(t.readFile("test.evt").toHex().toStdString(), l.bytes().toHex().toStdString());
}

TEST_F(BuildEventFileTest, LoadReadsTheSavedRecordBack) {
    auto b = openTestEvent();
    // A box is edited before saving, so the round trip carries a value the test event did not set.
    b->Text12->setText("Sibiu");
    saveAs(*b, t.path("event.evt"));
    const EventSetupRecord saved = rec();
    b->close();
    b.reset();

    // A new builder on an empty record: the loaded level and segment are
    // chosen, and their event model is the one the record was saved with.
    rec() = EventSetupRecord{};
    // A cleared record and a new window, so everything checked after LOAD must come from the file.
    auto fresh = open();
    t.dialogs.answerOpen("Load Setup File", t.path("event.evt"));
    fresh->Command2->click();
    EXPECT_TRUE(rec() == saved);
    EXPECT_EQ(fresh->BuildLevels->currentText().toStdString(), "SENIOR");
    EXPECT_EQ(fresh->BuildSegments->currentText().toStdString(), "LSP");
    // The judge and skater lists are rebuilt from the file's 7 judges and 12 skaters.
    EXPECT_EQ(fresh->Combo3->count(), 7);
    EXPECT_EQ(fresh->Combo4->count(), 12);
    EXPECT_EQ(fresh->Text12->text().toStdString(), "Sibiu");
    EXPECT_EQ(fresh->Text1->text().toStdString(), "12");

    // A typed weight is saved, and loading it where the level and segment
    // shown do not change keeps the file's values.
    type(fresh->PCWeight[4], "1.25");
    saveAs(*fresh, t.path("typed.evt"));
    const EventSetupRecord typed = rec();
    EXPECT_EQ(typed.ComponentWeight[4], 1.25f);
    rec() = EventSetupRecord{};
    t.dialogs.answerOpen("Load Setup File", t.path("typed.evt"));
    fresh->Command2->click();
    EXPECT_TRUE(rec() == typed);
    EXPECT_EQ(fresh->PCWeight[4]->text().toStdString(), "1.25");
}

TEST_F(BuildEventFileTest, LoadOfEightJudgesSelectsNineAndStoresNine) {
    auto b = openTestEvent();
    closeDiscarding(*b);
    // Written through EncodeEventSetup rather than SAVE, so a record with 8 judges reaches the
    // file without going through SAVE's judge-count check.
    rec().NumJudges = 8;
    rec().JudgeName[7] = "Judge 08";
    t.writeFile("eight.evt", EncodeEventSetup(rec()));
    rec() = EventSetupRecord{};
    auto fresh = open();
    t.dialogs.answerOpen("Load Setup File", t.path("eight.evt"));
    fresh->Command2->click();
    // The combo shows 9, the record is rewritten to 9, and the judge list has 9 entries.
    EXPECT_EQ(fresh->Combo2->currentText().toStdString(), "9");
    EXPECT_EQ(rec().NumJudges, 9);
    EXPECT_EQ(fresh->Combo3->count(), 9);
}

TEST_F(BuildEventFileTest, LoadCommitsOnlyAWholeValidRecord) {
    const QByteArray valid = EmptyStringsFile();
    // Overwrites the two bytes at offset with value, low byte first, so -1 becomes FF FF. Offset 8
    // is the judge count, 10 the skater count and 594 the first date tag.
    const auto patched = [&valid](int offset, int value) {
        QByteArray b = valid;
        b[offset] = static_cast<char>(value & 0xFF);
        b[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
        return b;
    };
    struct Case {
        const char* what;
        std::optional<QByteArray> bytes;  // nothing: no such file
        const char* message;
    };
    // Cutting inside the save time keeps 613 of 614 bytes, one short of the record. In the
    // long-string case, the two-byte length asks for more bytes than the three that follow.
    const Case cases[] = {
        {"empty file", QByteArray(), "Setup not loaded 62"},
        {"cut inside the save time", valid.left(613), "Setup not loaded 62"},
        {"cut inside the strings", valid.left(300), "Setup not loaded 62"},
        {"string longer than the file", QByteArray("\xF4\x01" "abc", 5), "Setup not loaded 62"},
        {"15 judges", patched(8, 15), "Setup not loaded 9"},
        {"41 skaters", patched(10, 41), "Setup not loaded 9"},
        {"negative skaters", patched(10, -1), "Setup not loaded 9"},
        {"unknown date tag", patched(594, 3), "Setup not loaded 13"},
        {"no such file", std::nullopt, "Setup not loaded 53"},
    };
    auto b = openTestEvent();
    const EventSetupRecord before = rec();
    // The broken file is removed first, so the no-such-file case finds nothing left from the case
    // before it.
    for (const Case& c : cases) {
        const QString name = QStringLiteral("broken.evt");
        QFile::remove(t.path(name));
        if (c.bytes) t.writeFile(name, *c.bytes);
        t.dialogs.answerOpen("Load Setup File", t.path(name));
        t.dialogs.expectMessage(c.message);
        b->Command2->click();
        // Each refusal leaves the record, the skater list and the referee box as they were, so
        // nothing from a partly read file is kept.
        EXPECT_TRUE(rec() == before) << c.what;
        EXPECT_EQ(b->Combo4->count(), 12) << c.what;
        EXPECT_EQ(b->Text2->text().toStdString(), "Chief Referee") << c.what;
    }
    // A file larger than any record (a valid one padded), a named pipe and a
    // folder are no event setup file: each is named with why, unread.
    t.writeFile("huge.evt", valid);
    // One byte past the limit. The message gives 13,369,755 against the allowed 13,369,754.
    ASSERT_TRUE(QFile(t.path("huge.evt")).resize(MaxEventSetupFileBytes + 1));
    ASSERT_TRUE(MakeNamedPipe(t.path("pipe.evt")));
    ASSERT_TRUE(QDir(t.dir.path()).mkdir("folder.evt"));
    const char* const refused[][3] = {
        {"huge.evt", "Setup not loaded 59",
         "huge.evt is 13,369,755 bytes; an event setup file may be at most 13,369,754 bytes"},
        {"pipe.evt", "Setup not loaded 75", "pipe.evt is not a plain file"},
        {"folder.evt", "Setup not loaded 75", "folder.evt is a folder"},
    };
    // Each refusal shows two messages, the numbered one and then the reason naming the file.
    for (const auto& r : refused) {
        SCOPED_TRACE(r[0]);
        t.dialogs.answerOpen("Load Setup File", t.path(r[0]));
        t.dialogs.expectMessage(r[1]);
        t.dialogs.expectMessage(r[2]);
        b->Command2->click();
        EXPECT_TRUE(rec() == before);
        EXPECT_EQ(b->Combo4->count(), 12);
        EXPECT_TRUE(t.dialogs.allAnswered());
    }

    // A valid file with bytes after the record is read.
    t.writeFile("valid.evt", valid + "trailing");
    // Reading stops at the record's end, 614 bytes in, so the trailing text is ignored and the
    // file's 2 skaters are loaded.
    t.dialogs.answerOpen("Load Setup File", t.path("valid.evt"));
    b->Command2->click();
    EXPECT_EQ(rec().NumSkaters, 2);
    EXPECT_EQ(b->Combo4->count(), 2);
}

TEST_F(BuildEventFileTest, CancelledDialogsAreSilent) {
    auto b = openTestEvent();
    const EventSetupRecord before = rec();
    // A cancelled LOAD expects no message and changes nothing.
    t.dialogs.cancelOpen("Load Setup File");
    b->Command2->click();
    EXPECT_TRUE(rec() == before);

    // A cancelled save leaves no file but keeps the new stamp.
    t.clock.set(QDateTime(QDate(2006, 1, 2), QTime(8, 0, 0)));
    // 2 January 2006 is 307 days after 1 March 2005, so the stamp's day is 38412 + 307 = 38719 and
    // its time 8/24.
    t.dialogs.cancelSave("Save Setup File");
    b->Command1->click();
    EXPECT_TRUE(QDir(t.dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(rec().SaveDate, Variant::fromDate(38719.0));
    EXPECT_EQ(rec().SaveTime, Variant::fromDate(8.0 / 24.0));
}

TEST_F(BuildEventFileTest, SaveReplacesALongerFileWhole) {
    auto b = openTestEvent();
    saveAs(*b, t.path("fresh.evt"));
    // A 5000-byte file longer than any saved record. After SAVE over it, it must equal a fresh
    // save byte for byte, so no old tail remains.
    t.writeFile("old.evt", QByteArray(5000, 'x'));
    saveAs(*b, t.path("old.evt"));
    EXPECT_EQ(t.readFile("old.evt"), t.readFile("fresh.evt"));
}

TEST_F(BuildEventFileTest, SaveFailuresShowTheErrorNumberAndKeepWhatWasThere) {
    auto b = openTestEvent();
    saveAs(*b, t.path("kept.evt"));
    const QByteArray kept = t.readFile("kept.evt");

    // A missing folder makes the write fail with the numbered message, and SAVE does not create
    // the folder.
    saveAs(*b, t.path("no such folder/event.evt"), "Setup not Saved 76");
    EXPECT_FALSE(QFileInfo::exists(t.path("no such folder")));

    // A folder chosen is refused before anything is written, and named.
    ASSERT_TRUE(QDir(t.dir.path()).mkdir("taken.evt"));
    t.dialogs.answerSave("Save Setup File", t.path("taken.evt"));
    t.dialogs.expectMessage("Setup not Saved 75");
    t.dialogs.expectMessage("taken.evt is a folder");
    b->Command1->click();
    EXPECT_TRUE(QFileInfo(t.path("taken.evt")).isDir());
    EXPECT_EQ(t.readFile("kept.evt"), kept);

    // A named pipe chosen is refused before anything is written, and named.
    ASSERT_TRUE(MakeNamedPipe(t.path("pipe.evt")));
    // The pipe stays a pipe and kept.evt is unchanged, so nothing was written through it.
    t.dialogs.answerSave("Save Setup File", t.path("pipe.evt"));
    t.dialogs.expectMessage("Setup not Saved 75");
    t.dialogs.expectMessage("pipe.evt is not a plain file");
    b->Command1->click();
    EXPECT_EQ(EntryKind(t.path("pipe.evt")), "pipe");
    EXPECT_TRUE(t.dialogs.allAnswered());
}

// The refusals of SAVE on the form: each shows its message and opens no dialog.
TEST_F(BuildEventFileTest, SaveRefusesAnIncompleteEvent) {
    // A null message means the checks passed, so the test cancels the save dialog instead.
    struct Case {
        const char* what;
        void (*change)(BuildEvent&, EventSetupRecord&);
        const char* message;  // nullptr: the save dialog opens
    };
    // Maximum elements is refused for 0, empty, letters, a negative, a fraction and 99999, yet
    // "12ab" passes on its leading 12.
    const Case cases[] = {
        {"complete", [](BuildEvent&, EventSetupRecord&) {}, nullptr},
        {"9 judges chosen, 7 listed",
         [](BuildEvent& b, EventSetupRecord&) { b.Combo2->setCurrentIndex(3); },
         "Incorrect number of judges!"},
        {"a judge deleted", [](BuildEvent& b, EventSetupRecord&) { b.Command4->click(); },
         "Incorrect number of judges!"},
        {"referee box as it opened", [](BuildEvent& b, EventSetupRecord&) { b.Text2->setText("Referee"); },
         "Missing Referee!"},
        {"referee box empty", [](BuildEvent& b, EventSetupRecord&) { b.Text2->setText(""); }, nullptr},
        {"accountant box as it opened",
         [](BuildEvent& b, EventSetupRecord&) { b.Text6->setText("Accountant"); }, "Missing Accountant!"},
        {"one skater",
         [](BuildEvent& b, EventSetupRecord&) {
             // Deleting 11 of the test event's 12 skaters leaves one, which SAVE still refuses as
             // no skaters.
             for (int i = 0; i < 11; ++i) b.Command9->click();
         },
         "No Skaters!"},
        {"elements 0", [](BuildEvent& b, EventSetupRecord&) { b.MaximumElements->setText("0"); },
         "No Elements!"},
        {"elements empty", [](BuildEvent& b, EventSetupRecord&) { b.MaximumElements->setText(""); },
         "No Elements!"},
        {"elements abc", [](BuildEvent& b, EventSetupRecord&) { b.MaximumElements->setText("abc"); },
         "No Elements!"},
        {"elements -3", [](BuildEvent& b, EventSetupRecord&) { b.MaximumElements->setText("-3"); },
         "No Elements!"},
        {"elements 0.4", [](BuildEvent& b, EventSetupRecord&) { b.MaximumElements->setText("0.4"); },
         "No Elements!"},
        {"elements 99999", [](BuildEvent& b, EventSetupRecord&) { b.MaximumElements->setText("99999"); },
         "No Elements!"},
        {"elements 12 and letters",
         [](BuildEvent& b, EventSetupRecord&) { b.MaximumElements->setText("12ab"); }, nullptr},
        {"DCD without dance",
         [](BuildEvent& b, EventSetupRecord&) { b.BuildSegments->setCurrentIndex(3); }, "Missing Dance!"},
        {"DCD with dance",
         [](BuildEvent& b, EventSetupRecord&) {
             // Per the case names, segment index 3 is DCD, and it needs a dance chosen as well.
             b.BuildSegments->setCurrentIndex(3);
             b.BuildDances->setCurrentIndex(1);
         },
         nullptr},
        {"LSP with a dance in the record",
         [](BuildEvent&, EventSetupRecord& r) { r.DanceName = "Blues"; }, "Clear the dance name first!"},
    };
    // This is the stamp from opening at 10:00, 10/24 of a day. openTestEvent then moves the clock
    // to kSaveMoment.
    const Variant testEventTime = Variant::fromDate(10.0 / 24.0);
    for (const Case& c : cases) {
        // The record and clock are reset before each window opens, so every case starts from the
        // same test event and the same 10:00 stamp.
        rec() = EventSetupRecord{};
        t.clock.set(QDateTime(QDate(2005, 3, 1), QTime(10, 0, 0)));
        auto b = openTestEvent();
        c.change(*b, rec());
        if (c.message) {
            t.dialogs.expectMessage(c.message);
        } else {
            t.dialogs.cancelSave("Save Setup File");
        }
        b->Command1->click();
        // Every expected message and dialog must have been used, so a case that opens a dialog it
        // should not would fail here.
        EXPECT_TRUE(t.dialogs.allAnswered()) << c.what;
        // Only a save that passed its tests stamps the record.
        EXPECT_EQ(rec().SaveTime, c.message ? testEventTime : Variant::fromDate(kSaveTime)) << c.what;
    }
}

// A name typed without an extension is saved with the filter's ".evt", so
// that LOAD (and the caller's "Load Setup File", filter "*.evt") shows it.
TEST_F(BuildEventFileTest, ANameWithoutExtensionIsSavedAsEvt) {
    auto b = openTestEvent();
    // "spring" has no extension, so SAVE appends the filter's ".evt".
    saveAs(*b, t.path("spring"));
    EXPECT_FALSE(QFileInfo::exists(t.path("spring")));
    ASSERT_TRUE(QFileInfo::exists(t.path("spring.evt")));
    // Only spring.evt is listed, so the name was saved once.
    EXPECT_EQ(QDir(t.dir.path()).entryList({"*.evt"}, QDir::Files), QStringList{"spring.evt"});
    const EventSetupRecord saved = rec();

    rec() = EventSetupRecord{};
    t.dialogs.answerOpen("Load Setup File", t.path("spring.evt"));
    b->Command2->click();
    // LOAD of spring.evt into a cleared record gives back what was saved.
    EXPECT_TRUE(rec() == saved);

    // A name with an extension of its own keeps it.
    saveAs(*b, t.path("spring.2006"));
    EXPECT_TRUE(QFileInfo::exists(t.path("spring.2006")));
}

}  // namespace

}  // namespace duv
