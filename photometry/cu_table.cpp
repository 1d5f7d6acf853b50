#include "photometry/cu_table.h"

#include "photometry/direct_ratio.h"
#include "photometry/interreflection.h"

#include <stdexcept>

namespace zorvel::photometry {

CuTable ComputeCuTable(const DistributionSummary& summary, double floorCavityReflectance) {
    if (!(floorCavityReflectance >= 0 && floorCavityReflectance < 1)) {
        throw std::invalid_argument(
            "floor cavity reflectance must be a fraction from 0 to below 1");
    }
    const LightOutput& output = summary.output;
    const ZoneShares& shares = summary.downwardZones;
    CuTable table{};
    for (int row = 0; row < CuRowCount; ++row) {
        const double cavityRatio = row;
        const LuminaireOutput luminaire{output.downward, output.upward,
                                        ZonalDirectRatio(shares, cavityRatio)};
        for (int column = 0; column < CuColumnCount; ++column) {
            const Reflectances surfaces{CuColumns[column].ceilingPercent / 100.0,
                                        CuColumns[column].wallPercent / 100.0,
                                        floorCavityReflectance};
            table[row][column] = UtilizationFactorAtCavityRatio(cavityRatio, surfaces, luminaire);
        }
    }
    return table;
}

} // namespace zorvel::photometry
