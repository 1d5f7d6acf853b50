#pragma once

#include "calc/lighting_design.h"
#include "calc/util_table.h"

namespace zorvel::test {

// A table with the same factor in every cell, so that the lookup gives exactly `factor`
// whatever the reflectances and the room index.
inline UtilTable UniformTable(double factor) {
    UtilTable t;
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            t.at(column, row) = factor;
        }
    }
    t.FillRoomIndexColumn();
    return t;
}

// A uniform table whose room index column is all zero, so that the lookup's interpolation
// weight is 0 / 0 and its factor not a number.
inline UtilTable TableWithoutRoomIndices() {
    UtilTable t = UniformTable(0.45);
    for (int row = 0; row < UtilTableRows; ++row) {
        t.at(7, row) = 0;
    }
    return t;
}

// Short names for the norm systems in tables of cases.
inline constexpr auto R = RussianNorms;
inline constexpr auto E = EuropeanNorms;

// A design with the given room, norms and lamps; the room index lies inside a band.
inline LightingDesign Design(NormSystemKind system, double lux, double safetyFactor, double length,
                             double width, double lamps) {
    LightingDesign d;
    d.ChooseNormSystem(system);
    d.SetIlluminance(lux);
    d.SetSafetyFactor(safetyFactor);
    d.RoomLength = length;
    d.RoomWidth = width;
    d.RoomIndex = 1.75;
    d.SetLampsPerLuminaire(lamps);
    return d;
}

} // namespace zorvel::test
