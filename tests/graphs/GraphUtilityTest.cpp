// The graph helpers: what they hand the graph control, in order, and what
// they leave in the clipboard and the picture file.

#include <QDir>
#include <QFileInfo>

#include "GraphFixture.h"
#include "model/Reports.h"
#include "platform/MetafileBackdrop.h"
#include "platform/MetafileReader.h"
#include "support/WriteFailure.h"
#include "support/Wmf2Svg.h"

namespace duv {
namespace {

using namespace graphset;

// Wraps a path in double quotes, the form in which the control log writes text values.
QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

class GraphHelpers : public GraphFixture {
protected:
    // The fixed tail every new graph logs after its points: the background from backdrop.wmf, then
    // the save to draw$.wmf, the name the fixture sets.
    QString output() {
        return QStringLiteral("3=%1 4=4 21=2 21=4 51=%2 21=6").arg(Quoted(t.path("backdrop.wmf")), Quoted(t.path("draw$.wmf")));
    }
    QStringList Legends() {
        QStringList out;
        for (const GraphSeries& set : model().series()) out << set.legend;
        return out;
    }
    // Counts the rectangles the program's own reader finds in a picture; -1 means the picture did
    // not read, which also fails the test.
    int rectangles(const QByteArray& wmf) {
        const auto read = ReadMetafile(wmf);
        EXPECT_TRUE(read.picture) << read.error.toStdString();
        if (!read.picture) return -1;
        return static_cast<int>(std::count_if(read.picture->steps.begin(), read.picture->steps.end(),
                                              [](const auto& s) { return s.kind == MetafileStep::Rectangle; }));
    }
};

TEST_F(GraphHelpers, PlotErrorBarsHandsOverANewGraphInOrder) {
    fill(2);
    // Two points from fill(2) with the legend "Range"; the whole log is compared, so any change in
    // the order of settings fails.
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 2, QStringLiteral("Range"));
    EXPECT_EQ(model().logText(),
              QStringLiteral("122=0 121=1 104=1 54=1 67=1 66=2 2=0 59=2 25=5 62=\"Range\" "
                             "101=1 117=1 41=10 23=1 24=2 101=2 117=2 41=11 23=1 24=2 ") + output());
    // One clear and one copy per drawing, and the file and the clipboard hold the same bytes.
    EXPECT_EQ(clipboard.clears, 1);
    EXPECT_EQ(clipboard.copies, 1);
    EXPECT_TRUE(FileBytes(t.path("draw$.wmf")) == clipboard.metafile);
    EXPECT_FALSE(g.graphView().isVisible());  // the helpers never show the window
}

TEST_F(GraphHelpers, PlotLabelsHandsOverStylesAndLabels) {
    fill(2);
    g.GraphLabels[0] = QStringLiteral("Cup");
    g.GraphLabels[1] = QStringLiteral("Trophy");
    // PlotLabels takes the labels from GraphLabels by index, one per point, and logs an empty
    // legend as "".
    g.PlotLabels(g.GraphX, g.GraphY, 2, QString());
    EXPECT_EQ(model().logText(),
              QStringLiteral("20=5 20=14 20=15 122=0 121=1 104=1 54=1 67=1 66=2 2=0 59=2 25=0 62=\"\" "
                             "101=1 117=1 41=10 19=\"Cup\" 101=2 117=2 41=11 19=\"Trophy\" ") + output());
}

TEST_F(GraphHelpers, AddedSetsBuildOnTheGraphOnShow) {
    fill(24);
    // In bar style each point is drawn as a rectangle, so rectangles() measures the points drawn.
    graph().set(DrawStyle, StyleBars);
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 24, QString());
    const int oneSet = rectangles(FileBytes(t.path("draw$.wmf")));
    graph().model().clearLog();
    // Adding 20 points to a 24-point graph works; the log opens with the new set and its legend
    // and ends with the save, with no background reload.
    g.AddPlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 20, QStringLiteral("SDM"));
    EXPECT_TRUE(model().logText().startsWith(QStringLiteral("67=2 102=2 62=\"SDM\" 25=5 101=1 117=1 41=10 23=1 24=2 ")));
    EXPECT_TRUE(model().logText().endsWith(QStringLiteral("21=2 21=4 51=%1 21=6").arg(Quoted(t.path("draw$.wmf")))));
    EXPECT_FALSE(model().logText().contains(QStringLiteral(" 3=")));  // the background stays
    // The graph keeps 24 points, the size of its first set.
    EXPECT_EQ(model().numPoints(), 24);
    // The picture and the clipboard hold both sets: 20 more bars and a legend swatch and box.
    EXPECT_EQ(rectangles(FileBytes(t.path("draw$.wmf"))), oneSet + 20 + 2);
    EXPECT_TRUE(FileBytes(t.path("draw$.wmf")) == clipboard.metafile);
    EXPECT_EQ(clipboard.copies, 2);

    graph().model().clearLog();
    // Unlike PlotLabels, the added labels log leaves out the first of its three opening entries
    // and goes on as set 3.
    g.AddPlotLabels(g.GraphX, g.GraphY, 3, QString());
    EXPECT_TRUE(model().logText().startsWith(QStringLiteral("20=14 20=15 67=3 102=3 101=1 117=1 41=10 19=")));
}

