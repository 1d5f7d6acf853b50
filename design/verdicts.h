#pragma once

#include "photometry/room_ugr.h"

#include <optional>

namespace zorvel::design {

// How a figure of a room's design stands against its norm or limit. Each figure is judged as
// the design window shows it, rounded, so that a figure that reads as its limit meets it.
enum class NormVerdict {
    NotRated, // the figure was not computed
    NoLimit,  // the room type sets no limit for it
    Met,
    NotMet,
};

// The placed count's illuminance, lx, shown to whole lux (below 10 lx to tenths), against the
// required one: met when at least the required.
NormVerdict JudgeIlluminance(double placedLux, double requiredLux);

// U0, shown to two decimals, against the room type's lowest uniformity (none: no limit).
NormVerdict JudgeUniformity(double uniformity, std::optional<double> minUniformity);

// The point check's z = Eavg / Emin, shown to two decimals, against the type's stored z: met
// when at most the stored one, so that the minimum the lumen method promised is reached.
NormVerdict JudgeAvgToMin(double computed, double stored);

// The worse of the two UGR views, shown to one decimal, against the room type's highest rating
// (none: no limit). NotRated without a rating.
NormVerdict JudgeGlare(const std::optional<photometry::RoomUgrRating>& glare,
                       std::optional<double> maxGlareRating);

// The verdicts on a room's figures; NotRated where the figure was not computed.
struct RoomVerdicts {
    NormVerdict illuminance = NormVerdict::NotRated; // of the placed count (lumen method)
    NormVerdict uniformity = NormVerdict::NotRated;  // of the point check
    NormVerdict avgToMin = NormVerdict::NotRated;    // of the point check
    NormVerdict glare = NormVerdict::NotRated;
};

} // namespace zorvel::design
