#include "dbtool/table_text.h"

#include "calc/number_text.h"
#include "db/files/luminaire_files.h"
#include "dbtool/message_text.h"
#include "dbtool/terminal_text.h"

#include <cmath>

namespace zorvel::dbtool {

namespace {

constexpr std::size_t FactorLabelWidth = 12;
constexpr std::size_t FactorWidth = 6;
constexpr std::size_t PercentWidth = 4;

} // namespace

std::string StoredFactorText(double factor) {
    // The thousandths the table file keeps (EncodeFactor's rounding), then hundredths from
    // them, half up: a factor prints the same before it is stored and after it is read back.
    const long long thousandths = std::llround(factor * TableScale);
    const long long hundredths = (thousandths + (thousandths < 0 ? -5 : 5)) / 10;
    const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
    const std::string fraction = std::to_string(magnitude % 100);
    return (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
           (fraction.size() < 2 ? "0" : "") + fraction;
}

long WholePercent(double fraction) {
    return std::lround(fraction * 100);
}

std::string FactorTableText(const FactorRows& factors) {
    // Each column headed by the reflectances of the room its factors hold for.
    std::string ceilingLine = PadRight(Tr("ceiling %"), FactorLabelWidth);
    std::string wallsLine = PadRight(Tr("walls %"), FactorLabelWidth);
    std::string floorLine = PadRight(Tr("floor %"), FactorLabelWidth);
    for (const Reflectances& column : ColumnReflectances) {
        ceilingLine += PadLeft(std::to_string(WholePercent(column.ceiling)), FactorWidth);
        wallsLine += PadLeft(std::to_string(WholePercent(column.walls)), FactorWidth);
        floorLine += PadLeft(std::to_string(WholePercent(column.floor)), FactorWidth);
    }
    std::string text =
        ceilingLine + '\n' + wallsLine + '\n' + floorLine + '\n' + Tr("room index") + '\n';
    for (std::size_t row = 0; row < factors.size(); ++row) {
        text += PadRight("  " + FormatNumberExact(RowRoomIndex[row]), FactorLabelWidth);
        for (const double factor : factors[row]) {
            text += PadLeft(StoredFactorText(factor), FactorWidth);
        }
        text += '\n';
    }
    return text;
}

std::string CuTableText(const CuTableView& table) {
    std::string text =
        Fill(Tr("coefficients of utilization, %; effective floor cavity reflectance %1 %"),
             {std::to_string(WholePercent(table.floorReflectance))}) +
        '\n';
    text += PadRight(Tr("ceiling %"), FactorLabelWidth);
    for (const auto& column : table.columns) {
        text += PadLeft(std::to_string(column.first), PercentWidth);
    }
    text += '\n';
    text += PadRight(Tr("walls %"), FactorLabelWidth);
    for (const auto& column : table.columns) {
        text += PadLeft(std::to_string(column.second), PercentWidth);
    }
    text += '\n' + Tr("room cavity ratio") + '\n';
    for (std::size_t ratio = 0; ratio < table.rows.size(); ++ratio) {
        text += PadRight("  " + std::to_string(ratio), FactorLabelWidth);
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
