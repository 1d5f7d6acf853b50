#pragma once

// The ranking's default order and the figures it is sorted by.

#include "ranking/ranking_row.h"

#include <optional>

namespace zorvel::ranking {

// The installation's power, W; unset without a design or when the lamp wattage is unknown.
std::optional<double> WattsOf(const RankingRow& row);

// The default order: rows that meet every limit first, then those that could not be fully
// checked, then those that fail, then broken types; within each, the least power first (an
// unknown power after every known one), then in catalogue order, lamp by lamp, by lamps per
// luminaire.
bool RanksBefore(const RankingRow& a, const RankingRow& b);

} // namespace zorvel::ranking
