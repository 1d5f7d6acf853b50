#pragma once

#include "calc/lighting_design.h"

#include <array>
#include <optional>

namespace zorvel::design {

// The lowest average illuminance, lx, and the lowest uniformity U0 = Emin / Eavg of a surface
// or of a set of points (the walls, the ceiling, the cylindrical illuminance).
struct IlluminanceLimit {
    double minAverage = 0;
    double minUniformity = 0;
    bool operator==(const IlluminanceLimit&) const = default;
};

// The range a ratio is recommended to keep to, both ends included.
struct RatioRange {
    double lowest = 0;
    double highest = 0;
    bool operator==(const RatioRange&) const = default;
};

// The limits a room type's design is judged by under one norm system. Unset: the norm system
// sets no limit for the room type, or none that this program can cite; the figure is then shown
// without a verdict.
struct RoomLimits {
    std::optional<double> maxGlareRating;  // the highest unified glare rating UGR_L
    std::optional<double> minUniformity;   // U0 on the working plane
    std::optional<IlluminanceLimit> walls; // each wall, and the four together
    std::optional<IlluminanceLimit> ceiling;
    std::optional<IlluminanceLimit> cylindrical; // Ez at 1.2 m over the calculation area
    // Ez / Eh: an indication of good modelling, not a requirement.
    std::optional<RatioRange> modelling;
};

// The limits of the room types in the order of the room type list (calc's RoomTypeNorms),
// under European norms (EN 12464-1:2021) and under Russian norms (SP 52.13330.2016).
extern const std::array<RoomLimits, 14> EuropeanRoomTypeLimits;
extern const std::array<RoomLimits, 14> RussianRoomTypeLimits;

// The limits of the room type at `position` in the list under `norms`; no limits for -1 (no
// selection) or a position beyond the list.
RoomLimits LimitsOfRoomType(int position, NormSystemKind norms);

} // namespace zorvel::design
