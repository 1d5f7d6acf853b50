#include "design/power.h"

#include <cmath>

namespace zorvel::design {

std::optional<double> LampWattsOf(const photometry::LampSet& lampSet) {
    if (!(lampSet.watts > 0) || !std::isfinite(lampSet.watts) || lampSet.count < 1) {
        return std::nullopt;
    }
    return lampSet.watts / lampSet.count;
}

std::optional<PowerFigures> ComputePower(int luminaires, double lampsPerLuminaire,
                                         std::optional<double> lampWatts, double area,
                                         double averageLux) {
    if (!lampWatts || !std::isfinite(*lampWatts) || !(area > 0) || !std::isfinite(area)) {
        return std::nullopt;
    }
    PowerFigures power;
    power.watts = luminaires * lampsPerLuminaire * *lampWatts;
    power.wattsPerSquareMetre = power.watts / area;
    if (averageLux > 0 && std::isfinite(averageLux)) {
        power.wattsPerSquareMetrePer100Lux = power.wattsPerSquareMetre / averageLux * 100;
    }
    return power;
}

} // namespace zorvel::design
