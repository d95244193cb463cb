#pragma once
// The graph control: a widget holding a graph model, drawn by the graph
// renderer over its background picture. Setting 21 draws (2), copies the
// picture to the clipboard (4) or writes it as a placeable metafile to the
// file of setting 51 (6); setting 3 loads the background picture.
//
// The background is painted once for each size (and place) it is drawn at,
// in the pixels of the screen (on a scaled screen more than the control's),
// within the painter's budget for that size, and copied on later paints. A
// picture that asks more than the budget in the screen's pixels is painted
// at the control's own size, as at 100%, and scaled up.
// The metafile holds the background as far as the picture stays one the
// reader takes with the graph over it.

#include <functional>
#include <optional>

#include <QImage>
#include <QWidget>

#include "platform/GraphModel.h"
#include "platform/GraphRenderer.h"
#include "platform/MetafileReader.h"

namespace duv {

class GraphClipboard;

class GraphControl : public QWidget {
public:
    explicit GraphControl(QWidget* parent = nullptr);

    GraphModel& model() { return model_; }
    const GraphModel& model() const { return model_; }
    // Shorthand for model().set().
    bool set(int number, const QVariant& value) { return model_.set(number, value); }

    // The clipboard that action 4 fills (none: the action does nothing).
    void setClipboard(GraphClipboard* clipboard) { clipboard_ = clipboard; }
    // Told once per file when a background picture is refused, once when
    // it is shown only in part, and once when the graph's picture (the
    // clipboard's or the file's) keeps only part of it.
    std::function<void(const QString& message)> onRefusedBackground;

    bool hasBackground() const { return background_.has_value(); }

    // The picture as it is drawn now, at the control's size.
    QByteArray metafileBytes() const;
    QImage image() const;
    // Where the picture's texts lie and its sets' colours, at the control's size.
    GraphDrawing drawing() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool act(int action, QString& error);
    void loadBackground(const QString& path);
    // Draws the graph on a painter, its background copied from the one
    // painting of it at this size and target.
    void paintGraph(QPainter& painter, qreal pixelRatio) const;
    const QImage& backgroundCopy(const QRect& target, qreal pixelRatio) const;
    // Says the message once per background file: `saidFor` names the file
    // it was last said for.
    void sayOnce(QString& saidFor, const QString& message) const;

    // Reads backgroundPaints_ for the tests and benchmarks.
    friend struct GraphControlProbe;

    GraphModel model_;
    GraphClipboard* clipboard_ = nullptr;
    std::optional<MetafilePicture> background_;
    QString backgroundPath_;
    QString refusedPath_;
    mutable QString partlyShownPath_;
    mutable QString partlyKeptPath_;
    // The background as painted last, for the size, target and pixel ratio
    // it was painted at; its pixels are painted over when any of them or
    // the picture changes.
    struct BackgroundCopy {
        QImage image;
        bool painted = false;
        QSize size;
        QRect target;
        qreal pixelRatio = 1;
    };
    mutable BackgroundCopy copy_;
    // How many times the background picture has been painted for the screen
    // and the clipboard's image (not counting copies of it).
    mutable int backgroundPaints_ = 0;
};

// The message for a background picture that cannot be drawn: the reader's
// reason, after the file's name unless the reason names the file itself (a
// file refused unread for its size or kind).
QString RefusedBackgroundText(const QString& path, const MetafileReadResult& read);
// The message for a background picture the painter draws only in part at
// the size given.
QString PartlyPaintedBackgroundText(const QString& path, QSize size);
// The message for a background picture the graph's metafile keeps only in
// part; `reason` is the bound the picture would pass with the whole of it.
QString PartlyKeptBackgroundText(const QString& path, const QString& reason);

}  // namespace duv
