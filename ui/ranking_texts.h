#pragma once

// The words of the window "Подбор светильника" and its sheet: each row's cells and the line
// that says what its mark stands on. The figures are written as the design window writes
// them, so that a row reads, to the digit, as the design of the same choice.

#include "calc/lighting_design.h"
#include "ranking/ranking_row.h"

#include <array>
#include <string>
#include <string_view>

namespace zorvel {

enum class RankingColumn {
    Type,
    Lamps,
    Count,
    Arrangement,
    Illuminance,
    Uniformity,
    Glare,
    Watts,
    WattsPerArea,
    WattsPer100Lux,
    Mark,
};
inline constexpr int RankingColumnCount = 11;

// The column headings; the illuminance's names the minimum or the average by the norms.
std::string RankingHeading(RankingColumn column, NormSystemKind norms);

// A row's cell, empty where the figure was not computed.
std::string RankingCell(const ranking::RankingRow& row, RankingColumn column,
                        std::string_view decimalSeparator);

// What the mark stands on: what fails, what could not be checked and why, what is wrong with
// the type's files; "Все нормы выполнены" when nothing is.
std::string RankingDetail(const ranking::RankingRow& row);

} // namespace zorvel
