#pragma once

#include "photometry/luminaire_axis.h"
#include "photometry/ugr_table.h"

#include <optional>

namespace zorvel::photometry {

// Height of a seated observer's eye above the floor, m.
inline constexpr double SeatedEyeHeight = 1.2;

// A rectangular room as the glare rating needs it.
struct UgrRoom {
    double length = 0;          // m
    double width = 0;           // m
    double luminaireHeight = 0; // m above the floor; the room's height for ceiling luminaires
    // Of the ceiling and the walls; the floor's is not used (every column of the table has the
    // same floor, 0.2).
    Reflectances surfaces{0.7, 0.5, 0.2};
    LuminaireAxis axis = LuminaireAxis::AlongRoomLength;
};

// The room's UGR looking along its length (observer at the middle of a short wall) and across
// it, and the larger of the two, the room's rating.
struct RoomUgrRating {
    double alongLength = 0;
    double acrossLength = 0;
    double rating = 0;
};

// The rating of `room` lit by luminaires whose table is `table`, each giving `flux` lm (lamp
// flux times lamps per luminaire; the table is for UgrTable::flux, and UGR grows by
// 8·log10(flux / table.flux)). The eye is SeatedEyeHeight above the floor. Each direction reads
// the table's crosswise or endwise half, as the luminaires' axis lies to the line of sight, at
// the reflectance column nearest to the room's ceiling and walls (between equally near columns
// the darker, which glares more), interpolated bilinearly over the table's room sizes: first
// along the line of sight within each tabulated width (held to the lengths that width has),
// then across; sizes beyond the table are held to its edge. Empty when the room has no floor
// area, the luminaires are not above the eye or either flux is not above 0.
std::optional<RoomUgrRating> RoomUgr(const UgrTable& table, const UgrRoom& room, double flux);

} // namespace zorvel::photometry
