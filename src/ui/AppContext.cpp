#include "ui/AppContext.h"

#include "model/Reports.h"
#include "platform/WindowPlacement.h"
#include "ui/HistoryFile.h"
#include "ui/InputHistory.h"
#include "ui/MESSAGE1.h"

namespace duv {

AppContext::AppContext(SharedState& state, Services& services) : state(state), services(services) {
    // Report text for the Message Center loads the window (hidden) and goes into it.
    state.Reports.MessageCenterListener = [this] { messageCenter(); };
    // A report that could not be written to the history file is told once:
    // the file is closed after it.
    state.Reports.HistoryFailureListener = [this] { ShowHistoryFailure(this->state, this->services); };
}

AppContext::~AppContext() {
    state.Reports.MessageCenterListener = nullptr;
    state.Reports.HistoryFailureListener = nullptr;
    delete inputHistory_.data();
    delete messageCenter_.data();
}

InputHistory& AppContext::inputHistory() {
    if (inputHistory_.isNull()) inputHistory_ = new InputHistory(*this);
    return *inputHistory_;
}

void AppContext::unloadInputHistory() {
    if (!inputHistory_.isNull()) delete inputHistory_.data();
}

MESSAGE1& AppContext::messageCenter() {
    if (messageCenter_.isNull()) messageCenter_ = new MESSAGE1(services);
    // Text reported while no window was loaded, or since the last look.
    messageCenter_->appendText(TakeMessageCenterText(state));
    return *messageCenter_;
}

MESSAGE1& AppContext::showMessageCenter() {
    MESSAGE1& center = messageCenter();
    BringForward(center);
    return center;
}

}  // namespace duv
