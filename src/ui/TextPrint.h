#pragma once
// Prints a plain text on the printer the user picked: the Message Center's
// margins and page breaks (MessagePrintLayout), its text box's tab stops, in
// a screen font sized in the printer's own pixels.

#include <optional>

#include <QPageLayout>
#include <QString>

#include "ui/MessagePrintLayout.h"

class QFont;
class QPrinter;

namespace duv {

struct Services;

// Where each piece of the text goes on the printer's pages. The pieces are
// measured as the text box measures them in its font on the screen, and the
// tab stops are the text box's (`tabStopTwips` apart), so that a TAB reaches
// on paper the stop it reaches on the screen, and a report whose columns
// line up in the Message Center lines them up on paper; lines and pages
// follow the printer's font and paper. Nothing reaches into the right margin
// (as wide as the left one): a table too wide is made smaller, and printed
// in bands of whole columns when still too wide; a line without a TAB still
// too wide goes on in the next line (LayoutMessageText).
PrintJob LayoutForPrinter(const QString& text, const QFont& screenFont, double tabStopTwips, const QPrinter& printer);

// Lines end with CR LF or LF. A job that cannot start says so once through
// the dialogs and prints nothing.
void PrintText(const QString& text, const QFont& screenFont, double tabStopTwips,
               std::optional<QPageLayout::Orientation> orientation, Services& services);

}  // namespace duv
