// The results screen on a real event as a person sees it on a desktop: every
// figure and name whole in its box, nothing left over from a skater once a
// segment is not found, and the protocol dialog named for what it opens.
//
// With DUV_SCREENSHOT_DIR set the screens are also saved there as PNG files
// (run under a display server with QT_QPA_PLATFORM=xcb to see them as they
// appear on a desktop).

#include <algorithm>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "model/ModelFiles.h"
#include "model/Numbers.h"
#include "results/ROREzivodu.h"
#include "support/ScreenChecks.h"
#include "support/TestServices.h"
#include "ui/AppContext.h"

namespace duv {
namespace {

// What a maximised window has inside its frame on a desktop with a taskbar of
// 40 pixels and a title bar of 30.
struct Desktop {
    const char* name;
    int width;
    int height;
};
constexpr Desktop Wide{"1600x1000", 1600, 930};
constexpr Desktop Square{"1280x1024", 1280, 954};

const QByteArray EventName = "ISU GP 2017 Skate Canada International";
// A real competition name of the length the lists meet.
const QString LongName = QStringLiteral("ISU Grand Prix of Figure Skating Final 2017/18 Senior and Junior");

const QStringList EventSegments = {"LSP", "LFS", "MSP", "MFS", "PSP", "PFS", "DOD", "DFD"};

class RealEventScreenTest : public ::testing::Test {
protected:
    RealEventScreenTest() {
        const ModelFileResult read = LoadPointModel(s, s.IsuPointModel, RealEventFile("ISUPointModel-2017-18.txt"),
                                                    &s.IsuModelType);
        EXPECT_TRUE(read.ok) << read.failureText.toStdString();
        s.IsuModelCount = s.LoadedRowCount;
    }

    // The real event in the program folder, under another competition name
    // and without the segments whose codes start with `dropped` when given.
    QString writeEvent(const QString& competition, char dropped = 0) {
        QByteArray bytes = ts.readFile(RealEventFile(QStringLiteral("gpcan2017.txt")));
        EXPECT_FALSE(bytes.isEmpty());
        bytes.replace(EventName, competition.toLatin1());
        // Each segment block starts with its own competition line.
        QByteArray kept;
        qsizetype start = 0;
        while (start < bytes.size()) {
            qsizetype next = bytes.indexOf("\nCompetition\t", start);
            next = next < 0 ? bytes.size() : next + 1;
            const QByteArray block = bytes.mid(start, next - start);
            const qsizetype segment = block.indexOf("\nSegment\t");
            if (!(dropped && segment >= 0 && block.at(segment + 9) == dropped)) kept += block;
            start = next;
        }
        ts.writeFile(QStringLiteral("event.txt"), kept);
        return ts.path(QStringLiteral("event.txt"));
    }

    std::unique_ptr<ROREzivodu> openOn(const Desktop& desktop, const QString& path) {
        auto form = std::make_unique<ROREzivodu>(ctx);
        form->resize(desktop.width, desktop.height);
        form->show();
        ts.dialogs.answerOpen(QStringLiteral("Open Protocol"), path);
        form->mnuFileItem[1]->trigger();
        EXPECT_EQ(form->CompetitionList->currentIndex(), 0);
        return form;
    }

    static void chooseSegment(ROREzivodu& form, const QString& code) {
        form.EventList->setCurrentIndex(form.EventList->findText(code));
    }

    static QString Clipped(ROREzivodu& form) { return ClippedControls(form).join(QLatin1Char('\n')); }

