// Where a print job goes: the output file set for every job, a PDF file
// picked in the printer dialog for one job, or the printer; with no printer
// installed the dialog is asked. The PDF file the dialog proposes is always
// a new one, and the paper picked there is the paper printed on.

#include "platform/Printers.h"

#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "support/DialogDouble.h"

namespace duv {

namespace {

class SomePrinters final : public Printers {
public:
    explicit SomePrinters(bool installed) : installed_(installed) { setPdfOutput({}); }

protected:
    bool printerInstalled() const override { return installed_; }

private:
    bool installed_;
};

QByteArray PrintOnePage(Printers& printers, DialogDouble& dialogs) {
    const auto printer = printers.create();
    QPainter painter;
    if (!BeginPrint(painter, *printer, dialogs)) return {};
    painter.drawText(QPointF(100, 100), QStringLiteral("page"));
    painter.end();
    QFile out(printer->outputFileName());
    if (!out.open(QIODevice::ReadOnly)) return {};
    return out.readAll();
}

TEST(PrintDestinationTest, WithoutAPrinterTheDialogIsAskedAndItsPdfFileServesOneJob) {
    QTemporaryDir dir;
    SomePrinters printers(false);
    DialogDouble dialogs;
    const QString picked = dir.filePath(QStringLiteral("report.pdf"));
    dialogs.answerPrinterSetupToPdf(picked, QPageLayout::Landscape);
    ASSERT_FALSE(printers.ready());
    ASSERT_TRUE(EnsurePrintDestination(printers, dialogs));
    EXPECT_TRUE(printers.ready());
    EXPECT_EQ(printers.chosenPdf(), picked);

    const QByteArray pdf = PrintOnePage(printers, dialogs);
    EXPECT_GT(pdf.size(), 0);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(QFile::exists(picked));
    // The next job asks again rather than overwrite the file.
    EXPECT_TRUE(printers.chosenPdf().isEmpty());
    EXPECT_FALSE(printers.ready());
    EXPECT_TRUE(printers.create()->outputFileName().isEmpty());
}

TEST(PrintDestinationTest, ACancelledDialogLeavesNoDestination) {
    SomePrinters printers(false);
    DialogDouble dialogs;
    dialogs.answerPrinterSetup(std::nullopt);
    EXPECT_FALSE(EnsurePrintDestination(printers, dialogs));
    EXPECT_FALSE(printers.ready());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// No dialog where the job has somewhere to go (the double fails on any).
TEST(PrintDestinationTest, NoDialogWhenAPrinterOrAnOutputFileIsThere) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        bool installed;
        const char* outputFile;
    };
    const Case cases[] = {{"printer installed", true, ""},
                          {"output file set", false, "all.pdf"},
                          {"both", true, "all.pdf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SomePrinters printers(c.installed);
        if (*c.outputFile) printers.setPdfOutput(dir.filePath(QLatin1String(c.outputFile)));
        DialogDouble dialogs;
        EXPECT_TRUE(EnsurePrintDestination(printers, dialogs));
        EXPECT_TRUE(dialogs.allAnswered());
    }
}

// The output file (DUV_PRINT_TO_PDF) wins over a file picked in the dialog.
TEST(PrintDestinationTest, TheOutputFileOverridesThePickedOne) {
    QTemporaryDir dir;
    SomePrinters printers(false);
    printers.setPdfOutput(dir.filePath(QStringLiteral("all.pdf")));
    printers.choose(PrinterChoice{QPageLayout::Portrait, {}, dir.filePath(QStringLiteral("picked.pdf")), {}});
    DialogDouble dialogs;
    EXPECT_TRUE(PrintOnePage(printers, dialogs).startsWith("%PDF"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("all.pdf"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("picked.pdf"))));
}

// A printer picked by name is kept for later jobs; picking a PDF file keeps it too.
TEST(PrintDestinationTest, APrinterPickedByNameStays) {
    SomePrinters printers(true);
    printers.choose(PrinterChoice{QPageLayout::Portrait, QStringLiteral("Office"), {}, {}});
    EXPECT_EQ(printers.printerName(), "Office");
    printers.choose(PrinterChoice{QPageLayout::Portrait, {}, QStringLiteral("/tmp/x.pdf"), {}});
    EXPECT_EQ(printers.printerName(), "Office");
    EXPECT_EQ(printers.chosenPdf(), "/tmp/x.pdf");
}

TEST(PrintDestinationTest, ThePaperPickedIsThePaperPrintedOn) {
    QTemporaryDir dir;
    SomePrinters printers(true);
    printers.setPdfOutput(dir.filePath(QStringLiteral("out.pdf")));
    EXPECT_FALSE(printers.pageSize().isValid()) << "until one is picked, the printer's own";
    const auto paperOfTheNextJob = [&printers] { return printers.create()->pageLayout().pageSize().id(); };
    printers.choose(PrinterChoice{QPageLayout::Portrait, {}, {}, QPageSize(QPageSize::Letter)});
    EXPECT_EQ(paperOfTheNextJob(), QPageSize::Letter);
    // It stays for later jobs, and a choice without paper keeps it.
    EXPECT_EQ(paperOfTheNextJob(), QPageSize::Letter);
    printers.choose(PrinterChoice{QPageLayout::Landscape, {}, {}, {}});
    EXPECT_EQ(paperOfTheNextJob(), QPageSize::Letter);
    printers.choose(PrinterChoice{QPageLayout::Portrait, {}, {}, QPageSize(QPageSize::A4)});
    EXPECT_EQ(paperOfTheNextJob(), QPageSize::A4);
}

// "Print<date>_<time>.pdf", and where that is taken the next free number:
// two prints in one second never propose one file.
TEST(ProposedPdfFileTest, ANameTakenGetsTheNextNumberAndNoFileIsTouched) {
    QTemporaryDir dir;
    const QDateTime now(QDate(2024, 3, 9), QTime(14, 5, 7));
    const QString names[] = {QStringLiteral("Print20240309_140507.pdf"), QStringLiteral("Print20240309_140507_2.pdf"),
                             QStringLiteral("Print20240309_140507_3.pdf")};
    for (const QString& name : names) {
        const QString proposed = ProposedPdfFile(dir.path(), now);
        EXPECT_EQ(proposed, dir.filePath(name));
        QFile written(proposed);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(name.toLatin1());
    }
    for (const QString& name : names) {
        QFile kept(dir.filePath(name));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), name.toLatin1());
    }
    EXPECT_EQ(ProposedPdfFile(dir.path(), now.addSecs(1)), dir.filePath(QStringLiteral("Print20240309_140508.pdf")));
}

