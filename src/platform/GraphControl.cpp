#include "platform/GraphControl.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include "model/FileIO.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphRenderer.h"
#include "platform/MetafileWriter.h"

namespace duv {

void DesktopGraphClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void DesktopGraphClipboard::setPicture(const QImage& image, const QByteArray& metafile) {
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/x-wmf"), metafile);
    QGuiApplication::clipboard()->setMimeData(data);
}

QString RefusedBackgroundText(const QString& path, const QString& reason) {
    return QStringLiteral("The background picture \"%1\" cannot be shown: %2.").arg(QFileInfo(path).fileName(), reason);
}

GraphControl::GraphControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.onAction = [this](int action, QString& error) { return act(action, error); };
    model_.onBackground = [this](const QString& path) { loadBackground(path); };
}

void GraphControl::loadBackground(const QString& path) {
    background_.reset();
    if (path.isEmpty() || !QFileInfo::exists(path)) return;  // no picture: a plain background
    MetafileReadResult read = ReadMetafileFile(path);
    if (read.picture) {
        background_ = std::move(read.picture);
        refusedPath_.clear();
        return;
    }
    if (path == refusedPath_) return;  // said once
    refusedPath_ = path;
    if (onRefusedBackground) onRefusedBackground(RefusedBackgroundText(path, read.error));
}

QByteArray GraphControl::metafileBytes() const {
    MetafileRecorder recorder(size());
    RenderGraph(model_, background_ ? &*background_ : nullptr, recorder, size());
    return recorder.bytes();
}

GraphDrawing GraphControl::drawing() const { return LayOutGraph(model_, size()); }

QImage GraphControl::image() const {
    QImage picture(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PainterCanvas canvas(painter);
    RenderGraph(model_, background_ ? &*background_ : nullptr, canvas, size());
    return picture;
}

void GraphControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    RenderGraph(model_, background_ ? &*background_ : nullptr, canvas, size());
}

bool GraphControl::act(int action, QString& error) {
    switch (action) {
    case graphset::ActionDraw:
        update();
        return true;
    case graphset::ActionCopy:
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
            error = QStringLiteral("The picture file \"%1\" could not be written: %2").arg(QFileInfo(path).fileName(), why);
            return false;
        }
        return true;
    }
    default:
        return true;  // other actions draw nothing here
    }
}

}  // namespace duv
