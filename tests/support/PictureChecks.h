#pragma once
// Checks of graph pictures for any test that draws graphs: the texts a
// drawing placed are readable (no two overprint, each lies whole inside the
// picture) and leave every point's marker in view, its sets have colours of
// their own, and a metafile deletes every object it creates before its end
// record.

#include <vector>

#include <QByteArray>
#include <QSize>

#include <gtest/gtest.h>

#include "platform/GraphRenderer.h"

namespace duv {

class GraphControl;

// No two texts overprint and each lies inside a picture of `size`; the
// failure names every pair that meets and every text outside.
::testing::AssertionResult TextsReadable(const std::vector<GraphText>& texts, QSize size);
// The same for the picture the graph control holds now, at its size.
::testing::AssertionResult TextsReadable(const GraphControl& graph);

// No text of the drawing covers the marker of a point; the failure names
// each text and the marker it covers.
::testing::AssertionResult MarkersUncovered(const GraphDrawing& drawing);

// Every set of the drawing has a colour no other set has.
::testing::AssertionResult SetColoursDistinct(const GraphDrawing& drawing);

// Walks the records of a placeable metafile as a player would: each created
// object takes the lowest free entry of the object table and a deletion frees
// it. Holds when every object is deleted before the end record and the
// header declares exactly as many table entries as were in use at once (a
// table of at least one entry, as the writer declares for a picture
// without objects).
::testing::AssertionResult MetafileObjectsDeleted(const QByteArray& metafile);

}  // namespace duv
