#pragma once
// The graph window "DUV Graphics": one graph control, Graph1, that fills the
// window as it is resized. Closing the window discards it and its graph.

#include <QWidget>

#include "platform/GraphControl.h"

namespace duv {

class Dialogs;
class GraphClipboard;

class GraphView : public QWidget {
public:
    // A refused background picture is said through dialogs; Graph1 copies
    // its picture to clipboard.
    GraphView(Dialogs& dialogs, GraphClipboard& clipboard, QWidget* parent = nullptr);

    GraphControl* Graph1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Graph1's size for the window's inner size, both in twips: wider than 500,
// the width is the window's less 450; higher than 800, the height is the
// window's less 720; otherwise that side stays as it was.
QSize GraphSizeForWindow(QSize windowTwips, QSize graphTwips);

}  // namespace duv
