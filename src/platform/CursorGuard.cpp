/*
 * Shows a wait cursor while the guard lives, only under a QApplication; active_ pairs one restore
 * with the one override, whichever of release or the destructor comes first.
 */
#include "platform/CursorGuard.h"

#include <QApplication>
#include <QCursor>

namespace duv {

CursorGuard::CursorGuard() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        active_ = true;
    }
}

CursorGuard::~CursorGuard() { release(); }

void CursorGuard::release() {
    if (active_) {
        QApplication::restoreOverrideCursor();
        active_ = false;
    }
}

}  // namespace duv
