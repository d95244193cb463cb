#pragma once
// The program's own background picture for graphs, "backdrop.wmf": a pale
// ice rink seen from above, quiet enough to read a graph over.

#include <QByteArray>

namespace duv {

// The bytes of "backdrop.wmf", made with the metafile recorder.
QByteArray BackdropPicture();

}  // namespace duv
