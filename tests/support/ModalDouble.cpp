/*
 * Runs each modal dialog through the next scripted action, recording every title shown and failing
 * on unscripted dialogs or unused steps.
 */
#include "support/ModalDouble.h"

#include <gtest/gtest.h>

namespace duv {

ModalDouble::~ModalDouble() {
    for (const Step& s : script_) {
        ADD_FAILURE() << "scripted dialog never shown: \"" << s.title.toStdString() << "\"";
    }
}

void ModalDouble::expect(const QString& windowTitle, Action action) {
    script_.push_back({windowTitle, std::move(action)});
}

int ModalDouble::runDialog(QDialog& dialog) {
    shown_ << dialog.windowTitle();
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected modal dialog: \"" << dialog.windowTitle().toStdString() << "\"";
        dialog.reject();
        return dialog.result();
    }
    Step s = std::move(script_.front());
    script_.pop_front();
    if (!s.title.isEmpty()) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), s.title.toStdString());
    }
    // Rejected is set first so an action that never accepts yields Rejected; the dialog is shown
    // so its widgets act as visible, then hidden if left open.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (s.action) s.action(dialog);
    if (dialog.isVisible()) dialog.hide();
    return dialog.result();
}

}  // namespace duv
