#include "platform/TabOrder.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <QGridLayout>
#include <QLayout>
#include <QSet>
#include <QWidget>

namespace duv {

namespace {

bool OnOneRow(const Place& a, const Place& b) {
    const int tolerance = std::max(1, std::min(a.height, b.height) / 2);
    return std::abs(a.top - b.top) < tolerance;
}

Place PlaceOf(const QWidget& w) {
    const QRect g = w.geometry();
    return Place{g.left(), g.top(), g.height()};
}

// The children in reading order. Rows are gathered from the top: a child
// joins the row of the topmost one not yet placed while it stands on one row
// with every child already in it, so the order is the same whatever order the
// children were made in.
QList<QWidget*> ByPlace(QList<QWidget*> children) {
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return a->geometry().top() < b->geometry().top(); });
    QList<QWidget*> ordered;
    qsizetype start = 0;
    while (start < children.size()) {
        qsizetype end = start + 1;
        while (end < children.size()) {
            const Place next = PlaceOf(*children[end]);
            bool joins = true;
            for (qsizetype i = start; i < end && joins; ++i) joins = OnOneRow(PlaceOf(*children[i]), next);
            if (!joins) break;
            ++end;
        }
        QList<QWidget*> row = children.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(),
                         [](const QWidget* a, const QWidget* b) { return a->geometry().left() < b->geometry().left(); });
        ordered << row;
        start = end;
    }
    return ordered;
}

class Collector {
public:
    QList<QWidget*> stops;

    // Reads the window itself (root) or one of its controls.
    void widget(QWidget& w, bool root = false) {
        seen_.insert(&w);
        const bool stop = !root && (w.focusPolicy() & Qt::TabFocus) != 0;
        if (stop) stops << &w;
        if (const QLayout* inner = w.layout()) layout(*inner);
        // A control's own inner parts (a combo box's edit line, a table's
        // scroll bars) are its business, not the window's.
        if (stop && !w.layout()) return;
        QList<QWidget*> loose;
        for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !seen_.contains(child)) loose << child;
        }
        for (QWidget* child : ByPlace(loose)) widget(*child);
    }

private:
    QSet<const QWidget*> seen_;

    void item(QLayoutItem& it) {
        if (QWidget* w = it.widget()) {
            if (!w->isWindow() && !seen_.contains(w)) widget(*w);
        } else if (const QLayout* l = it.layout()) {
            layout(*l);
        }
    }

    void layout(const QLayout& l) {
        QList<int> order;
        for (int i = 0; i < l.count(); ++i) order << i;
        // A grid keeps its items in the order they were added: read it by place.
        if (const auto* grid = qobject_cast<const QGridLayout*>(&l)) {
            auto place = [grid](int index) {
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                return std::make_pair(row, column);
            };
            std::stable_sort(order.begin(), order.end(), [&place](int a, int b) { return place(a) < place(b); });
        }
        for (int i : order) item(*l.itemAt(i));
    }
};

}  // namespace

bool ReadsBefore(const Place& a, const Place& b) {
    if (OnOneRow(a, b)) return a.left < b.left;
    return a.top < b.top;
}

QList<QWidget*> LayoutTabStops(QWidget& window) {
    Collector c;
    c.widget(window, true);
    return c.stops;
}

void TabOrderFollowsLayout(QWidget& window) {
    // The chain is a ring through the window. Qt takes a control that follows
    // the window as already following the ring's last control, so the first
    // control would stay wherever it was made; the window takes focus for the
    // moment to anchor the ring at it.
    const Qt::FocusPolicy own = window.focusPolicy();
    window.setFocusPolicy(Qt::TabFocus);
    QWidget* previous = &window;
    for (QWidget* stop : LayoutTabStops(window)) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
    window.setFocusPolicy(own);
}

}  // namespace duv
