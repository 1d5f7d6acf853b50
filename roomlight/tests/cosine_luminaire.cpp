#include "roomlight/tests/cosine_luminaire.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvel::roomlight::testing {

photometry::PhotometricData CosinePowerLuminaire(double n, double peak, double lampFlux) {
    photometry::PhotometricData data;
    data.luminaireName = "cos^n";
    data.lampSets = {photometry::LampSet{1, "lamp", lampFlux, 0}};
    data.planes = {0};
    data.intensity.resize(1);
    for (int i = 0; i <= 360; ++i) {
        const double gamma = 0.5 * i;
        const double c = std::cos(gamma * std::numbers::pi / 180);
        data.gammas.push_back(gamma);
        data.intensity[0].push_back(gamma < 90 ? peak * std::pow(std::max(c, 0.0), n) : 0.0);
    }
    return data;
}

photometry::PhotometricData FourPlaneLuminaire(double c0, double c90) {
    photometry::PhotometricData data;
    data.luminaireName = "four planes";
    data.lampSets = {photometry::LampSet{1, "lamp", 1000, 0}};
    data.planes = {0, 90, 180, 270};
    data.gammas = {0, 89.9};
    data.intensity = {{c0, c0}, {c90, c90}, {c0, c0}, {c90, c90}};
    return data;
}

} // namespace zorvel::roomlight::testing
