#include "photometry/polar_curves.h"

#include "photometry/light_distribution.h"

namespace zorvel::photometry {

PolarCurves PolarCurvesOf(const photometry::PhotometricData& data) {
    PolarCurves curves;
    for (int gamma = 0; gamma <= 180; ++gamma) {
        const double g = gamma;
        curves.gammas.push_back(g);
        curves.c0c180.ahead.push_back(photometry::IntensityPerKlm(data, 0, g));
        curves.c0c180.behind.push_back(photometry::IntensityPerKlm(data, 180, g));
        curves.c90c270.ahead.push_back(photometry::IntensityPerKlm(data, 90, g));
        curves.c90c270.behind.push_back(photometry::IntensityPerKlm(data, 270, g));
    }
    return curves;
}

} // namespace zorvel::photometry
