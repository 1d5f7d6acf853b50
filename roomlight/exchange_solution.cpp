#include "roomlight/exchange_solution.h"

#include <algorithm>
#include <cmath>

namespace zorvel::roomlight {

namespace {

constexpr double SmallestPivot = 1e-6;

} // namespace

ExchangeSolution::ExchangeSolution(const std::vector<double>& exchange,
                                   const std::vector<double>& reflectances)
    : reflectances_(reflectances) {
    const std::size_t n = reflectances_.size();
    if (exchange.size() != n * n) {
        reflectances_.clear();
        return;
    }
    factors_.resize(n * n);
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t k = 0; k < n; ++k) {
            factors_[j * n + k] = (j == k ? 1.0 : 0.0) - reflectances_[j] * exchange[j * n + k];
        }
    }
    // Doolittle's elimination in place, row by row below each pivot.
    for (std::size_t p = 0; p < n; ++p) {
        const double* pivotRow = &factors_[p * n];
        // A diagonally dominant row keeps a pivot of at least its margin, 1 - its reflectance;
        // one near 0 means a reflectance of about 1, whose light the room never absorbs.
        if (!(pivotRow[p] > SmallestPivot) || !std::isfinite(pivotRow[p])) {
            reflectances_.clear();
            factors_.clear();
            return;
        }
        for (std::size_t i = p + 1; i < n; ++i) {
            double* row = &factors_[i * n];
            const double multiplier = row[p] / pivotRow[p];
            row[p] = multiplier;
            if (multiplier == 0) {
                continue;
            }
            for (std::size_t k = p + 1; k < n; ++k) {
                row[k] -= multiplier * pivotRow[k];
            }
        }
    }
}

void ExchangeSolution::RespondInPlace(std::vector<double>& rows) const {
    const std::size_t n = Size();
    if (n == 0 || rows.size() % n != 0) {
        rows.assign(rows.size(), 0.0);
        return;
    }
    RespondInPlace(rows.data(), rows.size() / n);
}

void ExchangeSolution::RespondInPlace(double* rows, std::size_t count) const {
    const std::size_t n = Size();
    // Rows are taken a few at a time, so that each row of the factors is read once for all of
    // them while it is in the cache.
    constexpr std::size_t Block = 8;
    for (std::size_t first = 0; first < count; first += Block) {
        const std::size_t last = std::min(count, first + Block);
        // y L U = x: first w U = x, column by column from the left...
        for (std::size_t k = 0; k < n; ++k) {
            const double* u = &factors_[k * n];
            for (std::size_t r = first; r < last; ++r) {
                double* x = rows + r * n;
                x[k] /= u[k];
                const double w = x[k];
                if (w == 0) {
                    continue;
                }
                for (std::size_t j = k + 1; j < n; ++j) {
                    x[j] -= w * u[j];
                }
            }
        }
        // ...then y L = w from the right (L's diagonal is 1).
        for (std::size_t k = n; k-- > 0;) {
            const double* l = &factors_[k * n];
            for (std::size_t r = first; r < last; ++r) {
                double* x = rows + r * n;
                const double y = x[k];
                if (y == 0) {
                    continue;
                }
                for (std::size_t j = 0; j < k; ++j) {
                    x[j] -= y * l[j];
                }
            }
        }
        for (std::size_t r = first; r < last; ++r) {
            double* x = rows + r * n;
            for (std::size_t k = 0; k < n; ++k) {
                x[k] *= reflectances_[k];
            }
        }
    }
}

} // namespace zorvel::roomlight
