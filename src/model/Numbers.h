#pragma once
// Reading and writing numbers in the system's text formats.
// "." is always the decimal point, whatever the desktop's locale.

#include <optional>

#include <QString>

#include "model/Types.h"

namespace duv {

// Reads the leading number of a text the way the old BASIC Val did: blanks
// anywhere are ignored, then an optional sign, digits with "." as the decimal
// point and an optional exponent ("E" or "D") are read up to the first
// character that cannot continue the number. A text without a number is 0.
// A number too large for a Double ("1E400", "1D999") is an infinity of its
// sign, which none of the typed readers below accepts; one too small for a
// Double ("1E-400") is 0.
double Val(const QString& text);

// Val() as a Double; empty when the number is beyond a Double.
std::optional<double> ValDouble(const QString& text);

// Val() stored into a Single; empty when the value does not fit a Single (it
// would round to an infinity: from about 3.4028236E+38 up).
std::optional<Single> ValSingle(const QString& text);

// Val() stored into an Integer: the nearest integer, a half going to the even
// neighbour; empty when it does not fit 16 bits.
std::optional<Integer> ValInteger(const QString& text);

// Rounds half to even to an Integer; empty when out of range.
std::optional<Integer> RoundToInteger(double value);

// The general number form of a Single: at most 7 significant digits, no
// trailing zeros, no padding ("2", "0.5", "-1.25").
QString FormatGeneral(Single value);

// Fixed forms like "0.00": the value is first taken to its type's precision
// (7 significant digits for a Single, 15 for a Double), then rounded half away
// from zero to the given number of decimals. So 5.625 gives "5.63" and the
// Single 0.285 gives "0.29".
QString FormatFixed(Single value, int decimals);
QString FormatFixedDouble(double value, int decimals);

// An integer padded with leading zeros to at least the given width ("00").
QString FormatPadded(int value, int width);

}  // namespace duv
