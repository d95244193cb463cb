#pragma once
// Message boxes and the common dialogs. Every screen goes through this
// interface, so that tests can answer each dialog and read each message.

#include <optional>

#include <QFont>
#include <QString>

#include "platform/Printers.h"

class QWidget;

namespace duv {

struct FileDialogRequest {
    QString title;
    // Either a bare pattern ("*.duv") or description|pattern pairs
    // ("TXT files (*.txt)|*.txt|All files (*.*)|*.*").
    QString filter;
    QString initialName;  // the proposed file name ("*.duv" proposes none)
    QString folder;       // the initial folder
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain-text message box with an OK button. An empty title shows the
    // program's title.
    virtual void message(const QString& text, const QString& title = {}) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(const QString& text, const QString& title = {}) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    // The printer set-up dialog: the orientation and the printer or PDF file
    // chosen, or nothing when cancelled.
    virtual std::optional<PrinterChoice> printerSetup() = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
};

// Converts a filter of "|"-separated description and pattern pairs to the form
// the file dialog takes ("desc (*.x);;All files (*.*)").
QString ToDialogFilter(const QString& filter);

// The name a save dialog hands back: when the file name has no extension, the
// extension of the filter's first pattern is added ("spring" with "*.evt"
// gives "spring.evt"). The filter is a bare pattern ("*.evt"), a dialog entry
// ("TXT files (*.txt)") or description|pattern pairs (the first pair counts).
// A pattern without a plain extension ("*.*", "*") adds nothing.
QString WithFilterExtension(const QString& name, const QString& filter);

// The real dialogs on the desktop.
class DesktopDialogs final : public Dialogs {
public:
    // The printer set-up dialog opens on the printer picked last in printers;
    // besides the installed printers it offers a PDF file.
    explicit DesktopDialogs(Printers* printers = nullptr, QWidget* parent = nullptr)
        : printers_(printers), parent_(parent) {}
    // The folder a PDF file is proposed in, as every file dialog opens in the
    // program folder: a new "Print<date>_<time>.pdf" there, or in the folder
    // of the PDF file picked last.
    void setPdfFolder(const QString& folder) { pdfFolder_ = folder; }
    // A message box; a message too long for a box on the screen shows in a
    // window of its own whose text scrolls, closed with OK.
    void message(const QString& text, const QString& title = {}) override;
    bool ask(const QString& text, const QString& title = {}) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<PrinterChoice> printerSetup() override;
    std::optional<QFont> chooseFont(const QFont& initial) override;

private:
    Printers* printers_;
    QWidget* parent_;
    QString pdfFolder_;
    QString lastPdfFolder_;  // the folder of the PDF file picked last
};

// The program's title, shown on message boxes without a title of their own.
QString ProgramTitle();

}  // namespace duv
