/*
 * Records graph drawing as a placeable Windows metafile. Each canvas call first builds the
 * MetafileStep the reader would read back from its record, with clamped points, colours without
 * alpha and Windows-1252 text. That step goes to admit(), which can stop recording at the first
 * step past the bounds set by keepWithinBounds(). Admitted calls append their records to records_.
 * Pens, brushes and fonts are kept in three object slots, each replaced only when the value
 * changes. bytes() wraps the records in the placeable header and the standard header, then adds
 * deletes for the objects still in use and the end record.
 */
#include "platform/MetafileWriter.h"

#include <algorithm>

#include "model/Ansi.h"
#include "platform/MetafileFormat.h"
#include "platform/MetafileReader.h"

namespace duv {

namespace {

// Little-endian. The value is cut to 16 bits first, so -1 is written as 0xFF 0xFF and 0x1234 as
// 0x34 then 0x12.
void put16(QByteArray& out, int value) {
    const auto v = static_cast<std::uint16_t>(value);
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

// The low word goes first, as the format stores 32-bit values.
void put32(QByteArray& out, std::uint32_t v) {
    put16(out, static_cast<int>(v & 0xFFFF));
    put16(out, static_cast<int>(v >> 16));
}

// Logical coordinates are 16-bit.
int clamp16(int v) { return std::clamp(v, -32768, 32767); }

// Written as red, green, blue and a zero byte; the alpha is dropped.
void putColor(QByteArray& out, const QColor& c) {
    out.append(static_cast<char>(c.red()));
    out.append(static_cast<char>(c.green()));
    out.append(static_cast<char>(c.blue()));
    out.append('\0');
}

// Any style other than these three is written as a solid pen.
std::uint16_t penStyle(Qt::PenStyle style) {
    switch (style) {
    case Qt::NoPen: return wmf::PenNull;
    case Qt::DashLine: return wmf::PenDash;
    case Qt::DotLine: return wmf::PenDot;
    default: return wmf::PenSolid;
    }
}

// The longest point list one record carries, and the longest text.
constexpr std::size_t MaxPointsPerRecord = 8000;
// The reason for this text limit isn't shown.
constexpr qsizetype MaxTextBytes = 4000;

// The steps the reader reads back of what the recorder writes: the same
// 16-bit values, colours without their alpha, texts in Windows-1252.
QPoint Clamped(QPoint p) { return QPoint(clamp16(p.x()), clamp16(p.y())); }

// Matches what putColor keeps, so a step compares equal to the colour read back.
QColor Written(const QColor& c) { return QColor(c.red(), c.green(), c.blue()); }

MetafileStep StepOf(MetafileStep::Kind kind) {
    MetafileStep step;
    step.kind = kind;
    return step;
}

MetafileStep PointsStep(MetafileStep::Kind kind, std::span<const QPoint> points) {
    MetafileStep step = StepOf(kind);
    step.points.reserve(points.size());
    for (QPoint p : points) step.points.push_back(Clamped(p));
    return step;
}

}  // namespace

// The size is held to 1 to 32767 each way so that it fits the header's 16-bit fields.
MetafileRecorder::MetafileRecorder(QSize size, int unitsPerInch)
    : size_(size.expandedTo(QSize(1, 1)).boundedTo(QSize(32767, 32767))),
      unitsPerInch_(unitsPerInch),
      measure_(QRectF(QPointF(0, 0), QSizeF(size_))) {
    words(wmf::SetMapMode, {wmf::Anisotropic});
    words(wmf::SetWindowOrg, {0, 0});
    // Parameters are written y before x, so the height goes first.
    words(wmf::SetWindowExt, {size_.height(), size_.width()});
    words(wmf::SetBkMode, {wmf::Transparent});
}

// The size is counted in 16-bit words, so params must be of even length or the last byte is left
// out of the count. Every caller pads to an even length.
void MetafileRecorder::record(std::uint16_t function, const QByteArray& params) {
    const auto sizeWords = static_cast<std::uint32_t>(wmf::RecordHeaderWords + params.size() / 2);
    put32(records_, sizeWords);
    put16(records_, function);
    records_.append(params);
    maxRecordWords_ = std::max(maxRecordWords_, sizeWords);
}

void MetafileRecorder::words(std::uint16_t function, std::initializer_list<int> params) {
    QByteArray p;
    for (int v : params) put16(p, v);
    record(function, p);
}

// The new object takes the lowest free index, found while the old one is still marked in use, so
// the two indices always differ. For {true, false, true} the new object is 1. It is created and
// selected before the old one is deleted, so the slot is never left empty.
void MetafileRecorder::replaceObject(Slot slot, std::uint16_t function, const QByteArray& params) {
    const auto free = std::find(objectsInUse_.begin(), objectsInUse_.end(), false);
    const int index = static_cast<int>(free - objectsInUse_.begin());
    if (free == objectsInUse_.end()) objectsInUse_.push_back(true);
    else *free = true;
    record(function, params);
    words(wmf::SelectObject, {index});
    if (selected_[slot] >= 0) {
        words(wmf::DeleteObject, {selected_[slot]});
        objectsInUse_[static_cast<std::size_t>(selected_[slot])] = false;
    }
    selected_[slot] = index;
}

// Resets stopped_ but not leftOut_, so the first reason anything was left out survives later
// bounds.
void MetafileRecorder::keepWithinBounds(const PictureMeasure& room) {
    bounds_ = room;
    stopped_ = false;
}

// With no bounds every step passes. Once a step fails, every later step is refused too, so the
// picture stops at that point instead of skipping pieces.
bool MetafileRecorder::admit(const MetafileStep& step) {
    if (!bounds_) return true;
    if (stopped_) return false;
    if (auto passes = measure_.admit(step, *bounds_)) {
        stopped_ = true;
        if (!leftOut_) leftOut_ = std::move(passes);
        return false;
    }
    return true;
}

void MetafileRecorder::setPen(const GraphPen& pen) {
    if (havePen_ && pen == pen_) return;
    // No pen wider than the picture.
    const int width = std::clamp(pen.width, 0, std::min(size_.width(), size_.height()));
    MetafileStep step = StepOf(MetafileStep::Pen);
    step.pen = GraphPen{Written(pen.color), width, pen.style == Qt::NoPen     ? Qt::NoPen
                                                   : pen.style == Qt::DashLine ? Qt::DashLine
                                                   : pen.style == Qt::DotLine  ? Qt::DotLine
                                                                               : Qt::SolidLine};
    if (!admit(step)) return;
    havePen_ = true;
    // The caller's pen is stored, unclamped, so an equal pen passed next time writes nothing.
    pen_ = pen;
    QByteArray p;
    put16(p, penStyle(pen.style));
    put16(p, width);
    put16(p, 0);
    putColor(p, pen.color);
    replaceObject(PenSlot, wmf::CreatePenIndirect, p);
}

void MetafileRecorder::setBrush(std::optional<QColor> fill) {
    if (haveBrush_ && fill == brush_) return;
    MetafileStep step = StepOf(MetafileStep::Brush);
    if (fill) step.brush = Written(*fill);
    if (!admit(step)) return;
    haveBrush_ = true;
    brush_ = fill;
    QByteArray p;
    put16(p, fill ? wmf::BrushSolid : wmf::BrushNull);
    putColor(p, fill.value_or(Qt::black));
    put16(p, 0);
    replaceObject(BrushSlot, wmf::CreateBrushIndirect, p);
}

void MetafileRecorder::setFont(const GraphFont& font) {
    if (haveFont_ && font == font_) return;
    // One byte is kept back for the terminating zero added below.
    QByteArray face = ToAnsi(font.family).left(wmf::FaceNameBytes - 1);
    MetafileStep step = StepOf(MetafileStep::Font);
    // This follows the signed 16-bit height the reader will see. For a height of 40, -40 is
    // written and read back as 40.
    step.font.pixelHeight = std::abs(static_cast<std::int16_t>(-std::max(1, font.pixelHeight)));
    step.font.escapement = static_cast<std::int16_t>(font.escapement);
    step.font.bold = font.bold;
    // The reader's name ends at the first zero byte. An empty name leaves the step's family as it
    // was built.
    const QByteArray named = face.left(face.indexOf('\0') < 0 ? face.size() : face.indexOf('\0'));
    if (!named.isEmpty()) step.font.family = FromAnsi(named);
    if (!admit(step)) return;
    haveFont_ = true;
    font_ = font;
    QByteArray p;
    put16(p, -std::max(1, font.pixelHeight));  // negative: the character height
    put16(p, 0);
    // The same value is written for both escapement and orientation.
    put16(p, font.escapement);
    put16(p, font.escapement);
    put16(p, font.bold ? wmf::FontWeightBold : wmf::FontWeightNormal);
    p.append(QByteArray(4, '\0'));  // italic, underline, strike-out, ANSI character set
    p.append(QByteArray(4, '\0'));  // precisions, quality, pitch and family
    // The terminator, then a pad byte when needed to reach a whole word.
    face.append('\0');
    if (face.size() % 2) face.append('\0');
    p.append(face);
    replaceObject(FontSlot, wmf::CreateFontIndirect, p);
}

void MetafileRecorder::setTextColor(const QColor& color) {
    if (color == textColor_) return;
    MetafileStep step = StepOf(MetafileStep::TextColor);
    step.color = Written(color);
    if (!admit(step)) return;
    textColor_ = color;
    QByteArray p;
    putColor(p, color);
    record(wmf::SetTextColor, p);
}

void MetafileRecorder::setTextAlign(int align) {
    if (align == align_) return;
    MetafileStep step = StepOf(MetafileStep::TextAlign);
    // Kept as the unsigned 16-bit value the record carries.
    step.value = static_cast<std::uint16_t>(align);
    if (!admit(step)) return;
    align_ = align;
    words(wmf::SetTextAlign, {align});
}

void MetafileRecorder::line(QPoint from, QPoint to) {
    const QPoint ends[2] = {from, to};
    // Nothing is written unless both the move and the line are admitted, so a lone MoveTo never
    // appears.
    if (!admit(PointsStep(MetafileStep::MoveTo, std::span(ends, 1))) ||
        !admit(PointsStep(MetafileStep::LineTo, std::span(ends + 1, 1))))
        return;
    words(wmf::MoveTo, {clamp16(from.y()), clamp16(from.x())});
    words(wmf::LineTo, {clamp16(to.y()), clamp16(to.x())});
}

void MetafileRecorder::polyline(std::span<const QPoint> points) {
    // One Polyline record per path, so that a dashed pen runs on through the
    // vertices and a picture read and recorded again keeps its size. A path
    // longer than a record goes on in the next one from the same point.
    if (points.size() < 2) return;
    // Pieces overlap by one point so that the path carries on. With 10000 points the pieces are 0
    // to 7999 and 7999 to 9999.
    auto piece = [&](std::size_t from) {
        return points.subspan(from, std::min<std::size_t>(MaxPointsPerRecord, points.size() - from));
    };
    // Every piece must be admitted before any of them is written. The loop condition never starts
    // a piece of a single point.
    for (std::size_t from = 0; from + 1 < points.size(); from += MaxPointsPerRecord - 1)
        if (!admit(PointsStep(MetafileStep::Polyline, piece(from)))) return;
    for (std::size_t from = 0; from + 1 < points.size(); from += MaxPointsPerRecord - 1)
        pointsRecord(wmf::Polyline, piece(from));
}

void MetafileRecorder::polygon(std::span<const QPoint> points) {
    if (points.size() < 2) return;
    // Points past the record limit are dropped, not carried into a second record.
    const auto kept = points.first(std::min<std::size_t>(MaxPointsPerRecord, points.size()));
    if (!admit(PointsStep(MetafileStep::Polygon, kept))) return;
    pointsRecord(wmf::Polygon, kept);
}

void MetafileRecorder::pointsRecord(std::uint16_t function, std::span<const QPoint> points) {
    QByteArray p;
    // A count, then x before y for each point, unlike MoveTo and LineTo.
    put16(p, static_cast<int>(points.size()));
    for (const QPoint& point : points) {
        put16(p, clamp16(point.x()));
        put16(p, clamp16(point.y()));
    }
    record(function, p);
}

void MetafileRecorder::rectangle(const QRect& rect) {
    MetafileStep step = StepOf(MetafileStep::Rectangle);
    // The step holds the inclusive corners the reader derives. For x 10 and width 5, the right
    // edge is 14.
    step.rect = QRect(QPoint(clamp16(rect.x()), clamp16(rect.y())),
                      QPoint(clamp16(rect.x() + rect.width()) - 1, clamp16(rect.y() + rect.height()) - 1));
    if (!admit(step)) return;
    // Bottom, right, top, left: the reverse of the usual order.
    words(wmf::Rectangle, {clamp16(rect.y() + rect.height()), clamp16(rect.x() + rect.width()),
                           clamp16(rect.y()), clamp16(rect.x())});
}

void MetafileRecorder::text(QPoint at, const QString& text) {
    QByteArray chars = ToAnsi(text).left(MaxTextBytes);
    // A text that comes to no bytes writes nothing.
    if (chars.isEmpty()) return;
    MetafileStep step = PointsStep(MetafileStep::Text, std::span(&at, 1));
    // Reading the bytes back gives the text as the reader will see it, with letters Windows-1252
    // lacks already changed.
    step.text = FromAnsi(chars);
    if (!admit(step)) return;
    QByteArray p;
    // The length counts only the text's own bytes; the pad byte is added after it.
    put16(p, static_cast<int>(chars.size()));
    if (chars.size() % 2) chars.append('\0');
    p.append(chars);
    put16(p, clamp16(at.y()));
    put16(p, clamp16(at.x()));
    record(wmf::TextOut, p);
}

QByteArray MetafileRecorder::bytes() const {
    // The objects still in use (the pen, brush and font selected last) are
    // deleted before the end record: a picture leaves no object behind.
    QByteArray deletes;
    // Each delete is one word of parameters, which is why longest is raised to at least that size
    // below.
    for (std::size_t index = 0; index < objectsInUse_.size(); ++index) {
        if (!objectsInUse_[index]) continue;
        put32(deletes, wmf::RecordHeaderWords + 1);
        put16(deletes, wmf::DeleteObject);
        put16(deletes, static_cast<int>(index));
    }

    QByteArray out;
    out.reserve(wmf::PlaceableHeaderBytes + wmf::HeaderWords * 2 + records_.size() + deletes.size() + 6);
    // The bounding box runs from 0, 0 to the picture's size in its own units.
    put32(out, wmf::PlaceableKey);
    put16(out, 0);  // handle
    put16(out, 0);  // left, top, right, bottom
    put16(out, 0);
    put16(out, size_.width());
    put16(out, size_.height());
    put16(out, unitsPerInch_);
    put32(out, 0);  // reserved
    // Covers only the header bytes written so far.
    put16(out, wmf::PlaceableChecksum(out.constData()));

    // This counts the standard header, the records, the deletes and the end record in words; the
    // placeable header is not part of it.
    const auto totalWords = static_cast<std::uint32_t>(wmf::HeaderWords + (records_.size() + deletes.size()) / 2 +
                                                       wmf::RecordHeaderWords);
    std::uint32_t longest = std::max<std::uint32_t>(maxRecordWords_, wmf::RecordHeaderWords);
    if (!deletes.isEmpty()) longest = std::max<std::uint32_t>(longest, wmf::RecordHeaderWords + 1);
    put16(out, 1);  // a metafile in memory
    put16(out, wmf::HeaderWords);
    put16(out, wmf::MetafileVersion);
    put32(out, totalWords);
    // The object count is never written as 0, even for a picture that made no objects.
    put16(out, static_cast<int>(std::max<std::size_t>(objectsInUse_.size(), 1)));
    put32(out, longest);
    put16(out, 0);
    out.append(records_);
    out.append(deletes);
    // The end record is a header with no parameters.
    put32(out, wmf::RecordHeaderWords);  // the end record
    put16(out, wmf::Eof);
    return out;
}

}  // namespace duv
