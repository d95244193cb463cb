#include "platform/ModalRunner.h"

#include <QDialog>

namespace duv {

namespace {

// Counts a dialog as open for as long as it runs, however it ends.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

}  // namespace

int ModalRunner::run(QDialog& dialog) {
    const DepthGuard open(depth_);
    return runDialog(dialog);
}

int ModalRunner::runDialog(QDialog& dialog) { return dialog.exec(); }

}  // namespace duv
