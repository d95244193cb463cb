/*
 * Gives the ribbon button a face: its text is drawn into a pixmap used as the icon, and each click
 * is passed on as Click. The panel draws its caption centred over its raised frame.
 */
#include "platform/SSRibbon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace duv {

SSRibbon::SSRibbon(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
    // Qt toggles a checkable button before it emits clicked, so a click that puts the button down
    // emits -1 and a click that lifts it emits 0.
    connect(this, &QToolButton::clicked, this, [this] { emit Click(value() ? -1 : 0); });
}

void SSRibbon::setFace(const QString& text, const QColor& foreground, const QColor& background,
                       const QSize& size) {
    faceText_ = text;
    QPixmap face(size);
    face.fill(background);
    QPainter p(&face);
    QFont f = font();
    f.setBold(true);
    // Example: a 24-pixel face gets 16-pixel text, and the size never drops below 8 pixels.
    f.setPixelSize(std::max(8, size.height() * 2 / 3));
    p.setFont(f);
    p.setPen(foreground);
    p.drawText(face.rect(), Qt::AlignCenter, text);
    p.end();
    setIcon(QIcon(face));
    setIconSize(size);
    setAccessibleName(text);
    // The face text goes only to the accessible name, and any tooltip is cleared.
    setToolTip(QString());
}

SSPanel::SSPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
}

void SSPanel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void SSPanel::paintEvent(QPaintEvent* event) {
    // The frame is drawn first, and the caption is drawn word-wrapped over it inside the contents
    // rectangle.
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

}  // namespace duv
