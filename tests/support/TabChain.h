#pragma once
// What Tab does in a window, for tests of tab order.

#include <QList>
#include <QStringList>

class QWidget;

namespace duv {

// Shows the window and lets its layouts place their controls.
void ShowAndSettle(QWidget& window);

// The controls Tab reaches from the window, in the order it reaches them:
// those that take focus by Tab, are shown and enabled, as Qt itself walks.
QList<QWidget*> TabChain(QWidget* window);
// Their object names (a control without one shows its class and caption).
QStringList TabNames(QWidget* window);
QStringList NamesOf(const QList<QWidget*>& controls);

// Where Tab leaves reading order: for every control Tab reaches after
// another, the later one must not read before it. A control reads before
// another when its top is clearly above (by half the lower of the two
// heights or more), or when they stand on one row and it is left of the
// other. Controls inside a frame are read with their frame: two controls are
// compared by the places, side by side, of the frames that hold them apart.
// Each fault reads "<later> before <earlier>"; none means the order is right.
QStringList ReadingOrderFaults(QWidget* window);

// Shows the window and checks that Tab reaches at least `least` controls and
// reads them in order; the chain is printed with any fault.
void ExpectTabInReadingOrder(QWidget& window, int least = 1);

}  // namespace duv
