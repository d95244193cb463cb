/*
 * Builds the Order of Finish window: a heading label above a scroll area that holds a drawing
 * widget, which paints the lines OrderOfFinishLines computes from the shared state. draw()
 * recomputes those lines and hands them to the picture, which resizes itself to the table and
 * repaints. draw() runs at construction, on every window activation, on each click in the picture
 * and on every call of ShowOrderOfFinish. ShowOrderOfFinish looks for a window that is already
 * open before it builds a new one.
 */
#include "stations/OrderOfFinish.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "stations/OrderOfFinishCore.h"
#include "ui/AppContext.h"

namespace duv {

namespace {

// Blank pixels around the table on every side, used by sizeHint, paintEvent and the window's first
// width.
constexpr int Margin = 4;

QFont TableFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(true);
    return font;
}

}  // namespace

OrderOfFinishPicture::OrderOfFinishPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setFont(TableFont());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

int OrderOfFinishPicture::lineHeight() const { return fontMetrics().lineSpacing(); }

// The widest line's advance plus both margins, by one line spacing per line plus both margins; an
// empty list gives a square of 2 * Margin.
QSize OrderOfFinishPicture::sizeHint() const {
    int width = 0;
    for (const QString& line : lines_) width = std::max(width, fontMetrics().horizontalAdvance(line));
    return {width + 2 * Margin, static_cast<int>(lines_.size()) * lineHeight() + 2 * Margin};
}

void OrderOfFinishPicture::setLines(const QStringList& lines) {
    lines_ = lines;
    // As large as the table, larger or smaller than before.
    resize(sizeHint());
    update();
}

void OrderOfFinishPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole area is cleared first: nothing of an earlier drawing stays.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    // Text is drawn at its baseline, so the first line sits one ascent below the top margin.
    int y = Margin + metrics.ascent();
    for (const QString& line : lines_) {
        painter.drawText(Margin, y, line);
        y += metrics.lineSpacing();
    }
}

void OrderOfFinishPicture::mousePressEvent(QMouseEvent* event) {
    // The base handler runs first, then clicked() makes the window redraw.
    QWidget::mousePressEvent(event);
    emit clicked();
}

OrderOfFinish::OrderOfFinish(const SharedState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
    setObjectName(QStringLiteral("OrderOfFinish"));
    setWindowTitle(QStringLiteral("Order of Finish"));
    // A closed window deletes itself, so the next ShowOrderOfFinish finds none and builds a new
    // one.
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = new QLabel(QStringLiteral("Current Marks and Deductions"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont headingFont = Label1->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    Label1->setFont(headingFont);

    // Created without a parent: setWidget makes the scroll area its parent and owner.
    Picture1 = new OrderOfFinishPicture;
    PictureArea = new QScrollArea(this);
    PictureArea->setObjectName(QStringLiteral("PictureArea"));
    PictureArea->setFrameShape(QFrame::NoFrame);
    PictureArea->setBackgroundRole(QPalette::Base);
    PictureArea->setWidget(Picture1);
    // Not resizable: the picture keeps the size setLines gives it, so a table larger than the
    // viewport scrolls instead of being squeezed.
    PictureArea->setWidgetResizable(false);
    connect(Picture1, &OrderOfFinishPicture::clicked, this, &OrderOfFinish::draw);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(PictureArea, 1);

    // Wide enough for a whole line of the table, tall enough for a few skaters.
    const QFontMetrics metrics(Picture1->font());
    // Ninety digit widths leave room for a line that runs past column 78, where the total starts;
    // thirty line spacings plus room for the heading.
    resize(metrics.horizontalAdvance(QString(90, QLatin1Char('0'))) + 2 * Margin + 40,
           metrics.lineSpacing() * 30 + 60);
    draw();
}

void OrderOfFinish::draw() { Picture1->setLines(OrderOfFinishLines(state_)); }

bool OrderOfFinish::event(QEvent* event) {
    // A window switched back to shows the marks as they stand now; the event is then handled as
    // usual.
    if (event->type() == QEvent::WindowActivate) draw();
    return QWidget::event(event);
}

OrderOfFinish* ShowOrderOfFinish(AppContext& ctx, QWidget* parent) {
    OrderOfFinish* window = nullptr;
    if (parent) {
        window = parent->findChild<OrderOfFinish*>(QString(), Qt::FindDirectChildrenOnly);
    } else {
        // Without a parent every top-level widget is checked; with several open, the last one
        // found is reused.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* open = qobject_cast<OrderOfFinish*>(w)) window = open;
        }
    }
    if (!window) window = new OrderOfFinish(ctx.state, parent);
    // A reused window is redrawn too, so it never shows an older table.
    window->draw();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace duv
