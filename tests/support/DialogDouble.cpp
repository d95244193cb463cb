/*
 * Stands in for the program's dialogs in tests: the test queues scripted steps, and each dialog
 * call takes the front step, checks its kind and expected text, and returns its scripted answer. A
 * step of the wrong kind, or a call with nothing queued, fails the test and gives the cancel
 * answer (false or nothing). Message and question texts and file dialog requests are recorded
 * whether or not they were expected. Steps still queued at the end are reported by verify() or, if
 * the test never called it, by the destructor.
 */
#include "support/DialogDouble.h"

#include <gtest/gtest.h>

namespace duv {

namespace {
// Names a kind in failure texts; "?" covers a value outside the enumeration.
const char* KindName(DialogDouble::Kind k) {
    switch (k) {
    case DialogDouble::Kind::Message: return "message box";
    case DialogDouble::Kind::Ask: return "question";
    case DialogDouble::Kind::Open: return "open dialog";
    case DialogDouble::Kind::Save: return "save dialog";
    case DialogDouble::Kind::PrinterSetup: return "printer set-up";
    case DialogDouble::Kind::Font: return "font dialog";
    }
    return "?";
}
}  // namespace

// Runs verify() only if the test has not, so after an explicit verify() any steps scripted later
// go unreported here.
DialogDouble::~DialogDouble() {
    if (!verified_) verify();
}

void DialogDouble::verify() {
    verified_ = true;
    for (const Step& s : script_)
        ADD_FAILURE() << "scripted " << KindName(s.kind) << " never shown: \"" << s.text.toStdString() << "\"";
    script_.clear();
}

void DialogDouble::expectMessage(const QString& text) { script_.push_back(make(Kind::Message, text)); }
void DialogDouble::expectMessageStartingWith(const QString& prefix) {
    Step s = make(Kind::Message, prefix);
    s.prefix = true;
    script_.push_back(s);
}
void DialogDouble::answerAsk(bool yes, const QString& text) {
    Step s = make(Kind::Ask, text);
    s.yes = yes;
    script_.push_back(s);
}
void DialogDouble::answerOpen(const QString& title, const QString& path) {
    Step s = make(Kind::Open, title);
    s.path = path;
    script_.push_back(s);
}
void DialogDouble::cancelOpen(const QString& title) { script_.push_back(make(Kind::Open, title)); }
void DialogDouble::answerSave(const QString& title, const QString& path) {
    Step s = make(Kind::Save, title);
    s.path = path;
    script_.push_back(s);
}
void DialogDouble::cancelSave(const QString& title) { script_.push_back(make(Kind::Save, title)); }
// Without an orientation the step's printer stays empty, which printerSetup() returns as a cancel;
// the paper is then ignored.
void DialogDouble::answerPrinterSetup(std::optional<QPageLayout::Orientation> orientation, const QPageSize& paper) {
    Step s = make(Kind::PrinterSetup, {});
    if (orientation) s.printer = PrinterChoice{*orientation, {}, {}, paper};
    script_.push_back(s);
}
void DialogDouble::answerPrinterSetupToPdf(const QString& path, QPageLayout::Orientation orientation,
                                           const QPageSize& paper) {
    Step s = make(Kind::PrinterSetup, {});
    s.printer = PrinterChoice{orientation, {}, path, paper};
    script_.push_back(s);
}
void DialogDouble::answerFont(std::optional<QFont> font) {
    Step s = make(Kind::Font, {});
    s.font = std::move(font);
    script_.push_back(s);
}

// The front step is consumed even when its kind is wrong, so one misplaced dialog also shifts
// every later answer by one.
std::optional<DialogDouble::Step> DialogDouble::next(Kind kind, const QString& what) {
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected " << KindName(kind) << ": \"" << what.toStdString() << "\"";
        return std::nullopt;
    }
    Step s = script_.front();
    script_.pop_front();
    if (s.kind != kind) {
        ADD_FAILURE() << "expected a " << KindName(s.kind) << " (\"" << s.text.toStdString() << "\") but a "
                      << KindName(kind) << " was shown: \"" << what.toStdString() << "\"";
        return std::nullopt;
    }
    return s;
}

void DialogDouble::message(const QString& text, const QString&) {
    messages_ << text;
    // With recording on, a message goes unchecked only when the front step is not a message; a
    // queued message step is still taken and compared.
    if (recordUnscripted_ && (script_.empty() || script_.front().kind != Kind::Message)) return;
    const auto s = next(Kind::Message, text);
    if (!s) return;
    if (s->prefix) {
        EXPECT_TRUE(text.startsWith(s->text))
            << "message \"" << text.toStdString() << "\" does not start with \"" << s->text.toStdString() << "\"";
    } else {
        EXPECT_EQ(text.toStdString(), s->text.toStdString());
    }
}

bool DialogDouble::ask(const QString& text, const QString&) {
    messages_ << text;
    const auto s = next(Kind::Ask, text);
    if (!s) return false;
    // An empty scripted text accepts any question text.
    if (!s->text.isEmpty()) {
        EXPECT_EQ(text.toStdString(), s->text.toStdString());
    }
    return s->yes;
}

std::optional<QString> DialogDouble::openFile(const FileDialogRequest& request) {
    requests_ << request;
    const auto s = next(Kind::Open, request.title);
    if (!s) return std::nullopt;
    if (!s->text.isEmpty()) {
        EXPECT_EQ(request.title.toStdString(), s->text.toStdString());
    }
    // A cancel step has no path, so the empty optional reaches the caller as a cancelled dialog.
    return s->path;
}

std::optional<QString> DialogDouble::saveFile(const FileDialogRequest& request) {
    requests_ << request;
    const auto s = next(Kind::Save, request.title);
    if (!s) return std::nullopt;
    if (!s->text.isEmpty()) {
        EXPECT_EQ(request.title.toStdString(), s->text.toStdString());
    }
    // As on the desktop: a name typed without an extension takes the first
    // filter's.
    if (s->path) return WithFilterExtension(*s->path, request.filter);
    return std::nullopt;
}

std::optional<PrinterChoice> DialogDouble::printerSetup() {
    const auto s = next(Kind::PrinterSetup, QStringLiteral("printer set-up"));
    if (!s) return std::nullopt;
    return s->printer;
}

// The scripted font is returned as given, so an empty one acts as a cancel; the initial font is
// never looked at.
std::optional<QFont> DialogDouble::chooseFont(const QFont&) {
    const auto s = next(Kind::Font, QStringLiteral("font"));
    if (!s) return std::nullopt;
    return s->font;
}

}  // namespace duv
