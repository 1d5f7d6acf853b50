#include "dbtool/photometry_link.h"

#include "photometry/cu_table.h"
#include "photometry/factor_table.h"
#include "photometry/light_distribution.h"
#include "photometry/photometric_file.h"

namespace zorvel::dbtool {

photometry::PhotometricData ReadPhotometry(const std::filesystem::path& path) {
    return photometry::ReadPhotometricFile(path);
}

double LuminaireFlux(const photometry::PhotometricData& data) {
    return photometry::ReferenceFlux(data);
}

FactorRows ComputeFactors(const photometry::PhotometricData& data,
                          photometry::DirectRatioMethod method) {
    return photometry::ComputeFactorTable(data, method);
}

CuTableView ComputeCu(const photometry::PhotometricData& data, double floorReflectance) {
    const auto table = photometry::ComputeCuTable(data, floorReflectance);
    CuTableView view;
    view.floorReflectance = floorReflectance;
    for (const auto& column : photometry::CuColumns) {
        view.columns.emplace_back(column.ceilingPercent, column.wallPercent);
    }
    for (const auto& row : table) {
        view.rows.emplace_back(row.begin(), row.end());
    }
    return view;
}

PolarCurves PolarCurvesOf(const photometry::PhotometricData& data) {
    PolarCurves curves;
    for (int gamma = 0; gamma <= 180; ++gamma) {
        const double g = gamma;
        curves.gammas.push_back(g);
        curves.c0c180.ahead.push_back(photometry::IntensityPerKlm(data, 0, g));
        curves.c0c180.behind.push_back(photometry::IntensityPerKlm(data, 180, g));
        curves.c90c270.ahead.push_back(photometry::IntensityPerKlm(data, 90, g));
        curves.c90c270.behind.push_back(photometry::IntensityPerKlm(data, 270, g));
    }
    return curves;
}

} // namespace zorvel::dbtool
