#pragma once

#include <array>
#include <optional>

namespace zorvel::design {

// The glare and uniformity limits of a room type (EN 12464-1:2021): the highest unified glare
// rating UGR_L and the lowest uniformity U0 = Emin / Eavg on the working plane. Unset: the
// standard sets no limit for the room type.
struct RoomLimits {
    std::optional<double> maxGlareRating;
    std::optional<double> minUniformity;
};

// The limits of the room types in the order of the room type list (calc's RoomTypeNorms).
extern const std::array<RoomLimits, 14> RoomTypeLimits;

// The limits of the room type at `position` in the list; no limits for -1 (no selection) or a
// position beyond the list.
RoomLimits LimitsOfRoomType(int position);

} // namespace zorvel::design
