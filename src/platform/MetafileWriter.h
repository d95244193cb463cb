#pragma once
// Records what the graph renderer draws as a placeable Windows metafile: one
// logical unit per pixel of the drawing, 96 units to the inch. Told to, the
// recorder counts what it writes as the reader counts it
// (platform/MetafileBounds.h) and writes nothing that would make the reader
// refuse the picture.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QSize>

#include "platform/GraphCanvas.h"
#include "platform/MetafileBounds.h"

namespace duv {

class MetafileRecorder final : public GraphCanvas {
public:
    explicit MetafileRecorder(QSize size, int unitsPerInch = 96);

    void setPen(const GraphPen& pen) override;
    void setBrush(std::optional<QColor> fill) override;
    void setFont(const GraphFont& font) override;
    void setTextColor(const QColor& color) override;
    void setTextAlign(int align) override;
    void line(QPoint from, QPoint to) override;
    void polyline(std::span<const QPoint> points) override;
    void polygon(std::span<const QPoint> points) override;
    void rectangle(const QRect& rect) override;
    void text(QPoint at, const QString& text) override;

    // The whole file: placeable header, metafile header, the records, the
    // deletion of every object still in use and the end record. The recorder
    // can go on recording after it.
    QByteArray bytes() const;

    // From now on writes only what keeps the picture one the reader takes,
    // with room kept for what `room` counts (to be drawn after): a drawing
    // that would pass a bound is left out, and so is everything after it
    // until the next call.
    void keepWithinBounds(const PictureMeasure& room = PictureMeasure());
    // What the picture holds of what was written since the recorder first
    // kept within the bounds, counted as the reader counts it.
    const PictureMeasure& measure() const { return measure_; }
    // Why the recorder left something out; nothing when it wrote all.
    const std::optional<QString>& leftOut() const { return leftOut_; }

private:
    enum Slot { PenSlot, BrushSlot, FontSlot, SlotCount };
    void record(std::uint16_t function, const QByteArray& params);
    void words(std::uint16_t function, std::initializer_list<int> params);
    // A Polyline or Polygon record of the points.
    void pointsRecord(std::uint16_t function, std::span<const QPoint> points);
    // Creates an object in the lowest free table entry, selects it and deletes
    // the one it replaces.
    void replaceObject(Slot slot, std::uint16_t function, const QByteArray& params);
    // Counts a step the reader will read of what is about to be written;
    // false, and nothing more written until keepWithinBounds() is called
    // again, when it would pass a bound the recorder keeps within.
    bool admit(const MetafileStep& step);

    QSize size_;
    int unitsPerInch_;
    QByteArray records_;
    std::uint32_t maxRecordWords_ = 0;
    std::vector<bool> objectsInUse_;
    int selected_[SlotCount] = {-1, -1, -1};
    GraphPen pen_;
    std::optional<QColor> brush_;
    GraphFont font_;
    QColor textColor_;
    int align_ = -1;
    bool havePen_ = false, haveBrush_ = false, haveFont_ = false;
    PictureMeasure measure_;
    std::optional<PictureMeasure> bounds_;  // the room kept while bounded
    bool stopped_ = false;
    std::optional<QString> leftOut_;
};

}  // namespace duv
