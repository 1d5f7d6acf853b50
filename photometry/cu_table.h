#pragma once

#include "photometry/distribution_summary.h"

#include <array>

namespace zorvel::photometry {

// One column of a zonal-cavity coefficient-of-utilization table: effective ceiling cavity and
// wall reflectances, in percent.
struct CuColumn {
    int ceilingPercent = 0;
    int wallPercent = 0;
};

// The columns in the order datasheets print them.
inline constexpr int CuColumnCount = 18;
inline constexpr std::array<CuColumn, CuColumnCount> CuColumns{{
    {80, 70},
    {80, 50},
    {80, 30},
    {80, 10},
    {70, 70},
    {70, 50},
    {70, 30},
    {70, 10},
    {50, 50},
    {50, 30},
    {50, 10},
    {30, 50},
    {30, 30},
    {30, 10},
    {10, 50},
    {10, 30},
    {10, 10},
    {0, 0},
}};

// Rows: room cavity ratio 0, 1, ..., 10.
inline constexpr int CuRowCount = 11;

// Coefficients of utilization as fractions of the reference flux (lamp flux, or the luminaire's
// own flux for an absolute file), [room cavity ratio][column]. Not clamped: above 1 is real.
using CuTable = std::array<std::array<double, CuColumnCount>, CuRowCount>;

// The zonal-cavity table of a measured luminaire, from its distribution's summary: zonal direct
// ratios and the three-surface inter-reflection model. `floorCavityReflectance` is the effective
// floor cavity reflectance as a fraction (0.2 is the datasheet convention), 0 <= value < 1;
// std::invalid_argument otherwise.
CuTable ComputeCuTable(const DistributionSummary& summary, double floorCavityReflectance);

} // namespace zorvel::photometry
