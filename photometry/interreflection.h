#pragma once

#include "calc/factor_rows.h"

namespace zorvel::photometry {

// What the inter-reflection model needs of a luminaire for one room index.
struct LuminaireOutput {
    double downward = 0;    // downward light output ratio (DLOR), fraction of the lamp flux
    double upward = 0;      // upward light output ratio (ULOR), fraction of the lamp flux
    double directRatio = 0; // share of the downward flux falling directly on the working plane
};

// Utilization factor, as a fraction of the lamp flux, of a room with index `roomIndex` (> 0)
// by the closed-form three-surface model (walls, ceiling cavity, floor cavity).
// Every reflectance must be below 1.
double UtilizationFactor(double roomIndex, const Reflectances& surfaces,
                         const LuminaireOutput& luminaire);

// The same model by room cavity ratio, RCR = 5 / room index, for any RCR >= 0. At RCR 0 (an
// infinitely large room, walls out of play) it is the model's limit: with reflecting walls the
// wall terms vanish; with black walls (reflectance 0) they carry no light at any RCR.
double UtilizationFactorAtCavityRatio(double cavityRatio, const Reflectances& surfaces,
                                      const LuminaireOutput& luminaire);

} // namespace zorvel::photometry
