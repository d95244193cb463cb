#pragma once
// Reading and writing numbers in the system's text formats.
// "." is always the decimal point, whatever the desktop's locale.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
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

// The number of a decimal's digits: `digits` (at most 15 of them, so below
// 2^53) times 10 to the `power` (-22 to 22). Exact powers of ten, so the
// product or quotient is rounded once, as Val() rounds the same text.
inline double DecimalValue(std::uint64_t digits, int power, bool negative = false) {
    static constexpr double Tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double whole = static_cast<double>(digits);
    const double v = power < 0 ? whole / Tens[-power] : whole * Tens[power];
    return negative ? -v : v;
}
// The powers DecimalValue() takes.
inline constexpr int DecimalValueMostPower = 22;

// Val() as a Double; empty when the number is beyond a Double.
std::optional<double> ValDouble(const QString& text);

// Val() stored into a Single; empty when the value does not fit a Single (it
// would round to an infinity: from about 3.4028236E+38 up).
std::optional<Single> ValSingle(const QString& text);
// A number read by Val() stored into a Single, as ValSingle() stores it.
inline std::optional<Single> ToSingle(double v) {
    // A Double fits a Single when it rounds to a finite one: below the largest
    // Single plus half the step between the two largest Singles.
    constexpr double Largest = std::numeric_limits<float>::max();
    constexpr double Beyond = Largest + 0x1p103;
    if (!std::isfinite(v) || std::fabs(v) >= Beyond) return std::nullopt;
    if (std::fabs(v) > Largest) return static_cast<Single>(std::copysign(Largest, v));
    return static_cast<Single>(v);
}

// Val() stored into an Integer: the nearest integer, a half going to the even
// neighbour; empty when it does not fit 16 bits.
std::optional<Integer> ValInteger(const QString& text);

// Rounds half to even to an Integer; empty when out of range.
std::optional<Integer> RoundToInteger(double value);

// The general number form of a Single: at most 7 significant digits, no
// trailing zeros, no padding ("2", "0.5", "-1.25").
QString FormatGeneral(Single value);

// The general number form as a file that is read back takes it: the text of
// FormatGeneral wherever ValSingle() reads that text back as the same Single
// (every score, base value and factor), else the same form with the fewest
// further digits that do (8 or 9): seven digits cannot tell apart every two
// neighbouring Singles, so "1E+28" would read back as the Single below the
// one written.
QString FormatGeneralExact(Single value);

// Fixed forms like "0.00": the value is first taken to its type's precision
// (7 significant digits for a Single, 15 for a Double), then rounded half away
// from zero to the given number of decimals. So 5.625 gives "5.63" and the
// Single 0.285 gives "0.29".
QString FormatFixed(Single value, int decimals);
QString FormatFixedDouble(double value, int decimals);

// The same three forms, also giving the number their text reads as: Val() of
// the text, worked out from the digits without reading the text again.
QString FormatGeneral(Single value, double& shown);
QString FormatFixed(Single value, int decimals, double& shown);
QString FormatFixedDouble(double value, int decimals, double& shown);

// Remembers the texts of the Singles it formatted last, for a caller that
// formats the same few values over and over (a grade's GoE points, component
// marks): a value met again costs a look-up and a shared copy of its text.
class SingleFormatMemo {
public:
    // FormatFixed(value, decimals, shown) and FormatGeneral(value, shown).
    // The text stays valid until the next call.
    const QString& fixed(Single value, int decimals, double& shown);
    const QString& general(Single value, double& shown);

private:
    struct Entry {
        bool used = false;
        bool general = false;  // FormatGeneral, else a fixed form of `decimals`
        int decimals = 0;
        std::uint32_t bits = 0;
        double shown = 0;
        QString text;
    };
    Entry& slot(Single value, bool general, int decimals, bool& found);

    static constexpr std::size_t Slots = 256;
    std::array<Entry, Slots> entries_{};
};

// An integer padded with leading zeros to at least the given width ("00").
QString FormatPadded(int value, int width);

}  // namespace duv
