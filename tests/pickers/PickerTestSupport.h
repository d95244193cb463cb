#pragma once
// Helpers shared by the picker tests.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QList>
#include <QPushButton>

namespace duv {

// The dialog's one button captioned "CANCEL".
inline QPushButton* CancelOf(QDialog& d) {
    QPushButton* found = nullptr;
    int count = 0;
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->text() == QLatin1String("CANCEL")) {
            found = b;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

inline void PressEscape(QWidget& w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

}  // namespace duv
