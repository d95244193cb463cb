// The four program statistics forms: which one a segment shows, what its
// text box holds, and that the whole report is in view.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "model/SharedState.h"
#include "ui/AppContext.h"
#include "stations/ProgramStats.h"
#include "stations/ProgramStatsCD.h"
#include "stations/ProgramStatsD.h"
#include "stations/ProgramStatsP.h"
#include "support/QtPrinters.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// The report as the text box shows it: lines separated by line feeds.
QString Shown(const QString& report) {
    // The expected text box content: each CR LF pair becomes a line feed, then chop(1) drops the
    // last character, which is the report's closing line break. For example, "A\r\nB\r\n" becomes
    // "A\nB\n" and then "A\nB". A report that ends without a break loses its last character
    // instead.
    QString text = report;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.chop(1);
    return text;
}

class ProgramStatsForms : public ::testing::Test {
protected:
    ProgramStatsForms() {
        s.SelectedLevel = QStringLiteral("SENIOR");
        // Some figures in every category, so that every report is full.
        s.PointsFromJumps = 10.5f;
        s.PointsFromJumpCombinations = 9.25f;
        s.PointsFromSpins = 6;
        s.PointsFromSequences = 5;
        s.PointsFromLifts = 7;
        s.PointsFromThrows = 4;
        s.PointsFromDeathSpirals = 3;
        s.PointsFromTwizzles = 2;
        s.PointsFromTechnicalPC = 25.6f;
        s.PointsFromPresentationPC = 38.4f;
        s.PotentialMaxElements = 60;
        s.PotentialMinElements = 20;
        s.PotentialMaxTotal = 140;
        s.ActualTotal = 110.75f;
    }

    // Shows the statistics of the segment; the form shown is handed to check.
    void show(const QString& segment, const std::function<void(ProgramStatsWindow&)>& check) {
        // The segment code is set before the dialog opens, because the form is chosen from it. The
        // expectation answers the modal titled "Program Statistics". If that modal is not a
        // ProgramStatsWindow, ASSERT_NE returns from the handler and check never runs. allUsed
        // fails the test when no such dialog was shown at all.
        s.CurrentSegmentCode = segment;
        ts.modal.expect(QStringLiteral("Program Statistics"), [&check](QDialog& d) {
            auto* form = dynamic_cast<ProgramStatsWindow*>(&d);
            ASSERT_NE(form, nullptr);
            check(*form);
        });
        ShowProgramStatistics(ctx);
        EXPECT_TRUE(ts.modal.allUsed());
    }

    // Declaration order matters here. s refers to the state held by ts, and ctx is built from
    // both, so ts must be constructed first.
    TestServices ts;
    SharedState& s = *ts.state;
    AppContext ctx{s, ts.services};
};

struct FormCase {
    const char* segment;
    const char* form;  // class name
    StatisticsReport report;
};

// Lets gtest name a failing case by its segment and expected form instead of dumping the struct's
// bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << '"' << c.segment << "\" -> " << c.form; }

class FormOfSegment : public ProgramStatsForms, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormOfSegment, ShowsTheFormOfTheSegmentWithItsReport) {
    const FormCase& c = GetParam();
    show(QString::fromLatin1(c.segment), [&](ProgramStatsWindow& form) {
        EXPECT_STREQ(form.metaObject()->className(), c.form);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Program Statistics"));
        // The form holds the same text that ProgramStatisticsText builds for the case's report
        // kind, and its text box shows that text as Shown turns it.
        EXPECT_EQ(form.reportText(), ProgramStatisticsText(s, c.report));
        EXPECT_EQ(form.Text1->toPlainText(), Shown(form.reportText()));
    });
}

// Only the exact codes DCD, DOD, DFD, PSP and PFS choose a special form. A lower case code, a
// trailing space or no code at all falls to the singles form, as LSP and MFS do.
INSTANTIATE_TEST_SUITE_P(
    EverySegment, FormOfSegment,
    ::testing::Values(FormCase{"DCD", "duv::ProgramStatsCD", StatisticsReport::CompulsoryDance},
                      FormCase{"DOD", "duv::ProgramStatsD", StatisticsReport::Dance},
                      FormCase{"DFD", "duv::ProgramStatsD", StatisticsReport::Dance},
                      FormCase{"PSP", "duv::ProgramStatsP", StatisticsReport::Pairs},
                      FormCase{"PFS", "duv::ProgramStatsP", StatisticsReport::Pairs},
                      FormCase{"LSP", "duv::ProgramStats", StatisticsReport::Singles},
                      FormCase{"MFS", "duv::ProgramStats", StatisticsReport::Singles},
                      FormCase{"dcd", "duv::ProgramStats", StatisticsReport::Singles},
                      FormCase{"DCD ", "duv::ProgramStats", StatisticsReport::Singles},
                      FormCase{"", "duv::ProgramStats", StatisticsReport::Singles}),
    [](const ::testing::TestParamInfo<FormCase>& info) {
        // Each name is the case's index and the trimmed code. "DCD " at index 8 gives "8_DCD",
        // which stays distinct from "0_DCD", and the empty code at index 9 gives "9_none".
        QString name = QString::fromLatin1(info.param.segment).trimmed();
        if (name.isEmpty()) name = QStringLiteral("none");
        return QString::number(info.index).toStdString() + "_" + name.toStdString();
    });

TEST_F(ProgramStatsForms, EachShowingWritesTheReportAfresh) {
    QString first;
    show(QStringLiteral("LFS"), [&](ProgramStatsWindow& form) { first = form.Text1->toPlainText(); });
    // Spins going from 6 to 7 and the total from 110.75 to 111.75 keep every number's width. So a
    // report rebuilt on the second showing has the first one's length but carries the new spins
    // figure.
    s.PointsFromSpins = 7;
    s.ActualTotal = 111.75f;
    show(QStringLiteral("LFS"), [&](ProgramStatsWindow& form) {
        EXPECT_EQ(form.Text1->toPlainText().size(), first.size());
        EXPECT_TRUE(form.Text1->toPlainText().contains(QStringLiteral("Points from spins\t\t\t7.000\t")));
        EXPECT_EQ(form.reportText(), ProgramStatisticsText(s, StatisticsReport::Singles));
    });
}

TEST_F(ProgramStatsForms, NothingIsShownOnlyInPart) {
    // The longest report of each form: every line in view without scrolling.
    for (const char* segment : {"LFS", "PFS", "DFD", "DCD"}) {
        // Each segment gives one form class: singles, pairs, dance and compulsory dance. show and
        // processEvents lay the form out so the scroll bar ranges are real. A maximum of 0 on both
        // bars means no line or column lies outside the box.
        show(QString::fromLatin1(segment), [&](ProgramStatsWindow& form) {
            form.show();
            QApplication::processEvents();
            EXPECT_EQ(form.Text1->geometry(), form.rect()) << segment;
            EXPECT_TRUE(form.Text1->isReadOnly());
            EXPECT_DOUBLE_EQ(form.Text1->font().pointSizeF(), 9.75);
            EXPECT_EQ(form.Text1->lineWrapMode(), QPlainTextEdit::NoWrap);
            EXPECT_EQ(form.Text1->horizontalScrollBar()->maximum(), 0) << segment;
            EXPECT_EQ(form.Text1->verticalScrollBar()->maximum(), 0) << segment;
            form.close();
        });
    }
}

}  // namespace

}  // namespace duv
