#pragma once

#include "photometry/photometric_data.h"

namespace zorvel::photometry {

// The IES spacing criterion: the largest spacing, as a multiple of the mounting height above
// the working plane, at which a row of the luminaires still lights the point midway between
// two of them as well as the point below one. The midpoint lies in half-plane C of one
// luminaire and in half-plane C + 180 of the other, so both count: SC = 2·tan θ for the angle
// θ where (I(C, θ) + I(C + 180, θ))·cos³θ = I(0). For a luminaire symmetric about the plane
// this is I(θ) = I(0) / (2·cos³θ). 0 when the luminaire sends no light straight down.
double SpacingCriterionInPlane(const PhotometricData& data, double cDegrees);

// The spacing criterion across the luminaire (the C0-C180 plane) and along it (C90-C270).
struct SpacingCriteria {
    double planeC0 = 0;
    double planeC90 = 0;
};
SpacingCriteria SpacingCriterion(const PhotometricData& data);

} // namespace zorvel::photometry