// The desktop's printer dialog, answered with OK as soon as it (or any box
// it shows) is up.
std::optional<PrinterChoice> AcceptedPrinterSetup(Dialogs& dialogs) {
    QTimer ok;
    ok.setInterval(10);
    QObject::connect(&ok, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    ok.start();
    return dialogs.printerSetup();
}

// As a user prints three times running from the desktop's printer dialog on
// a system without a printer: each time the dialog proposes a PDF file in
// the program folder that no print has written, and no file is replaced.
TEST(DesktopPrintDialogTest, EachPrintProposesANewFileNotTheOneJustWritten) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "the dialog proposes a PDF file where no printer is installed";
    QTemporaryDir dir;
    SomePrinters printers(false);
    DesktopDialogs desktop(&printers);
    desktop.setPdfFolder(dir.path());
    DialogDouble messages;  // a print that cannot start would say so here
    QStringList written;
    for (int job = 0; job < 3; ++job) {
        SCOPED_TRACE(job);
        const auto choice = AcceptedPrinterSetup(desktop);
        ASSERT_TRUE(choice);
        const QFileInfo file(choice->pdfFile);
        EXPECT_EQ(file.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("Print"))) << file.fileName().toStdString();
        EXPECT_FALSE(file.exists()) << "proposes " << file.fileName().toStdString() << ", written before";
        printers.choose(*choice);
        ASSERT_TRUE(PrintOnePage(printers, messages).startsWith("%PDF"));
        written << choice->pdfFile;
    }
    EXPECT_EQ(written.removeDuplicates(), 0) << written.join(QLatin1Char(' ')).toStdString();
    for (const QString& path : written) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

// The dialog opens on the paper picked before.
TEST(DesktopPrintDialogTest, OpensOnThePaperPickedBefore) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "the dialog proposes a PDF file where no printer is installed";
    QTemporaryDir dir;
    SomePrinters printers(false);
    printers.choose(PrinterChoice{QPageLayout::Portrait, {}, {}, QPageSize(QPageSize::Letter)});
    DesktopDialogs desktop(&printers);
    desktop.setPdfFolder(dir.path());
    const auto choice = AcceptedPrinterSetup(desktop);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->pageSize.id(), QPageSize::Letter);
}

}  // namespace

}  // namespace duv
