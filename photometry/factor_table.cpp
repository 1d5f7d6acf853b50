#include "photometry/factor_table.h"

namespace zorvel::photometry {

FactorRows ComputeFactorTable(const DistributionSummary& summary, DirectRatioMethod method) {
    const LightOutput& output = summary.output;
    const PerRoomIndex direct = DirectRatiosOf(summary, method);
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
