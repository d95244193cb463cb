#pragma once
// What every screen is handed: the shared state, the platform services and the
// program's long-lived windows (the input history window and the Message
// Center), which outlive the start form.

#include <functional>

#include <QPointer>

#include "model/SharedState.h"
#include "platform/Services.h"

class QPlainTextEdit;
class QWidget;

namespace duv {

class InputHistory;
class MESSAGE1;

class AppContext {
public:
    // Installs the Message Center as the receiver of report text.
    AppContext(SharedState& state, Services& services);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    SharedState& state;
    Services& services;

    // The input history window, loaded (hidden) when it is not loaded.
    InputHistory& inputHistory();
    bool inputHistoryLoaded() const { return !inputHistory_.isNull(); }
    void unloadInputHistory();

    // The Message Center, loaded (hidden) when it is not loaded.
    MESSAGE1& messageCenter();
    // Shows the Message Center as the reports and the walks' notices do: in
    // front of the screen that ran them, and the active window.
    MESSAGE1& showMessageCenter();
    bool messageCenterLoaded() const { return !messageCenter_.isNull(); }

    // Shows the start form again (a new load, which runs start-up again).
    // Set by main(); tests may set their own.
    std::function<void()> showStartForm;
    // Ends the program at once.
    std::function<void()> exitProgram;
    // Asked before the start form's EXIT ends the program: false keeps every
    // window open (an open window holds changes the user wants to keep).
    // Unset, EXIT always ends the program.
    std::function<bool()> confirmExit;

    // The screens of other subsystems that the start form opens; main() sets
    // them, as those subsystems build on this one. An unset opener leaves its
    // start-form button disabled.
    // The event builder, placed beside the given window (the start form),
    // which may move to make room.
    std::function<void(QWidget* beside)> showBuildEvent;
    // The station screen in the role the start form has set (judge, caller or
    // practice); the start form unloads itself after it.
    std::function<void()> showStation;
    // The Manual Accounting screen; the start form unloads itself after it.
    std::function<void()> showAccounting;
    // The results screen ("Event  Analysis"); the start form unloads itself
    // after it, and closing the results screen shows the start form again.
    std::function<void()> showResults;

    // The input history window's "List" (the current skater's content into a
    // text box) and "Grid" (the content matrix). Installed by the start form's
    // library (InstallContentViews); unset, the items do nothing.
    std::function<void(QPlainTextEdit&)> listContent;
    std::function<void()> showContentGrid;

private:
    QPointer<InputHistory> inputHistory_;
    QPointer<MESSAGE1> messageCenter_;
};

}  // namespace duv
