#pragma once
// A modal runner for tests: each dialog shown is handed to the next scripted
// action (which works its controls, e.g. clicks OK) instead of an event loop.
// A dialog nobody scripted fails the test and is rejected.

#include <deque>
#include <functional>

#include <QDialog>
#include <QString>

#include "platform/ModalRunner.h"

namespace duv {

class ModalDouble final : public ModalRunner {
public:
    using Action = std::function<void(QDialog&)>;
    ~ModalDouble() override;

    // The next dialog shown must have this window title (empty: any title).
    void expect(const QString& windowTitle, Action action);
    bool allUsed() const { return script_.empty(); }
    // Titles of the dialogs shown so far.
    const QStringList& shown() const { return shown_; }

protected:
    // Hands the dialog to the next scripted action; run() counts it as open
    // (depth(), isRunning()) while the action works it.
    int runDialog(QDialog& dialog) override;

private:
    struct Step {
        QString title;
        Action action;
    };
    std::deque<Step> script_;
    QStringList shown_;
};

}  // namespace duv
