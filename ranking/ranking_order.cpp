#include "ranking/ranking_order.h"

#include <tuple>

namespace zorvel::ranking {

std::optional<double> WattsOf(const RankingRow& row) {
    if (!row.design || !row.design->power) {
        return std::nullopt;
    }
    return row.design->power->watts;
}

bool RanksBefore(const RankingRow& a, const RankingRow& b) {
    const std::optional<double> wa = WattsOf(a);
    const std::optional<double> wb = WattsOf(b);
    const auto key = [](const RankingRow& row, const std::optional<double>& watts) {
        return std::make_tuple(static_cast<int>(row.mark), !watts.has_value(), watts.value_or(0),
                               row.typePosition, row.lampPosition, row.lampsPerLuminaire);
    };
    return key(a, wa) < key(b, wb);
}

} // namespace zorvel::ranking
