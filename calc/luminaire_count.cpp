#include "calc/luminaire_count.h"

#include "calc/calc_messages.h"
#include "calc/lighting_design.h"
#include "calc/util_table.h"

#include <cmath>
#include <string>
#include <string_view>

namespace zorvel {

namespace {

// What stands in the way of a count: the luminaire's data first, then the lamp box, and
// otherwise inputs so large that the count overflows.
std::string_view NoCountReason(double lampFlux, double u, double lampsPerLuminaire) {
    if (lampFlux == 0) {
        return ZeroLampFluxText;
    }
    if (u == 0 || !std::isfinite(u)) {
        return UnusableFactorText;
    }
    if (lampsPerLuminaire == 0) {
        return ZeroLampsText;
    }
    return CountTooLargeText;
}

} // namespace

std::optional<LuminaireCountResult> CalcLuminaireCount(const LightingDesign& design,
                                                       const UtilTable& table, double avgToMinRatio,
                                                       double lampFlux,
                                                       const ErrorReporter& report) {
    const double u = LookupUtilization(table, design);
    const double e = design.RequiredIlluminance();

    // Evaluated strictly from left to right, as the lumen method is written.
    double n = 0;
    if (design.NormSystem == EuropeanNorms) {
        n = design.SafetyFactor * e * design.RoomLength * design.RoomWidth /
            design.LampsPerLuminaire / lampFlux / u;
    } else {
        n = design.SafetyFactor * e * avgToMinRatio * design.RoomLength * design.RoomWidth /
            design.LampsPerLuminaire / lampFlux / u;
    }

    // A zero lamp flux or factor (from the luminaire's files) gives no count at all.
    if (lampFlux == 0 || u == 0 || !std::isfinite(u) || !std::isfinite(n)) {
        if (report) {
            report(std::string(ErrorTitle),
                   std::string(NoCountReason(lampFlux, u, design.LampsPerLuminaire)));
        }
        return std::nullopt;
    }

    // A fraction above one half rounds up; exactly one half or less rounds down.
    if (n - std::floor(n) > 0.5) {
        n = n + 1;
    }
    const double count = std::floor(n) + 0.0; // + 0.0: never a minus zero
    return LuminaireCountResult{count, count > 999 ? CountRange::Above999 : CountRange::UpTo999};
}

} // namespace zorvel
