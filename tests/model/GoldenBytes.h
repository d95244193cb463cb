#pragma once
// Builds expected file bytes by hand, value by value, so that the layout
// tests do not check the writers against themselves.

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include <QByteArray>

namespace duv {

class GoldenBytes {
public:
    GoldenBytes& u16(std::uint16_t v) { return le(v, 2); }
    GoldenBytes& i16(int v) { return le(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2); }
    GoldenBytes& i32(std::int32_t v) { return le(static_cast<std::uint32_t>(v), 4); }
    GoldenBytes& f32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        return le(bits, 4);
    }
    GoldenBytes& f64(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, 8);
        return le(bits, 8);
    }
    // A record string: count, then the bytes as given (already Windows-1252).
    GoldenBytes& str(const QByteArray& ansi) {
        u16(static_cast<std::uint16_t>(ansi.size()));
        bytes_.append(ansi);
        return *this;
    }
    GoldenBytes& emptyStrings(int n) {
        for (int i = 0; i < n; ++i) u16(0);
        return *this;
    }
    GoldenBytes& variantEmpty() { return u16(0); }
    GoldenBytes& variant(std::uint16_t code, double v) { return u16(code).f64(v); }
    GoldenBytes& raw(const QByteArray& b) {
        bytes_.append(b);
        return *this;
    }

    const QByteArray& bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }

private:
    template <typename U>
    GoldenBytes& le(U v, int n) {
        for (int i = 0; i < n; ++i) bytes_.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    QByteArray bytes_;
};

// The bytes of a text given as a list of byte values (for short literals with
// zeros or bytes above 0x7F in them).
inline QByteArray Bytes(std::initializer_list<unsigned char> list) {
    QByteArray b;
    for (unsigned char c : list) b.append(static_cast<char>(c));
    return b;
}

}  // namespace duv
