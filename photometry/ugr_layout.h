#pragma once

#include "calc/factor_rows.h"

#include <array>

namespace zorvel::photometry {

// The rooms and reflectances of the standard UGR table (CIE 117 / CIE 190, EN 12464-1), as
// catalogues print it.

// A room of the table in multiples of H, the height of the luminaires above the eye: `x`
// across the line of sight, `y` along it.
struct UgrRoomSize {
    int x = 0;
    int y = 0;
};

inline constexpr int UgrRoomCount = 19;
inline constexpr std::array<UgrRoomSize, UgrRoomCount> UgrRoomSizes{{
    {2, 2}, {2, 3},  {2, 4}, {2, 6}, {2, 8}, {2, 12}, {4, 2},  {4, 3},  {4, 4},  {4, 6},
    {4, 8}, {4, 12}, {8, 4}, {8, 6}, {8, 8}, {8, 12}, {12, 4}, {12, 6}, {12, 8},
}};

// The five reflectance columns (ceiling, walls, floor); the table holds them crosswise
// (columns 0 to 4), then the same five endwise (columns 5 to 9).
inline constexpr int UgrReflectanceCount = 5;
inline constexpr std::array<Reflectances, UgrReflectanceCount> UgrReflectanceColumns{{
    {0.7, 0.5, 0.2},
    {0.7, 0.3, 0.2},
    {0.5, 0.5, 0.2},
    {0.5, 0.3, 0.2},
    {0.3, 0.3, 0.2},
}};
inline constexpr int UgrColumnCount = 2 * UgrReflectanceCount;

} // namespace zorvel::photometry
