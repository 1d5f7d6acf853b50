#include "photometry/spacing_criterion.h"

#include "photometry/angles.h"
#include "photometry/light_distribution.h"

#include <cmath>
#include <numbers>

namespace zorvel::photometry {

namespace {

constexpr double SearchStep = 0.25; // degrees, then halved down to the double's precision

// The half-plane opposite `c`, in 0 ... 360.
double Opposite(double c) {
    return std::fmod(c + 180.0, 360.0);
}

// Above 0 while the spacing's midpoint, seen at θ from two luminaires, one in half-plane c and
// the other in the opposite one, still gets more light than a point straight below one.
double Excess(const PhotometricData& data, double c, double theta, double below) {
    const double cosine = std::cos(theta * Radian);
    const double bothHalves = IntensityAt(data, c, theta) + IntensityAt(data, Opposite(c), theta);
    return bothHalves * cosine * cosine * cosine - below;
}

} // namespace

double SpacingCriterionInPlane(const PhotometricData& data, double cDegrees) {
    // Straight down every half-plane meets; a file may still give them slightly apart.
    const double below =
        0.5 * (IntensityAt(data, cDegrees, 0) + IntensityAt(data, Opposite(cDegrees), 0));
    if (!(below > 0)) {
        return 0;
    }
    // The first crossing going out from the nadir; at 90 degrees the excess is -I(0).
    double low = 0;
    double high = SearchStep;
    while (high < 90 && Excess(data, cDegrees, high, below) > 0) {
        low = high;
        high += SearchStep;
    }
    high = std::fmin(high, 90.0);
    for (int i = 0; i < 60; ++i) {
        const double middle = 0.5 * (low + high);
        (Excess(data, cDegrees, middle, below) > 0 ? low : high) = middle;
    }
    return 2.0 * std::tan(0.5 * (low + high) * Radian);
}

SpacingCriteria SpacingCriterion(const PhotometricData& data) {
    return {SpacingCriterionInPlane(data, 0), SpacingCriterionInPlane(data, 90)};
}

} // namespace zorvel::photometry
