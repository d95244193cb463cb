#pragma once

class QDialog;

namespace duv {

// Runs modal dialogs. On the desktop a dialog runs its own event loop; a test
// installs a runner that answers the dialog through its controls instead.


class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modal and returns its result code when it has closed.
    virtual int run(QDialog& dialog);
};

}  // namespace duv
