/*
 * Turns the bytes of a placeable Windows metafile into a MetafilePicture and draws such a picture
 * onto a GraphCanvas. ReadMetafile checks both headers, then walks the records by their size words
 * up to the end record. It hands each record to Parser, which keeps the object table that the
 * create, select and delete records share and appends drawing steps to the picture. The finished
 * picture must then pass PictureOutOfBounds. DrawSteps maps each step from the picture's window
 * onto a target rectangle, clipping to the drawn area around it. PaintMetafile runs it through a
 * BudgetCanvas and reports whether the budget stayed uncut, and MetafilePaintFits does the same on
 * a NoCanvas.
 */
#include "platform/MetafileReader.h"

#include <cmath>

#include "model/Ansi.h"
#include "model/FileIO.h"
#include "platform/MetafileBounds.h"
#include "platform/MetafileFormat.h"
#include "platform/MetafileWork.h"

namespace duv {

namespace {

// The most objects a picture may hold.
constexpr int MaxObjects = 4096;

// Little-endian reads inside one span of bytes; reading past it fails.
class Bytes {
public:
    Bytes(const char* data, qsizetype size) : data_(data), size_(size) {}
    qsizetype size() const { return size_; }
    // The reads below do not check bounds themselves, so every caller tests has() for the bytes
    // first.
    bool has(qsizetype offset, qsizetype count) const { return offset >= 0 && count >= 0 && offset + count <= size_; }
    std::uint16_t u16(qsizetype offset) const {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data_[offset]) |
                                          (static_cast<std::uint8_t>(data_[offset + 1]) << 8));
    }
    // Sign-extends the word, so 0xFFFF reads as -1.
    int s16(qsizetype offset) const { return static_cast<std::int16_t>(u16(offset)); }
    std::uint32_t u32(qsizetype offset) const { return u16(offset) | (std::uint32_t{u16(offset + 2)} << 16); }
    // Takes three bytes in a row as red, green and blue.
    QColor color(qsizetype offset) const {
        return QColor(static_cast<std::uint8_t>(data_[offset]), static_cast<std::uint8_t>(data_[offset + 1]),
                      static_cast<std::uint8_t>(data_[offset + 2]));
    }
    const char* at(qsizetype offset) const { return data_ + offset; }

private:
    const char* data_;
    qsizetype size_;
};

struct Refusal {
    QString reason;
};

MetafileStep Step(MetafileStep::Kind kind, std::optional<QPoint> at = {}, int value = 0) {
    MetafileStep step;
    step.kind = kind;
    if (at) step.points.push_back(*at);
    step.value = value;
    return step;
}

QString RecordText(int number) { return QStringLiteral("record %1").arg(number); }

class Parser {
public:
    // The table starts with as many empty slots as the header declares.
    Parser(MetafilePicture& picture, int objectCount) : picture_(picture), objects_(static_cast<std::size_t>(objectCount)) {}

