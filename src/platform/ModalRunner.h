#pragma once

class QDialog;

namespace duv {

// Runs modal dialogs. On the desktop a dialog runs its own event loop; a test
// installs a runner that answers the dialog through its controls instead.
//
// The runner knows whether a dialog it runs is open: depth() is the number of
// dialogs it runs at this moment (a dialog opened from inside another counts
// twice), so work that arrives meanwhile from a timer (a station's handshake
// messages) can wait until the dialog has closed.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modal and returns its result code when it has closed.
    int run(QDialog& dialog);

    // The dialogs run by this runner that have not closed yet.
    int depth() const { return depth_; }
    bool isRunning() const { return depth_ > 0; }

protected:
    // Shows the dialog and waits until it has closed; run() counts around it.
    virtual int runDialog(QDialog& dialog);

private:
    int depth_ = 0;
};

}  // namespace duv
