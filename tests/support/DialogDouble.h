#pragma once
// The test double of the dialogs: a queue of scripted answers, each checked
// against the kind and title it expects; every message shown is recorded and
// must have been expected. Leaving answers unused fails the test.

#include <deque>
#include <optional>

#include <QStringList>

#include "platform/Dialogs.h"

namespace duv {

class DialogDouble final : public Dialogs {
public:
    enum class Kind { Message, Ask, Open, Save, PrinterSetup, Font };

    ~DialogDouble() override;

    // Scripting, in the order the dialogs will appear.
    void expectMessage(const QString& text);         // exact text
    void expectMessageStartingWith(const QString& prefix);
    void answerAsk(bool yes, const QString& text = {});
    void answerOpen(const QString& title, const QString& path);  // empty title: any
    void cancelOpen(const QString& title);
    // A path without an extension takes the first filter's, as the desktop
    // dialog gives it.
    void answerSave(const QString& title, const QString& path);
    void cancelSave(const QString& title);
    // The printer set-up dialog: the orientation (and the paper, when one is
    // given) on the default printer, or a cancel (nothing).
    void answerPrinterSetup(std::optional<QPageLayout::Orientation> orientation, const QPageSize& paper = {});
    // The printer set-up dialog with a PDF file picked as the destination.
    void answerPrinterSetupToPdf(const QString& path, QPageLayout::Orientation orientation = QPageLayout::Portrait,
                                 const QPageSize& paper = {});
    void answerFont(std::optional<QFont> font);

    // While on, a message box that no script step expects is recorded
    // without failing the test, for a test that counts the boxes itself
    // through messages(). Scripted steps are still checked in order.
    void recordUnscriptedMessages(bool on) { recordUnscripted_ = on; }

    // Every message text shown so far, in order.
    const QStringList& messages() const { return messages_; }
    // The requests of the file dialogs shown so far.
    const QList<FileDialogRequest>& fileRequests() const { return requests_; }
    bool allAnswered() const { return script_.empty(); }
    // Reports unused answers now (also done by the destructor).
    void verify();

    void message(const QString& text, const QString& title = {}) override;
    bool ask(const QString& text, const QString& title = {}) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<PrinterChoice> printerSetup() override;
    std::optional<QFont> chooseFont(const QFont& initial) override;

private:
    struct Step {
        Kind kind = Kind::Message;
        QString text;  // message text / title
        bool prefix = false;
        bool yes = false;
        std::optional<QString> path;
        std::optional<PrinterChoice> printer;
        std::optional<QFont> font;
    };
    static Step make(Kind kind, const QString& text) {
        Step s;
        s.kind = kind;
        s.text = text;
        return s;
    }
    std::optional<Step> next(Kind kind, const QString& what);

    std::deque<Step> script_;
    QStringList messages_;
    QList<FileDialogRequest> requests_;
    bool verified_ = false;
    bool recordUnscripted_ = false;
};

}  // namespace duv
