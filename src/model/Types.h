#pragma once
// Basic value types of the data model and the fixed-size tables built from them.

#include <array>
#include <cstdint>
#include <stdexcept>

#include <QString>

namespace duv {

using Integer = std::int16_t;  // 16-bit signed
using Long = std::int32_t;     // 32-bit signed
using Single = float;          // 32-bit IEEE
using Double = double;         // 64-bit IEEE

// Flags hold -1 when set and 0 when clear.
constexpr Integer FlagSet = -1;
constexpr Integer FlagClear = 0;
inline Integer ToFlag(bool b) { return b ? FlagSet : FlagClear; }
inline bool IsSet(Integer flag) { return flag != 0; }

// A variant cell as it is stored in binary files: nothing, a Double or a Date.
// A Date counts days since 1899-12-30; the fraction is the time of day.
struct Variant {
    enum Type : std::uint16_t { Empty = 0, DoubleValue = 5, DateValue = 7 };
    Type type = Empty;
    double value = 0.0;

    static Variant empty() { return {}; }
    static Variant fromDouble(double v) { return {DoubleValue, v}; }
    static Variant fromDate(double v) { return {DateValue, v}; }
    bool isEmpty() const { return type == Empty; }
    bool operator==(const Variant&) const = default;
};

// A table of N1 x N2 cells whose first index varies fastest (the file order).
template <typename T, int N1, int N2>
class Table2 {
public:
    static constexpr int Size1 = N1;
    static constexpr int Size2 = N2;
    static constexpr int Count = N1 * N2;

    static bool contains(int i, int j) { return i >= 0 && i < N1 && j >= 0 && j < N2; }
    T& operator()(int i, int j) { return cells_.at(index(i, j)); }
    const T& operator()(int i, int j) const { return cells_.at(index(i, j)); }
    T& flat(int k) { return cells_.at(static_cast<std::size_t>(k)); }
    const T& flat(int k) const { return cells_.at(static_cast<std::size_t>(k)); }
    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }
    void fill(const T& v) { cells_.fill(v); }
    bool operator==(const Table2&) const = default;

private:
    static std::size_t index(int i, int j) {
        if (!contains(i, j)) throw std::out_of_range("table index out of range");
        return static_cast<std::size_t>(i + N1 * j);
    }
    std::array<T, static_cast<std::size_t>(N1 * N2)> cells_{};
};

// A table of N1 x N2 x N3 cells, first index fastest, then the second.
template <typename T, int N1, int N2, int N3>
class Table3 {
public:
    static constexpr int Count = N1 * N2 * N3;
    static bool contains(int i, int j, int k) {
        return i >= 0 && i < N1 && j >= 0 && j < N2 && k >= 0 && k < N3;
    }
    T& operator()(int i, int j, int k) { return cells_.at(index(i, j, k)); }
    const T& operator()(int i, int j, int k) const { return cells_.at(index(i, j, k)); }
    T& flat(int n) { return cells_.at(static_cast<std::size_t>(n)); }
    const T& flat(int n) const { return cells_.at(static_cast<std::size_t>(n)); }
    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }
    void fill(const T& v) { cells_.fill(v); }

private:
    static std::size_t index(int i, int j, int k) {
        if (!contains(i, j, k)) throw std::out_of_range("table index out of range");
        return static_cast<std::size_t>(i + N1 * (j + N2 * k));
    }
    std::array<T, static_cast<std::size_t>(N1 * N2 * N3)> cells_{};
};

// Fixed-length text of 32 characters: padded with blanks, cut when longer.
inline QString FixedText32(const QString& s) {
    return s.left(32).leftJustified(32, QLatin1Char(' '));
}

}  // namespace duv
