/*
 * Implements the Message Center window: a grey central widget holding the Text1 report box, a File
 * menu and a History menu. Report text arrives through appendText, and every change moves the
 * caret to the end so the newest text is in view. Resizes of the central widget reach eventFilter,
 * which calls fitText1 to stretch Text1 once the area is large enough. Printing and Print Setup
 * both go through the printer set-up dialog and store the chosen orientation in orientation_.
 * printText then hands the text, font and tab stops to PrintText.
 */
#include "ui/MESSAGE1.h"

#include <algorithm>

#include <QAction>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/Services.h"
#include "platform/TabOrder.h"
#include "ui/InputLog.h"
#include "ui/MessagePrintLayout.h"
#include "ui/TextPrint.h"

namespace duv {

namespace {

// Sizes are kept in twips at 15 twips per pixel, and the two limits are compared in twips.
constexpr int kTwipsPerPixel = 15;
constexpr int kFullHeightTwips = 2500;  // above this inner height Text1 takes the whole height
constexpr int kFullWidthTwips = 3500;   // above this inner width Text1 takes the whole width

}  // namespace

MESSAGE1::MESSAGE1(Services& services, QWidget* parent) : QMainWindow(parent), services_(services) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Message Center"));
    resize(640, 480);

    auto* inner = new QWidget(this);
    QPalette grey = inner->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    inner->setPalette(grey);
    inner->setAutoFillBackground(true);
    setCentralWidget(inner);

    Text1 = new QPlainTextEdit(inner);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);  // the system's sans font where it is missing
    font.setPointSizeF(8.25);
    Text1->setFont(font);
    // The starting size in pixels comes from integer division: 3500 / 15 = 233 wide and 2500 / 15
    // = 166 high.
    Text1->setGeometry(0, 0, kFullWidthTwips / kTwipsPerPixel, kFullHeightTwips / kTwipsPerPixel);
    // The filter watches the central widget, not the main window, so only resizes of the area
    // around Text1 refit it.
    inner->installEventFilter(this);

    // The newest report text stays in view.
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        // This also runs after Clear and after appendText, which already moves the caret to the
        // end itself.
        QTextCursor cursor = Text1->textCursor();
        cursor.movePosition(QTextCursor::End);
        Text1->setTextCursor(cursor);
        Text1->ensureCursorVisible();
    });

    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    ClearItem = file->addAction(QStringLiteral("Clear"));
    file->addSeparator();
    PrintItem = file->addAction(QStringLiteral("Print"));
    PrintSetupItem = file->addAction(QStringLiteral("Print Setup"));
    FontItem = file->addAction(QStringLiteral("Font"));
    // Font and both History items are disabled and have no handlers connected.
    FontItem->setEnabled(false);
    QMenu* history = menuBar()->addMenu(QStringLiteral("History"));
    StartItem = history->addAction(QStringLiteral("Start"));
    EndItem = history->addAction(QStringLiteral("End"));
    StartItem->setEnabled(false);
    EndItem->setEnabled(false);

    connect(ClearItem, &QAction::triggered, this, [this] { Text1->clear(); });
    connect(PrintItem, &QAction::triggered, this, &MESSAGE1::printText);
    connect(PrintSetupItem, &QAction::triggered, this, &MESSAGE1::printSetup);

    // The window opens maximised whenever it is shown.
    setWindowState(Qt::WindowMaximized);
    TabOrderFollowsLayout(*this);
}

void MESSAGE1::appendText(const QString& text) {
    if (!text.isEmpty()) AppendToTextBox(Text1, text);
}

bool MESSAGE1::eventFilter(QObject* watched, QEvent* event) {
    // The event is always passed on, so the filter never swallows it.
    if (watched == centralWidget() && event->type() == QEvent::Resize) fitText1();
    return QMainWindow::eventFilter(watched, event);
}

void MESSAGE1::fitText1() {
    // Below the limits the box keeps its size.
    const QSize inner = centralWidget()->size();
    QRect box = Text1->geometry();
    // A 200 px high area is 3000 twips, over 2500, so Text1 fills the height; a 150 px area is
    // 2250 twips, and Text1 keeps its height.
    if (inner.height() * kTwipsPerPixel > kFullHeightTwips) {
        box.setTop(0);
        box.setHeight(inner.height());
    }
    if (inner.width() * kTwipsPerPixel > kFullWidthTwips) {
        box.setLeft(0);
        box.setWidth(inner.width());
    }
    Text1->setGeometry(box);
}

void MESSAGE1::printSetup() {
    // A cancel keeps the stored orientation and the current printer.
    const auto chosen = services_.dialogs.printerSetup();
    if (!chosen) return;
    orientation_ = chosen->orientation;
    services_.printers.choose(*chosen);
}

void MESSAGE1::printText() {
    const QString text = Text1->toPlainText();
    if (text.isEmpty()) return;
    // A cancelled printer set-up prints nothing.
    const auto chosen = services_.dialogs.printerSetup();
    if (!chosen) return;
    orientation_ = chosen->orientation;
    services_.printers.choose(*chosen);
    // On paper the text keeps the box's tab stops, so what lines up here
    // lines up there.
    PrintText(text, Text1->font(), Text1->tabStopDistance() * kTwipsPerPixel, orientation_, services_);
}

}  // namespace duv
