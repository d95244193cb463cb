#pragma once
// Graph models for the tests of the axes and the renderer.

#include <QSize>

#include "platform/GraphModel.h"

namespace duv::graphtest {

using namespace graphset;

// The size of the graph control in its window.
inline const QSize ControlSize(513, 329);

// n points (x = 1..n, y = 10 + 2x) in one set.
inline GraphModel Points(int n, int style = StyleLinesMarkers) {
    GraphModel g;
    g.set(DrawStyle, style);
    g.set(NumPoints, n);
    for (int i = 0; i < n; ++i) {
        g.set(ThisPoint, i + 1);
        g.set(XValue, i + 1);
        g.set(YValue, 10 + 2 * (i + 1));
    }
    return g;
}

// A graph of `sets` sets of the same n points, x = first + i * step.
inline GraphModel Sets(int sets, int n, double first, double step, int style = StyleLinesMarkers) {
    GraphModel g;
    g.set(DrawStyle, style);
    g.set(NumPoints, n);
    g.set(NumSets, sets);
    for (int s = 1; s <= sets; ++s) {
        g.set(ThisSet, s);
        for (int i = 0; i < n; ++i) {
            g.set(ThisPoint, i + 1);
            g.set(XValue, first + i * step);
            g.set(YValue, (i * 7 + s * 3) % 11);
        }
    }
    return g;
}

}  // namespace duv::graphtest