TEST_F(GraphHelpers, AddedSetLongerThanTheGraphIsAGraphingError) {
    fill(25);
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 24, QString());
    const QByteArray picture = FileBytes(t.path("draw$.wmf"));
    graph().model().clearLog();
    t.dialogs.expectMessage(QStringLiteral("Graphing error"));
    // 25 points cannot join a 24-point graph; each add helper raises "Graphing error" and changes
    // neither log, set count, clipboard nor picture.
    g.AddPlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 25, QString());
    t.dialogs.expectMessage(QStringLiteral("Graphing error"));
    g.AddPlotLabels(g.GraphX, g.GraphY, 25, QString());
    EXPECT_TRUE(model().log().empty());
    EXPECT_EQ(model().numSets(), 1);
    EXPECT_EQ(clipboard.copies, 1);
    EXPECT_TRUE(FileBytes(t.path("draw$.wmf")) == picture);
}

TEST_F(GraphHelpers, CountBelowOneChangesNothing) {
    t.dialogs.expectMessage(QStringLiteral("Only 0 result found."));
    // A count of zero or below is reported with the count itself, -2 included, and nothing is
    // cleared, logged or saved.
    g.PlotLabels(g.GraphX, g.GraphY, 0, QString());
    t.dialogs.expectMessage(QStringLiteral("Only -2 result found."));
    g.AddPlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, -2, QString());
    EXPECT_TRUE(model().log().empty());
    EXPECT_EQ(clipboard.clears, 0);
    EXPECT_FALSE(QFileInfo::exists(t.path("draw$.wmf")));
}

TEST_F(GraphHelpers, NewGraphStartsWithNoLegendOfTheGraphBefore) {
    fill(3);
    g.PlotLabels(g.GraphX, g.GraphY, 3, QStringLiteral("Anna Total"));
    g.AddPlotLabels(g.GraphX, g.GraphY, 3, QStringLiteral(" Judge 2"));
    g.AddPlotLabels(g.GraphX, g.GraphY, 3, QString());  // an added set without a legend has none
    EXPECT_EQ(Legends(), (QStringList{"Anna Total", " Judge 2", ""}));
    // New graphs without a legend, with error bars and with labels.
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 3, QString());
    EXPECT_EQ(Legends(), QStringList{""});
    g.PlotLabels(g.GraphX, g.GraphY, 3, QStringLiteral("Judge 1"));
    // This second PlotLabels replaces the "Judge 1" graph, so after the added set only two blank
    // legends remain.
    g.PlotLabels(g.GraphX, g.GraphY, 3, QString());
    g.AddPlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 3, QString());
    EXPECT_EQ(Legends(), (QStringList{"", ""}));
    // Nor does the picture name a set of the graph before.
    for (const GraphText& text : graph().drawing().texts)
        for (const char* old : {"Anna Total", "Judge 1", "Judge 2"})
            EXPECT_NE(text.text, QLatin1String(old));
}

TEST_F(GraphHelpers, PictureGoesToTheFileNamedByGraphFileName) {
    fill(3);
    // The picture is saved as GraphFileName plus ".wmf" in the program folder.
    g.GraphFileName = QStringLiteral("Draw$ LSP");
    g.PlotLabels(g.GraphX, g.GraphY, 3, QString());
    EXPECT_TRUE(QFileInfo::exists(t.path("Draw$ LSP.wmf")));
    // A name made of file content never leaves the program folder.
    g.GraphFileName = QStringLiteral("Draw$ ../../LSP");
    g.PlotLabels(g.GraphX, g.GraphY, 3, QString());
    // Each of the six characters of "../../" becomes an underscore, giving "Draw$ ______LSP.wmf",
    // and the first picture stays beside it.
    EXPECT_EQ(FilesIn(t.dir.path()), (QStringList{QStringLiteral("Draw$ LSP.wmf"), QStringLiteral("Draw$ ______LSP.wmf")}));
}

TEST_F(GraphHelpers, PictureThatCannotBeSavedIsSaid) {
    fill(3);
    // A folder with the picture's name makes the save fail.
    ASSERT_TRUE(QDir(t.dir.path()).mkdir(QStringLiteral("draw$.wmf")));  // in the way of the picture
    t.dialogs.expectMessageStartingWith(QStringLiteral("The picture file \"draw$.wmf\" could not be written: "));
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 3, QString());
    // The failed save is reported through the dialog, yet the clipboard still gets the drawing.
    EXPECT_EQ(clipboard.copies, 1);  // drawn and copied all the same
}

