#include "support/Wmf2Svg.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "model/FileIO.h"

namespace duv {

bool Wmf2SvgAvailable() {
    if (!QStandardPaths::findExecutable(QStringLiteral("wmf2svg")).isEmpty()) return true;
    if (qEnvironmentVariable("DUV_REQUIRE_WMF2SVG") == QLatin1String("1"))
        ADD_FAILURE() << "wmf2svg (libwmf-bin) is not installed, and DUV_REQUIRE_WMF2SVG=1 requires it";
    return false;
}

int SvgDrawing::count(const QString& element) const {
    return static_cast<int>(svg.count(QRegularExpression(QStringLiteral("<%1[\\s>]").arg(element))));
}

QStringList SvgDrawing::texts() const {
    QStringList out;
    static const QRegularExpression text(QStringLiteral("<text[^>]*>\\s*(?:<tspan[^>]*>)?([^<]*)"));
    for (auto it = text.globalMatch(svg); it.hasNext();) {
        QString t = it.next().captured(1).trimmed();
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        out << t;
    }
    return out;
}

SvgDrawing ConvertWithWmf2Svg(const QByteArray& metafile) {
    SvgDrawing result;
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("picture.wmf"));
    const QString out = dir.filePath(QStringLiteral("picture.svg"));
    if (!WriteFileAtomically(in, metafile, &result.error)) return result;
    QProcess tool;
    tool.start(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), out, in});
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
