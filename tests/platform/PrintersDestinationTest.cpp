// Where a print job goes: the output file set for every job, a PDF file
// picked in the printer dialog for one job, or the printer; with no printer
// installed the dialog is asked.

#include "platform/Printers.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    printers.choose(PrinterChoice{QPageLayout::Portrait, {}, dir.filePath(QStringLiteral("picked.pdf"))});
    DialogDouble dialogs;
    EXPECT_TRUE(PrintOnePage(printers, dialogs).startsWith("%PDF"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("all.pdf"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("picked.pdf"))));
}

// A printer picked by name is kept for later jobs; picking a PDF file keeps it too.
TEST(PrintDestinationTest, APrinterPickedByNameStays) {
    SomePrinters printers(true);
    printers.choose(PrinterChoice{QPageLayout::Portrait, QStringLiteral("Office"), {}});
    EXPECT_EQ(printers.printerName(), "Office");
    printers.choose(PrinterChoice{QPageLayout::Portrait, {}, QStringLiteral("/tmp/x.pdf")});
    EXPECT_EQ(printers.printerName(), "Office");
    EXPECT_EQ(printers.chosenPdf(), "/tmp/x.pdf");
}

}  // namespace

}  // namespace duv
