#include "design/power.h"

#include <cmath>

namespace zorvel::design {

std::optional<double> LampWattsOf(const photometry::LampSet& lampSet) {
    if (!(lampSet.watts > 0) || !std::isfinite(lampSet.watts) || lampSet.count < 1) {
        return std::nullopt;
    }
    return lampSet.watts / lampSet.count;
}

std::optional<double> LampWattsOf(const photometry::PhotometricData& data,
                                  std::size_t lampPosition) {
    if (!data.absolute) {
        return lampPosition < data.lampSets.size() ? LampWattsOf(data.lampSets[lampPosition])
                                                   : std::nullopt;
    }
    if (lampPosition != 0 || data.lampSets.empty()) {
        return std::nullopt;
    }
    double watts = 0;
    for (const photometry::LampSet& lampSet : data.lampSets) {
        if (!(lampSet.watts > 0) || !std::isfinite(lampSet.watts)) {
            return std::nullopt; // a set of unknown power leaves the luminaire's unknown
        }
        watts += lampSet.watts;
    }
    return std::isfinite(watts) ? std::optional<double>(watts) : std::nullopt;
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
