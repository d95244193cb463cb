// The graph control: drawing, the clipboard, the picture file and the
// background picture.

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "model/FileIO.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphControl.h"
#include "platform/MetafileBackdrop.h"
#include "support/WriteFailure.h"

namespace duv {
namespace {

using namespace graphset;

class GraphControlTest : public ::testing::Test {
protected:
    GraphControlTest() {
        graph.resize(400, 260);
        graph.setClipboard(&clipboard);
        graph.onRefusedBackground = [this](const QString& m) { messages << m; };
        graph.set(NumPoints, 3);
        for (int i = 1; i <= 3; ++i) {
            graph.set(ThisPoint, i);
            graph.set(XValue, i);
            graph.set(YValue, i * 10);
        }
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    MemoryGraphClipboard clipboard;
    GraphControl graph;
    QStringList messages;
};

TEST_F(GraphControlTest, CopyPutsTheImageAndTheMetafileOnTheClipboard) {
    ASSERT_TRUE(graph.set(Action, ActionCopy));
    EXPECT_EQ(clipboard.copies, 1);
    EXPECT_EQ(clipboard.image.size(), QSize(400, 260));
    ASSERT_TRUE(ReadMetafile(clipboard.metafile).picture);
    EXPECT_EQ(ReadMetafile(clipboard.metafile).picture->frame, QRect(0, 0, 400, 260));
}

TEST_F(GraphControlTest, WriteSavesThePictureNamedBySetting51) {
    ASSERT_TRUE(graph.set(PictureFile, path(QStringLiteral("draw$.wmf"))));
    ASSERT_TRUE(graph.set(Action, ActionWrite));
    EXPECT_EQ(FileBytes(path(QStringLiteral("draw$.wmf"))), graph.metafileBytes());
}

TEST_F(GraphControlTest, FailedWriteKeepsTheOldPictureAndSaysSo) {
    const QString file = path(QStringLiteral("draw$.wmf"));
    const QByteArray old = BackdropPicture();  // a picture bigger than the graph's
    WriteFileAtomically(file, old);
    graph.set(PictureFile, file);
    {
        FileSizeLimit limit(200);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(graph.set(Action, ActionWrite));
    }
    EXPECT_TRUE(graph.model().error().startsWith(QStringLiteral("The picture file \"draw$.wmf\" could not be written: ")))
        << graph.model().error().toStdString();
    EXPECT_TRUE(FileBytes(file) == old);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("draw$.wmf")});
}

TEST_F(GraphControlTest, WriteWithoutAFileNameFails) {
    EXPECT_FALSE(graph.set(Action, ActionWrite));
    EXPECT_EQ(graph.model().error(), QStringLiteral("No picture file is named."));
}

TEST_F(GraphControlTest, BackgroundPictureIsLoadedAndDrawnIntoThePicture) {
    const QString file = path(QStringLiteral("backdrop.wmf"));
    WriteFileAtomically(file, BackdropPicture());
    // The rink's circles: closed paths of 49 points.
    auto circles = [&] {
        const MetafileReadResult read = ReadMetafile(graph.metafileBytes());
        int count = 0;
        if (read.picture)
            for (const MetafileStep& step : read.picture->steps)
                count += step.kind == MetafileStep::Polyline && step.points.size() == 49;
        return count;
    };
    EXPECT_EQ(circles(), 0);
    graph.set(BackgroundFile, file);
    graph.set(BackgroundStyle, BackgroundStretched);
    EXPECT_TRUE(graph.hasBackground());
    EXPECT_EQ(circles(), 5);  // drawn into the picture, each still one path
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GraphControlTest, MissingBackgroundIsAPlainBackground) {
    graph.set(BackgroundFile, path(QStringLiteral("backdrop.wmf")));
    EXPECT_FALSE(graph.hasBackground());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GraphControlTest, DamagedBackgroundIsRefusedOnceWithItsReason) {
    const QString file = path(QStringLiteral("backdrop.wmf"));
    WriteFileAtomically(file, BackdropPicture().left(300));
    graph.set(BackgroundFile, file);
    graph.set(BackgroundFile, file);  // every new graph gives it again
    EXPECT_FALSE(graph.hasBackground());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The background picture \"backdrop.wmf\" cannot be shown: ")))
        << messages[0].toStdString();
    // The graph still draws and saves.
    graph.set(PictureFile, path(QStringLiteral("g.wmf")));
    EXPECT_TRUE(graph.set(Action, ActionWrite));
}

TEST_F(GraphControlTest, ScreenShowsTheSameDrawing) {
    graph.set(DrawStyle, StyleBars);
    const QImage image = graph.image();
    const QImage grabbed = graph.grab().toImage().convertToFormat(image.format());
    ASSERT_EQ(grabbed.size(), image.size());
    // Blending on the screen's surface may round a few edge pixels differently.
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y), b = grabbed.pixelColor(x, y);
            differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24;
        }
    EXPECT_LT(differing, image.width() * image.height() / 200) << differing;
}

}  // namespace
}  // namespace duv
