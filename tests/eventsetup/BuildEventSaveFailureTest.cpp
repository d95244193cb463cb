// SAVE of the event builder with the disk filling up part way: the earlier
// setup file stays whole and "Setup not Saved 75" says so.

#include <QFileInfo>

#include "BuilderFixture.h"
#include "model/EventSetupCodec.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

class BuildEventSaveFailureTest : public BuilderTest {};

TEST_F(BuildEventSaveFailureTest, SaveCutShortKeepsTheEarlierFileAndSaysSetupNotSaved) {
    auto b = open();
    choose(b->BuildLevels, "SENIOR");
    choose(b->BuildSegments, "LSP");
    b->Command13->click();  // "Test Event"

    // An earlier setup of the event, shorter than the one now on screen.
    EventSetupRecord earlier;
    earlier.Competition = QStringLiteral("Autumn Cup");
    const QByteArray old = EncodeEventSetup(earlier);
    t.writeFile("event.evt", old);

    // Each limit is below the size of the record on screen.
    for (rlim_t limit : {rlim_t{0}, rlim_t{300}, static_cast<rlim_t>(old.size() + 1)}) {
        SCOPED_TRACE(limit);
        t.dialogs.answerSave("Save Setup File", t.path("event.evt"));
        t.dialogs.expectMessage("Setup not Saved 75");
        {
            FileSizeLimit cap(limit);
            ASSERT_TRUE(cap.active());
            b->Command1->click();
        }
        EXPECT_TRUE(t.dialogs.allAnswered());
        EXPECT_EQ(t.readFile("event.evt"), old);
        EXPECT_EQ(FilesIn(t.dir.path()), QStringList{"event.evt"});
    }

    // With room on the disk the same SAVE replaces the file whole.
    t.dialogs.answerSave("Save Setup File", t.path("event.evt"));
    b->Command1->click();
    EventSetupRecord saved;
    ASSERT_TRUE(DecodeEventSetup(t.readFile("event.evt"), saved));
    EXPECT_GT(t.readFile("event.evt").size(), old.size() + 1);
    EXPECT_EQ(saved.EventSegment, QStringLiteral("LSP"));
}

}  // namespace

}  // namespace duv
