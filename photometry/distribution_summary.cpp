#include "photometry/distribution_summary.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace zorvel::photometry {

namespace {

// The angle from the downward vertical, degrees, whose cosine is `cosGamma`.
double GammaOfCosine(double cosGamma) {
    return std::acos(cosGamma) * 180.0 / std::numbers::pi;
}

FluxCode FluxCodeOf(const MeanCurve& mean, double downwardFlux) {
    if (downwardFlux <= 0) {
        return {};
    }
    const auto shareWithin = [&](double cosGamma) {
        return 100.0 * ZoneFlux(mean, 0, GammaOfCosine(cosGamma)) / downwardFlux;
    };
    return FluxCode{shareWithin(0.75), shareWithin(0.5), shareWithin(0.25), 100.0};
}

ZoneShares DownwardZoneShares(const MeanCurve& mean, double downwardFlux) {
    ZoneShares shares{};
    if (downwardFlux <= 0) {
        return shares;
    }
    for (std::size_t n = 0; n < shares.size(); ++n) {
        shares[n] =
            ZoneFlux(mean, 10.0 * static_cast<double>(n), 10.0 * static_cast<double>(n + 1)) /
            downwardFlux;
    }
    return shares;
}

} // namespace

DistributionSummary SummariseDistribution(const PhotometricData& data) {
    DistributionSummary summary;
    summary.meanCurve = MeanCurveOf(data);
    summary.referenceFlux = ReferenceFlux(data, summary.meanCurve);
    summary.output = LightOutputRatios(summary.meanCurve, summary.referenceFlux);
    summary.downwardFlux = ZoneFlux(summary.meanCurve, 0, 90);
    summary.fluxCode = FluxCodeOf(summary.meanCurve, summary.downwardFlux);
    summary.downwardZones = DownwardZoneShares(summary.meanCurve, summary.downwardFlux);
    return summary;
}

} // namespace zorvel::photometry
