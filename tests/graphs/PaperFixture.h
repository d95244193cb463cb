#pragma once
// A report printed as the analyst prints it: "Print" in the Message Center's
// File menu with the printer dialog answered, and the paper read back by an
// independent reader (pdftotext).

#include <QAction>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>

#include <gtest/gtest.h>

#include "support/PdfWords.h"
#include "support/TestServices.h"
#include "ui/MESSAGE1.h"

namespace duv {

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
    double width, height;  // points, portrait
};
inline const Paper Papers[] = {{"A4", QPageSize::A4, 595.28, 841.89}, {"Letter", QPageSize::Letter, 612, 792}};

// "Print" in the Message Center's File menu, the printer dialog answered
// with the paper; the paper as pdftotext reads it. With DUV_SCREENSHOT_DIR
// set, the PDF is kept there as `keep`.pdf.
inline PdfWords PrintFromTheMessageCenter(MESSAGE1& center, TestServices& ts, const Paper& paper, const QString& keep,
                                          QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    QFile::remove(ts.path(QStringLiteral("print.pdf")));
    ts.dialogs.answerPrinterSetup(orientation, QPageSize(paper.id));
    center.PrintItem->trigger();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    KeepPrint(ts.path(QStringLiteral("print.pdf")), keep);
    return ReadPdfWords(ts.path(QStringLiteral("print.pdf")));
}

// The paper read, each page of the paper's size in the orientation, and every
// word inside the margins: three quarters of an inch left and right, half an
// inch at least above; below, no line starts past the page height less the
// top margin (five eighths of an inch), and the last line ends a quarter
// inch from the edge or further.
inline void ExpectOnThePaper(const PdfWords& printed, const Paper& paper,
                             QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    ASSERT_TRUE(printed.read) << printed.error.toStdString();
    ASSERT_FALSE(printed.pages.isEmpty());
    const bool portrait = orientation == QPageLayout::Portrait;
    for (const PdfPageSize& page : printed.pages) {
        EXPECT_NEAR(page.width, portrait ? paper.width : paper.height, 0.5);
        EXPECT_NEAR(page.height, portrait ? paper.height : paper.width, 0.5);
    }
    for (const PdfWord& w : printed.words) {
        const PdfPageSize page = printed.pages.value(w.page);
        EXPECT_TRUE(w.xMin >= 54 - 0.5 && w.xMax <= page.width - 54 + 0.5 && w.yMin >= 36 &&
                    w.yMin <= page.height - 45 + 0.5 && w.yMax <= page.height - 18)
            << "\"" << w.text.toStdString() << "\" at " << w.xMin << "," << w.yMin << " - " << w.xMax << ","
            << w.yMax << " on page " << w.page + 1;
    }
}

}  // namespace duv
