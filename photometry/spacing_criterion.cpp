#include "photometry/spacing_criterion.h"

#include "photometry/angles.h"
#include "photometry/light_distribution.h"

#include <cmath>
#include <numbers>

namespace zorvel::photometry {

namespace {

constexpr double SearchStep = 0.25; // degrees, then halved down to the double's precision

// Above 0 while a point at θ still gets more than half the light a point straight below gets
// from two luminaires (the spacing's midpoint sees two of them).
double Excess(const PhotometricData& data, double c, double theta, double below) {
    const double cosine = std::cos(theta * Radian);
    return 2.0 * IntensityAt(data, c, theta) * cosine * cosine * cosine - below;
}

} // namespace

double SpacingCriterionInPlane(const PhotometricData& data, double cDegrees) {
    const double below = IntensityAt(data, cDegrees, 0);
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
