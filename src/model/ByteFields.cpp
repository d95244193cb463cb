#include "model/ByteFields.h"

#include <cstdint>

#include "model/Ansi.h"
#include "model/Numbers.h"

namespace duv {

namespace {

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

double ValOfText(std::string_view bytes) { return Val(TextOf(bytes)); }

}  // namespace

QString TextOf(std::string_view bytes) {
    // Windows-1252 and Latin-1 differ only in the bytes 0x80..0x9F.
    for (const char c : bytes) {
        if (static_cast<unsigned char>(static_cast<unsigned char>(c) - 0x80) < 0x20)
            return FromAnsi(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

double ValBytes(std::string_view bytes) {
    constexpr int MostDigits = 15;

    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::uint64_t digits = 0;  // every digit read; only read when there are few
    int significant = 0;       // digits from the first that is not 0
    int decimals = 0;
    bool anyDigit = false;
    const auto take = [&](char c) {
        anyDigit = true;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (significant > 0 || c != '0') ++significant;
    };
    for (; p != end && IsDigit(*p); ++p) take(*p);
    if (p != end && *p == '.') {
        for (++p; p != end && IsDigit(*p); ++p) {
            take(*p);
            ++decimals;
        }
    }
    if (p != end) {
        // Val() passes over blanks anywhere, and after a digit an exponent
        // may follow: those take the long way.
        const char lower = static_cast<char>(*p | 0x20);
        if (*p == ' ' || (anyDigit && (lower == 'e' || lower == 'd'))) return ValOfText(bytes);
    }
    if (!anyDigit) return 0.0;
    if (significant > MostDigits || decimals > DecimalValueMostPower) return ValOfText(bytes);
    return DecimalValue(digits, -decimals, negative);
}

}  // namespace duv