    // Reads one record's parameters; a refusal names the record.
    std::optional<Refusal> record(int number, std::uint16_t function, const Bytes& p) {
        auto tooShort = [&] { return Refusal{RecordText(number) + QStringLiteral(" is too short for its kind")}; };
        switch (function) {
        case wmf::SetWindowOrg:
            if (!p.has(0, 4)) return tooShort();
            // The second word is read as x and the first as y.
            picture_.windowOrg = QPoint(p.s16(2), p.s16(0));
            return {};
        case wmf::SetWindowExt:
            if (!p.has(0, 4)) return tooShort();
            picture_.windowExt = QSize(p.s16(2), p.s16(0));
            return {};
        case wmf::CreatePenIndirect: {
            if (!p.has(0, 10)) return tooShort();
            MetafileStep step = Step(MetafileStep::Pen);
            // Only the low four bits choose the style, and any style not named here draws as a
            // solid line.
            const auto style = p.u16(0) & 0x0F;
            step.pen.style = style == wmf::PenNull ? Qt::NoPen
                             : style == wmf::PenDash ? Qt::DashLine
                             : style == wmf::PenDot ? Qt::DotLine : Qt::SolidLine;
            step.pen.width = std::max(0, p.s16(2));
            // The colour starts at offset 6, past the width word and the word at offset 4, which
            // is not read.
            step.pen.color = p.color(6);
            return create(number, std::move(step));
        }
        case wmf::CreateBrushIndirect: {
            if (!p.has(0, 8)) return tooShort();
            MetafileStep step = Step(MetafileStep::Brush);
            // Any style but the null one becomes a fill in the given colour; a null brush leaves
            // the brush empty, which counts as no fill.
            if (p.u16(0) != wmf::BrushNull) step.brush = p.color(2);
            return create(number, std::move(step));
        }
        case wmf::CreateFontIndirect: {
            if (!p.has(0, 18)) return tooShort();
            MetafileStep step = Step(MetafileStep::Font);
            // A negative height is taken as its size.
            step.font.pixelHeight = std::abs(p.s16(0));
            step.font.escapement = p.s16(4);
            step.font.bold = p.s16(8) >= 600;
            // The face name is at most 32 bytes, cut at its first zero byte. An empty one leaves
            // the step's family unset.
            const qsizetype faceBytes = std::min<qsizetype>(p.size() - 18, wmf::FaceNameBytes);
            QByteArray face(p.at(18), faceBytes);
            face.truncate(face.indexOf('\0') < 0 ? face.size() : face.indexOf('\0'));
            if (!face.isEmpty()) step.font.family = FromAnsi(face);
            return create(number, std::move(step));
        }
        case wmf::SelectObject: {
            if (!p.has(0, 2)) return tooShort();
            const int index = p.u16(0);
            const auto* object = existing(index);
            if (!object) return Refusal{RecordText(number) + QStringLiteral(" selects an object that does not exist")};
            // Selecting appends a copy of the stored step, so an object selected twice becomes two
            // steps.
            return add(*object);
        }
        case wmf::DeleteObject: {
            if (!p.has(0, 2)) return tooShort();
            const int index = p.u16(0);
            if (!existing(index))
                return Refusal{RecordText(number) + QStringLiteral(" deletes an object that does not exist")};
            // Emptying the slot lets the next create record reuse it.
            objects_[static_cast<std::size_t>(index)].reset();
            return {};
        }
        case wmf::SetTextColor: {
            if (!p.has(0, 4)) return tooShort();
            MetafileStep step = Step(MetafileStep::TextColor);
            step.color = p.color(0);
            return add(std::move(step));
        }
        case wmf::SetTextAlign:
            if (!p.has(0, 2)) return tooShort();
            return add(Step(MetafileStep::TextAlign, {}, p.u16(0)));
        case wmf::MoveTo:
        case wmf::LineTo:
            if (!p.has(0, 4)) return tooShort();
            return add(Step(function == wmf::MoveTo ? MetafileStep::MoveTo : MetafileStep::LineTo,
                            QPoint(p.s16(2), p.s16(0))));
        case wmf::Polyline:
        case wmf::Polygon: {
            if (!p.has(0, 2)) return tooShort();
            const int count = p.u16(0);
            // Each point takes four bytes, x then y, so up to 65535 points are checked against the
            // record before any is read.
            if (!p.has(2, qsizetype{count} * 4))
                return Refusal{RecordText(number) + QStringLiteral(" counts more points than it holds")};
            MetafileStep step = Step(function == wmf::Polyline ? MetafileStep::Polyline : MetafileStep::Polygon);
            step.points.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) step.points.emplace_back(p.s16(2 + i * 4), p.s16(4 + i * 4));
            return add(std::move(step));
        }
        case wmf::Rectangle: {
            if (!p.has(0, 8)) return tooShort();
            MetafileStep step = Step(MetafileStep::Rectangle);
            // The words run bottom, right, top, left, and the right and bottom edges are
            // exclusive: left 0, top 0, right 10, bottom 5 gives corners (0,0) and (9,4), 10 wide
            // and 5 high.
            step.rect = QRect(QPoint(p.s16(6), p.s16(4)), QPoint(p.s16(2) - 1, p.s16(0) - 1));
            return add(std::move(step));
        }
        case wmf::TextOut: {
            if (!p.has(0, 2)) return tooShort();
            const int length = p.u16(0);
            // The string is padded to an even length with y and x after it. For 5 characters,
            // padded is 6, y is at 8, x at 10, and the check needs 10 bytes from offset 2.
            const qsizetype padded = (length + 1) / 2 * 2;
            if (!p.has(2, padded + 4))
                return Refusal{RecordText(number) + QStringLiteral(" counts more characters than it holds")};
            MetafileStep step = Step(MetafileStep::Text, QPoint(p.s16(4 + padded), p.s16(2 + padded)));
            step.text = FromAnsi(p.at(2), length);
            return add(std::move(step));
        }
        case wmf::ExtTextOut: {
            if (!p.has(0, 8)) return tooShort();
            const int length = p.u16(4);
            // With the opaque or clipped option an 8-byte rectangle follows the options, so the
            // text starts at 16 instead of 8.
            const bool withRect = (p.u16(6) & (wmf::ExtTextOpaque | wmf::ExtTextClipped)) != 0;
            const qsizetype textAt = withRect ? 16 : 8;
            if (!p.has(textAt, length))
                return Refusal{RecordText(number) + QStringLiteral(" counts more characters than it holds")};
            MetafileStep step = Step(MetafileStep::Text, QPoint(p.s16(2), p.s16(0)));
            step.text = FromAnsi(p.at(textAt), length);
            return add(std::move(step));
        }
        default:
            return {};  // not drawn by the graphs: passed over
        }
    }

