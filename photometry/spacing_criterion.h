#pragma once

#include "photometry/photometric_data.h"

namespace zorvel::photometry {

// The IES spacing criterion: the largest spacing, as a multiple of the mounting height above
// the working plane, at which a row of the luminaires still lights the point midway between
// two of them as well as the point below one. It is SC = 2·tan θ for the angle θ where
// I(θ) = I(0) / (2·cos³θ), I taken in one half-plane C. 0 when the luminaire sends no light
// straight down.
double SpacingCriterionInPlane(const PhotometricData& data, double cDegrees);

// The spacing criterion across the luminaire (the C0 half-plane) and along it (C90).
struct SpacingCriteria {
    double planeC0 = 0;
    double planeC90 = 0;
};
SpacingCriteria SpacingCriterion(const PhotometricData& data);

} // namespace zorvel::photometry
