#pragma once

#include <array>
#include <optional>

namespace zorvel::dbtool {

// What `zorvel-db rank` is told of the room; unset values take the main window's defaults.
struct RankArguments {
    std::optional<std::array<double, 3>> size;         // --size: length, width, height, m
    double plane = 0.8;                                // --plane: working plane above the floor, m
    std::array<double, 3> reflectances{0.7, 0.5, 0.3}; // --reflect: ceiling, walls, floor
    std::optional<double> lux;                         // --lux: required illuminance
    bool european = false;                             // --norms en
    int roomTypePosition = -1;                         // --room-type N, from 0; -1: none
    std::optional<double> safetyFactor;                // --kz
};

} // namespace zorvel::dbtool
