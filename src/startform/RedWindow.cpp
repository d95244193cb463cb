/*
 * Gives a widget a solid red background by setting the palette's Window role and turning on
 * background auto-fill.
 */
#include "startform/RedWindow.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace duv {

void MakeRedWindow(QWidget& window) {
    QPalette red = window.palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    window.setPalette(red);
    window.setAutoFillBackground(true);
}

}  // namespace duv