private:
    // The object in a table entry; nothing for an entry past the table or empty.
    const MetafileStep* existing(int index) const {
        if (index < 0 || index >= static_cast<int>(objects_.size())) return nullptr;
        const auto& slot = objects_[static_cast<std::size_t>(index)];
        return slot ? &*slot : nullptr;
    }

    std::optional<Refusal> add(MetafileStep step) {
        // Steps are capped here while reading, so a picture of too many records is refused before
        // it is measured.
        if (static_cast<qint64>(picture_.steps.size()) >= MaxPictureSteps)
            return Refusal{QStringLiteral("the picture holds more than %1 drawing records").arg(MaxPictureSteps)};
        picture_.steps.push_back(std::move(step));
        return {};
    }

    std::optional<Refusal> create(int number, MetafileStep step) {
        // The lowest empty slot takes the object, which is the index that select and delete
        // records name.
        for (auto& slot : objects_) {
            if (!slot) {
                slot = std::move(step);
                return {};
            }
        }
        return Refusal{RecordText(number) + QStringLiteral(" makes more objects than the picture declares")};
    }

    MetafilePicture& picture_;
    std::vector<std::optional<MetafileStep>> objects_;
};

}  // namespace

MetafileReadResult ReadMetafile(const QByteArray& bytes) {
    auto refuse = [](const QString& reason) { return MetafileReadResult{std::nullopt, reason}; };
    const Bytes file(bytes.constData(), bytes.size());
    // 22 bytes of placeable header plus 9 words of metafile header, 40 bytes.
    const qsizetype headerEnd = wmf::PlaceableHeaderBytes + wmf::HeaderWords * 2;
    if (!file.has(0, headerEnd)) return refuse(QStringLiteral("the file is too short to hold a picture"));
    if (file.u32(0) != wmf::PlaceableKey) return refuse(QStringLiteral("the file is not a placeable Windows metafile"));
    if (wmf::PlaceableChecksum(file.at(0)) != file.u16(20))
        return refuse(QStringLiteral("the picture's header checksum is wrong"));

    MetafilePicture picture;
    // The frame's right and bottom edges are exclusive, as in a rectangle record.
    picture.frame = QRect(QPoint(file.s16(6), file.s16(8)), QPoint(file.s16(10) - 1, file.s16(12) - 1));
    picture.unitsPerInch = file.u16(14);
    if (picture.frame.isEmpty() || picture.unitsPerInch == 0) return refuse(QStringLiteral("the picture has no size"));

    const qsizetype h = wmf::PlaceableHeaderBytes;
    const auto type = file.u16(h);
    const auto version = file.u16(h + 4);
    // Type must be 1 or 2, the header size 9 words and the version 0x0100 or 0x0300.
    if ((type != 1 && type != 2) || file.u16(h + 2) != wmf::HeaderWords || (version != 0x0100 && version != 0x0300))
        return refuse(QStringLiteral("the metafile header is damaged"));
    const int objectCount = file.u16(h + 10);
    if (objectCount > MaxObjects)
        return refuse(QStringLiteral("the picture declares %1 objects, more than %2").arg(objectCount).arg(MaxObjects));

    Parser parser(picture, objectCount);
    qsizetype offset = headerEnd;
    // Records are numbered from 1 for the refusal texts.
    for (int number = 1;; ++number) {
        if (!file.has(offset, wmf::RecordHeaderWords * 2))
            return refuse(QStringLiteral("the file ends before its end record (at record %1)").arg(number));
        const std::uint32_t sizeWords = file.u32(offset);
        const auto function = file.u16(offset + 4);
        // The size counts the record's own three header words, so it is at least 3. That also
        // moves the offset forward on each pass and keeps the loop from running in place.
        if (sizeWords < wmf::RecordHeaderWords)
            return refuse(RecordText(number) + QStringLiteral(" has a size smaller than a record header"));
        if (!file.has(offset, qsizetype{sizeWords} * 2))
            return refuse(RecordText(number) + QStringLiteral(" runs past the end of the file"));
        // The end record's size is checked like any other before the loop stops on it.
        if (function == wmf::Eof) break;
        // Parameters start after the 6-byte header, so a parser's has() checks stay within this
        // record.
        const Bytes params(file.at(offset + 6), qsizetype{sizeWords} * 2 - 6);
        if (auto refusal = parser.record(number, function, params)) return refuse(refusal->reason);
        offset += qsizetype{sizeWords} * 2;
    }
    // With no window extent, or a zero one, the picture's window is its frame.
    if (picture.windowExt.width() == 0 || picture.windowExt.height() == 0) {
        picture.windowOrg = picture.frame.topLeft();
        picture.windowExt = picture.frame.size();
    }
    // Bounds are checked only once every record has been read, using the window settled just
    // above.
    if (auto refusal = PictureOutOfBounds(picture)) return refuse(*refusal);
    return MetafileReadResult{std::move(picture), {}};
}

