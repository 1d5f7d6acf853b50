#pragma once

#include <array>

namespace zorvel {

class LightingDesign;

// Room index of each of the ten table rows; column 7 of every UtilTable holds these values.
inline constexpr std::array<double, 10> RowRoomIndex{0.6, 0.8, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5};

inline constexpr int UtilTableRows = 10;
inline constexpr int UtilFactorColumns = 7; // columns 0..6 hold factors, column 7 the room index
inline constexpr int UtilTableColumns = 8;

// The utilization table of one luminaire type: 10 rows (room indices 0.6..5) by 8 columns,
// addressed as (column, row). Factors are plain fractions.
struct UtilTable {
    std::array<std::array<double, UtilTableColumns>, UtilTableRows> cells{}; // [row][column]

    double at(int column, int row) const { return cells[row][column]; }
    double& at(int column, int row) { return cells[row][column]; }

    // Writes RowRoomIndex into column 7.
    void FillRoomIndexColumn();
};

// The pair of factor columns whose mean serves a reflectance combination; {0, 0} for a
// combination outside the offered steps.
struct ColumnPair {
    int first;
    int second;
};
ColumnPair ReflectanceColumns(double ceiling, double wall, double floor);

// The lower and upper table rows between which the factor for room index `i` is interpolated.
struct RowPair {
    int lower;
    int upper;
};
RowPair RoomIndexBands(double roomIndex);

// The utilization factor for the design's reflectances and room index (unset counts as 0).
double LookupUtilization(const UtilTable& table, const LightingDesign& design);

} // namespace zorvel
