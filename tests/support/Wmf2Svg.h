#pragma once
// Opens a written metafile in an independent reader: libwmf's wmf2svg
// (Debian package libwmf-bin). Tests skip when the tool is not installed,
// unless the environment variable DUV_REQUIRE_WMF2SVG is 1 (scripts/test.sh
// sets it, and its install script provides the tool): then a missing tool
// fails the test that asks for it.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace duv {

// Whether wmf2svg can be run; when it cannot and DUV_REQUIRE_WMF2SVG is 1,
// also a failure of the running test.
bool Wmf2SvgAvailable();

struct SvgDrawing {
    bool converted = false;
    QString error;  // why the conversion failed
    QString svg;
    // The number of elements of a kind ("line", "rect", "polygon", "text").
    int count(const QString& element) const;
    // The texts of the text elements, in order.
    QStringList texts() const;
};

SvgDrawing ConvertWithWmf2Svg(const QByteArray& metafile);

}  // namespace duv
