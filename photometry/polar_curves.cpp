#include "photometry/polar_curves.h"

#include "photometry/light_distribution.h"

namespace zorvel::photometry {

PolarCurves PolarCurvesOf(const photometry::PhotometricData& data) {
    // Integrated once for all the samples (for an absolute file, over the whole sphere).
    const double reference = photometry::ReferenceFlux(data);
    const auto perKlm = [&](double c, double gamma) {
        return photometry::IntensityPerKlm(data, reference, c, gamma);
    };
    PolarCurves curves;
    for (int gamma = 0; gamma <= 180; ++gamma) {
        const double g = gamma;
        curves.gammas.push_back(g);
        curves.c0c180.ahead.push_back(perKlm(0, g));
        curves.c0c180.behind.push_back(perKlm(180, g));
        curves.c90c270.ahead.push_back(perKlm(90, g));
        curves.c90c270.behind.push_back(perKlm(270, g));
    }
    return curves;
}

} // namespace zorvel::photometry
