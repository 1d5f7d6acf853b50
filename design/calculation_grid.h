#pragma once

#include <optional>
#include <vector>

namespace zorvel::design {

// The points on the working plane where the illuminance is checked (EN 12464-1:2021 grid).
// The calculation area is the room less a band of 0.5 m along each wall. A side of 1 m or less
// keeps its whole width (no band across it): a band would leave nothing to check.
struct CalculationGrid {
    double spacing = 0; // p = 0.2 * 5^log10(d), m, d the longer side of the calculation area
    double areaStartX = 0, areaEndX = 0; // the calculation area along the length, m
    double areaStartY = 0, areaEndY = 0; // and across the width
    std::vector<double> xs; // point positions along the length, ascending, at cell centres
    std::vector<double> ys; // and across the width

    int PointCount() const { return static_cast<int>(xs.size() * ys.size()); }
};

// Width of the band along the walls that the calculation area leaves out, m.
inline constexpr double WallBand = 0.5;

// The largest grid spacing, m.
inline constexpr double MaxGridSpacing = 10;

// The most points along one side; a larger grid is not laid out.
inline constexpr int MaxGridPointsPerSide = 2000;

// p for a calculation area whose longer side is `longerSide` m (> 0): 0.2 * 5^log10(d), at
// most MaxGridSpacing.
double GridSpacing(double longerSide);

// The number of points along a side of `side` m at spacing `spacing`: the nearest whole number
// of side / p, at least 1.
int GridPointCount(double side, double spacing);

// The grid of a room `length` x `width` (m). Nothing for a side that is not above 0 or not a
// number, or a grid above MaxGridPointsPerSide points along a side.
std::optional<CalculationGrid> MakeCalculationGrid(double length, double width);

// A grid of nx x ny points at the centres of equal cells of the whole room, for drawing and
// checking; nothing for counts below 1 or a room as above.
std::optional<CalculationGrid> UniformGrid(double length, double width, int nx, int ny);

} // namespace zorvel::design
