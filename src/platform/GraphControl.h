#pragma once
// The graph control: a widget holding a graph model, drawn by the graph
// renderer over its background picture. Setting 21 draws (2), copies the
// picture to the clipboard (4) or writes it as a placeable metafile to the
// file of setting 51 (6); setting 3 loads the background picture.

#include <functional>
#include <optional>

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
    // Told once per file when a background picture is refused.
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

    GraphModel model_;
    GraphClipboard* clipboard_ = nullptr;
    std::optional<MetafilePicture> background_;
    QString refusedPath_;
};

// The message for a background picture that cannot be drawn.
QString RefusedBackgroundText(const QString& path, const QString& reason);

}  // namespace duv
