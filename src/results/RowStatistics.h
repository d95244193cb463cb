#pragma once
// The statistics of a grid row or of a column of judge totals: the mean, the
// sample standard deviation and the standard deviation of the mean, summed in
// double precision.

#include <cmath>

namespace duv {

struct RowStatistics {
    int n = 0;
    double sum = 0;
    double squares = 0;

    void add(double x) {
        ++n;
        sum += x;
        squares += x * x;
    }
    double mean() const { return n > 0 ? sum / n : 0.0; }
    // The spread divided by n; a radicand a rounding error took below 0 is 0.
    double spread() const {
        if (n < 1) return 0.0;
        const double m = mean();
        const double radicand = squares / n - m * m;
        return radicand > 0 ? std::sqrt(radicand) : 0.0;
    }
    // Sample standard deviation; 0 with fewer than two values.
    double sigma() const { return n < 2 ? 0.0 : std::sqrt(n / (n - 1.0)) * spread(); }
    double sdm() const { return n < 2 ? 0.0 : sigma() / std::sqrt(static_cast<double>(n)); }
};

}  // namespace duv
