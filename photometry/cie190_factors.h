#pragma once

#include <array>

namespace zorvel::photometry {

// The factors of CIE 190 that turn a luminaire's zonal fluxes into the indirect illuminance of
// the walls of a UGR-table room, the source of the observer's background luminance.

// F_GL1 to F_GL4 (Table 4) for room index k = X·Y / (X + Y): the fraction of each of the
// cumulative downward fluxes Φ1 to Φ4 that lands on the floor directly. k is taken to two
// decimals, as the table lists it; between its rows the factors are linear in k, beyond them
// held at the first or last row.
std::array<double, 4> FloorGainFactors(double roomIndex);

// F_T of Table 5: how much of the flux reaching floor, walls and ceiling ends up as wall
// illuminance after interreflection.
struct TransferFactors {
    double floorToWall = 0;       // F_T,FW
    double wallToWallLessOne = 0; // F_T,WW - 1 (the direct part excluded)
    double ceilingToWall = 0;     // F_T,CW
};

// For room `room` of UgrRoomSizes and reflectance column `column` of UgrReflectanceColumns
// (0 to 4); both must be in range.
TransferFactors Cie190TransferFactors(int room, int column);

} // namespace zorvel::photometry
