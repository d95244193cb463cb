#pragma once
// What a person sees of a window: controls whose text is cut, controls cut by
// the edge of the widget that holds them, and screenshots of windows for a
// look by eye.

#include <QStringList>

class QWidget;

namespace duv {

// The visible controls of `top` whose text is cut, or that are cut by the
// edge of the widget that holds them; one line each, naming the control, its
// text and the room it needs and has. An empty list: everything is whole.
QStringList ClippedControls(const QWidget& top);

// Saves the widget as DUV_SCREENSHOT_DIR/<name>.png when that is set (run
// under a display server with QT_QPA_PLATFORM=xcb to see a window as it
// appears on a desktop). False only when a picture could not be saved.
bool KeepScreenshot(QWidget& w, const char* name);
// Saves the whole desktop the same way.
bool KeepDesktop(const char* name);

}  // namespace duv
