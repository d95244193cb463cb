// Manual Accounting's files refused for their size or because no plain file
// (a named pipe, a folder) stands there: "Load Caller Content" and "Load Segment Marks" give the
// reader's number, then a box that names the file and why; "Save Segment
// Marks" of marks whose file would pass the reader's limit writes nothing and
// says so. The judges' marks stay as they were.

#include <gtest/gtest.h>

#include <memory>

#include <QDir>
#include <QFile>
#include <QPushButton>

#include "TechMeritACTFixture.h"
#include "support/NotPlainFiles.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

class AccountingRefusalTest : public AccountingTest {
protected:
    void SetUp() override {
        open(writeCallerFile());
        grade(0, 0, "+1");
        before = std::make_unique<JudgeMarksTableType>(s.JudgeMarksTable);
    }
    bool marksKept() const { return std::equal(before->begin(), before->end(), s.JudgeMarksTable.begin()); }

    std::unique_ptr<JudgeMarksTableType> before;
};

TEST_F(AccountingRefusalTest, CallerContentThatIsNoPlainFileIsNamed) {
    ASSERT_TRUE(MakeNamedPipe(ts.path("pipe.duv")));
    ts.dialogs.answerAsk(true);  // the marks entered may go
    ts.dialogs.answerOpen("Open Program Content", ts.path("pipe.duv"));
    ts.dialogs.expectMessage("Content not loaded 75");
    ts.dialogs.expectMessage("pipe.duv is not a plain file");
    screen->LoadContentCommand->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_TRUE(marksKept());
    EXPECT_EQ(box(0, 0)->text(), "+1");
}

// A folder chosen as either file: the reader's number, then the folder
// named as such.
TEST_F(AccountingRefusalTest, AFolderChosenAsAFileIsNamedAsAFolder) {
    ASSERT_TRUE(QDir(ts.dir.path()).mkdir("folder.duv"));
    ASSERT_TRUE(QDir(ts.dir.path()).mkdir("folder.seg"));
    struct Load {
        QPushButton* button;
        const char* title;
        const char* file;
        const char* number;
    };
    const Load loads[] = {
        {screen->LoadContentCommand, "Open Program Content", "folder.duv", "Content not loaded 75"},
        {screen->LoadSegmentCommand, "Open Segment Content", "folder.seg", "Segment Content not loaded 75"},
    };
    for (const Load& l : loads) {
        SCOPED_TRACE(l.file);
        ts.dialogs.answerAsk(true);
        ts.dialogs.answerOpen(l.title, ts.path(l.file));
        ts.dialogs.expectMessage(l.number);
        ts.dialogs.expectMessage(QString::fromLatin1(l.file) + " is a folder");
        l.button->click();
        EXPECT_TRUE(ts.dialogs.allAnswered());
        EXPECT_TRUE(marksKept());
        EXPECT_EQ(box(0, 0)->text(), "+1");
    }
}

TEST_F(AccountingRefusalTest, SegmentMarksOverTheLimitAreNamedWithTheirSize) {
    ts.writeFile("big.seg", {});
    ASSERT_TRUE(QFile(ts.path("big.seg")).resize(MaxBlockFileReadBytes + 1));
    ts.dialogs.answerAsk(true);
    ts.dialogs.answerOpen("Open Segment Content", ts.path("big.seg"));
    ts.dialogs.expectMessage("Segment Content not loaded 59");
    ts.dialogs.expectMessage("big.seg is 33,554,433 bytes; a segment marks file may be at most 33,554,432 bytes");
    screen->LoadSegmentCommand->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_TRUE(marksKept());
    EXPECT_EQ(box(0, 0)->text(), "+1");
}

// Codes of 3,000 characters in every judge's records (as content files with
// such codes bring them) make a marks file of 42.3 MB, which the reader would
// refuse: the save is refused before anything is written.
TEST_F(AccountingRefusalTest, MarksWhoseFileWouldPassTheLimitAreNotSaved) {
    ts.dialogs.answerSave("Save Segment Scoring", ts.path("marks.seg"));
    screen->SaveSegmentCommand->click();
    const QByteArray earlier = FileBytes(ts.path("marks.seg"));
    ASSERT_FALSE(earlier.isEmpty());
    grade(1, 0, "+2");
    const QString code(3000, QLatin1Char('A'));
    for (ContentRecord& r : s.JudgeMarksTable) r.Code = code;

    ts.dialogs.answerSave("Save Segment Scoring", ts.path("marks.seg"));
    ts.dialogs.expectMessage("marks.seg not saved: it would be 42.3 MB; a segment marks file may be at most 32 MB");
    screen->SaveSegmentCommand->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_TRUE(FileBytes(ts.path("marks.seg")) == earlier) << "the earlier file, byte for byte";
    EXPECT_EQ(s.LastError, 75);
    EXPECT_TRUE(screen->marks().changed());
    EXPECT_EQ(FilesIn(ts.dir.path()).filter(QStringLiteral("marks.seg")), QStringList{QStringLiteral("marks.seg")});
}

}  // namespace

}  // namespace duv
