#include "model/Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace duv {

namespace {

using U128 = unsigned __int128;

// A decimal number: value = 0.d1d2d3... x 10^exponent, digits without leading
// or trailing zeros (no digits means zero). The digits live in the object, so
// formatting a number allocates nothing until the text is made.
struct Decimal {
    // A Single's exact value has at most 105 significant digits, the shortest
    // form of a Double 17; a rounding carry adds one.
    static constexpr int Capacity = 128;

    bool negative = false;
    int count = 0;
    int exponent = 0;
    char digits[Capacity];

    bool isZero() const { return count == 0; }
    // The digit at a position counted from the first; "0" outside the digits.
    char at(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }

    void normalise() {
        int lead = 0;
        while (lead < count && digits[lead] == '0') ++lead;
        if (lead > 0) {
            std::memmove(digits, digits + lead, static_cast<std::size_t>(count - lead));
            count -= lead;
            exponent -= lead;
        }
        while (count > 0 && digits[count - 1] == '0') --count;
        if (count == 0) {
            exponent = 0;
            negative = false;
        }
    }

    // Keeps `keep` digits in front of the decimal position counted from the
    // first digit, rounding half away from zero.
    void roundAt(int keep) {
        if (keep < 0) {
            count = 0;
            normalise();
            return;
        }
        if (keep >= count) return;
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i < 0) {
                std::memmove(digits + 1, digits, static_cast<std::size_t>(count));
                digits[0] = '1';
                ++count;
                ++exponent;
            } else {
                ++digits[i];
            }
        }
        normalise();
    }

    void roundSignificant(int n) { roundAt(n); }
    void roundDecimals(int d) { roundAt(exponent + d); }

    // Appends the digits of n (not zero); the exponent is left to the caller.
    void appendDigits(U128 n) {
        constexpr std::uint64_t Ten19 = 10000000000000000000ULL;
        char* const end = digits + Capacity;
        char* p = digits + count;
        if ((n >> 64) == 0) {
            p = std::to_chars(p, end, static_cast<std::uint64_t>(n)).ptr;
        } else {
            // n < 2^127, so the part above the last 19 digits fits 64 bits.
            p = std::to_chars(p, end, static_cast<std::uint64_t>(n / Ten19)).ptr;
            char low[20];
            char* lowEnd = std::to_chars(low, low + sizeof low, static_cast<std::uint64_t>(n % Ten19)).ptr;
            const auto lowLength = lowEnd - low;
            p = std::fill_n(p, 19 - lowLength, '0');
            p = std::copy(low, lowEnd, p);
        }
        count = static_cast<int>(p - digits);
    }

    void appendFixed(std::string& out, int decimals) const {
        if (negative && !isZero()) out += '-';
        if (exponent <= 0)
            out += '0';
        else
            for (int i = 0; i < exponent; ++i) out += at(i);
        if (decimals <= 0) return;
        out += '.';
        for (int i = 0; i < decimals; ++i) out += at(exponent + i);
    }

    // The number of the digits, as from_chars reads a text of them: a whole
    // number below 2^53 times an exact power of ten is rounded once by the
    // division or the product, as from_chars rounds.
    double read() const {
        if (count == 0) return 0.0;
        const int power = exponent - count;
        if (count <= 15 && power >= -DecimalValueMostPower && power <= DecimalValueMostPower) {
            std::uint64_t n = 0;
            for (int i = 0; i < count; ++i) n = n * 10 + static_cast<std::uint64_t>(digits[i] - '0');
            return DecimalValue(n, power, negative);
        }
        std::string text = negative ? "-" : "";
        text.append(digits, static_cast<std::size_t>(count));
        text += 'e';
        text += std::to_string(power);
        return Val(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }

    std::string fixed(int decimals) const {
        std::string out;
        appendFixed(out, decimals);
        return out;
    }

    std::string general(int maxDigits) const {
        if (isZero()) return "0";
        const int sciExp = exponent - 1;
        std::string out;
        if (sciExp >= maxDigits || sciExp < -5) {
            if (negative) out += '-';
            out += digits[0];
            if (count > 1) {
                out += '.';
                out.append(digits + 1, static_cast<std::size_t>(count - 1));
            }
            out += sciExp < 0 ? "E-" : "E+";
            const int a = std::abs(sciExp);
            if (a < 10) out += '0';
            char buf[8];
            out.append(buf, std::to_chars(buf, buf + sizeof buf, a).ptr);
            return out;
        }
        appendFixed(out, std::max(0, count - exponent));
        return out;
    }
};

