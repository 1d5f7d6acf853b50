#pragma once

#include "photometry/direct_ratio.h"
#include "photometry/distribution_summary.h"
#include "photometry/flux_code.h"
#include "photometry/interreflection.h"

#include "calc/factor_rows.h"

namespace zorvel::photometry {

// The factor table of a measured luminaire, from its distribution's summary: its light output
// ratios and direct ratios (by `method`) through the three-surface inter-reflection model, for
// the rows of RowRoomIndex and the columns of ColumnReflectances. Factors above 1 are kept.
FactorRows ComputeFactorTable(const DistributionSummary& summary, DirectRatioMethod method);

} // namespace zorvel::photometry
