#pragma once
// Twips, the layout unit of the forms: 1,440 to the inch, 15 to a pixel at 96 dpi.

#include <QRect>

namespace duv {

constexpr int TwipsPerPixel = 15;

// Pixels for twips, rounded to the nearest pixel (halves away from zero).
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// A rectangle given in twips, in pixels.
inline QRect TwipsRect(int x, int y, int width, int height) {
    return QRect(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace duv
