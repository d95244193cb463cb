#pragma once
// The colours of grades and element rows, as the Long colour values the
// dialogs hand back (GoeColour): R + 256 G + 65536 B.

#include <QColor>

#include "model/Types.h"

namespace duv {

// A colour as the Long value R + 256 G + 65536 B.
constexpr Long ColourValue(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// Stored element and grade 0.
constexpr Long LightGreen = ColourValue(0, 255, 0);
// Positive grades.
constexpr Long LightCyan = ColourValue(0, 255, 255);
// Negative grades.
constexpr Long LightYellow = ColourValue(255, 255, 0);
// "failed".
constexpr Long LightRed = ColourValue(255, 0, 0);
// An empty grade box.
constexpr Long LightGrey = ColourValue(192, 192, 192);

// The QColor of a Long colour value.
inline QColor ToQColor(Long value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace duv
