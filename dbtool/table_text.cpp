#include "dbtool/table_text.h"

#include "calc/number_text.h"

#include <cmath>

namespace zorvel::dbtool {

namespace {

std::string PadLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

constexpr std::size_t LabelWidth = 12;
constexpr std::size_t FactorWidth = 6;
constexpr std::size_t PercentWidth = 4;

} // namespace

long WholePercent(double fraction) {
    return std::lround(fraction * 100);
}

std::string FactorTableText(const FactorRows& factors) {
    // Each column headed by the reflectances of the room its factors hold for.
    std::string ceilingLine = PadRight("ceiling %", LabelWidth);
    std::string wallsLine = PadRight("walls %", LabelWidth);
    std::string floorLine = PadRight("floor %", LabelWidth);
    for (const Reflectances& column : ColumnReflectances) {
        ceilingLine += PadLeft(std::to_string(WholePercent(column.ceiling)), FactorWidth);
        wallsLine += PadLeft(std::to_string(WholePercent(column.walls)), FactorWidth);
        floorLine += PadLeft(std::to_string(WholePercent(column.floor)), FactorWidth);
    }
    std::string text = ceilingLine + '\n' + wallsLine + '\n' + floorLine + "\nroom index\n";
    for (std::size_t row = 0; row < factors.size(); ++row) {
        text += PadRight("  " + FormatNumberExact(RowRoomIndex[row]), LabelWidth);
        for (const double factor : factors[row]) {
            text += PadLeft(FormatNumberFixed(factor, 2, "."), FactorWidth);
        }
        text += '\n';
    }
    return text;
}

std::string CuTableText(const CuTableView& table) {
    std::string text = "coefficients of utilization, %; effective floor cavity reflectance " +
                       std::to_string(WholePercent(table.floorReflectance)) + " %\n";
    text += PadRight("ceiling %", LabelWidth);
    for (const auto& column : table.columns) {
        text += PadLeft(std::to_string(column.first), PercentWidth);
    }
    text += '\n';
    text += PadRight("walls %", LabelWidth);
    for (const auto& column : table.columns) {
        text += PadLeft(std::to_string(column.second), PercentWidth);
    }
    text += "\nroom cavity ratio\n";
    for (std::size_t ratio = 0; ratio < table.rows.size(); ++ratio) {
        text += PadRight("  " + std::to_string(ratio), LabelWidth);
        for (const double value : table.rows[ratio]) {
            text += PadLeft(std::to_string(WholePercent(value)), PercentWidth);
        }
        text += '\n';
    }
    return text;
}

std::string CuTableCsv(const CuTableView& table) {
    std::string text = "RCR";
    for (const auto& column : table.columns) {
        text += ',' + std::to_string(column.first) + '/' + std::to_string(column.second);
    }
    text += '\n';
    for (std::size_t ratio = 0; ratio < table.rows.size(); ++ratio) {
        text += std::to_string(ratio);
        for (const double value : table.rows[ratio]) {
            text += ',' + std::to_string(WholePercent(value));
        }
        text += '\n';
    }
    return text;
}

} // namespace zorvel::dbtool
