#pragma once

#include "calc/lighting_design.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

// What a count of luminaires rests on, as the count box explains it after a calculation.
struct CountFigures {
    std::optional<double> roomIndex; // unset before the room was first measured
    double utilization = 0;          // the factor the calculation took from the table
    double count = 0;                // the luminaires in the count box
    double lux = 0;                  // the illuminance they give, unrounded
    NormSystemKind normSystem = RussianNorms;
};

// "Индекс помещения 1,75; коэффициент использования 0,45; 35 светильников дают минимальную
// освещенность 298 лк." Numbers in the regional form (`decimalSeparator`); the factor to two
// decimals as the tables give it; the illuminance to whole lux, below 10 lx to tenths. Under
// Russian norms it is the minimum illuminance, under European norms the average.
std::string ExplainCount(const CountFigures& figures, std::string_view decimalSeparator);

} // namespace zorvel
