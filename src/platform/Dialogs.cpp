/*
 * Implements the desktop side of the dialog interface with Qt's message boxes and its file, print
 * and font dialogs, all parented to one widget. A file filter in "|" form goes through
 * ToDialogFilter on its way into the dialog. On saving, the filter the user picked goes through
 * WithFilterExtension, so a bare name gets that filter's extension. A message whose box would not
 * fit on the screen shows in a scrolling window instead. The printer set-up remembers the folder
 * of the last PDF file picked and proposes the next file there.
 */
#include "platform/Dialogs.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

#include "platform/Printers.h"

namespace duv {

QString ProgramTitle() { return QStringLiteral("DUV Scoring Tool"); }

// Pairs are read two at a time, and a trailing description without a pattern is dropped. A
// description that already names its pattern stays as it is: "TXT files (*.txt)|*.txt|All
// files|*.*" gives "TXT files (*.txt);;All files (*.*)".
QString ToDialogFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    // A bare pattern such as "*.duv" has no "|" and passes through unchanged.
    if (parts.size() < 2) return filter;
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts.at(i);
        const QString pattern = parts.at(i + 1);
        out << (desc.contains(pattern) ? desc : desc + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

QString WithFilterExtension(const QString& name, const QString& filter) {
    QString patterns = filter;
    // With pairs, the first pattern counts. A dialog entry such as "TXT files (*.txt)" gives the
    // text inside its last parentheses, "*.txt".
    if (const QStringList pairs = filter.split(QLatin1Char('|')); pairs.size() >= 2) {
        patterns = pairs.at(1);
    } else if (const qsizetype open = filter.lastIndexOf(QLatin1Char('(')); open >= 0) {
        const qsizetype close = filter.indexOf(QLatin1Char(')'), open);
        patterns = filter.mid(open + 1, close < 0 ? -1 : close - open - 1);
    }
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    // Only the first of several patterns ("*.a;*.b" or "*.a *.b") counts, and the match keeps
    // "*.evt" but rejects "*.*", "*" and "*.t?t".
    const QString first = patterns.split(separators, Qt::SkipEmptyParts).value(0);
    static const QRegularExpression plain(QStringLiteral("^\\*(\\.[^*?.]+)$"));
    const QRegularExpressionMatch m = plain.match(first);
    if (!m.hasMatch()) return name;

    // The name after the last slash of either kind. Any dot in it, or a path ending in a
    // separator, leaves the path unchanged.
    const QString fileName = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('.'))) return name;
    return name + m.captured(1);
}

namespace {
QString Initial(const FileDialogRequest& r) {
    // A wildcard name such as "*.duv" proposes no file, so the dialog opens on the folder alone.
    if (r.initialName.isEmpty() || r.initialName.contains(QLatin1Char('*'))) return r.folder;
    return r.folder.isEmpty() ? r.initialName : r.folder + QLatin1Char('/') + r.initialName;
}
}  // namespace

namespace {

// The part of the screen a box may take: most of the screen it opens on.
QSize RoomForBox(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    // A null screen gives an invalid size, which makes message() keep the ordinary box.
    return screen->availableGeometry().size() * 0.85;
}

// A message too long for a box on the screen: the text in a pane that
// scrolls, in a window no larger than the screen, closed with OK.
void ShowLongMessage(const QString& text, const QString& title, QSize room, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* pane = new QPlainTextEdit(&dialog);
    pane->setObjectName(QStringLiteral("messageText"));
    pane->setReadOnly(true);
    pane->setPlainText(text);
    layout->addWidget(pane);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    // At most 720 pixels wide but the full room high, and the pane scrolls for the rest.
    dialog.resize(std::min(room.width(), 720), room.height());
    dialog.exec();
}

}  // namespace

void DesktopDialogs::message(const QString& text, const QString& title) {
    const QString caption = title.isEmpty() ? ProgramTitle() : title;
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    // A box taller than the screen would hide its end and its OK button.
    const QSize room = RoomForBox(parent_);
    if (room.isValid() && box.sizeHint().height() > room.height()) {
        ShowLongMessage(text, caption, room, parent_);
        return;
    }
    box.exec();
}

bool DesktopDialogs::ask(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? ProgramTitle() : title, text,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    // Any result other than Yes gives false.
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> DesktopDialogs::openFile(const FileDialogRequest& request) {
    const QString path = QFileDialog::getOpenFileName(parent_, request.title, Initial(request),
                                                      ToDialogFilter(request.filter));
    // An empty path is how the file dialog reports a cancel.
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> DesktopDialogs::saveFile(const FileDialogRequest& request) {
    const QString filters = ToDialogFilter(request.filter);
    // The dialog opens on the first filter and writes the filter the user picks back into
    // selected, which then supplies the extension.
    QString selected = filters.section(QStringLiteral(";;"), 0, 0);
    const QString path = QFileDialog::getSaveFileName(parent_, request.title, Initial(request), filters,
                                                      &selected, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    // The extension is added after the dialog has closed, so the returned path can differ from the
    // one the dialog showed.
    return WithFilterExtension(path, selected);
}

std::optional<PrinterChoice> DesktopDialogs::printerSetup() {
    QPrinter printer;
    if (printers_ && !printers_->printerName().isEmpty()) printer.setPrinterName(printers_->printerName());
    // Qt's own "Print to File (PDF)" destination: with no printer installed
    // it is the one the dialog offers.
    // A new name every time, in the folder of the file picked last: the
    // dialog never proposes a file a print has written.
    const QString folder = lastPdfFolder_.isEmpty() ? pdfFolder_ : lastPdfFolder_;
    // The folder of the last PDF file wins over the configured one. With neither, no file is
    // proposed.
    if (!folder.isEmpty()) printer.setOutputFileName(ProposedPdfFile(folder, QDateTime::currentDateTime()));
    if (printers_ && printers_->pageSize().isValid()) printer.setPageSize(printers_->pageSize());
    QPrintDialog dialog(&printer, parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    PrinterChoice choice;
    choice.orientation = printer.pageLayout().orientation();
    choice.pageSize = printer.pageLayout().pageSize();
    // Only a PDF destination with a file name counts as a PDF choice. Anything else reports the
    // printer name instead.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        choice.pdfFile = printer.outputFileName();
        // This folder is remembered only for a PDF choice, and the next set-up proposes its new
        // file here.
        lastPdfFolder_ = QFileInfo(choice.pdfFile).absolutePath();
    } else {
        choice.printerName = printer.printerName();
    }
    return choice;
}

std::optional<QFont> DesktopDialogs::chooseFont(const QFont& initial) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent_);
    // ok stays false when the font dialog is cancelled.
    if (!ok) return std::nullopt;
    return font;
}

}  // namespace duv
