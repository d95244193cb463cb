#pragma once
// The 3-D ribbon button and panel of the dialogs. A ribbon button carries no
// caption: its face is a small picture (a digit, a letter or a word drawn in
// a colour on a background). Its click hands over the button's value, which
// most dialogs ignore.

#include <QColor>
#include <QFrame>
#include <QSize>
#include <QString>
#include <QToolButton>

namespace duv {

class SSRibbon : public QToolButton {
    Q_OBJECT
public:
    explicit SSRibbon(QWidget* parent = nullptr);

    // Draws the picture face: text in foreground colour on the background, of
    // the given size in pixels. The text is also the accessible name, so tests
    // and screen readers can tell the buttons apart.
    void setFace(const QString& text, const QColor& foreground, const QColor& background,
                 const QSize& size = QSize(24, 24));
    const QString& faceText() const { return faceText_; }

    // The button's state ("down" when true); a button made with
    // setStaysDown(true) toggles on each click.
    bool value() const { return isChecked(); }
    void setValue(bool down) { setChecked(down); }
    void setStaysDown(bool on) { setCheckable(on); }

signals:
    // Emitted on every click, by the user or by click() from code.
    void Click(int value);

private:
    QString faceText_;
};

// A 3-D panel: a sunken or raised frame that may carry a caption.
class SSPanel : public QFrame {
    Q_OBJECT
public:
    explicit SSPanel(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace duv
