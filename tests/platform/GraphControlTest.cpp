// The graph control: drawing, the clipboard, the picture file and the
// background picture.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "GraphControlProbe.h"
#include "SlowPictures.h"
#include "model/FileIO.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphControl.h"
#include "platform/GraphRenderer.h"
#include "platform/MetafileBackdrop.h"
#include "platform/MetafileReader.h"
#include "platform/MetafileWriter.h"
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

// A folder where the picture file should be: the refusal names the folder,
// given with or without a trailing "/", and nothing is written into it.
TEST_F(GraphControlTest, WriteToAFolderNamesTheFolder) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("judges")));
    for (const QString& given : {path(QStringLiteral("judges")), path(QStringLiteral("judges/")),
                                 path(QStringLiteral("judges//"))}) {
        SCOPED_TRACE(given.toStdString());
        graph.set(PictureFile, given);
        EXPECT_FALSE(graph.set(Action, ActionWrite));
        EXPECT_EQ(graph.model().error(),
                  QStringLiteral("The picture file \"judges\" could not be written: judges is a folder"));
        EXPECT_TRUE(QDir(path(QStringLiteral("judges"))).isEmpty());
    }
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

// The graph drawn with its whole background picture painted again, as the
// control drew it on every paint before it kept a copy; on a screen that
// paints `scale` pixels for each of the graph's.
QImage PaintedAgain(const GraphControl& graph, const QByteArray& background, qreal scale = 1) {
    const MetafileReadResult read = ReadMetafile(background);
    EXPECT_TRUE(read.picture) << read.error.toStdString();
    QImage image((QSizeF(graph.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    RenderGraph(graph.model(), read.picture ? &*read.picture : nullptr, canvas, graph.size());
    return image;
}

TEST_F(GraphControlTest, BackgroundIsPaintedOncePerSizeAndPlaceAndCopiedOnRepaints) {
    const QString file = path(QStringLiteral("backdrop.wmf"));
    WriteFileAtomically(file, BackdropPicture());
    graph.set(BackgroundFile, file);
    graph.set(BackgroundStyle, BackgroundStretched);
    EXPECT_EQ(GraphControlProbe::backgroundPaints(graph), 0);

    const QImage first = graph.image();
    EXPECT_EQ(GraphControlProbe::backgroundPaints(graph), 1);
    EXPECT_TRUE(first == PaintedAgain(graph, BackdropPicture()));  // the copy shows what painting does
    // Repaints of the screen and the clipboard's image copy it.
    EXPECT_TRUE(graph.image() == first);
    graph.grab();
    graph.grab();
    EXPECT_EQ(GraphControlProbe::backgroundPaints(graph), 1);
    // The graph over it still changes without painting it again.
    graph.set(DrawStyle, StyleBars);
    EXPECT_TRUE(graph.image() == PaintedAgain(graph, BackdropPicture()));
    EXPECT_EQ(GraphControlProbe::backgroundPaints(graph), 1);

    // Another size paints it again, once.
    graph.resize(600, 380);
    graph.grab();
    EXPECT_TRUE(graph.image() == PaintedAgain(graph, BackdropPicture()));
    EXPECT_EQ(GraphControlProbe::backgroundPaints(graph), 2);
    // So does another place: the frame of the plot instead of the whole graph.
    graph.set(BackgroundStyle, 1);
    EXPECT_TRUE(graph.image() == PaintedAgain(graph, BackdropPicture()));
    EXPECT_EQ(GraphControlProbe::backgroundPaints(graph), 3);
    // And another picture.
    MetafileRecorder other(QSize(40, 30));
    other.setBrush(QColor(Qt::green));
    other.rectangle(QRect(5, 5, 20, 10));
    WriteFileAtomically(file, other.bytes());
    graph.set(BackgroundFile, file);
    EXPECT_TRUE(graph.image() == PaintedAgain(graph, other.bytes()));
    EXPECT_EQ(GraphControlProbe::backgroundPaints(graph), 4);
    EXPECT_TRUE(messages.isEmpty());
}

// On a scaled screen (or rendered into an image of more pixels than the
// graph's) the background is painted in the pixels painted, as sharp as the
// graph over it, and copied on repaints at that scale.
TEST_F(GraphControlTest, BackgroundIsPaintedInThePixelsOfTheScreen) {
    const QString file = path(QStringLiteral("backdrop.wmf"));
    WriteFileAtomically(file, BackdropPicture());
    graph.set(BackgroundFile, file);
    graph.set(BackgroundStyle, BackgroundStretched);
    graph.set(DrawStyle, StyleBars);
    auto rendered = [&](qreal scale) {
        QImage image((QSizeF(graph.size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        graph.render(&image);
        return image;
    };
    for (qreal scale : {2.0, 1.25}) {
        const int paints = GraphControlProbe::backgroundPaints(graph);
        const QImage screen = rendered(scale);
        EXPECT_TRUE(screen == PaintedAgain(graph, BackdropPicture(), scale)) << scale;
        EXPECT_TRUE(rendered(scale) == screen);
        EXPECT_EQ(GraphControlProbe::backgroundPaints(graph), paints + 1) << scale;
    }
    EXPECT_TRUE(messages.isEmpty());
}

// The graph's ground with a picture drawn over the whole of it, in an image
// of `at` pixels for each of the graph's: the whole picture, or as much as
// the painter's budget allows.
QImage Background(QSize size, const MetafilePicture& picture, qreal at, bool budgeted) {
    QImage image((QSizeF(size) * at).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(at);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DrawGraphGround(canvas, size);
    const QRect whole(QPoint(0, 0), size);
    if (budgeted) PaintMetafile(picture, canvas, whole, whole, at);
    else DrawMetafile(picture, canvas, whole);
    return image;
}

// The graph drawn on a screen of the scale over a background image, scaled
// up smoothly to the screen's pixels where it has fewer.
QImage Over(const GraphControl& graph, QImage background, qreal scale) {
    const QSize pixels = (QSizeF(graph.size()) * scale).toSize();
    if (background.size() != pixels) {
        background = background.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        background.setDevicePixelRatio(scale);
    }
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    RenderGraph(graph.model(), [&](GraphCanvas&, const QRect&) { painter.drawImage(QPoint(0, 0), background); }, canvas,
                graph.size());
    return image;
}

// How a background picture is shown on a screen of some scale.
enum class Shown {
    Sharp,       // whole, painted in the screen's pixels
    ScaledUp,    // whole, painted at the graph's own size and scaled up
    CutAsAt100,  // as much as at 100%, scaled up, and said
};

struct ScreenCase {
    const char* name;
    QByteArray (*make)();
    qreal scale;
    Shown shown;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name << " at " << c.scale; }

class BackgroundOnAScaledScreen : public GraphControlTest, public ::testing::WithParamInterface<ScreenCase> {};

// A 1600 x 1000 graph on a screen of each scale: a picture the painter
// paints whole at 100% is whole at every scale, sharp where its painting in
// the screen's pixels keeps to the budget, else painted at 100% and scaled
// up; a picture cut at 100% is cut as there, and said once.
TEST_P(BackgroundOnAScaledScreen, IsWholeWhereItIsWholeAt100) {
    const ScreenCase& c = GetParam();
    const QByteArray bytes = c.make();
    const MetafileReadResult read = ReadMetafile(bytes);
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    const QString file = path(QStringLiteral("background.wmf"));
    WriteFileAtomically(file, bytes);
    graph.resize(1600, 1000);
    graph.set(BackgroundFile, file);
    graph.set(BackgroundStyle, BackgroundStretched);
    QImage screen((QSizeF(graph.size()) * c.scale).toSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(c.scale);
    graph.render(&screen);
    QCoreApplication::processEvents();

    const qreal paintedAt = c.shown == Shown::Sharp ? c.scale : 1;
    const QImage background = Background(graph.size(), *read.picture, paintedAt, c.shown == Shown::CutAsAt100);
    EXPECT_TRUE(screen == Over(graph, background, c.scale));
    const QStringList said =
        c.shown == Shown::CutAsAt100 ? QStringList{PartlyPaintedBackgroundText(file, graph.size())} : QStringList{};
    EXPECT_EQ(messages, said);
}

const ScreenCase ScreenCases[] = {
    {"ThinZigzag", picturetest::ThinZigzagPicture, 1, Shown::Sharp},
    {"ThinZigzag", picturetest::ThinZigzagPicture, 1.25, Shown::ScaledUp},
    {"ThinZigzag", picturetest::ThinZigzagPicture, 2, Shown::ScaledUp},
    {"Labels", [] { return picturetest::LabelsPicture(); }, 1, Shown::Sharp},
    {"Labels", [] { return picturetest::LabelsPicture(); }, 1.25, Shown::ScaledUp},
    {"Labels", [] { return picturetest::LabelsPicture(); }, 2, Shown::ScaledUp},
    // Letters of 30 units still come from the painter's cache at 2.
    {"LabelsOf30Units", [] { return picturetest::LabelsPicture(256, 30); }, 2, Shown::Sharp},
    {"Backdrop", BackdropPicture, 1.25, Shown::Sharp},
    {"Backdrop", BackdropPicture, 2, Shown::Sharp},
    {"Letters", [] { return picturetest::LettersPicture(); }, 1, Shown::CutAsAt100},
    {"Letters", [] { return picturetest::LettersPicture(); }, 1.25, Shown::CutAsAt100},
    {"Letters", [] { return picturetest::LettersPicture(); }, 2, Shown::CutAsAt100},
    {"WidePen", picturetest::WidePenPicture, 1, Shown::CutAsAt100},
    {"WidePen", picturetest::WidePenPicture, 2, Shown::CutAsAt100},
};

INSTANTIATE_TEST_SUITE_P(GraphControl, BackgroundOnAScaledScreen, ::testing::ValuesIn(ScreenCases),
                         [](const auto& info) {
                             return std::string(info.param.name) + "_at_" +
                                    std::to_string(static_cast<int>(info.param.scale * 100));
                         });

// A background that asks more of the painter at the graph's size than a
// graph may take is drawn as far as the budget goes, and said once.
TEST_F(GraphControlTest, BackgroundTooMuchToPaintIsDrawnInPartAndSaidOnce) {
    const QByteArray letters = picturetest::LettersPicture();
    ASSERT_TRUE(ReadMetafile(letters).picture);
    const QString file = path(QStringLiteral("letters.wmf"));
    WriteFileAtomically(file, letters);
    graph.set(BackgroundFile, file);
    graph.set(BackgroundStyle, BackgroundStretched);
    ASSERT_TRUE(graph.hasBackground());
    graph.image();
    graph.resize(500, 300);
    graph.image();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages, QStringList{"The background picture \"letters.wmf\" is shown only in part: at 400 x 260 it "
                                    "asks more of the painter than a graph may take."});
}

// The letters are also too many to keep with the graph in its picture: the
// screen says it shows them only in part, the saved picture that it keeps
// them only in part, each once, whichever comes first.
TEST_F(GraphControlTest, BackgroundShownAndKeptInPartSaysEachOnce) {
    auto paint = [&] {
        graph.grab();
        QCoreApplication::processEvents();
    };
    auto save = [&] { ASSERT_TRUE(graph.set(Action, ActionWrite)) << graph.model().error().toStdString(); };
    graph.set(PictureFile, path(QStringLiteral("draw$.wmf")));
    for (bool paintFirst : {true, false}) {
        const QString file = path(paintFirst ? QStringLiteral("painted.wmf") : QStringLiteral("saved.wmf"));
        WriteFileAtomically(file, picturetest::LettersPicture());
        const QString shown = PartlyPaintedBackgroundText(file, graph.size());
        const QString kept = PartlyKeptBackgroundText(file, QStringLiteral("the picture paints more than 64 times its area"));
        messages.clear();
        graph.set(BackgroundFile, file);
        graph.set(BackgroundStyle, BackgroundStretched);
        ASSERT_TRUE(graph.hasBackground());
        if (paintFirst) paint();
        save();
        if (!paintFirst) paint();
        paint();
        save();
        const QStringList expected = paintFirst ? QStringList{shown, kept} : QStringList{kept, shown};
        EXPECT_EQ(messages, expected) << paintFirst;
    }
}

}  // namespace
}  // namespace duv
