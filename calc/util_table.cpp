#include "util_table.h"

#include "lighting_design.h"

namespace zorvel {

void UtilTable::FillRoomIndexColumn() {
    for (int row = 0; row < UtilTableRows; ++row) {
        at(UtilFactorColumns, row) = RowRoomIndex[static_cast<std::size_t>(row)];
    }
}

namespace {

struct ReflectanceEntry {
    double ceiling;
    double wall;
    double floor;
    ColumnPair columns;
};

// Every combination of the offered reflectance steps and the two factor columns whose mean
// serves it. The reference combination of column k is the one that names k twice.
constexpr std::array<ReflectanceEntry, 18> ReflectanceTable{{
    {0.7, 0.5, 0.3, {0, 0}},
    {0.7, 0.3, 0.3, {0, 2}},
    {0.7, 0.1, 0.3, {2, 3}},
    {0.5, 0.5, 0.3, {2, 3}},
    {0.5, 0.3, 0.3, {3, 4}},
    {0.5, 0.1, 0.3, {4, 5}},
    {0.3, 0.5, 0.3, {4, 5}},
    {0.3, 0.3, 0.3, {4, 5}},
    {0.3, 0.1, 0.3, {5, 6}},
    {0.7, 0.5, 0.1, {1, 1}},
    {0.7, 0.3, 0.1, {2, 2}},
    {0.7, 0.1, 0.1, {2, 4}},
    {0.5, 0.5, 0.1, {3, 3}},
    {0.5, 0.3, 0.1, {4, 4}},
    {0.5, 0.1, 0.1, {4, 6}},
    {0.3, 0.5, 0.1, {4, 5}},
    {0.3, 0.3, 0.1, {5, 5}},
    {0.3, 0.1, 0.1, {6, 6}},
}};

} // namespace

ColumnPair ReflectanceColumns(double ceiling, double wall, double floor) {
    // The record holds exactly the step values listed here, so the comparison is exact.
    for (const ReflectanceEntry& entry : ReflectanceTable) {
        if (entry.ceiling == ceiling && entry.wall == wall && entry.floor == floor) {
            return entry.columns;
        }
    }
    return {0, 0};
}

RowPair RoomIndexBands(double roomIndex) {
    // Each band excludes its lower limit and includes its upper limit; below the first row
    // and above the last the end row is used alone.
    if (roomIndex <= RowRoomIndex.front()) {
        return {0, 0};
    }
    for (int row = 1; row < UtilTableRows; ++row) {
        if (roomIndex <= RowRoomIndex[static_cast<std::size_t>(row)]) {
            return {row - 1, row};
        }
    }
    return {UtilTableRows - 1, UtilTableRows - 1};
}

double LookupUtilization(const UtilTable& table, const LightingDesign& design) {
    const ColumnPair c = ReflectanceColumns(design.CeilingRefl, design.WallRefl, design.FloorRefl);
    const double i = design.RoomIndexOrZero();
    const RowPair r = RoomIndexBands(i);

    const double u1 = (table.at(c.second, r.lower) + table.at(c.first, r.lower)) / 2;
    if (r.lower == r.upper) {
        return u1;
    }
    const double u2 = (table.at(c.second, r.upper) + table.at(c.first, r.upper)) / 2;
    // Linear interpolation; the weight comes from the rows' room indices in column 7.
    const double lowerIndex = table.at(UtilFactorColumns, r.lower);
    const double upperIndex = table.at(UtilFactorColumns, r.upper);
    return u1 + (u2 - u1) * (i - lowerIndex) / (upperIndex - lowerIndex);
}

} // namespace zorvel
