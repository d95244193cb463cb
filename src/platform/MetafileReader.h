#pragma once
// Reads a placeable Windows metafile into drawing steps and draws them again
// on any graph canvas, scaled into a rectangle. Only what the graph pictures
// use is drawn; other records are passed over. Every size and count in the
// file is checked against the bytes that are there, so a damaged file is
// refused with a reason and never read past its end; a picture that passes
// the bounds of platform/MetafileBounds.h is refused too.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include "platform/GraphCanvas.h"

namespace duv {

// Files larger than this are not read as pictures.
constexpr qint64 MaxMetafileBytes = 8 * 1024 * 1024;

struct MetafileStep {
    enum Kind { Pen, Brush, Font, TextColor, TextAlign, MoveTo, LineTo, Polyline, Polygon, Rectangle, Text };
    Kind kind = MoveTo;
    GraphPen pen;
    std::optional<QColor> brush;
    GraphFont font;
    QColor color;
    int value = 0;  // the text alignment
    std::vector<QPoint> points;  // one point for moves, lines and text
    QRect rect;
    QString text;
};

struct MetafilePicture {
    QRect frame;        // the placeable header's bounding box
    int unitsPerInch = 96;
    QPoint windowOrg;   // the logical window
    QSize windowExt;
    std::vector<MetafileStep> steps;
};

struct MetafileReadResult {
    std::optional<MetafilePicture> picture;
    QString error;         // why the file was refused
    bool refused = false;  // refused unread for its size or kind: error names the file (model/FileRefusals.h)
};

// The bytes are a picture's whole file, at most MaxMetafileBytes.
MetafileReadResult ReadMetafile(const QByteArray& bytes);
// Reads the file at path: a folder, anything else that is not a plain file
// and a file longer than MaxMetafileBytes are refused unread, with the
// words every reader gives them.
MetafileReadResult ReadMetafileFile(const QString& path);

// Draws the picture with its logical window stretched over target.
void DrawMetafile(const MetafilePicture& picture, GraphCanvas& canvas, const QRect& target);
// The same on a painter, as far as the painter's budget for a target of that
// size goes (platform/MetafileWork.h): false when part of the picture was
// left out. `visible` is the part of the canvas painted (null: the target);
// `scale` the pixels the painter paints for each unit of the canvas, which
// the work is counted in (the budget stays the target's).
bool PaintMetafile(const MetafilePicture& picture, GraphCanvas& canvas, const QRect& target, const QRect& visible = {},
                   double scale = 1);
// Whether PaintMetafile with these arguments would paint the whole picture,
// found by counting its work alone, without painting.
bool MetafilePaintFits(const MetafilePicture& picture, const QRect& target, const QRect& visible = {}, double scale = 1);

}  // namespace duv
