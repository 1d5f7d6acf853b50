#pragma once

#include "photometry/photometric_data.h"

#include <vector>

namespace zorvel::photometry {

// Quantities of a measured light distribution. Angles are in degrees: C round the vertical axis,
// gamma from the downward vertical (0 down, 90 horizontal, 180 up). Between stored planes and
// angles the intensity is linear; beyond the stored gamma range (a file measuring one
// hemisphere only) it is 0.

// A calculation that needs more than one of the quantities below that integrate over the whole
// distribution takes them from the distribution's summary (distribution_summary.h), made once.

// Intensity in cd in the direction (C, gamma); C wraps round 360.
double IntensityAt(const PhotometricData& data, double cDegrees, double gammaDegrees);

// The same per 1000 lm of `referenceFlux` (cd/klm), as polar curves are drawn; 0 for a
// reference flux of 0 or below.
double IntensityPerKlm(const PhotometricData& data, double referenceFlux, double cDegrees,
                       double gammaDegrees);

// Mean intensity over the full circle of C at one gamma, cd (trapezoid over the stored planes).
double AverageIntensity(const PhotometricData& data, double gammaDegrees);

// The mean intensity at each stored gamma: all that the zone fluxes depend on. Between the
// stored angles it is linear, as each plane is.
struct MeanCurve {
    std::vector<double> gammas;    // degrees, the distribution's own, ascending
    std::vector<double> intensity; // cd, AverageIntensity at each of them
};
MeanCurve MeanCurveOf(const PhotometricData& data);

// Flux in lm between two cones round the vertical, gamma1 <= gamma <= gamma2:
// 2 pi times the integral of AverageIntensity(gamma) sin(gamma), taken exactly for the linear
// pieces between the stored angles.
double ZoneFlux(const MeanCurve& mean, double gamma1Degrees, double gamma2Degrees);
double ZoneFlux(const PhotometricData& data, double gamma1Degrees, double gamma2Degrees);

// The flux the light output ratios are taken against, lm: the rated flux of lamp set 1 for a
// relative file (further sets are alternative equipment measured with the same distribution),
// the luminaire's own integrated flux for an absolute one (from `mean`, data's mean curve).
double ReferenceFlux(const PhotometricData& data, const MeanCurve& mean);
double ReferenceFlux(const PhotometricData& data);

// Downward (gamma < 90) and upward light output ratios, fractions of the reference flux
// `referenceFlux` (both 0 for a reference flux of 0 or below).
struct LightOutput {
    double downward = 0;
    double upward = 0;
};
LightOutput LightOutputRatios(const MeanCurve& mean, double referenceFlux);
LightOutput LightOutputRatios(const PhotometricData& data);

} // namespace zorvel::photometry
