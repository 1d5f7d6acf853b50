#pragma once

#include <cstddef>
#include <vector>

namespace zorvel::roomlight {

// The exchange of light between n patches solved once, for any light arriving straight from
// the luminaires. With F the exchange (F[j][k]: the illuminance on patch j per unit exitance of
// patch k) and rho the reflectances, the exitances M that direct light E gives satisfy
// M = rho (E + F M), that is A M = rho E with A = I - rho F.
//
// A is factorised as L U without pivoting: its rows are strictly diagonally dominant (each row
// of F sums to at most 1 in a closed box, every reflectance is below 1), for which elimination
// without pivoting is stable.
class ExchangeSolution {
public:
    // `exchange` n x n by rows, `reflectances` n values in [0, 1).
    ExchangeSolution(const std::vector<double>& exchange, const std::vector<double>& reflectances);

    std::size_t Size() const { return reflectances_.size(); }
    // False when the exchange could not be factorised (a reflectance of 1 or more, or factors
    // that are not finite): RespondInPlace then gives zeros, and the exchange is to be iterated.
    bool Solved() const { return Size() > 0; }

    // Replaces each row x of `rows` (a matrix of rows x n, by rows) by x A^-1 rho: the row's
    // response to direct light on each patch. A row that takes an illuminance from the
    // exitances, x . M, then takes it straight from the direct light: (x A^-1 rho) . E.
    void RespondInPlace(std::vector<double>& rows) const;
    // The same for `count` rows of n values from `rows`. Safe to call from several threads at
    // once on rows apart.
    void RespondInPlace(double* rows, std::size_t count) const;

private:
    std::vector<double> reflectances_;
    // L below the diagonal (its unit diagonal not stored), U on and above it; n x n by rows.
    std::vector<double> factors_;
};

} // namespace zorvel::roomlight