// The decimal digits of a number printed by to_chars in scientific form.
Decimal FromScientific(const char* begin, const char* end) {
    Decimal d;
    const char* p = begin;
    if (p != end && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.' && d.count < Decimal::Capacity) d.digits[d.count++] = *p;
    int exp10 = 0;
    if (p != end) {
        ++p;
        if (p != end && *p == '+') ++p;
        std::from_chars(p, end, exp10);
    }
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

// 5^k for k = 0..54, the powers below 2^128.
constexpr int PowersOfFive = 55;
constexpr std::array<U128, PowersOfFive> FivePowers = [] {
    std::array<U128, PowersOfFive> p{};
    p[0] = 1;
    for (int k = 1; k < PowersOfFive; ++k) p[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k - 1)] * 5;
    return p;
}();

// Every digit of a Single's exact binary value (at most 105 significant
// digits). Rounding these, not the shortest digits, keeps a rounding from
// happening twice: the largest Single, 3.40282346638...E+38, has the shortest
// form 3.4028235E+38, which would round up to 3.402824E+38, a number beyond
// any Single.
//
// The value is m x 2^e with an odd m below 2^24. For e >= 0 it is the integer
// m x 2^e; for e < 0 it is m x 5^-e / 10^-e, whose digits are those of the
// integer m x 5^-e. Where that integer fits 127 bits (every Single from about
// 5E-7 up to 1.7E+38, and more with fewer significant bits) its digits come
// from integer arithmetic; the rest are printed to 120 digits.
Decimal Exact(Single value) {
    if (value == 0 || !std::isfinite(value)) return {};
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    std::uint32_t m = bits & 0x7FFFFF;
    int e = -149;
    if (biased != 0) {
        m |= 0x800000;
        e = biased - 150;
    }
    const int shift = std::countr_zero(m);
    m >>= shift;
    e += shift;

    U128 n = 0;
    bool fits = false;
    if (e >= 0) {
        fits = std::bit_width(m) + e <= 127;
        if (fits) n = static_cast<U128>(m) << e;
    } else if (-e < PowersOfFive) {
        fits = !__builtin_mul_overflow(static_cast<U128>(m), FivePowers[static_cast<std::size_t>(-e)], &n) &&
               (n >> 127) == 0;
    }
    if (!fits) {
        char buf[160];
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                       std::chars_format::scientific, 120);
        return FromScientific(buf, res.ptr);
    }
    Decimal d;
    d.negative = (bits >> 31) != 0;
    d.appendDigits(n);
    d.exponent = d.count + std::min(e, 0);
    d.normalise();
    return d;
}

// For a number text (an optional "-", digits with an optional ".", an optional
// "e", sign and digits) that from_chars found outside a Double's range: true
// when it is too large, false when it is too small (and so reads as 0).
bool Overflows(std::string_view num) {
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

// The characters of a text one by one with the blanks left out; a character
// beyond ASCII reads as one that continues no number.
class BlankFreeCursor {
public:
    explicit BlankFreeCursor(const QString& text) : p_(text.constData()), end_(p_ + text.size()) { skip(); }
    bool atEnd() const { return p_ == end_; }
    char peek() const {
        const char16_t c = p_->unicode();
        return c < 128 ? static_cast<char>(c) : '\x01';
    }
    bool isDigit() const { return !atEnd() && peek() >= '0' && peek() <= '9'; }
    void next() {
        ++p_;
        skip();
    }

private:
    void skip() {
        while (p_ != end_ && p_->unicode() == u' ') ++p_;
    }
    const QChar* p_;
    const QChar* end_;
};

// The number part of a text as from_chars reads it: kept in the object up to
// a length that covers every ordinary number, in a string beyond.
class NumberText {
public:
    void push(char c) {
        if (spilled_) {
            long_ += c;
        } else if (size_ < sizeof short_) {
            short_[size_++] = c;
        } else {
            long_.assign(short_, size_);
            long_ += c;
            spilled_ = true;
        }
    }
    void popBack() {
        if (spilled_)
            long_.pop_back();
        else
            --size_;
    }
    std::string_view view() const { return spilled_ ? std::string_view(long_) : std::string_view(short_, size_); }

private:
    char short_[48];
    std::size_t size_ = 0;
    bool spilled_ = false;
    std::string long_;
};

}  // namespace

