#pragma once

#include "photometry/photometric_data.h"

#include <vector>

namespace zorvel::photometry {

// Intensities in cd/klm along two opposite half planes, sampled at the angles `gammas` of
// PolarCurves: `ahead` in plane C (drawn to the right), `behind` in plane C + 180 (to the left).
struct PlanePair {
    std::vector<double> ahead;
    std::vector<double> behind;
};

// What the luminaire's picture shows: the light distribution in the two main plane pairs.
struct PolarCurves {
    std::vector<double> gammas; // degrees from the downward vertical, ascending, 0 to 180
    PlanePair c0c180;
    PlanePair c90c270;
};

// The C0-C180 and C90-C270 curves of a luminaire, every degree from 0 to 180.
PolarCurves PolarCurvesOf(const PhotometricData& data);

} // namespace zorvel::photometry
