/*
 * Provides the out-of-line helpers of the byte-field readers: decoding bytes to text, counting the
 * leading zeros of a plain decimal, and Val() of bytes with a fast path.
 */
#include "model/ByteFields.h"

#include "model/Ansi.h"
#include "model/Numbers.h"

namespace duv {

namespace {

double ValOfText(std::string_view bytes) { return Val(TextOf(bytes)); }

}  // namespace

QString TextOf(std::string_view bytes) {
    // Windows-1252 and Latin-1 differ only in the bytes 0x80..0x9F.
    for (const char c : bytes) {
        // The unsigned wrap tests 0x80..0x9F in one compare: 0x85 gives 5, while 0x41 wraps to
        // 0xC1. Only those bytes need FromAnsi.
        if (static_cast<unsigned char>(static_cast<unsigned char>(c) - 0x80) < 0x20)
            return FromAnsi(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

int LeadingZeros(const char* first, const char* whole, const char* stop) {
    const char* at = first;
    while (at != whole && *at == '0') ++at;
    // For "0.005", at stops at the point after one zero and after skips two more, giving 3.
    if (at != whole || stop == whole) return static_cast<int>(at - first);
    // Only zeros before the point: those after it count too.
    const char* after = whole + 1;
    while (after != stop && *after == '0') ++after;
    return static_cast<int>(at - first) + static_cast<int>(after - (whole + 1));
}

double ValBytes(std::string_view bytes) {
    constexpr int MostDigits = 15;
    PlainDecimal plain;
    // When the fast reader declines, for example for a blank or more than 15 significant digits,
    // the decoded text goes through Val().
    if (!PlainDecimalAt<true>(bytes.data(), bytes.data() + bytes.size(), plain, MostDigits)) return ValOfText(bytes);
    return plain.value();
}

}  // namespace duv
