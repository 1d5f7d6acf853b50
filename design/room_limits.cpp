#include "design/room_limits.h"

namespace zorvel::design {

static_assert(std::tuple_size_v<decltype(RoomTypeNorms)> ==
                      std::tuple_size_v<decltype(EuropeanRoomTypeLimits)> &&
                  std::tuple_size_v<decltype(RoomTypeNorms)> ==
                      std::tuple_size_v<decltype(RussianRoomTypeLimits)>,
              "one limit entry for each room type under each norm system");

namespace {

// EN 12464-1:2021 on the illuminance of walls and ceilings in work places: walls at least
// 50 lx, the ceiling at least 30 lx, each with U0 at least 0.10; in offices, rooms of
// education and health care, where bright room surfaces matter more, 75 lx and 50 lx.
constexpr IlluminanceLimit Walls{50, 0.10};
constexpr IlluminanceLimit Ceiling{30, 0.10};
constexpr IlluminanceLimit BrightWalls{75, 0.10};
constexpr IlluminanceLimit BrightCeiling{50, 0.10};

// EN 12464-1:2021 on cylindrical illuminance, at 1.2 m for seated people: at least 50 lx with
// U0 at least 0.10 in activity areas; at least 150 lx where visual communication matters,
// as in offices and meeting rooms.
constexpr IlluminanceLimit Cylindrical{50, 0.10};
constexpr IlluminanceLimit CommunicationCylindrical{150, 0.10};

// EN 12464-1:2021 on modelling: Ez / Eh between 0.30 and 0.60 indicates good modelling.
constexpr RatioRange GoodModelling{0.30, 0.60};

constexpr RoomLimits Office{
    19, 0.60, BrightWalls, BrightCeiling, CommunicationCylindrical, GoodModelling};

constexpr RoomLimits Workplace(double maxGlareRating, double minUniformity) {
    return {maxGlareRating, minUniformity, Walls, Ceiling, Cylindrical, GoodModelling};
}

} // namespace

// Living rooms and kitchens of homes are not work places: the standard sets nothing for them.
const std::array<RoomLimits, 14> EuropeanRoomTypeLimits{{
    Office,              // offices
    Office,              // rooms for computer work
    {},                  // living rooms
    {},                  // kitchens
    Office,              // conference rooms
    Workplace(22, 0.40), // dining rooms and buffets
    Workplace(22, 0.40), // sales areas
    Workplace(22, 0.40), // entrance halls
    Workplace(25, 0.40), // cloakrooms
    Workplace(28, 0.40), // corridors
    Workplace(25, 0.40), // stairs
    Workplace(25, 0.40), // toilets
    Workplace(25, 0.40), // showers
    Workplace(25, 0.40), // store rooms
}};

// Russian norms judge the illuminance by its minimum. Their glare, uniformity, wall, ceiling and
// cylindrical limits are not entered here: none of them could be checked against the text of
// SP 52.13330.2016, and a limit the program cannot cite is left unset rather than guessed. The
// figures are shown without a verdict, and the window says so.
const std::array<RoomLimits, 14> RussianRoomTypeLimits{};

RoomLimits LimitsOfRoomType(int position, NormSystemKind norms) {
    const auto& table = norms == EuropeanNorms ? EuropeanRoomTypeLimits : RussianRoomTypeLimits;
    if (position < 0 || position >= static_cast<int>(table.size())) {
        return {};
    }
    return table[static_cast<std::size_t>(position)];
}

} // namespace zorvel::design
