#include "dbtool/ugr_text.h"

#include "calc/number_text.h"
#include "dbtool/message_text.h"
#include "dbtool/table_text.h"
#include "dbtool/terminal_text.h"

#include <cmath>
#include <cstddef>

namespace zorvel::dbtool {

namespace {

using photometry::UgrColumnCount;
using photometry::UgrReflectanceColumns;
using photometry::UgrReflectanceCount;
using photometry::UgrRoomSizes;

constexpr std::size_t UgrLabelWidth = 12;
constexpr std::size_t ValueWidth = 6;
constexpr std::size_t HalfGap = 2; // between the crosswise and the endwise half

// Column `column`'s reflectance of surface 0 (ceiling), 1 (walls) or 2 (floor), percent.
int Percent(int column, int surface) {
    const auto& r = UgrReflectanceColumns[static_cast<std::size_t>(column % UgrReflectanceCount)];
    return static_cast<int>(std::lround(100 * (surface == 0   ? r.ceiling
                                               : surface == 1 ? r.walls
                                                              : r.floor)));
}

std::string ReflectancesText(int column) {
    return std::to_string(Percent(column, 0)) + "/" + std::to_string(Percent(column, 1)) + "/" +
           std::to_string(Percent(column, 2));
}

// One cell, the gap before the endwise half included.
std::string Cell(const std::string& text, int column) {
    const std::size_t gap = column == UgrReflectanceCount ? HalfGap : 0;
    return PadLeft(text, ValueWidth + gap);
}

// A spacing as catalogues write it: "0.25H", "1H".
std::string SpacingText(double spacingToHeight) {
    const double quarters = spacingToHeight * 4;
    if (std::abs(quarters - std::round(quarters)) < 1e-9 && spacingToHeight >= 1) {
        return FormatNumberFixed(spacingToHeight, 0, ".") + "H";
    }
    std::string text = FormatNumberFixed(spacingToHeight, 3, ".");
    while (text.back() == '0') {
        text.pop_back();
    }
    return text + "H";
}

} // namespace

std::string UgrTableText(const photometry::UgrTable& table) {
    std::string text =
        Fill(Tr("UGR, spacing %1, for %2 lm"),
             {SpacingText(table.spacingToHeight), FormatNumberFixed(table.flux, 0, ".")}) +
        '\n';
    const std::string labels[3] = {Tr("ceiling %"), Tr("walls %"), Tr("floor %")};
    for (int surface = 0; surface < 3; ++surface) {
        text += PadRight(labels[surface], UgrLabelWidth);
        for (int column = 0; column < UgrColumnCount; ++column) {
            text += Cell(std::to_string(Percent(column, surface)), column);
        }
        text += '\n';
    }
    text += PadRight("   X   Y", UgrLabelWidth) +
            PadRight("  " + Tr("crosswise"), ValueWidth * UgrReflectanceCount + HalfGap) + "  " +
            Tr("endwise") + '\n';
    for (std::size_t room = 0; room < UgrRoomSizes.size(); ++room) {
        const auto size = UgrRoomSizes[room];
        text += PadRight("  " + PadLeft(std::to_string(size.x) + "H", 3) + " " +
                             PadLeft(std::to_string(size.y) + "H", 3),
                         UgrLabelWidth);
        for (int column = 0; column < UgrColumnCount; ++column) {
            text += Cell(
                FormatNumberFixed(table.values[room][static_cast<std::size_t>(column)], 1, "."),
                column);
        }
        text += '\n';
    }
    return text;
}

std::string UgrTableCsv(const photometry::UgrTable& table) {
    std::string text = "X,Y";
    for (int column = 0; column < UgrColumnCount; ++column) {
        text += std::string(column < UgrReflectanceCount ? ",crosswise " : ",endwise ") +
                ReflectancesText(column);
    }
    text += '\n';
    for (std::size_t room = 0; room < UgrRoomSizes.size(); ++room) {
        text += std::to_string(UgrRoomSizes[room].x) + "," + std::to_string(UgrRoomSizes[room].y);
        for (const double value : table.values[room]) {
            text += "," + FormatNumberFixed(value, 1, ".");
        }
        text += '\n';
    }
    return text;
}

} // namespace zorvel::dbtool
