#pragma once

#include "photometry/luminaire_axis.h"
#include "photometry/spacing_criterion.h"

#include <optional>

namespace zorvel::design {

// The plan of a room: x runs along its length (0 ... RoomLength), y across its width
// (0 ... RoomWidth), in metres from one corner. Rows of luminaires run along the length.
struct Arrangement {
    int rows = 0;   // rows along the length, side by side across the width
    int perRow = 0; // luminaires in each row, one behind the other along the length

    int Count() const { return rows * perRow; }
    bool operator==(const Arrangement&) const = default;
};

// The largest number of luminaires that the design lays out; a larger count gets no plan.
inline constexpr int MaxDesignLuminaires = 10000;

// Rows x per row for `count` luminaires (1 ... MaxDesignLuminaires) in a room `length` x
// `width` (m, both > 0). Every factor pair of count, count + 1 and count + 2 is a candidate;
// the one whose proportion comes closest to the room's wins, closeness measured as
// |ln((perRow / rows) / (length / width))|, so that a pair twice too long and one twice too
// wide count as equally far off. Equally close pairs: the fewer luminaires first, then the
// fewer rows. Nothing for a count or room outside those ranges.
std::optional<Arrangement> ChooseArrangement(double length, double width, int count);

// How far off a pair's proportion is from the room's (0 for an exact fit).
double ProportionMismatch(const Arrangement& arrangement, double length, double width);

// Distances between neighbouring luminaires, m. The luminaires stand at the centres of equal
// cells, so a luminaire is half a spacing from each wall.
struct Spacings {
    double alongRows = 0;  // length / perRow
    double acrossRows = 0; // width / rows
};
Spacings SpacingsOf(const Arrangement& arrangement, double length, double width);

// The largest spacings, m: each criterion times the luminaires' height above the working
// plane, in the plan direction its plane lies in (the rows run along the room's length).
Spacings SpacingLimits(const photometry::SpacingCriteria& criterion,
                       photometry::LuminaireAxis orientation, double heightAbovePlane);

// Whether the spacings keep within their limits, and which one does not.
enum class SpacingVerdict {
    NoCriterion,       // the luminaire has no spacing criterion: not checked
    WithinLimits,      // both spacings at most their limits
    AlongRowsTooWide,  // the luminaires in a row stand too far apart
    AcrossRowsTooWide, // the rows stand too far apart
    BothTooWide,       // both
};
SpacingVerdict CheckSpacings(const Spacings& spacings, const std::optional<Spacings>& limits);

// The smallest arrangement with more luminaires than `current` whose spacings keep within
// `limits` (each > 0): the fewest luminaires, then the closest proportion, then the fewer rows.
// Nothing when that would take more than MaxDesignLuminaires.
std::optional<Arrangement> ProposeArrangement(const Arrangement& current, double length,
                                              double width, const Spacings& limits);

} // namespace zorvel::design