    TestServices ts;
    AppContext ctx{*ts.state, ts.services};
    SharedState& s = *ts.state;
};

class DesktopScreenTest : public RealEventScreenTest, public ::testing::WithParamInterface<Desktop> {};

// Every performance of the event, the longest competition name shown: each
// name, code, mark, factor and total is whole in its box, and every box lies
// inside the window.
TEST_P(DesktopScreenTest, EveryPerformanceOfTheEventShowsEveryFigureAndNameWhole) {
    const Desktop& desktop = GetParam();
    auto form = openOn(desktop, writeEvent(LongName));
    ASSERT_EQ(form->CompetitionList->currentText(), LongName);
    // The window takes no more than the desktop has, and its drawing lies
    // inside the window (the check below finds a box outside its frame).
    EXPECT_LE(form->width(), desktop.width);
    EXPECT_LE(form->height(), desktop.height);
    // It uses the room it has, and its figures and names stay readable.
    EXPECT_GE(form->Descr[0]->geometry().right(), desktop.width * 95 / 100);
    EXPECT_GE(form->AveTotal->font().pixelSize(), 10);
    EXPECT_GE(form->CompetitionList->font().pixelSize(), 10);
    double highestTotal = 0;
    QString longestName;
    int performances = 0;
    for (const QString& code : EventSegments) {
        chooseSegment(*form, code);
        ASSERT_EQ(form->results().SegmentFound, FlagSet) << code.toStdString();
        for (int i = 0; i < form->SkaterList->count(); ++i) {
            form->SkaterList->setCurrentIndex(i);
            ++performances;
            const QString clipped = Clipped(*form);
            EXPECT_TRUE(clipped.isEmpty()) << code.toStdString() << " skater " << i + 1 << ":\n"
                                           << clipped.toStdString();
            for (int j = 1; j <= GridJudges; ++j)
                highestTotal = std::max(highestTotal, Val(form->JudgeTotal[static_cast<std::size_t>(j)]->text()));
            if (form->SkaterList->currentText().size() > longestName.size())
                longestName = form->SkaterList->currentText();
        }
        if (code == QLatin1String("MFS")) {
            form->SkaterList->setCurrentIndex(0);
            EXPECT_TRUE(KeepScreenshot(*form, (std::string("results-MFS-") + desktop.name).c_str()));
        }
    }
    EXPECT_EQ(performances, 84);
    // The walk met what the boxes have to hold.
    EXPECT_GT(highestTotal, 200.0);
    EXPECT_EQ(longestName, QStringLiteral("Liubov ILYUSHECHKINA"));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.messages().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopScreenTest, ::testing::Values(Wide, Square),
                         [](const ::testing::TestParamInfo<Desktop>& info) {
                             return std::string(info.param.name) == Wide.name ? "Wide" : "Square";
                         });

// The widest figures each result box may show: a three-digit total with three
// decimals, a negative one, and zero.
struct FigureCase {
    const char* figure;
    Desktop desktop;
    const char* name;
};

class FigureScreenTest : public RealEventScreenTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(FigureScreenTest, EveryResultBoxShowsTheFigureWhole) {
    const FigureCase& c = GetParam();
    const QString figure = QLatin1String(c.figure);
    auto form = openOn(c.desktop, writeEvent(LongName));
    chooseSegment(*form, QStringLiteral("MFS"));
    ResultsGrid& g = form->results().Grid;
    for (int i = 0; i < StatisticsRows; ++i) {
        const auto b = static_cast<std::size_t>(i);
        g.QualAve[b] = g.QualSigma[b] = g.QualSDM[b] = figure;
    }
    for (QString& box : g.ETotal) box = figure;
    for (int j = 1; j <= GridJudges; ++j) {
        const auto b = static_cast<std::size_t>(j);
        g.PCTotal[b] = g.PCSigma[b] = g.JudgeTotal[b] = figure;
    }
    g.AveTotal = g.RSSTotal = g.Text2 = figure;
    for (int row = FirstComponentRow; row < GridRows; ++row) form->session().setBaseValue(row, figure);
    form->refresh();
    EXPECT_EQ(form->JudgeTotal[14]->text(), figure);
    EXPECT_EQ(form->BaseValue[19]->text(), figure);
    const QString clipped = Clipped(*form);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureScreenTest,
    ::testing::Values(FigureCase{"999.999", Wide, "ThreeDigitTotalWide"}, FigureCase{"-12.345", Wide, "NegativeWide"},
                      FigureCase{"0.000", Wide, "ZeroWide"}, FigureCase{"999.999", Square, "ThreeDigitTotalSquare"},
                      FigureCase{"-12.345", Square, "NegativeSquare"}, FigureCase{"0.000", Square, "ZeroSquare"}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

// A segment the competition lacks, chosen while a skater is shown: the message,
// and no box left showing that skater. The skater list keeps its entries.
struct MissingCase {
    const char* name;
    char dropped;        // the segments left out of the event
    const char* missing;  // the segment then chosen
};

class MissingSegmentTest : public RealEventScreenTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingSegmentTest, EmptiesEveryBoxThatShowedTheSkater) {
    const MissingCase& c = GetParam();
    auto form = openOn(Wide, writeEvent(LongName, c.dropped));
    chooseSegment(*form, QStringLiteral("MFS"));
    form->SkaterList->setCurrentIndex(5);  // Nicolas NADEAU, with a jump sequence
    ASSERT_EQ(form->SkaterList->currentText(), QStringLiteral("Nicolas NADEAU"));
    ASSERT_FALSE(form->AveTotal->text().isEmpty());
    ASSERT_TRUE(form->Descr[9]->styleSheet().contains(QLatin1String("255, 0, 0")));
    const int entries = form->SkaterList->count();

    ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found"));
    chooseSegment(*form, QLatin1String(c.missing));
    EXPECT_EQ(form->results().SegmentFound, 0);
    EXPECT_EQ(form->SkaterList->count(), entries);
    EXPECT_EQ(form->SkaterList->currentIndex(), -1);
    EXPECT_EQ(form->SkaterList->currentText(), QString());

