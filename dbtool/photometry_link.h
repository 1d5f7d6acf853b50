#pragma once

#include "calc/factor_rows.h"
#include "dbtool/polar_picture.h"
#include "dbtool/table_text.h"
#include "photometry/direct_ratio_method.h"
#include "photometry/photometric_data.h"

#include <filesystem>

namespace zorvel::dbtool {

// What zorvel-db takes from the photometry library, in its own terms.

// Reads an EULUMDAT (.ldt) or IES (.ies) file; throws with file, line and reason.
photometry::PhotometricData ReadPhotometry(const std::filesystem::path& path);

// The flux the intensities are relative to, lm: the lamps' rated flux, or the luminaire's own
// for absolute photometry.
double LuminaireFlux(const photometry::PhotometricData& data);

// The utilization factors of the program's table.
FactorRows ComputeFactors(const photometry::PhotometricData& data,
                          photometry::DirectRatioMethod method);

// The zonal-cavity coefficient-of-utilization table.
CuTableView ComputeCu(const photometry::PhotometricData& data, double floorReflectance);

// The C0-C180 and C90-C270 curves in cd/klm, every degree from 0 to 180.
PolarCurves PolarCurvesOf(const photometry::PhotometricData& data);

} // namespace zorvel::dbtool
