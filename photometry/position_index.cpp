#include "photometry/position_index.h"

#include <cmath>
#include <numbers>

namespace zorvel::photometry {

double PositionIndex(double along, double across, double above) {
    constexpr double Degree = 180.0 / std::numbers::pi;
    const double alpha = std::atan2(std::abs(across), above) * Degree;
    const double distance = std::sqrt(along * along + across * across + above * above);
    const double beta = std::acos(along / distance) * Degree;
    const double lnP =
        (35.2 - 0.31889 * alpha - 1.22 * std::exp(-2.0 * alpha / 9.0)) * 1e-3 * beta +
        (21.0 + 0.26667 * alpha - 0.002963 * alpha * alpha) * 1e-5 * beta * beta;
    return std::exp(lnP);
}

} // namespace zorvel::photometry