    auto expectEmpty = [](const QLineEdit* box) {
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    };
    for (int index = 1; index <= GridCells; ++index) expectEmpty(form->Text1[static_cast<std::size_t>(index)]);
    for (int row = 0; row < GridElementRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        expectEmpty(form->BaseValue[r]);
        expectEmpty(form->Descr[r]);
        expectEmpty(form->Class[r]);
        expectEmpty(form->ETotal[r]);
        EXPECT_FALSE(form->Descr[r]->styleSheet().contains(QLatin1String("255, 0, 0"))) << row;
        EXPECT_FALSE(form->Check3[r]->isChecked()) << row;
    }
    for (int j = 1; j <= GridJudges; ++j) {
        const auto b = static_cast<std::size_t>(j);
        expectEmpty(form->PCTotal[b]);
        expectEmpty(form->PCSigma[b]);
        expectEmpty(form->JudgeTotal[b]);
    }
    for (int i = 0; i < StatisticsRows; ++i) {
        const auto b = static_cast<std::size_t>(i);
        expectEmpty(form->QualAve[b]);
        expectEmpty(form->QualSigma[b]);
        expectEmpty(form->QualSDM[b]);
    }
    expectEmpty(form->Text2);
    expectEmpty(form->AveTotal);
    expectEmpty(form->RSSTotal);
    EXPECT_TRUE(KeepScreenshot(*form, (std::string("results-not-found-") + c.missing).c_str()));

