#pragma once

#include "calc/error_reporter.h"

#include <optional>

namespace zorvel {

class LightingDesign;
struct UtilTable;

// Whether a count stays within 999 luminaires or goes beyond: the main window shows a count
// beyond 999 as a warning.
enum class CountRange {
    UpTo999,
    Above999,
};

struct LuminaireCountResult {
    double LuminaireCount; // a whole number, unbounded
    CountRange range;
};

// The number of luminaires needed for the required illuminance (lumen method), rounded with
// the fraction-above-one-half rule. Changes nothing in the design. When the data give no
// usable count (lamp flux or factor 0, a non-finite result) it reports through `report` and
// returns nothing, and the count box keeps its text.
std::optional<LuminaireCountResult> CalcLuminaireCount(const LightingDesign& design,
                                                       const UtilTable& table, double avgToMinRatio,
                                                       double lampFlux,
                                                       const ErrorReporter& report);

} // namespace zorvel
