#pragma once

#include "photometry/photometric_data.h"

#include <cstddef>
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

// The power of the lamp at `lampPosition` (from 0) of a type imported from `data`, W, matching
// the lamps the import makes of the file:
// - relative photometry: one lamp per lamp set, the set's input power shared out over its
//   lamps (LampWattsOf above);
// - absolute photometry (LED luminaires, whose files often count the LEDs as lamps): the
//   luminaire is the unit, its one lamp carries the luminaire's flux and so its whole input
//   power, the sum over its lamp sets, whatever number of lamps the file states.
// Unset when the file gives no wattage for it, or there is no such lamp.
std::optional<double> LampWattsOf(const photometry::PhotometricData& data,
                                  std::size_t lampPosition);

// The power figures of `luminaires` luminaires of `lampsPerLuminaire` lamps of `lampWatts` W
// each, over a floor of `area` m2 lit to `averageLux` on average. Unset when the lamp wattage
// is unknown, or the area is not above 0.
std::optional<PowerFigures> ComputePower(int luminaires, double lampsPerLuminaire,
                                         std::optional<double> lampWatts, double area,
                                         double averageLux);

} // namespace zorvel::design
