#pragma once
// What the segment report and event results share: how a walk over the
// results session hands its messages on, the texts of the screen's lists,
// the skater's display name and the placing of values.

#include <functional>
#include <span>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/Types.h"
#include "results/ResultsSession.h"

namespace duv {

class ROREzivodu;

// Where a walk sends what is not report text. showMessages gets the messages
// of each selection the walk makes ("Event Segment Not Found", decoding
// messages), in order; clearMessageCenter empties the Message Center. Unset
// hooks drop the messages and empty only the pending Message Center text.
struct ReportWalkHooks {
    std::function<void(const QStringList&)> showMessages;
    std::function<void()> clearMessageCenter;

    void show(const QStringList& messages) const {
        if (showMessages && !messages.isEmpty()) showMessages(messages);
    }
};

// The hooks of the results screen: messages through the screen's
// showMessages (gathered while a walk runs), the Message Center window
// emptied.
ReportWalkHooks ScreenWalkHooks(ROREzivodu& screen);
// Shows the Message Center modeless and redraws the screen after a walk.
void FinishScreenWalk(ROREzivodu& screen, bool showMessageCenter);

// Places of one value per entry: the greatest value is placed 1. With
// tolerance 0 only exactly equal values share a place (1, 1, 3); otherwise a
// value within the tolerance of the value that opened the current place
// shares it. Values not above -1000 stay unplaced (-1).
std::vector<int> PlaceValues(std::span<const Single> values, Single tolerance = 0);

// While it lives, report text gathers in the pending Message Center text and
// reaches the window once, at the end: a long report does not redraw the
// window for every piece.
class MessageCenterBatch {
public:
    explicit MessageCenterBatch(SharedState& s);
    ~MessageCenterBatch();
    MessageCenterBatch(const MessageCenterBatch&) = delete;
    MessageCenterBatch& operator=(const MessageCenterBatch&) = delete;

private:
    SharedState& s_;
    std::function<void()> listener_;
};

}  // namespace duv
