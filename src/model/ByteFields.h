#pragma once
// The lines and fields of a text file's bytes, taken as the text readers take
// them from the decoded text, without decoding: a line ends at LF, one CR
// before it (or at the end of the file) is dropped, and blanks (code 32)
// around the line do not count. In Windows-1252 the bytes below 128 are the
// characters of the same code and every other byte decodes to a character
// beyond ASCII, so blanks, TABs, digits and keywords are found in the bytes
// where they stand in the text.

#include <cstdint>
#include <cstring>
#include <string_view>

#include <QString>

#include "model/Numbers.h"

namespace duv {

// The bytes of the line that begins at `begin`, before `end`: `line` is the
// line without its line end, trimmed of blanks; the result is where the next
// line begins.
inline const char* NextLine(const char* begin, const char* end, std::string_view& line) {
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
    const char* stop = lf ? lf : end;
    if (stop > begin && stop[-1] == '\r') --stop;
    while (begin < stop && *begin == ' ') ++begin;
    while (stop > begin && stop[-1] == ' ') --stop;
    line = std::string_view(begin, static_cast<std::size_t>(stop - begin));
    return lf ? lf + 1 : end;
}

// The fields of a trimmed line at TAB, handed out as FieldCursor hands out
// the pieces of the same text: each piece trimmed of blanks, an exhausted
// line giving empty pieces, and rest() what follows the last piece taken,
// without its leading blanks.
class ByteFieldCursor {
public:
    ByteFieldCursor() = default;
    explicit ByteFieldCursor(std::string_view line) : pos_(line.data()), end_(line.data() + line.size()) {}

    std::string_view next() {
        const char* start = restStart();
        if (start == end_) {
            pos_ = end_;
            return {};
        }
        const char* tab = start;
        while (tab != end_ && *tab != '\t') ++tab;
        pos_ = tab == end_ ? end_ : tab + 1;
        const char* stop = tab;
        while (stop > start && stop[-1] == ' ') --stop;
        return std::string_view(start, static_cast<std::size_t>(stop - start));
    }
    bool atEnd() const { return restStart() == end_; }
    std::string_view rest() const {
        const char* start = restStart();
        return std::string_view(start, static_cast<std::size_t>(end_ - start));
    }

private:
    const char* restStart() const {
        const char* at = pos_;
        while (at != end_ && *at == ' ') ++at;
        return at;
    }

    const char* pos_ = nullptr;
    const char* end_ = nullptr;
};

// The text of Windows-1252 bytes, as FromAnsi() decodes them.
QString TextOf(std::string_view bytes);

// A decimal written plainly at the start of a text's bytes: an optional
// sign, digits with an optional point among or after them.
struct PlainDecimal {
    bool negative = false;
    bool any = false;          // a digit was read
    std::uint64_t digits = 0;  // all of them, point left out (gathered with Value)
    int decimals = 0;          // how many after the point
    // What Val() reads of the text (with Value).
    double value() const { return any ? DecimalValue(digits, -decimals, negative) : 0.0; }
};

// How many of a plain decimal's digits are zeros before the first other
// digit: from `first` to `whole` the digits before the point, then (after
// the point) to `stop`.
int LeadingZeros(const char* first, const char* whole, const char* stop);

// Reads the plain decimal at p, never at or past `end`, and answers where its
// text stops: at `end` or at the first byte that continues no number. The
// value is then what Val() reads of the text. Nothing where Val() must take
// its long way: a blank (which Val() passes over) or an exponent after a
// digit where the text stops, more than `most` significant digits (zeros
// before the first other digit do not count), or, for a value, more
// decimals than DecimalValue() takes. With Value the digits are gathered
// (`most` then at most 15, so that they are exact). Without Bounded the bytes must go on
// after the text to one that is no digit, blank or point (a line's LF), and
// `end` is not looked at.
template <bool Value, bool Bounded = true>
[[gnu::always_inline]] inline const char* PlainDecimalAt(const char* p, const char* end, PlainDecimal& out,
                                                         int most) {
    const auto in = [end](const char* at) { return !Bounded || at != end; };
    // The digits from `at` on, gathered; where they stop.
    const auto digits = [&](const char* at) {
        for (; in(at) && static_cast<unsigned char>(*at - '0') < 10; ++at) {
            if constexpr (Value) out.digits = out.digits * 10 + static_cast<std::uint64_t>(*at - '0');
        }
        return at;
    };
    if (in(p) && (*p == '-' || *p == '+')) out.negative = *p++ == '-';
    const char* const first = p;
    p = digits(p);
    const char* const whole = p;  // where the digits before the point stop
    if (in(p) && *p == '.') {
        const char* const point = ++p;
        p = digits(p);
        out.decimals = static_cast<int>(p - point);
    }
    const int count = static_cast<int>(whole - first) + out.decimals;
    out.any = count > 0;
    // Only past the most digits do the zeros before the first other digit
    // have to be told apart: they do not count.
    if (count > most && count - LeadingZeros(first, whole, p) > most) [[unlikely]]
        return nullptr;
    // A value needs its power of ten (the more digits never do).
    if (Value && out.decimals > DecimalValueMostPower) [[unlikely]]
        return nullptr;
    // A TAB or a line's end (below the blank) ends a field at once.
    if (in(p) && static_cast<unsigned char>(*p) >= ' ') {
        const char lower = static_cast<char>(*p | 0x20);
        if (*p == ' ' || (out.any && (lower == 'e' || lower == 'd'))) return nullptr;
    }
    return p;
}

// Val() of a text given as its Windows-1252 bytes: the same number, read
// straight from the bytes where the text is a plain decimal of at most 15
// significant digits (PlainDecimalAt), and through Val() of the decoded text
// otherwise.
double ValBytes(std::string_view bytes);

}  // namespace duv
