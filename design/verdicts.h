#pragma once

#include "design/room_light_figures.h"
#include "design/room_limits.h"
#include "photometry/room_ugr.h"

#include <array>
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

// A surface's or a set of points' figures against their limit (none: no limit): met when both
// the average, shown as JudgeIlluminance shows it, and U0, shown to two decimals, reach theirs.
NormVerdict JudgeSurface(const SurfaceFigures& figures, std::optional<IlluminanceLimit> limit);

// The modelling ratio Ez / Eh, shown to two decimals, against its recommended range (none: no
// range): met when within it, both ends included.
NormVerdict JudgeModelling(double ratio, std::optional<RatioRange> range);

// Which calculation the illuminance verdict comes from.
enum class IlluminanceJudge {
    None,             // no plan: nothing judged
    PointCalculation, // the grid's minimum (Russian norms) or average (European norms)
    LumenMethod,      // the placed count by the utilization factor: the type has no photometry
};

// The verdicts on a room's figures; NotRated where the figure was not computed.
struct RoomVerdicts {
    // Of the grid's minimum (Russian norms) or average (European norms) when the point check ran,
    // else of the placed count by the lumen method; illuminanceJudge says which.
    NormVerdict illuminance = NormVerdict::NotRated;
    IlluminanceJudge illuminanceJudge = IlluminanceJudge::None;
    NormVerdict uniformity = NormVerdict::NotRated; // of the point check
    // Of the point check, under Russian norms only: European norms judge the average, so z
    // plays no part there and stays NotRated.
    NormVerdict avgToMin = NormVerdict::NotRated;
    NormVerdict glare = NormVerdict::NotRated;
    NormVerdict walls = NormVerdict::NotRated; // the four together
    NormVerdict worstWall = NormVerdict::NotRated;
    NormVerdict ceiling = NormVerdict::NotRated;
    NormVerdict cylindrical = NormVerdict::NotRated;
    NormVerdict modelling = NormVerdict::NotRated;

    // Whether every verdict that judges a limit is met: none is NotMet. The modelling ratio is
    // an indication and z an explanation of the lumen method's minimum, not limits: they do not
    // count.
    bool EveryLimitMet() const;
};

// The figures a room's limits apply to.
enum class LimitedFigure {
    Illuminance,
    Uniformity,
    Glare,
    Walls,
    WorstWall,
    Ceiling,
    Cylindrical,
};

struct LimitVerdict {
    LimitedFigure figure;
    NormVerdict verdict;
};

// Every verdict of `verdicts` that judges a limit, in the order the window shows them: what
// "meets every limit" counts.
std::array<LimitVerdict, 7> LimitVerdicts(const RoomVerdicts& verdicts);

} // namespace zorvel::design
