#pragma once

#include "calc/factor_rows.h"

#include <array>

namespace zorvel::photometry {

// One value for each room index of RowRoomIndex (the rows of every utilization table).
using PerRoomIndex = std::array<double, UtilTableRows>;

// The four cumulative flux fractions of a luminaire's downward flux, in percent:
// a within 41.4 degrees of the downward vertical (cos = 0.75), b within 60 degrees (cos = 0.5),
// c within 75.5 degrees (cos = 0.25) and d within 90 degrees (100 for the whole hemisphere).
struct FluxCode {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
};

// The flux code of a rotationally symmetric distribution I(gamma) = I0 * cos^n(gamma), n >= 0:
// the share of the downward flux within gamma is 1 - cos^(n + 1)(gamma).
FluxCode CosinePowerFluxCode(double n);

// Direct ratio for each standard room index: the share of the downward flux that falls
// directly on the working plane, from the published coefficients for a spacing-to-height
// ratio of 1.0.
PerRoomIndex DirectRatios(const FluxCode& code);

} // namespace zorvel::photometry
