#include "photometry/factor_table.h"

#include "photometry/light_distribution.h"

namespace zorvel::photometry {

FactorRows ComputeFactorTable(const PhotometricData& data, DirectRatioMethod method) {
    const LightOutput output = LightOutputRatios(data);
    const PerRoomIndex direct = DirectRatiosOf(data, method);
    FactorRows table{};
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            table[row][column] =
                UtilizationFactor(RowRoomIndex[row], ColumnReflectances[column],
                                  LuminaireOutput{output.downward, output.upward, direct[row]});
        }
    }
    return table;
}

} // namespace zorvel::photometry