MetafileReadResult ReadMetafileFile(const QString& path) {
    QByteArray bytes;
    QString error;
    const PlainFileStatus status = ReadPlainFile(path, FileLimit{"a picture", MaxMetafileBytes}, bytes, &error);
    if (status == PlainFileStatus::Opened) return ReadMetafile(bytes);
    // Refusals that ReadPlainFile reports before reading keep its message and set the result's
    // third field.
    if (RefusedUnread(status)) return {std::nullopt, error, true};
    return {std::nullopt, QStringLiteral("the file cannot be opened")};
}

namespace {

// Draws the steps until the budget, when there is one, is spent.
void DrawSteps(const MetafilePicture& picture, GraphCanvas& canvas, const QRect& target, const BudgetCanvas* budget) {
    // Signed scales follow the window's direction, so a negative extent flips the drawing.
    const double sx = static_cast<double>(target.width()) / picture.windowExt.width();
    const double sy = static_cast<double>(target.height()) / picture.windowExt.height();
    // The geometric mean of the two scales sizes pens: a 1000 by 500 window drawn at 200 by 100
    // gives 0.2, so a pen 10 wide becomes 2.
    const double scale = std::sqrt(std::abs(sx * sy));
    // Points are worked out from the target's corner; what lies far outside
    // the target is left out (platform/MetafileBounds.h).
    auto offset = [&](QPoint p) {
        // Offsets are relative to the target's corner, so clipping to drawn happens before place()
        // moves and rounds points into the target.
        return QPointF((p.x() - picture.windowOrg.x()) * sx, (p.y() - picture.windowOrg.y()) * sy);
    };
    auto place = [&](QPointF v) {
        return QPoint(target.x() + static_cast<int>(std::lround(v.x())), target.y() + static_cast<int>(std::lround(v.y())));
    };
    const QRectF drawn = DrawnArea(QRectF(0, 0, target.width(), target.height()));
    // No pen is drawn wider than the target's smaller side, and no width is capped below 1.
    const int thickest = std::max(1, std::min(target.width(), target.height()));
    std::vector<QPoint> mapped;
    auto placeAll = [&](const std::vector<QPointF>& points) {
        mapped.clear();
        for (QPointF v : points) mapped.push_back(place(v));
        // The span points into the shared buffer, so it holds only until the next placeAll call.
        return std::span<const QPoint>(mapped);
    };
    auto drawLine = [&](const std::vector<QPointF>& points) {
        for (const auto& piece : ClipPolyline(points, drawn)) {
            // A two-point piece is drawn as a single line.
            if (piece.size() == 2) canvas.line(place(piece[0]), place(piece[1]));
            else if (piece.size() > 2) canvas.polyline(placeAll(piece));
        }
    };
    QPointF position;
    std::vector<QPointF> shape;
    // A pen path (a move and the lines after it) is drawn as one path, so
    // that a picture drawn again keeps its lines joined and its dashes run on.
    std::vector<QPointF> path;
    auto endPath = [&] {
        if (path.size() >= 2) drawLine(path);
        path.clear();
    };
    for (const MetafileStep& step : picture.steps) {
        // The budget is checked only between steps; after a cut, the loop ends and the open path
        // is still drawn at the end.
        if (budget && budget->cut()) break;
        // Every step but a LineTo closes the open path, so a MoveTo starts a new one.
        if (step.kind != MetafileStep::LineTo) endPath();
        switch (step.kind) {
        case MetafileStep::Pen: {
            GraphPen pen = step.pen;
            pen.width = std::min(static_cast<int>(std::lround(pen.width * scale)), thickest);
            canvas.setPen(pen);
            break;
        }
        case MetafileStep::Brush: canvas.setBrush(step.brush); break;
        case MetafileStep::Font: {
            GraphFont font = step.font;
            // The font height follows the vertical scale, is capped at the target's height and is
            // never below 1.
            const double height = std::min(font.pixelHeight * std::abs(sy), static_cast<double>(target.height()));
            font.pixelHeight = std::max(1, static_cast<int>(std::lround(height)));
            canvas.setFont(font);
            break;
        }
        case MetafileStep::TextColor: canvas.setTextColor(step.color); break;
        case MetafileStep::TextAlign: canvas.setTextAlign(step.value); break;
        case MetafileStep::MoveTo: position = offset(step.points.front()); break;
        case MetafileStep::LineTo:
            // A path starts from the current position, the last MoveTo or the previous LineTo end.
            if (path.empty()) path.push_back(position);
            position = offset(step.points.front());
            path.push_back(position);
            break;
        case MetafileStep::Polyline:
        case MetafileStep::Polygon:
            shape.clear();
            for (QPoint p : step.points) shape.push_back(offset(p));
            if (step.kind == MetafileStep::Polyline) {
                drawLine(shape);
            } else {
                shape = ClipPolygon(shape, drawn);
                // A polygon clipped away entirely is skipped, but one that had no points is still
                // passed on, empty.
                if (!shape.empty() || step.points.empty()) canvas.polygon(placeAll(shape));
            }
            break;
        case MetafileStep::Rectangle: {
            const QPoint a = place(offset(step.rect.topLeft()));
            // The opposite corner is exclusive, so after mapping one is taken off and the corners
            // are ordered.
            const QPoint b = place(offset(step.rect.topLeft() + QPoint(step.rect.width(), step.rect.height())));
            const QRect r = QRect(a, b - QPoint(1, 1)).normalized();
            // The drawn area is moved into target coordinates here because rectangles are placed
            // before they are clipped.
            const QRect kept = drawn.toAlignedRect().translated(target.topLeft());
            if (kept.contains(r)) canvas.rectangle(r);
            else if (r.intersects(kept)) canvas.rectangle(r.intersected(kept));
            break;
        }
        case MetafileStep::Text: canvas.text(place(offset(step.points.front())), step.text); break;
        }
    }
    // Draws the path still open when the steps run out or the budget cut the loop short.
    endPath();
}

}  // namespace

void DrawMetafile(const MetafilePicture& picture, GraphCanvas& canvas, const QRect& target) {
    DrawSteps(picture, canvas, target, nullptr);
}

bool PaintMetafile(const MetafilePicture& picture, GraphCanvas& canvas, const QRect& target, const QRect& visible,
                   double scale) {
    // The drawn area is in target coordinates here, unlike the one DrawSteps clips to.
    const QRect drawn = DrawnArea(QRectF(target)).toAlignedRect();
    // A null visible rectangle means the whole target is visible.
    BudgetCanvas budget(canvas, drawn, visible.isNull() ? target : visible, scale, PaintBudget(target.size()));
    DrawSteps(picture, budget, target, &budget);
    // True only when the budget was never cut, so every step was drawn.
    return !budget.cut();
}

bool MetafilePaintFits(const MetafilePicture& picture, const QRect& target, const QRect& visible, double scale) {
    NoCanvas unpainted;
    return PaintMetafile(picture, unpainted, target, visible, scale);
}

}  // namespace duv
