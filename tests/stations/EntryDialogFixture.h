#pragma once
// A fresh state and context for the component and deduction dialogs: the
// input log goes to a text box the tests read, the clock is manual, and
// modal dialogs are answered by scripted actions.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QDialog>
#include <QPlainTextEdit>

#include "model/SharedState.h"
#include "support/QtPrinters.h"
#include "support/TestServices.h"
#include "ui/AppContext.h"

namespace duv {

// The event model's deduction amounts the deduction tests start from.
inline void UseTestDeductionAmounts(SharedState& s) {
    s.CostumeDeduction = 1.0F;
    s.MusicDeduction = 1.0F;
    s.IllegalElementDeduction = 2.0F;
    s.FallDeduction = 1.0F;
    s.ExtraElementDeduction = 1.0F;
}

class EntryDialogTest : public ::testing::Test {
protected:
    EntryDialogTest() {
        s.LogToTextBox = FlagSet;
        s.LogTextBox = &logBox;
        s.LineBreak = QStringLiteral("\r\n");
        ts.clock.set(QDateTime(QDate(2005, 3, 1), QTime(14, 5, 9)));
    }

    // The log entries written so far, one per line.
    QStringList logLines() const { return logBox.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    // Answers the next modal dialog, which must be of type D, with f.
    template <typename D>
    void answer(const QString& title, std::function<void(D&)> f) {
        ts.modal.expect(title, [f](QDialog& d) {
            auto* dialog = dynamic_cast<D*>(&d);
            ASSERT_NE(dialog, nullptr) << d.metaObject()->className();
            f(*dialog);
        });
    }

    TestServices ts;
    SharedState& s = *ts.state;
    AppContext ctx{s, ts.services};
    QPlainTextEdit logBox;
};

}  // namespace duv
