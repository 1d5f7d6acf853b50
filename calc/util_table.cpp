#include "calc/util_table.h"

namespace zorvel {

void UtilTable::FillRoomIndexColumn() {
    for (int row = 0; row < UtilTableRows; ++row) {
        at(UtilFactorColumns, row) = RowRoomIndex[static_cast<std::size_t>(row)];
    }
}

UtilTable UtilTable::FromFactors(const FactorRows& factors) {
    UtilTable table;
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            table.at(column, row) = factors[row][column];
        }
    }
    table.FillRoomIndexColumn();
    return table;
}

FactorRows UtilTable::Factors() const {
    FactorRows factors{};
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            factors[row][column] = at(column, row);
        }
    }
    return factors;
}

namespace {

constexpr bool EachCombinationListedOnce() {
    const auto& table = util_lookup::ReflectanceTable;
    if (table.size() != FloorSteps.size() * CeilingSteps.size() * WallSteps.size()) {
        return false;
    }
    for (std::size_t a = 0; a < table.size(); ++a) {
        for (std::size_t b = a + 1; b < table.size(); ++b) {
            const Reflectances& x = table[a].surfaces;
            const Reflectances& y = table[b].surfaces;
            if (x.ceiling == y.ceiling && x.walls == y.walls && x.floor == y.floor) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EachCombinationListedOnce(), "every combination of the offered steps is listed once");

} // namespace

} // namespace zorvel
