#pragma once

#include <array>

namespace zorvel {

// The shape that every utilization table of the program shares, from the photometry that
// computes the factors through the database files to the lookup: ten rows, one per room index,
// by seven factor columns, one per reference combination of surface reflectances.

inline constexpr int UtilTableRows = 10;
inline constexpr int UtilFactorColumns = 7;

// The room index of each row, row 0 first.
inline constexpr std::array<double, UtilTableRows> RowRoomIndex{0.6, 0.8, 1, 1.25, 1.5,
                                                                2,   2.5, 3, 4,    5};

// Reflectances of the three room surfaces, as fractions (0 to below 1).
struct Reflectances {
    double ceiling = 0;
    double walls = 0;
    double floor = 0;
};

// The reference reflectances of each factor column, column 0 first: the room for which the
// column's factors hold.
inline constexpr std::array<Reflectances, UtilFactorColumns> ColumnReflectances{{
    {0.7, 0.5, 0.3},
    {0.7, 0.5, 0.1},
    {0.7, 0.3, 0.1},
    {0.5, 0.5, 0.1},
    {0.5, 0.3, 0.1},
    {0.3, 0.3, 0.1},
    {0.3, 0.1, 0.1},
}};

// Utilization factors as plain fractions of the lamp flux, [row][column]. Factors above 1 are
// real (efficient luminaires in bright rooms).
using FactorRows = std::array<std::array<double, UtilFactorColumns>, UtilTableRows>;

} // namespace zorvel
