#pragma once

#include "photometry/flux_code.h"
#include "photometry/light_distribution.h"
#include "photometry/photometric_data.h"

#include <array>

namespace zorvel::photometry {

// Shares of the downward flux in the nine 10-degree zones 0-10, ..., 80-90 degrees.
using ZoneShares = std::array<double, 9>;

// What the calculations take from a light distribution as a whole, integrated once for a file
// and handed to each of them (the factor and CU tables, the direct ratios, the UGR table, the
// polar curves, the point calculation) instead of each integrating it again.
struct DistributionSummary {
    MeanCurve meanCurve;      // the azimuth mean at each stored gamma, cd
    double referenceFlux = 0; // lm, see ReferenceFlux: intensities per klm are taken against it
    LightOutput output;       // downward and upward light output ratios, of referenceFlux
    double downwardFlux = 0;  // lm, gamma 0 to 90 degrees
    // a, b, c (and d = 100) in percent of the downward flux, within 41.4, 60, 75.5 and 90
    // degrees of the downward vertical. All zero when the luminaire sends no light downward.
    FluxCode fluxCode;
    // All zero when the luminaire sends no light downward.
    ZoneShares downwardZones{};
};

DistributionSummary SummariseDistribution(const PhotometricData& data);

} // namespace zorvel::photometry