double Val(const QString& text) {
    BlankFreeCursor c(text);
    NumberText num;
    if (!c.atEnd() && (c.peek() == '+' || c.peek() == '-')) {
        if (c.peek() == '-') num.push('-');  // from_chars takes no "+"
        c.next();
    }
    bool anyDigit = false;
    for (; c.isDigit(); c.next()) {
        num.push(c.peek());
        anyDigit = true;
    }
    bool trailingPoint = false;
    if (!c.atEnd() && c.peek() == '.') {
        num.push('.');
        trailingPoint = true;
        for (c.next(); c.isDigit(); c.next()) {
            num.push(c.peek());
            anyDigit = true;
            trailingPoint = false;
        }
    }
    if (!anyDigit) return 0.0;
    if (!c.atEnd() && (c.peek() == 'e' || c.peek() == 'E' || c.peek() == 'd' || c.peek() == 'D')) {
        // The exponent counts only with at least one digit.
        c.next();
        char sign = 0;
        if (!c.atEnd() && (c.peek() == '+' || c.peek() == '-')) {
            sign = c.peek();
            c.next();
        }
        if (c.isDigit()) {
            trailingPoint = false;
            num.push('e');
            if (sign != 0) num.push(sign);
            for (; c.isDigit(); c.next()) num.push(c.peek());
        }
    }
    if (trailingPoint) num.popBack();
    const std::string_view s = num.view();
    double v = 0.0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        if (!Overflows(s)) return 0.0;
        return s[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return v;
}

std::optional<double> ValDouble(const QString& text) {
    const double v = Val(text);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<Single> ValSingle(const QString& text) { return ToSingle(Val(text)); }


std::optional<Integer> RoundToInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);  // default rounding: half to even
    if (r < std::numeric_limits<Integer>::min() || r > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return static_cast<Integer>(r);
}

std::optional<Integer> ValInteger(const QString& text) { return RoundToInteger(Val(text)); }

namespace {

Decimal General(Single value) {
    Decimal d = Exact(value);
    d.roundSignificant(7);
    return d;
}

Decimal Fixed(Single value, int decimals) {
    Decimal d = Exact(value);
    d.roundSignificant(7);
    d.roundDecimals(decimals);
    return d;
}

// The fixed form of a Double from its binary value: the result of rounding
// the shortest digits to 15 digits and then to the decimals is the value
// rounded to the decimals, unless the value lies within the error of those
// two roundings of a half-way point (2.675 reads "2.675" and goes up, though
// its binary value lies below). Empty there, and for values of more than 13
// digits, which take the long way.
std::optional<Decimal> FixedDoubleNearby(double value, int decimals) {
    static constexpr double Tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (decimals < 0 || decimals > 9 || !std::isfinite(value)) return std::nullopt;
    const double scaled = std::fabs(value) * Tens[decimals];  // one rounding: relative error 2^-53
    if (!(scaled < 1e13)) return std::nullopt;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // The 15-digit rounding moves the value by at most 5E-15 of it, the
    // scaling by far less.
    if (std::fabs(fraction - 0.5) <= scaled * 1e-13) return std::nullopt;
    const auto units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    Decimal d;
    d.negative = std::signbit(value);
    d.appendDigits(units);
    d.exponent = d.count - decimals;
    d.normalise();
    return d;
}

Decimal FixedDouble(double value, int decimals) {
    if (auto nearby = FixedDoubleNearby(value, decimals)) return *nearby;
    Decimal d = Shortest(value);
    d.roundSignificant(15);
    d.roundDecimals(decimals);
    return d;
}

}  // namespace

QString FormatGeneral(Single value) { return ToQ(General(value).general(7)); }

QString FormatGeneralExact(Single value) {
    const Decimal exact = Exact(value);
    for (int digits = 7;; ++digits) {
        Decimal d = exact;
        d.roundSignificant(digits);
        // All of a Single's digits read back as itself (and a zero, an
        // infinity or NaN has none: "0", as FormatGeneral writes it).
        if (digits >= exact.count) return ToQ(d.general(7));
        const std::optional<Single> back = ToSingle(d.read());
        if (back && *back == value) return ToQ(d.general(7));
    }
}

QString FormatFixed(Single value, int decimals) { return ToQ(Fixed(value, decimals).fixed(decimals)); }

QString FormatFixedDouble(double value, int decimals) { return ToQ(FixedDouble(value, decimals).fixed(decimals)); }

QString FormatGeneral(Single value, double& shown) {
    const Decimal d = General(value);
    shown = d.read();
    return ToQ(d.general(7));
}

QString FormatFixed(Single value, int decimals, double& shown) {
    const Decimal d = Fixed(value, decimals);
    shown = d.read();
    return ToQ(d.fixed(decimals));
}

QString FormatFixedDouble(double value, int decimals, double& shown) {
    const Decimal d = FixedDouble(value, decimals);
    shown = d.read();
    return ToQ(d.fixed(decimals));
}

SingleFormatMemo::Entry& SingleFormatMemo::slot(Single value, bool general, int decimals, bool& found) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t hash = (bits ^ static_cast<std::uint32_t>(general ? -1 : decimals)) * 2654435761u;
    Entry& e = entries_[(hash >> 24) % Slots];
    found = e.used && e.bits == bits && e.general == general && (general || e.decimals == decimals);
    if (!found) {
        e.used = true;
        e.general = general;
        e.decimals = decimals;
        e.bits = bits;
    }
    return e;
}

const QString& SingleFormatMemo::fixed(Single value, int decimals, double& shown) {
    bool found = false;
    Entry& e = slot(value, false, decimals, found);
    if (!found) e.text = FormatFixed(value, decimals, e.shown);
    shown = e.shown;
    return e.text;
}

const QString& SingleFormatMemo::general(Single value, double& shown) {
    bool found = false;
    Entry& e = slot(value, true, 0, found);
    if (!found) e.text = FormatGeneral(value, e.shown);
    shown = e.shown;
    return e.text;
}

QString FormatPadded(int value, int width) {
    QString s = QString::number(std::abs(value)).rightJustified(width, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + s : s;
}

}  // namespace duv
