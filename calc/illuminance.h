#pragma once

#include "calc/error_reporter.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

class LightingDesign;
struct UtilTable;

struct IlluminanceResult {
    std::string countText; // the typed count's normalised text
    double illuminance;    // the rounded illuminance, now RequiredIlluminance()
};

// The illuminance that the typed count gives. Stores the rounded value as the current norm
// system's NormLux entry and turns InverseMode off. `decimalSeparator` is the regional one,
// used to normalise the count text. When no usable illuminance results it reports through
// `report`, returns nothing and changes nothing.
std::optional<IlluminanceResult> CalcIlluminance(LightingDesign& design, const UtilTable& table,
                                                 double avgToMinRatio, double lampFlux,
                                                 std::string_view countText,
                                                 std::string_view decimalSeparator,
                                                 const ErrorReporter& report);

// The illuminance, unrounded, that `count` luminaires give the room under the design's current
// norm system, with the utilization factor that LookupUtilization gave: the minimum illuminance
// under Russian norms (the average divided by `avgToMinRatio`), the average under European
// norms. CalcIlluminance evaluates it so before rounding.
double IlluminanceForCount(const LightingDesign& design, double utilization, double avgToMinRatio,
                           double lampFlux, double count);

// Rounds to the nearest multiple of 5 lx after moving a fraction above one half up by one
// whole lux; a value exactly midway between two multiples of 5 is returned unchanged.
double RoundIlluminance(double lux);

} // namespace zorvel
