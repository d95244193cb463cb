#pragma once
// Prints a plain text on the printer the user picked: the Message Center's
// margins, half-inch tab stops and page breaks (MessagePrintLayout), in a
// screen font sized in the printer's own pixels.

#include <optional>

#include <QPageLayout>
#include <QString>

class QFont;

namespace duv {

struct Services;

// Lines end with CR LF or LF. A job that cannot start says so once through
// the dialogs and prints nothing.
void PrintText(const QString& text, const QFont& screenFont,
               std::optional<QPageLayout::Orientation> orientation, Services& services);

}  // namespace duv
