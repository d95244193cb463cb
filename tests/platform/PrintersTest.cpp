/*
 * Checks BeginPrint against a PDF printer from Printers: with a writable output path it starts
 * painting without any message and writes a file beginning with the PDF header; where the output
 * folder is missing it returns false, leaves the painter inactive, shows the not-started message
 * once and writes no file.
 */
#include "platform/Printers.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/DialogDouble.h"

namespace duv {

namespace {

TEST(BeginPrintTest, StartsAJobOnAReadyPrinterWithoutAWord) {
    QTemporaryDir dir;
    Printers printers;
    printers.setPdfOutput(dir.filePath(QStringLiteral("out.pdf")));
    DialogDouble dialogs;
    const auto printer = printers.create();
    QPainter painter;
    ASSERT_TRUE(BeginPrint(painter, *printer, dialogs));
    painter.drawText(QPointF(100, 100), QStringLiteral("page"));
    // Ending the painter finishes the print job, so the PDF is complete before it is read back.
    painter.end();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    QFile out(printers.pdfOutput());
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.readAll().startsWith("%PDF"));
}

TEST(BeginPrintTest, AJobThatCannotStartSaysSoOnce) {
    QTemporaryDir dir;
    Printers printers;
    // The subfolder in this path is never created inside the temporary directory, so the PDF
    // cannot be opened and the job cannot start.
    printers.setPdfOutput(dir.filePath(QStringLiteral("no such folder/out.pdf")));
    DialogDouble dialogs;
    dialogs.expectMessage(PrintNotStartedText);
    const auto printer = printers.create();
    QPainter painter;
    EXPECT_FALSE(BeginPrint(painter, *printer, dialogs));
    EXPECT_FALSE(painter.isActive());
    EXPECT_EQ(dialogs.messages(), QStringList{PrintNotStartedText});
    EXPECT_FALSE(QFile::exists(printers.pdfOutput()));
}

}  // namespace

}  // namespace duv
