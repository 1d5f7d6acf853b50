#pragma once

#include "photometry/direct_ratio_method.h"
#include "photometry/distribution_summary.h"
#include "photometry/flux_code.h"

namespace zorvel::photometry {

// Zonal-cavity direct ratio at room cavity ratio `cavityRatio` (= 5 / room index, >= 0):
// the sum over the zones n of exp(-A_n * RCR^B_n) times the zone's share. At RCR 0 (an
// infinitely large room) every zone reaches the working plane: the sum of the shares.
double ZonalDirectRatio(const ZoneShares& shares, double cavityRatio);

// The direct ratio for each standard room index (0.6 ... 5) by the chosen method, from the
// distribution's flux code or its zone shares.
PerRoomIndex DirectRatiosOf(const DistributionSummary& summary, DirectRatioMethod method);

} // namespace zorvel::photometry
