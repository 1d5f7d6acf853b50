#pragma once

#include "calc/factor_rows.h"
#include "calc/lighting_design.h"

#include <array>
#include <cstddef>

namespace zorvel {

// Columns 0..6 hold the factors, column 7 the row's room index.
inline constexpr int UtilTableColumns = UtilFactorColumns + 1;

// The utilization table of one luminaire type: the rows of RowRoomIndex by 8 columns,
// addressed as (column, row). Factors are plain fractions.
struct UtilTable {
    std::array<std::array<double, UtilTableColumns>, UtilTableRows> cells{}; // [row][column]

    double at(int column, int row) const { return cells[row][column]; }
    double& at(int column, int row) { return cells[row][column]; }

    // The table of `factors`, with RowRoomIndex in column 7.
    static UtilTable FromFactors(const FactorRows& factors);
    // Columns 0..6.
    FactorRows Factors() const;

    // Writes RowRoomIndex into column 7.
    void FillRoomIndexColumn();
};

// The pair of factor columns whose mean serves a reflectance combination; {0, 0} for a
// combination outside the offered steps.
struct ColumnPair {
    int first;
    int second;
};

// The lower and upper table rows between which the factor for room index `i` is interpolated.
struct RowPair {
    int lower;
    int upper;
};

// The lookup runs on every count and every illuminance, so it is defined here, where the
// calculations can inline it.
namespace util_lookup {

struct ReflectanceEntry {
    Reflectances surfaces;
    ColumnPair columns;
};

// Every combination of the offered reflectance steps and the two factor columns whose mean
// serves it. The reference combination of column k is the one that names k twice.
inline constexpr std::array<ReflectanceEntry, 18> ReflectanceTable{{
    {{0.7, 0.5, 0.3}, {0, 0}},
    {{0.7, 0.3, 0.3}, {0, 2}},
    {{0.7, 0.1, 0.3}, {2, 3}},
    {{0.5, 0.5, 0.3}, {2, 3}},
    {{0.5, 0.3, 0.3}, {3, 4}},
    {{0.5, 0.1, 0.3}, {4, 5}},
    {{0.3, 0.5, 0.3}, {4, 5}},
    {{0.3, 0.3, 0.3}, {4, 5}},
    {{0.3, 0.1, 0.3}, {5, 6}},
    {{0.7, 0.5, 0.1}, {1, 1}},
    {{0.7, 0.3, 0.1}, {2, 2}},
    {{0.7, 0.1, 0.1}, {2, 4}},
    {{0.5, 0.5, 0.1}, {3, 3}},
    {{0.5, 0.3, 0.1}, {4, 4}},
    {{0.5, 0.1, 0.1}, {4, 6}},
    {{0.3, 0.5, 0.1}, {4, 5}},
    {{0.3, 0.3, 0.1}, {5, 5}},
    {{0.3, 0.1, 0.1}, {6, 6}},
}};

// Position of `value` among the offered `steps`, or -1 for any other value. The record holds
// exactly the step values, so the comparison is exact.
template <std::size_t N>
constexpr int StepPosition(const std::array<double, N>& steps, double value) {
    for (std::size_t k = 0; k < N; ++k) {
        if (steps[k] == value) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// ReflectanceTable rearranged so that the three step positions address the column pair
// directly: [floor][ceiling][wall], in the order of FloorSteps, CeilingSteps and WallSteps.
using ColumnsByStep =
    std::array<std::array<std::array<ColumnPair, WallSteps.size()>, CeilingSteps.size()>,
               FloorSteps.size()>;

constexpr ColumnsByStep IndexByStep() {
    ColumnsByStep byStep{};
    for (const ReflectanceEntry& entry : ReflectanceTable) {
        const auto f = static_cast<std::size_t>(StepPosition(FloorSteps, entry.surfaces.floor));
        const auto c = static_cast<std::size_t>(StepPosition(CeilingSteps, entry.surfaces.ceiling));
        const auto w = static_cast<std::size_t>(StepPosition(WallSteps, entry.surfaces.walls));
        byStep[f][c][w] = entry.columns;
    }
    return byStep;
}

inline constexpr ColumnsByStep ColumnsOfSteps = IndexByStep();

} // namespace util_lookup

inline ColumnPair ReflectanceColumns(const Reflectances& surfaces) {
    using util_lookup::StepPosition;
    const int c = StepPosition(CeilingSteps, surfaces.ceiling);
    const int w = StepPosition(WallSteps, surfaces.walls);
    const int f = StepPosition(FloorSteps, surfaces.floor);
    if (c < 0 || w < 0 || f < 0) {
        return {0, 0};
    }
    return util_lookup::ColumnsOfSteps[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]
                                      [static_cast<std::size_t>(w)];
}

inline RowPair RoomIndexBands(double roomIndex) {
    // Each band excludes its lower limit and includes its upper limit; below the first row
    // and above the last the end row is used alone. `above` counts the rows whose room index
    // does not reach `roomIndex` (all of them for a value that is no number).
    int above = 0;
    for (const double rowIndex : RowRoomIndex) {
        above += !(roomIndex <= rowIndex) ? 1 : 0;
    }
    const int upper = above < UtilTableRows ? above : UtilTableRows - 1;
    const int lower = above > 0 ? above - 1 : 0;
    return {lower, upper};
}

// The utilization factor for the design's reflectances and room index (unset counts as 0).
inline double LookupUtilization(const UtilTable& table, const LightingDesign& design) {
    const ColumnPair c = ReflectanceColumns(design.Surfaces);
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
