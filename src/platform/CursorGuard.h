#pragma once

namespace duv {

// Shows the hourglass while it lives and restores the default pointer on every
// way out of a scope.

class CursorGuard {
public:
    CursorGuard();
    ~CursorGuard();
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;
    // Restores the default pointer early.
    void release();

private:
    bool active_ = false;
};

}  // namespace duv