    // The next segment found shows its first skater again.
    chooseSegment(*form, QStringLiteral("LFS"));
    EXPECT_EQ(form->SkaterList->currentIndex(), 0);
    EXPECT_FALSE(form->AveTotal->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Segments, MissingSegmentTest,
                         ::testing::Values(MissingCase{"CompulsoryDance", 0, "DCD"},
                                           MissingCase{"PairsShort", 'P', "PSP"}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) {
                             return std::string(info.param.name);
                         });

// Nicolas NADEAU's tenth element in the free skating is a jump sequence. In
// the short program, whose skaters have seven elements, no row is red, for
// any skater.
TEST_F(RealEventScreenTest, NoRedMarkIsLeftOnTheRowsOfAShorterSegment) {
    auto form = openOn(Wide, writeEvent(QString::fromLatin1(EventName)));
    chooseSegment(*form, QStringLiteral("MFS"));
    form->SkaterList->setCurrentIndex(form->SkaterList->findText(QStringLiteral("Nicolas NADEAU")));
    ASSERT_TRUE(form->Descr[9]->styleSheet().contains(QLatin1String("255, 0, 0")));
    chooseSegment(*form, QStringLiteral("MSP"));
    for (int i = 0; i < form->SkaterList->count(); ++i) {
        form->SkaterList->setCurrentIndex(i);
        for (int row = 0; row < GridElementRows; ++row)
            EXPECT_FALSE(form->Descr[static_cast<std::size_t>(row)]->styleSheet().contains(QLatin1String("255, 0, 0")))
                << form->SkaterList->currentText().toStdString() << " row " << row + 1;
    }
    EXPECT_TRUE(KeepScreenshot(*form, "results-MSP-after-a-sequence"));
}

// Michal BREZINA's free skating has five jumps in the second half (3A 9.35x,
// 3R 5.61x, 3F+2R 7.81x, 3L 6.60x, 3S 4.84x). With "Use Current Point Model"
// the boxes show the point model's values and the judges' and the panel's
// totals stay the protocol's (with the officials' trimmed mean).
TEST_F(RealEventScreenTest, TheCurrentPointModelKeepsTheSecondHalfBonus) {
    auto form = openOn(Wide, writeEvent(QString::fromLatin1(EventName)));
    form->Option[1]->setChecked(true);  // the single trimmed mean
    chooseSegment(*form, QStringLiteral("MFS"));
    form->SkaterList->setCurrentIndex(form->SkaterList->findText(QStringLiteral("Michal BREZINA")));
    constexpr int Loop = 6;  // the 3R
    ASSERT_EQ(form->Descr[Loop]->text(), QStringLiteral("3R"));
    EXPECT_EQ(form->BaseValue[Loop]->text(), QStringLiteral("5.61"));
    EXPECT_EQ(form->AveTotal->text(), QStringLiteral("156.70"));  // the file's total
    QStringList judges;
    for (int j = 1; j <= 9; ++j) judges << form->JudgeTotal[static_cast<std::size_t>(j)]->text();

    form->mnuOptionsItem[1]->trigger();
    ASSERT_TRUE(form->mnuOptionsItem[1]->isChecked());
    EXPECT_TRUE(form->Check3[Loop]->isChecked());
    EXPECT_EQ(form->BaseValue[Loop]->text(), QStringLiteral("5.1"));
    EXPECT_EQ(form->BaseValue[5]->text(), QStringLiteral("8.5"));  // the 3A, 9.35x
    EXPECT_EQ(form->AveTotal->text(), QStringLiteral("156.70"));
    for (int j = 1; j <= 9; ++j)
        EXPECT_EQ(form->JudgeTotal[static_cast<std::size_t>(j)]->text(), judges.at(j - 1)) << "J " << j;
    EXPECT_TRUE(KeepScreenshot(*form, "results-current-point-model-MFS"));
}

// "Open Protocol" asks in a dialog named for it, for a text file of the
// program folder.
TEST_F(RealEventScreenTest, OpenProtocolAsksInADialogTitledOpenProtocol) {
    auto form = openOn(Wide, writeEvent(QString::fromLatin1(EventName)));
    ASSERT_FALSE(ts.dialogs.fileRequests().isEmpty());
    const FileDialogRequest& request = ts.dialogs.fileRequests().last();
    EXPECT_EQ(request.title, QStringLiteral("Open Protocol"));
    EXPECT_EQ(request.filter, QStringLiteral("*.txt"));
    EXPECT_EQ(request.initialName, QStringLiteral("*.txt"));
    EXPECT_EQ(request.folder, ts.services.folder.path());
    EXPECT_EQ(form->CompetitionList->count(), 8);
}

}  // namespace
}  // namespace duv
