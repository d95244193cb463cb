#pragma once
// The one renderer of the graph control: draws a graph model on any graph
// canvas, so that the screen, the clipboard image and the metafile picture
// are the same drawing.
//
// Every text of a picture is laid out so that no two overprint and each lies
// inside the picture: titles, legend and axis titles each have a band of
// their own, tick labels are thinned to steps that leave room between them,
// and a point label that would overprint another text or cover the marker of
// a point is left out (the legend or the axis still names its set).

#include <functional>
#include <vector>

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/GraphAxes.h"
#include "platform/GraphCanvas.h"
#include "platform/GraphModel.h"

namespace duv {

struct MetafilePicture;

// A text as a drawing placed it: its string and the rectangle it covers.
struct GraphText {
    QString text;
    QRect rect;
};

// What a drawing placed: every text in the order drawn, the labels of each
// axis among them, each set's colour and the square each point's marker
// covers.
struct GraphDrawing {
    std::vector<GraphText> texts;
    QStringList xLabels;
    QStringList yLabels;
    std::vector<QColor> setColours;
    std::vector<QRect> markers;
};

// The colour of set `set` (from 0); the sets of a graph all differ.
QColor GraphSetColour(std::size_t set);

// Draws the background picture of a graph into its target on the canvas
// (the whole graph, or the frame of the plot), over the graph's ground.
using GraphBackground = std::function<void(GraphCanvas& canvas, const QRect& target)>;

// Draws the graph over its background (none when empty).
GraphDrawing RenderGraph(const GraphModel& model, const GraphBackground& background, GraphCanvas& canvas, QSize size);
// The same over the whole background picture (none when null).
GraphDrawing RenderGraph(const GraphModel& model, const MetafilePicture* background, GraphCanvas& canvas, QSize size);

// The ground every graph is drawn on: white, without an outline; it leaves
// the canvas with that pen and fill, as the background finds them.
void DrawGraphGround(GraphCanvas& canvas, QSize size);

// The texts and colours a drawing of this size places, without drawing.
GraphDrawing LayOutGraph(const GraphModel& model, QSize size);

}  // namespace duv
