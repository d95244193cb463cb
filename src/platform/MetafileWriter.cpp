#include "platform/MetafileWriter.h"

#include <algorithm>

#include "model/Ansi.h"
#include "platform/MetafileFormat.h"

namespace duv {

namespace {

void put16(QByteArray& out, int value) {
    const auto v = static_cast<std::uint16_t>(value);
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v) {
    put16(out, static_cast<int>(v & 0xFFFF));
    put16(out, static_cast<int>(v >> 16));
}

// Logical coordinates are 16-bit.
int clamp16(int v) { return std::clamp(v, -32768, 32767); }

void putColor(QByteArray& out, const QColor& c) {
    out.append(static_cast<char>(c.red()));
    out.append(static_cast<char>(c.green()));
    out.append(static_cast<char>(c.blue()));
    out.append('\0');
}

std::uint16_t penStyle(Qt::PenStyle style) {
    switch (style) {
    case Qt::NoPen: return wmf::PenNull;
    case Qt::DashLine: return wmf::PenDash;
    case Qt::DotLine: return wmf::PenDot;
    default: return wmf::PenSolid;
    }
}

// The longest point list one record carries.
constexpr int MaxPointsPerRecord = 8000;

}  // namespace

MetafileRecorder::MetafileRecorder(QSize size, int unitsPerInch)
    : size_(size.expandedTo(QSize(1, 1)).boundedTo(QSize(32767, 32767))), unitsPerInch_(unitsPerInch) {
    words(wmf::SetMapMode, {wmf::Anisotropic});
    words(wmf::SetWindowOrg, {0, 0});
    words(wmf::SetWindowExt, {size_.height(), size_.width()});
    words(wmf::SetBkMode, {wmf::Transparent});
}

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

void MetafileRecorder::setPen(const GraphPen& pen) {
    if (havePen_ && pen == pen_) return;
    havePen_ = true;
    pen_ = pen;
    QByteArray p;
    put16(p, penStyle(pen.style));
    put16(p, std::max(0, pen.width));
    put16(p, 0);
    putColor(p, pen.color);
    replaceObject(PenSlot, wmf::CreatePenIndirect, p);
}

void MetafileRecorder::setBrush(std::optional<QColor> fill) {
    if (haveBrush_ && fill == brush_) return;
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
    haveFont_ = true;
    font_ = font;
    QByteArray p;
    put16(p, -std::max(1, font.pixelHeight));  // negative: the character height
    put16(p, 0);
    put16(p, font.escapement);
    put16(p, font.escapement);
    put16(p, font.bold ? wmf::FontWeightBold : wmf::FontWeightNormal);
    p.append(QByteArray(4, '\0'));  // italic, underline, strike-out, ANSI character set
    p.append(QByteArray(4, '\0'));  // precisions, quality, pitch and family
    QByteArray face = ToAnsi(font.family).left(wmf::FaceNameBytes - 1);
    face.append('\0');
    if (face.size() % 2) face.append('\0');
    p.append(face);
    replaceObject(FontSlot, wmf::CreateFontIndirect, p);
}

void MetafileRecorder::setTextColor(const QColor& color) {
    if (color == textColor_) return;
    textColor_ = color;
    QByteArray p;
    putColor(p, color);
    record(wmf::SetTextColor, p);
}

void MetafileRecorder::setTextAlign(int align) {
    if (align == align_) return;
    align_ = align;
    words(wmf::SetTextAlign, {align});
}

void MetafileRecorder::line(QPoint from, QPoint to) {
    words(wmf::MoveTo, {clamp16(from.y()), clamp16(from.x())});
    words(wmf::LineTo, {clamp16(to.y()), clamp16(to.x())});
}

void MetafileRecorder::polyline(std::span<const QPoint> points) {
    // A pen path of MoveTo and LineTo rather than a Polyline record: some
    // readers fill a Polyline's shape as if it were a polygon.
    if (points.size() < 2) return;
    words(wmf::MoveTo, {clamp16(points.front().y()), clamp16(points.front().x())});
    for (std::size_t i = 1; i < points.size(); ++i) words(wmf::LineTo, {clamp16(points[i].y()), clamp16(points[i].x())});
}

void MetafileRecorder::polygon(std::span<const QPoint> points) {
    if (points.size() < 2) return;
    const std::size_t n = std::min<std::size_t>(MaxPointsPerRecord, points.size());
    QByteArray p;
    put16(p, static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) {
        put16(p, clamp16(points[i].x()));
        put16(p, clamp16(points[i].y()));
    }
    record(wmf::Polygon, p);
}

void MetafileRecorder::rectangle(const QRect& rect) {
    words(wmf::Rectangle, {clamp16(rect.y() + rect.height()), clamp16(rect.x() + rect.width()),
                           clamp16(rect.y()), clamp16(rect.x())});
}

void MetafileRecorder::text(QPoint at, const QString& text) {
    QByteArray chars = ToAnsi(text).left(4000);
    if (chars.isEmpty()) return;
    QByteArray p;
    put16(p, static_cast<int>(chars.size()));
    if (chars.size() % 2) chars.append('\0');
    p.append(chars);
    put16(p, clamp16(at.y()));
    put16(p, clamp16(at.x()));
    record(wmf::TextOut, p);
}

QByteArray MetafileRecorder::bytes() const {
    QByteArray out;
    out.reserve(wmf::PlaceableHeaderBytes + wmf::HeaderWords * 2 + records_.size() + 6);
    put32(out, wmf::PlaceableKey);
    put16(out, 0);  // handle
    put16(out, 0);  // left, top, right, bottom
    put16(out, 0);
    put16(out, size_.width());
    put16(out, size_.height());
    put16(out, unitsPerInch_);
    put32(out, 0);  // reserved
    put16(out, wmf::PlaceableChecksum(out.constData()));

    const auto totalWords =
        static_cast<std::uint32_t>(wmf::HeaderWords + records_.size() / 2 + wmf::RecordHeaderWords);
    put16(out, 1);  // a metafile in memory
    put16(out, wmf::HeaderWords);
    put16(out, wmf::MetafileVersion);
    put32(out, totalWords);
    put16(out, static_cast<int>(std::max<std::size_t>(objectsInUse_.size(), 1)));
    put32(out, std::max<std::uint32_t>(maxRecordWords_, wmf::RecordHeaderWords));
    put16(out, 0);
    out.append(records_);
    put32(out, wmf::RecordHeaderWords);  // the end record
    put16(out, wmf::Eof);
    return out;
}

}  // namespace duv
