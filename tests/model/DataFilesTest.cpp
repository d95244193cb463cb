// The configuration files shipped in data/ load without a message and hold
// what the screens rely on.

#include <gtest/gtest.h>

#include <memory>

#include "model/ModelFiles.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Looks the name up through SourceDataFile, so the tests read the files kept in data/.
QString DataFile(const char* name) { return SourceDataFile(QLatin1String(name)); }

TEST(DataFiles, PointModelsLoadWithinTheirLimits) {
    auto s = std::make_unique<SharedState>();
    QString type;
    const auto isu = LoadPointModel(*s, s->IsuPointModel, DataFile("ISUPointModel.txt"), &type);
    ASSERT_TRUE(isu.ok) << isu.failureText.toStdString();
    EXPECT_EQ(type, "ISU");
    EXPECT_GT(s->LoadedRowCount, 0);
    EXPECT_EQ(s->CompulsoryMoveCount, 48);
    // LoadedRowCount is kept so that the DUV file can be checked to hold as many rows as the ISU
    // file.
    const int isuRows = s->LoadedRowCount;

    const auto duv = LoadPointModel(*s, s->DuvPointModel, DataFile("DUVPointModel.txt"), &type);
    ASSERT_TRUE(duv.ok) << duv.failureText.toStdString();
    EXPECT_EQ(type, "DUV");
    EXPECT_EQ(s->LoadedRowCount, isuRows);
}

TEST(DataFiles, EveryLevelAndSegmentHasAnEventModel) {
    auto s = std::make_unique<SharedState>();
    const auto r = LoadEventModels(*s, DataFile("EventModels.txt"));
    ASSERT_TRUE(r.ok) << r.failureText.toStdString();
    ASSERT_GE(s->LevelCount, 5);
    EXPECT_EQ(s->LevelList[0], "SENIOR");
    EXPECT_EQ(s->LevelList[1], "JUNIOR");
    EXPECT_EQ(s->LevelList[2], "NOVICE");
    QStringList levels;
    for (int i = 0; i < s->LevelCount; ++i) levels << s->LevelList[static_cast<std::size_t>(i)];
    EXPECT_TRUE(levels.contains("BASIC 1"));
    EXPECT_TRUE(levels.contains("BASIC 2"));
    ASSERT_EQ(s->SegmentCount, 9);
    EXPECT_EQ(s->DanceCount, 14);
    for (int l = 0; l < s->LevelCount; ++l) {
        for (int g = 0; g < s->SegmentCount; ++g) {
            const QString level = s->LevelList[static_cast<std::size_t>(l)];
            const QString segment = s->SegmentList[static_cast<std::size_t>(g)];
            bool found = false;
            // Every row is scanned instead of stopping at the first match, so each duplicate row
            // for a level and segment pair is checked too; names match without regard to case.
            for (int i = 0; i < s->LoadedRowCount; ++i) {
                const EventModel& m = s->EventModels[static_cast<std::size_t>(i)];
                if (m.Level.compare(level, Qt::CaseInsensitive) == 0 &&
                    m.Segment.compare(segment, Qt::CaseInsensitive) == 0) {
                    found = true;
                    EXPECT_GT(m.MaxTime, 0) << level.toStdString() << " " << segment.toStdString();
                    EXPECT_GT(m.MaxElements, 0);
                    EXPECT_LE(m.MaxElements, 17);
                    // HalfTime must be exactly half of MaxTime, which also means every MaxTime
                    // must be even.
                    EXPECT_EQ(m.HalfTime * 2, m.MaxTime);
                }
            }
            // A level and segment pair with no row at all fails here; the names are given so the
            // missing pair shows in the message.
            EXPECT_TRUE(found) << level.toStdString() << " " << segment.toStdString();
        }
    }
}

}  // namespace

}  // namespace duv
