#include "photometry/direct_ratio.h"

#include "photometry/light_distribution.h"

#include <cmath>
#include <numbers>

namespace zorvel::photometry {

namespace {

// Zonal-cavity attenuation constants of the zones 0-10 ... 80-90 degrees.
constexpr ZoneShares ZoneA{0, 0.041, 0.070, 0.100, 0.136, 0.190, 0.315, 0.640, 2.100};
constexpr ZoneShares ZoneB{0, 0.98, 1.05, 1.12, 1.16, 1.25, 1.25, 1.25, 0.80};

double DegreesOfRadians(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

} // namespace

FluxCode FluxCodeOf(const PhotometricData& data) {
    const double downward = ZoneFlux(data, 0, 90);
    if (downward <= 0) {
        return {};
    }
    const auto shareWithin = [&](double cosGamma) {
        return 100.0 * ZoneFlux(data, 0, DegreesOfRadians(std::acos(cosGamma))) / downward;
    };
    return FluxCode{shareWithin(0.75), shareWithin(0.5), shareWithin(0.25), 100.0};
}

ZoneShares DownwardZoneShares(const PhotometricData& data) {
    ZoneShares shares{};
    const double downward = ZoneFlux(data, 0, 90);
    if (downward <= 0) {
        return shares;
    }
    for (std::size_t n = 0; n < shares.size(); ++n) {
        shares[n] =
            ZoneFlux(data, 10.0 * static_cast<double>(n), 10.0 * static_cast<double>(n + 1)) /
            downward;
    }
    return shares;
}

double ZonalDirectRatio(const ZoneShares& shares, double cavityRatio) {
    double ratio = shares[0]; // the zone round the nadir always reaches the working plane
    for (std::size_t n = 1; n < shares.size(); ++n) {
        ratio += std::exp(-ZoneA[n] * std::pow(cavityRatio, ZoneB[n])) * shares[n];
    }
    return ratio;
}

PerRoomIndex DirectRatiosOf(const PhotometricData& data, DirectRatioMethod method) {
    if (method == DirectRatioMethod::FluxCode) {
        return DirectRatios(FluxCodeOf(data));
    }
    const ZoneShares shares = DownwardZoneShares(data);
    PerRoomIndex ratios{};
    for (int i = 0; i < UtilTableRows; ++i) {
        ratios[i] = ZonalDirectRatio(shares, 5.0 / RowRoomIndex[i]);
    }
    return ratios;
}

} // namespace zorvel::photometry
