/*
 * Builds width measures as callables: one turns a font's advance in pixels into twips, the other
 * multiplies a fixed width by the text's length.
 */
#include "platform/TextWidth.h"

#include <QFontMetricsF>

#include "platform/Twips.h"

namespace duv {

TextWidthMeasure FontTextWidth(const QFont& font) {
    return [metrics = QFontMetricsF(font)](const QString& text) {
        return metrics.horizontalAdvance(text) * TwipsPerPixel;
    };
}

TextWidthMeasure FixedTextWidth(double twipsPerCharacter) {
    return [twipsPerCharacter](const QString& text) { return twipsPerCharacter * static_cast<double>(text.size()); };
}

}  // namespace duv
