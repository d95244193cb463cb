/*
 * Walks Qt's focus chain from a window to list the controls Tab reaches, and names them for
 * messages. It then checks that each later control in that chain does not read before an earlier
 * one. Pairs are compared by the children of their nearest common ancestor, so controls inside a
 * frame follow their frame's place. ShowAndSettle must run first, so that the geometries being
 * compared are real.
 */
#include "support/TabChain.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLayout>
#include <QWidget>

namespace duv {

void ShowAndSettle(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
    // After show, the layout is activated and events are handled again, so that the controls have
    // their final geometry.
    if (window.layout()) window.layout()->activate();
    QCoreApplication::processEvents();
}

QList<QWidget*> TabChain(QWidget* window) {
    QList<QWidget*> chain;
    // The focus chain is circular; the walk ends back at the window, or at a null link.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // Widgets outside the window are skipped, and so are those with a focus proxy, since focus
        // goes to the proxy instead.
        if (!window->isAncestorOf(w) || w->focusProxy()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()) chain << w;
    }
    return chain;
}

QStringList NamesOf(const QList<QWidget*>& controls) {
    QStringList names;
    for (const QWidget* w : controls) {
        QString name = w->objectName();
        if (name.isEmpty()) {
            name = QString::fromLatin1(w->metaObject()->className());
            // A button without a name also shows its caption, such as "QPushButton OK".
            if (const auto* b = qobject_cast<const QAbstractButton*>(w)) name += QLatin1Char(' ') + b->text();
        }
        names << name;
    }
    return names;
}

QStringList TabNames(QWidget* window) { return NamesOf(TabChain(window)); }

namespace {

// The widget on the way from `w` up to `ancestor` that is a child of it.
const QWidget* ChildOnTheWay(const QWidget* w, const QWidget* ancestor) {
    while (w->parentWidget() != ancestor) w = w->parentWidget();
    // The caller must pass a true ancestor of w, otherwise the loop climbs past it.
    return w;
}

bool ReadsAhead(const QWidget& a, const QWidget& b) {
    const QRect ra = a.geometry(), rb = b.geometry();
    // With heights 20 and 30 the tolerance is 10: tops at 100 and 108 count as one row, so the
    // left edges decide.
    const int tolerance = std::max(1, std::min(ra.height(), rb.height()) / 2);
    if (std::abs(ra.top() - rb.top()) < tolerance) return ra.left() < rb.left();
    return ra.top() < rb.top();
}

}  // namespace

QStringList ReadingOrderFaults(QWidget* window) {
    const QList<QWidget*> chain = TabChain(window);
    QStringList faults;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        for (qsizetype j = i + 1; j < chain.size(); ++j) {
            const QWidget* earlier = chain[i];
            const QWidget* later = chain[j];
            const QWidget* common = earlier->parentWidget();
            while (common != window && !common->isAncestorOf(later)) common = common->parentWidget();
            // A pair where one control contains the other has no reading order.
            if (earlier == common || later == common || earlier->isAncestorOf(later) || later->isAncestorOf(earlier))
                continue;
            // Both widgets passed are children of common, so their geometries share one coordinate
            // system.
            if (ReadsAhead(*ChildOnTheWay(later, common), *ChildOnTheWay(earlier, common))) {
                faults << NamesOf({chain[j]}).front() + QStringLiteral(" before ") + NamesOf({chain[i]}).front();
            }
        }
    }
    return faults;
}

void ExpectTabInReadingOrder(QWidget& window, int least) {
    ShowAndSettle(window);
    const QStringList chain = TabNames(&window);
    const std::string shown = chain.join(QStringLiteral(", ")).toStdString();
    EXPECT_GE(chain.size(), least) << shown;
    EXPECT_EQ(ReadingOrderFaults(&window), QStringList()) << shown;
}

}  // namespace duv
