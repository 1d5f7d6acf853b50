#pragma once

#include "photometry/direct_ratio_method.h"
#include "photometry/flux_code.h"
#include "photometry/photometric_data.h"

#include <array>

namespace zorvel::photometry {

// The flux code of a measured distribution: a, b, c (and d = 100) in percent of its downward
// flux, within 41.4, 60, 75.5 and 90 degrees of the downward vertical. All zero when the
// luminaire sends no light downward.
FluxCode FluxCodeOf(const PhotometricData& data);

// Shares of the downward flux in the nine 10-degree zones 0-10, ..., 80-90 degrees.
using ZoneShares = std::array<double, 9>;
ZoneShares DownwardZoneShares(const PhotometricData& data);

// Zonal-cavity direct ratio at room cavity ratio `cavityRatio` (= 5 / room index, >= 0):
// the sum over the zones n of exp(-A_n * RCR^B_n) times the zone's share. At RCR 0 (an
// infinitely large room) every zone reaches the working plane: the sum of the shares.
double ZonalDirectRatio(const ZoneShares& shares, double cavityRatio);

// The direct ratio for each standard room index (0.6 ... 5) by the chosen method.
PerRoomIndex DirectRatiosOf(const PhotometricData& data, DirectRatioMethod method);

} // namespace zorvel::photometry
