/*
 * Writes the metafile into a temporary folder, runs wmf2svg on it and reads the SVG back as text.
 * The two SvgDrawing helpers then inspect that text with regular expressions, not an XML parser. A
 * failure at any step returns a drawing with converted false and error holding the reason.
 */
#include "support/Wmf2Svg.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "model/FileIO.h"
#include "support/ExternalTool.h"

namespace duv {

bool Wmf2SvgAvailable() { return ExternalToolAvailable("wmf2svg", "libwmf-bin", "DUV_REQUIRE_WMF2SVG"); }

int SvgDrawing::count(const QString& element) const {
    // The name must be followed by whitespace or '>', so count("text") matches "<text x=..." but
    // not "<textPath".
    return static_cast<int>(svg.count(QRegularExpression(QStringLiteral("<%1[\\s>]").arg(element))));
}

QStringList SvgDrawing::texts() const {
    QStringList out;
    // Captures the characters up to the next '<' after an opening text tag, past at most one tspan
    // tag, so a text split over several tspans gives only its first run.
    static const QRegularExpression text(QStringLiteral("<text[^>]*>\\s*(?:<tspan[^>]*>)?([^<]*)"));
    for (auto it = text.globalMatch(svg); it.hasNext();) {
        QString t = it.next().captured(1).trimmed();
        // Only these four entities are turned back into characters; any other stays escaped.
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        out << t;
    }
    return out;
}

SvgDrawing ConvertWithWmf2Svg(const QByteArray& metafile) {
    SvgDrawing result;
    // The folder and both files in it are removed when dir goes out of scope at each return.
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("picture.wmf"));
    const QString out = dir.filePath(QStringLiteral("picture.svg"));
    if (!WriteFileAtomically(in, metafile, &result.error)) return result;
    QProcess tool;
    tool.start(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), out, in});
    // Waits at most 20 seconds; a timeout or a nonzero exit code takes the tool's standard error
    // as the error text.
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0) {
        result.error = QString::fromLocal8Bit(tool.readAllStandardError());
        return result;
    }
    QByteArray svg;
    // A drawing of the largest picture the reader takes is a few times its size.
    if (ReadPlainFile(out, qint64(256) << 20, svg, &result.error) != PlainFileStatus::Opened) return result;
    result.svg = QString::fromUtf8(svg);
    result.converted = true;
    return result;
}

}  // namespace duv
