/*
 * Runs pdftotext with -bbox and parses its markup with a stream reader into page sizes and word
 * boxes. Each word belongs to the page element seen last before it. The words can then be grouped
 * into printed lines, or filtered to those that cross a margin of their page. KeepPrint copies a
 * PDF aside when DUV_SCREENSHOT_DIR is set.
 */
#include "support/PdfWords.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

#include "support/ExternalTool.h"

namespace duv {

namespace {

// The printer's font joins letters such as "fi" in one glyph, which the
// reader gives back as one character: the letters, as the text holds them.
QString WithoutLigatures(QString text) {
    // Each ligature is replaced by its NFKC letters; for the ffi ligature three letters replace
    // one character, so i moves on by two and the loop's ++i lands just past them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0xFB00 && c <= 0xFB06) {
            const QString letters = QString(text[i]).normalized(QString::NormalizationForm_KC);
            text.replace(i, 1, letters);
            i += letters.size() - 1;
        }
    }
    return text;
}

}  // namespace

bool PdfToTextAvailable() { return ExternalToolAvailable("pdftotext", "poppler-utils", "DUV_REQUIRE_PDFTOTEXT"); }

PdfWords ReadPdfWords(const QString& pdfFile) {
    PdfWords result;
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")});
    // The "-" argument sends the words to standard output. A run that does not finish within a
    // minute, does not exit normally or exits nonzero leaves read false, with the tool's error
    // output as the reason.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        result.error = QStringLiteral("pdftotext: ") + QString::fromLocal8Bit(tool.readAllStandardError());
        return result;
    }
    QXmlStreamReader xml(tool.readAllStandardOutput());
    // Starts at -1 so that the first page element makes it 0.
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto number = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            ++page;
            result.pages.append({number("width"), number("height")});
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord word{page, {}, number("xMin"), number("yMin"), number("xMax"), number("yMax")};
            word.text = WithoutLigatures(xml.readElementText());
            result.words.append(word);
        }
    }
    if (xml.hasError()) {
        result.error = QStringLiteral("pdftotext output: ") + xml.errorString();
        return result;
    }
    result.read = true;
    return result;
}

QList<QList<PdfWord>> PdfWords::lines() const {
    QList<PdfWord> sorted = words;
    // Sorting by page, then by bottom edge, brings a line's words together; words whose bottoms
    // differ slightly come out ordered by bottom, so each line is sorted by left edge again below.
    std::sort(sorted.begin(), sorted.end(), [](const PdfWord& a, const PdfWord& b) {
        if (a.page != b.page) return a.page < b.page;
        if (a.yMax != b.yMax) return a.yMax < b.yMax;
        return a.xMin < b.xMin;
    });
    // A line's words share a baseline: the bottoms of their boxes lie within
    // a fraction of a point of each other.
    QList<QList<PdfWord>> out;
    for (const PdfWord& w : sorted) {
        // A word is compared with the line's first word, not its last: bottoms 100.0, 100.3 and
        // 100.6 give two lines, since 0.6 exceeds 0.5, so a slow drift cannot chain lines
        // together.
        if (out.isEmpty() || out.back().front().page != w.page || w.yMax - out.back().front().yMax > 0.5)
            out.append(QList<PdfWord>{});
        out.back().append(w);
    }
    for (QList<PdfWord>& line : out)
        std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    return out;
}

QList<PdfWord> PdfWords::outside(double margin) const {
    QList<PdfWord> out;
    for (const PdfWord& w : words) {
        // A word whose page index is not in pages, such as one that comes before any page element,
        // is measured against a page of zero size.
        const PdfPageSize size = pages.value(w.page);
        if (w.xMin < margin || w.yMin < margin || w.xMax > size.width - margin || w.yMax > size.height - margin)
            out.append(w);
    }
    return out;
}

bool KeepPrint(const QString& pdfFile, const QString& name) {
    const QString folder = qEnvironmentVariable("DUV_SCREENSHOT_DIR");
    if (folder.isEmpty()) return true;
    const QString target = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    // QFile::copy does not overwrite an existing file, so an older copy is removed first; mkpath
    // also succeeds when the folder already exists.
    QFile::remove(target);
    return QDir().mkpath(folder) && QFile::copy(pdfFile, target);
}

}  // namespace duv
