/*
 * Runs the graph widget. The model's action and background-file callbacks are routed into drawing,
 * clipboard copying and file writing, and the model is painted through the renderer. A loaded
 * background picture is painted into copy_ once for each size, target and pixel ratio, and
 * paintGraph then blits that image under the graph, for both the screen and image().
 * loadBackground clears copy_.painted, so the next paint paints the picture again. metafileBytes
 * records the graph into a metafile; when the first recording leaves something out, it records
 * again with the background limited to the room a graph-only recording leaves. Messages about the
 * background reach onRefusedBackground at most once per kind and per file.
 */
#include "platform/GraphControl.h"

#include <cmath>
#include <memory>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include "model/FileIO.h"
#include "model/FileRefusals.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphRenderer.h"
#include "platform/MetafileWriter.h"

namespace duv {

void DesktopGraphClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void DesktopGraphClipboard::setPicture(const QImage& image, const QByteArray& metafile) {
    // The QMimeData is made on the heap and handed to setMimeData, and the Qt clipboard takes
    // ownership of it, so it is not deleted here.
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/x-wmf"), metafile);
    QGuiApplication::clipboard()->setMimeData(data);
}

QString RefusedBackgroundText(const QString& path, const MetafileReadResult& read) {
    // A refused read gives the reader's reason alone, without NameOf(path) in front of it.
    if (read.refused) return QStringLiteral("The background picture cannot be shown: %1.").arg(read.error);
    return QStringLiteral("The background picture \"%1\" cannot be shown: %2.").arg(NameOf(path), read.error);
}

QString PartlyPaintedBackgroundText(const QString& path, QSize size) {
    return QStringLiteral("The background picture \"%1\" is shown only in part: at %2 x %3 it asks more of the "
                          "painter than a graph may take.")
        .arg(NameOf(path))
        .arg(size.width())
        .arg(size.height());
}

QString PartlyKeptBackgroundText(const QString& path, const QString& reason) {
    return QStringLiteral("The background picture \"%1\" is kept only in part in the graph's picture: with the "
                          "graph over it, %2.")
        .arg(NameOf(path), reason);
}

GraphControl::GraphControl(QWidget* parent) : QWidget(parent) {
    // No background is cleared before paintEvent, because RenderGraph begins with DrawGraphGround
    // over the whole size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // model_ is a member, so the captured this stays valid for as long as the model can call
    // these.
    model_.onAction = [this](int action, QString& error) { return act(action, error); };
    model_.onBackground = [this](const QString& path) { loadBackground(path); };
}

void GraphControl::loadBackground(const QString& path) {
    // The old picture and the cached copy are dropped first, so an empty, missing or refused path
    // leaves neither behind. backgroundPath_ takes the new path even on failure, and sayOnce keys
    // on it.
    background_.reset();
    copy_.painted = false;
    backgroundPath_ = path;
    if (path.isEmpty() || !QFileInfo::exists(path)) return;  // no picture: a plain background
    MetafileReadResult read = ReadMetafileFile(path);
    if (read.picture) {
        background_ = std::move(read.picture);
        // Clearing refusedPath_ on success means that a later refusal of this same file is
        // reported again.
        refusedPath_.clear();
        return;
    }
    // A path that is missing returns before this line and leaves refusedPath_ as it was. So
    // refusing a.wmf, then loading a missing file, then refusing a.wmf again stays silent the
    // second time.
    if (path == refusedPath_) return;  // said once
    refusedPath_ = path;
    if (onRefusedBackground) onRefusedBackground(RefusedBackgroundText(path, read));
}

QByteArray GraphControl::metafileBytes() const {
    // The recorder keeps within the reader's bounds. When the whole
    // background and the graph do not fit, the background takes only the
    // room the graph leaves it, and the graph is whole.
    auto record = [this](const PictureMeasure* room) {
        // Each attempt is a full recording of its own, so each gets a fresh recorder.
        auto recorder = std::make_unique<MetafileRecorder>(size());
        GraphBackground background;
        if (background_)
            background = [&](GraphCanvas& canvas, const QRect& target) {
                recorder->keepWithinBounds(room ? *room : PictureMeasure());
                DrawMetafile(*background_, canvas, target);
                recorder->keepWithinBounds();
            };
        recorder->keepWithinBounds();
        RenderGraph(model_, background, *recorder, size());
        return recorder;
    };
    auto recorder = record(nullptr);
    // Only a present background can be the part left out. The graph is recorded alone so its
    // measure can limit the background in a second recording.
    if (background_ && recorder->leftOut()) {
        MetafileRecorder alone(size());
        alone.keepWithinBounds();
        RenderGraph(model_, nullptr, alone, size());
        recorder = record(&alone.measure());
        // If the second recording still leaves something out, the message is said once per
        // background path through partlyKeptPath_.
        if (recorder->leftOut())
            sayOnce(partlyKeptPath_, PartlyKeptBackgroundText(backgroundPath_, *recorder->leftOut()));
    }
    return recorder->bytes();
}

GraphDrawing GraphControl::drawing() const { return LayOutGraph(model_, size()); }

namespace {

// The graph's ground with the background picture painted over it in the
// image's pixels, `pixelRatio` of them for each of the graph's, within the
// painter's budget; false when part of the picture was left out.
bool PaintBackground(QImage& image, const MetafilePicture& picture, QSize size, const QRect& target, qreal pixelRatio) {
    // The device pixel ratio is set before the QPainter is made, so the painter works in the
    // graph's own coordinates while filling pixelRatio times as many pixels in each direction.
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DrawGraphGround(canvas, size);
    return PaintMetafile(picture, canvas, target, QRect(QPoint(0, 0), size), pixelRatio);
}

}  // namespace

const QImage& GraphControl::backgroundCopy(const QRect& target, qreal pixelRatio) const {
    BackgroundCopy& copy = copy_;
    // The cache is used only when all four keys match and painted is set. loadBackground clears
    // painted, so a new picture always misses.
    if (copy.painted && copy.size == size() && copy.target == target && copy.pixelRatio == pixelRatio) return copy.image;
    // expandedTo keeps a zero-size control from giving an empty image. For example, 0x0 at ratio 2
    // becomes 2x2 pixels, and 300x200 at ratio 1.5 becomes 450x300.
    const QSize logical = size().expandedTo(QSize(1, 1));
    const QSize pixels = (QSizeF(logical) * pixelRatio).toSize();
    // This counts cache misses only.
    ++backgroundPaints_;
    bool whole;
    if (pixelRatio == 1 || MetafilePaintFits(*background_, target, rect(), pixelRatio)) {
        // The image is reallocated only when the pixel size changes. PaintBackground fills it
        // white first, so no old pixels show through.
        if (copy.image.size() != pixels) copy.image = QImage(pixels, QImage::Format_RGB32);
        whole = PaintBackground(copy.image, *background_, size(), target, pixelRatio);
    } else {
        // Too much to paint in the screen's pixels: painted at the graph's
        // own size, as at 100%, and scaled up to them, a little softer.
        QImage unscaled(logical, QImage::Format_RGB32);
        whole = PaintBackground(unscaled, *background_, size(), target, 1);
        copy.image = unscaled.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The unscaled image was painted at ratio 1. Giving the scaled copy pixelRatio makes
        // drawImage at (0,0) cover exactly the control's logical size.
        copy.image.setDevicePixelRatio(pixelRatio);
    }
    copy.painted = true;
    copy.size = size();
    copy.target = target;
    copy.pixelRatio = pixelRatio;
    if (!whole) {
        // Said after the painting that met it, never from inside it.
        const QString message = PartlyPaintedBackgroundText(backgroundPath_, size());
        // The queued call runs from the event loop after this paint has returned, so
        // onRefusedBackground never runs inside a paint event. The const_cast is there because
        // invokeMethod needs a non-const context object. With this as the context, Qt drops the
        // call if the control is deleted first.
        QMetaObject::invokeMethod(const_cast<GraphControl*>(this), [this, message] { sayOnce(partlyShownPath_, message); },
                                  Qt::QueuedConnection);
    }
    return copy.image;
}

void GraphControl::sayOnce(QString& saidFor, const QString& message) const {
    // The comparison is with backgroundPath_, not with a path argument. Each message kind passes
    // its own saidFor member, so the partly-shown and partly-kept messages are each said once per
    // file, apart from one another.
    if (backgroundPath_ == saidFor) return;  // said once
    saidFor = backgroundPath_;
    if (onRefusedBackground) onRefusedBackground(message);
}

void GraphControl::paintGraph(QPainter& painter, qreal pixelRatio) const {
    PainterCanvas canvas(painter);
    GraphBackground background;
    if (background_)
        background = [&](GraphCanvas&, const QRect& target) { painter.drawImage(QPoint(0, 0), backgroundCopy(target, pixelRatio)); };
    RenderGraph(model_, background, canvas, size());
}

QImage GraphControl::image() const {
    QImage picture(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The image is made at ratio 1, and it shares copy_ with the screen. After screen paints at
    // ratio 2, a copy therefore repaints the cache, and so does the next screen paint.
    paintGraph(painter, 1);
    return picture;
}

void GraphControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The pixels painted for each of the control's: the screen's scale, or
    // that of the image the control is rendered into.
    const qreal pixels = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    // A degenerate transform, with determinant 0, falls back to the widget's own
    // devicePixelRatioF.
    paintGraph(painter, pixels > 0 ? pixels : devicePixelRatioF());
}

bool GraphControl::act(int action, QString& error) {
    switch (action) {
    case graphset::ActionDraw:
        // This only schedules a repaint; the drawing happens in paintEvent.
        update();
        return true;
    case graphset::ActionCopy:
        // Without a clipboard the copy does nothing, and the action still succeeds.
        if (clipboard_) clipboard_->setPicture(image(), metafileBytes());
        return true;
    case graphset::ActionWrite: {
        const QString path = model_.text(graphset::PictureFile);
        if (path.isEmpty()) {
            error = QStringLiteral("No picture file is named.");
            return false;
        }
        QString why;
        if (!WriteFileAtomically(path, metafileBytes(), &why)) {
            error = QStringLiteral("The picture file \"%1\" could not be written: %2").arg(NameOf(path), why);
            return false;
        }
        return true;
    }
    default:
        // Returning true lets the model store and log the action's value.
        return true;  // other actions draw nothing here
    }
}

}  // namespace duv
