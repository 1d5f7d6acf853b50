#include "photometry/direct_ratio.h"

#include <cmath>

namespace zorvel::photometry {

namespace {

// Zonal-cavity attenuation constants of the zones 0-10 ... 80-90 degrees.
constexpr ZoneShares ZoneA{0, 0.041, 0.070, 0.100, 0.136, 0.190, 0.315, 0.640, 2.100};
constexpr ZoneShares ZoneB{0, 0.98, 1.05, 1.12, 1.16, 1.25, 1.25, 1.25, 0.80};

} // namespace

double ZonalDirectRatio(const ZoneShares& shares, double cavityRatio) {
    double ratio = shares[0]; // the zone round the nadir always reaches the working plane
    for (std::size_t n = 1; n < shares.size(); ++n) {
        ratio += std::exp(-ZoneA[n] * std::pow(cavityRatio, ZoneB[n])) * shares[n];
    }
    return ratio;
}

PerRoomIndex DirectRatiosOf(const DistributionSummary& summary, DirectRatioMethod method) {
    if (method == DirectRatioMethod::FluxCode) {
        return DirectRatios(summary.fluxCode);
    }
    PerRoomIndex ratios{};
    for (int i = 0; i < UtilTableRows; ++i) {
        ratios[i] = ZonalDirectRatio(summary.downwardZones, 5.0 / RowRoomIndex[i]);
    }
    return ratios;
}

} // namespace zorvel::photometry
