#pragma once

#include "photometry/photometric_data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

namespace zorvel::photometry::testing {

// A file of photometry/tests/testdata, by its name there ("real/1.IES" for the real ones).
std::filesystem::path FixturePath(const std::string& name);

// Its bytes, unchanged.
std::string FixtureBytes(const std::string& name);

// A cos^n distribution round the vertical, I(gamma) = peak * cos^n(gamma) below the horizontal
// and `upPeak` * |cos gamma| above it, on gammas every `step` degrees, lamp flux `lampFlux` lm.
PhotometricData CosinePower(double n, double peak, double upPeak, double lampFlux,
                            double step = 0.5);

// A Lambertian emitter's intensity, I = I0 cos(gamma) below the horizontal and nothing above;
// its flux is pi I0, all of it downward.
inline double Lambertian(double peak, double gammaDegrees) {
    return std::max(0.0, peak * std::cos(gammaDegrees * std::numbers::pi / 180));
}

// Straight lines between samples 5 degrees apart stay below a cosine by at most
// (5 degrees in radians)^2 / 8 = 0.095 % of its value, so the flux read from such a file falls
// short of the closed form by less than 0.1 %.
inline constexpr double FiveDegreeSampling = 1e-3;

} // namespace zorvel::photometry::testing
