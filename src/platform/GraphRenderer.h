#pragma once
// The one renderer of the graph control: draws a graph model on any graph
// canvas, so that the screen, the clipboard image and the metafile picture
// are the same drawing.

#include <QSize>

#include "platform/GraphCanvas.h"
#include "platform/GraphModel.h"

namespace duv {

struct MetafilePicture;

// An axis as drawn: its ends, where its labels and ticks go.
struct GraphAxis {
    double min = 0;
    double max = 1;
    double labelStep = 1;  // labels at first, first + labelStep, ... up to max
    double tickStep = 1;
    double first = 0;      // the first label and tick
    bool automatic = true;
};

// The X axis: from settings 111, 112 and 116 when setting 115 asks for a given
// scale that makes sense, else from the points; label and tick intervals
// from 53 and 103 when they are whole numbers of points, else automatic.
GraphAxis GraphXAxis(const GraphModel& model);
// The Y axis: always from the points and their error bars (bars from 0).
GraphAxis GraphYAxis(const GraphModel& model);

// Draws the graph over its background picture (none when null).
void RenderGraph(const GraphModel& model, const MetafilePicture* background, GraphCanvas& canvas, QSize size);

}  // namespace duv
