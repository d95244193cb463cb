/*
 * Helpers shared by the report walks. ScreenWalkHooks routes a walk's messages to the results
 * screen and empties both the pending Message Center text and its window, and FinishScreenWalk
 * refreshes the screen and may show the Message Center. PlaceValues ranks values by picking the
 * largest unplaced one on each pass. MessageCenterBatch takes the Message Center listener out of
 * the shared state for its lifetime. When it is destroyed, it puts the listener back and calls it
 * once if text is pending.
 */
#include "analysis/SegmentReportWalk.h"

#include <cmath>

#include <QPlainTextEdit>

#include "results/ROREzivodu.h"
#include "ui/AppContext.h"
#include "ui/MESSAGE1.h"

namespace duv {

ReportWalkHooks ScreenWalkHooks(ROREzivodu& screen) {
    AppContext& ctx = screen.context();
    ReportWalkHooks hooks;
    // The lambdas capture the screen and context by reference, so the hooks must not outlive them.
    hooks.showMessages = [&screen](const QStringList& messages) { screen.showMessages(messages); };
    hooks.clearMessageCenter = [&ctx] {
        ctx.state.Reports.MessageCenterText.clear();
        ctx.messageCenter().Text1->clear();
    };
    return hooks;
}

void FinishScreenWalk(ROREzivodu& screen, bool showMessageCenter) {
    screen.refresh();
    if (showMessageCenter) screen.context().showMessageCenter();
}

// Each pass takes the largest unplaced value, the first index winning on ties since the comparison
// is strict. A tie is judged against the value that opened the current place. With tolerance 0.5,
// the values 10, 9.7, 9.3 give 1, 1, 3.
std::vector<int> PlaceValues(std::span<const Single> values, Single tolerance) {
    constexpr Single Floor = -1000.0f;
    const int n = static_cast<int>(values.size());
    std::vector<int> places(values.size(), -1);
    Single previous = Floor;
    int previousPlace = -1;
    for (int pass = 1; pass <= n; ++pass) {
        int candidate = -1;
        Single best = Floor;
        for (int k = 0; k < n; ++k) {
            const Single v = values[static_cast<std::size_t>(k)];
            if (places[static_cast<std::size_t>(k)] == -1 && v > best) {
                candidate = k;
                best = v;
            }
        }
        // A value at or below the floor never beats best, so the loop ends. Such entries keep -1.
        if (candidate < 0) break;  // what is left lies at or below the floor
        const bool shared = tolerance > 0 ? static_cast<Single>(std::fabs(best - previous)) < tolerance
                                          : best == previous;
        if (shared) {
            places[static_cast<std::size_t>(candidate)] = previousPlace;
        } else {
            places[static_cast<std::size_t>(candidate)] = pass;
            previous = best;
            previousPlace = pass;
        }
    }
    return places;
}

// While the listener is null, report text accumulates without notifying anyone.
MessageCenterBatch::MessageCenterBatch(SharedState& s) : s_(s), listener_(std::move(s.Reports.MessageCenterListener)) {
    s_.Reports.MessageCenterListener = nullptr;
}

MessageCenterBatch::~MessageCenterBatch() {
    s_.Reports.MessageCenterListener = std::move(listener_);
    // The restored listener is notified only when it exists and text is pending.
    if (s_.Reports.MessageCenterListener && !s_.Reports.MessageCenterText.isEmpty())
        s_.Reports.MessageCenterListener();
}

}  // namespace duv
