#pragma once

#include "photometry/photometric_data.h"

#include <optional>

namespace zorvel::design {

// The electric power of a lighting installation.
struct PowerFigures {
    double watts = 0;               // luminaires x lamps x lamp wattage, W
    double wattsPerSquareMetre = 0; // over the floor area
    // W/m2 for each 100 lx of the average illuminance; unset when the average is not above 0.
    std::optional<double> wattsPerSquareMetrePer100Lux;
};

// The power of one lamp of a photometric file's lamp set, W (its input power with the control
// gear shared out over its lamps); unset when the file gives none.
std::optional<double> LampWattsOf(const photometry::LampSet& lampSet);

// The power figures of `luminaires` luminaires of `lampsPerLuminaire` lamps of `lampWatts` W
// each, over a floor of `area` m2 lit to `averageLux` on average. Unset when the lamp wattage
// is unknown, or the area is not above 0.
std::optional<PowerFigures> ComputePower(int luminaires, double lampsPerLuminaire,
                                         std::optional<double> lampWatts, double area,
                                         double averageLux);

} // namespace zorvel::design