TEST_F(GraphHelpers, CountBeyondTheArraysStopsAtTheFirstPointBeyond) {
    fill(45);
    // Of 45 points, the 42nd is the first read past MarkHistogram's end, so the log ends with that
    // point's entries, with no copy and no saved file.
    g.PlotLabels(g.GraphX, g.MarkHistogram, 45, QString());  // the histogram has 41 entries
    EXPECT_TRUE(model().logText().endsWith(QStringLiteral("101=42 117=42")));
    EXPECT_EQ(clipboard.copies, 0);
    EXPECT_FALSE(QFileInfo::exists(t.path("draw$.wmf")));
    // The points given so far are in the graph.
    EXPECT_TRUE(model().series()[0].points[40].given);

    // Adding labels goes on past the failing steps and still draws and saves.
    g.AddPlotLabels(g.GraphX, g.MarkHistogram, 45, QString());
    // Added labels go on past the same failing points and still copy and save the picture.
    EXPECT_EQ(clipboard.copies, 1);
    EXPECT_TRUE(QFileInfo::exists(t.path("draw$.wmf")));
}

TEST_F(GraphHelpers, DamagedBackdropIsSaidAndTheGraphIsStillDrawn) {
    // Only the first 500 bytes of a valid backdrop are kept, so the background cannot be read.
    t.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture().left(500));
    fill(3);
    t.dialogs.expectMessageStartingWith(QStringLiteral("The background picture \"backdrop.wmf\" cannot be shown: "));
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 3, QString());
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 3, QString());  // said once
    EXPECT_TRUE(QFileInfo::exists(t.path("draw$.wmf")));
    // Both drawings are still saved, and the graph carries no background.
    EXPECT_FALSE(graph().hasBackground());
}

TEST_F(GraphHelpers, SavedPictureOpensInAnIndependentReader) {
    // Skipped rather than failed where the converter is absent.
    if (!Wmf2SvgAvailable()) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    t.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture());
    fill(8);
    graph().set(DrawStyle, StyleBars);
    graph().set(LeftTitle, QStringLiteral("Points"));
    graph().set(LeftTitleStyle, 1);
    graph().set(BottomTitle, QStringLiteral("Place"));
    // With an interval of 2 over x = 1 to 8 from fill(8), labels fall on 1, 3, 5 and 7, which the
    // loop below looks for among the converted texts.
    graph().set(XLabelInterval, 2.0);
    graph().set(XTickInterval, 2.0);
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 8, QStringLiteral(" Total"));
    const SvgDrawing svg = ConvertWithWmf2Svg(FileBytes(t.path("draw$.wmf")));
    ASSERT_TRUE(svg.converted) << svg.error.toStdString();
    const QStringList texts = svg.texts();
    for (const char* s : {"Points", "Place", "Total", "1", "3", "5", "7"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(s))) << s << " in " << texts.join('|').toStdString();
    // The backdrop's 13 bands and the graph's ground, frame, legend box and
    // swatch and 8 bars.
    EXPECT_EQ(svg.count(QStringLiteral("rect")), 13 + 4 + 8);
}

TEST_F(GraphHelpers, StorePointStopsAt101WithOneLine) {
    Integer n = 0;
    // Each store writes at index n and raises n, here with the label "c"; all 101 succeed.
    for (int i = 0; i < 101; ++i) ASSERT_TRUE(g.StorePoint(n, static_cast<Single>(i), 1, QStringLiteral("c")));
    EXPECT_EQ(n, 101);
    // From the 102nd point on, StorePoint returns false and n stays 101, whatever the value.
    EXPECT_FALSE(g.StorePoint(n, 500, 1));
    EXPECT_FALSE(g.StorePoint(n, 501, 1));
    EXPECT_EQ(n, 101);
    EXPECT_EQ(g.GraphX[100], 100);
    // Two refusals put the limit text into the Message Center only once.
    EXPECT_EQ(TakeMessageCenterText(*t.state), GraphPointLimitText);
    n = 0;  // a new walk may say it again
    // After n is reset, the point goes in at index 0 again.
    ASSERT_TRUE(g.StorePoint(n, 1, 1));
}

TEST_F(GraphHelpers, SharedNamesAreTheSharedStates) {
    // The helper's GraphFileName and MarkHistogram are the program state's and the results state's
    // own members, so a write through one shows in the other.
    g.GraphFileName = QStringLiteral("Draw$");
    EXPECT_EQ(t.state->GraphFileName, QStringLiteral("Draw$"));
    g.MarkHistogram[40] = 3;
    EXPECT_EQ(results.MarkHistogram[40], 3);
}

}  // namespace
}  // namespace duv
