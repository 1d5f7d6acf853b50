#include "design/room_limits.h"

#include "calc/lighting_design.h"

namespace zorvel::design {

static_assert(std::tuple_size_v<decltype(RoomTypeNorms)> ==
                  std::tuple_size_v<decltype(RoomTypeLimits)>,
              "one limit entry for each room type");

const std::array<RoomLimits, 14> RoomTypeLimits{{
    {19, 0.60}, // offices
    {19, 0.60}, // rooms for computer work
    {},         // living rooms
    {},         // kitchens
    {19, 0.60}, // conference rooms
    {22, 0.40}, // dining rooms and buffets
    {22, 0.40}, // sales areas
    {22, 0.40}, // entrance halls
    {25, 0.40}, // cloakrooms
    {28, 0.40}, // corridors
    {25, 0.40}, // stairs
    {25, 0.40}, // toilets
    {25, 0.40}, // showers
    {25, 0.40}, // store rooms
}};

RoomLimits LimitsOfRoomType(int position) {
    if (position < 0 || position >= static_cast<int>(RoomTypeLimits.size())) {
        return {};
    }
    return RoomTypeLimits[static_cast<std::size_t>(position)];
}

} // namespace zorvel::design
