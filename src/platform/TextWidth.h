#pragma once
// How wide a text is, in twips, in a font: the reports that line up their
// columns with tabs measure their texts through this, so that a test can
// give fixed widths instead of the desktop's fonts.

#include <functional>

#include <QFont>
#include <QString>

namespace duv {

using TextWidthMeasure = std::function<double(const QString& text)>;

// The width the text takes in the font on the screen (15 twips a pixel).
TextWidthMeasure FontTextWidth(const QFont& font);

// Every character the same width: a measure for tests.
TextWidthMeasure FixedTextWidth(double twipsPerCharacter);

}  // namespace duv
