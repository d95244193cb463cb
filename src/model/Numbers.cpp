#include "model/Numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace duv {

namespace {

// A decimal number: value = 0.d1d2d3... x 10^exponent, digits without leading
// zeros (empty digits means zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }

    void normalise() {
        std::size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        digits.erase(0, lead);
        exponent -= static_cast<int>(lead);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) {
            exponent = 0;
            negative = false;
        }
    }

    // Keeps `keep` digits in front of the decimal position counted from the
    // first digit, rounding half away from zero.
    void roundAt(int keep) {
        if (keep < 0) {
            digits.clear();
            normalise();
            return;
        }
        if (static_cast<std::size_t>(keep) >= digits.size()) return;
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
        normalise();
    }

    void roundSignificant(int n) { roundAt(n); }
    void roundDecimals(int d) { roundAt(exponent + d); }

    std::string fixed(int decimals) const {
        std::string intPart;
        std::string fracPart;
        // integer digits: positions 0..exponent-1
        if (exponent <= 0) {
            intPart = "0";
        } else {
            for (int i = 0; i < exponent; ++i)
                intPart += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
        }
        for (int i = 0; i < decimals; ++i) {
            const int idx = exponent + i;
            fracPart += (idx >= 0 && idx < static_cast<int>(digits.size()))
                            ? digits[static_cast<std::size_t>(idx)]
                            : '0';
        }
        std::string out = (negative && !isZero()) ? "-" : "";
        out += intPart;
        if (decimals > 0) out += "." + fracPart;
        return out;
    }

    std::string general(int maxDigits) const {
        if (isZero()) return "0";
        const int sciExp = exponent - 1;
        std::string out = negative ? "-" : "";
        if (sciExp >= maxDigits || sciExp < -5) {
            out += digits[0];
            if (digits.size() > 1) out += "." + digits.substr(1);
            out += sciExp < 0 ? "E-" : "E+";
            const int a = std::abs(sciExp);
            if (a < 10) out += "0";
            out += std::to_string(a);
            return out;
        }
        const int decimals = std::max(0, static_cast<int>(digits.size()) - exponent);
        return out + Decimal{false, digits, exponent}.fixed(decimals);
    }
};

// The decimal digits of a number printed by to_chars in scientific form.
Decimal FromScientific(const char* begin, const char* end) {
    Decimal d;
    std::string s(begin, end);
    if (!s.empty() && s[0] == '-') {
        d.negative = true;
        s.erase(0, 1);
    }
    const auto e = s.find('e');
    const std::string mant = s.substr(0, e);
    const int exp10 = std::stoi(s.substr(e + 1));
    for (char c : mant)
        if (c != '.') d.digits += c;
    d.exponent = exp10 + 1;
    d.normalise();
    return d;
}

// The shortest digits that read back as the same Double.
Decimal Shortest(double value) {
    if (value == 0 || !std::isfinite(value)) return {};
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(buf, res.ptr);
}

// Every digit of a Single's exact binary value (at most 105 significant
// digits). Rounding these, not the shortest digits, keeps a rounding from
// happening twice: the largest Single, 3.40282346638...E+38, has the shortest
// form 3.4028235E+38, which would round up to 3.402824E+38, a number beyond
// any Single.
Decimal Exact(Single value) {
    if (value == 0 || !std::isfinite(value)) return {};
    char buf[160];
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                   std::chars_format::scientific, 120);
    return FromScientific(buf, res.ptr);
}

// For a number text (an optional "-", digits with an optional ".", an optional
// "e", sign and digits) that from_chars found outside a Double's range: true
// when it is too large, false when it is too small (and so reads as 0).
bool Overflows(const std::string& num) {
    std::size_t i = num[0] == '-' ? 1 : 0;
    long long magnitude = 0;  // the power of ten of the first significant digit, plus one
    bool significant = false;
    bool point = false;
    for (; i < num.size() && num[i] != 'e'; ++i) {
        if (num[i] == '.') {
            point = true;
        } else if (!significant && num[i] == '0') {
            if (point) --magnitude;
        } else {
            significant = true;
            if (!point) ++magnitude;
        }
    }
    if (!significant) return false;
    long long exponent = 0;
    bool negativeExponent = false;
    if (i < num.size()) {
        ++i;
        if (i < num.size() && (num[i] == '-' || num[i] == '+')) negativeExponent = num[i++] == '-';
        for (; i < num.size(); ++i) exponent = std::min(exponent * 10 + (num[i] - '0'), 100000000LL);
    }
    return magnitude + (negativeExponent ? -exponent : exponent) > 0;
}

QString ToQ(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

double Val(const QString& text) {
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        if (c != QLatin1Char(' ')) s += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01';

    std::size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool anyDigit = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        num += s[i++];
        anyDigit = true;
    }
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            num += s[i++];
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        bool expDigit = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exp += s[j++];
            expDigit = true;
        }
        if (expDigit) num += exp;
    }
    if (num[0] == '+') num.erase(0, 1);
    if (!num.empty() && num.back() == '.') num.pop_back();
    double v = 0.0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        if (!Overflows(num)) return 0.0;
        return num[0] == '-' ? -std::numeric_limits<double>::infinity()
                             : std::numeric_limits<double>::infinity();
    }
    return v;
}

std::optional<double> ValDouble(const QString& text) {
    const double v = Val(text);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<Single> ValSingle(const QString& text) {
    // A Double fits a Single when it rounds to a finite one: below the largest
    // Single plus half the step between the two largest Singles.
    constexpr double Largest = std::numeric_limits<float>::max();
    constexpr double Beyond = Largest + 0x1p103;
    const double v = Val(text);
    if (!std::isfinite(v) || std::fabs(v) >= Beyond) return std::nullopt;
    if (std::fabs(v) > Largest) return static_cast<Single>(std::copysign(Largest, v));
    return static_cast<Single>(v);
}

std::optional<Integer> RoundToInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);  // default rounding: half to even
    if (r < std::numeric_limits<Integer>::min() || r > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return static_cast<Integer>(r);
}

std::optional<Integer> ValInteger(const QString& text) { return RoundToInteger(Val(text)); }

QString FormatGeneral(Single value) {
    Decimal d = Exact(value);
    d.roundSignificant(7);
    return ToQ(d.general(7));
}

QString FormatFixed(Single value, int decimals) {
    Decimal d = Exact(value);
    d.roundSignificant(7);
    d.roundDecimals(decimals);
    return ToQ(d.fixed(decimals));
}

QString FormatFixedDouble(double value, int decimals) {
    Decimal d = Shortest(value);
    d.roundSignificant(15);
    d.roundDecimals(decimals);
    return ToQ(d.fixed(decimals));
}

QString FormatPadded(int value, int width) {
    QString s = QString::number(std::abs(value)).rightJustified(width, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + s : s;
}

}  // namespace duv
