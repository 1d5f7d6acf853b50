#include "design/calculation_grid.h"

#include <algorithm>
#include <cmath>

namespace zorvel::design {

namespace {

struct Span {
    double start = 0;
    double end = 0;
};

// The part of a side that the calculation area covers.
Span AreaAlong(double side) {
    if (side > 2 * WallBand) {
        return {WallBand, side - WallBand};
    }
    return {0, side};
}

// `count` positions at the centres of equal cells of `span`.
std::vector<double> CellCentres(const Span& span, int count) {
    std::vector<double> positions;
    positions.reserve(static_cast<std::size_t>(count));
    const double cell = (span.end - span.start) / count;
    for (int i = 0; i < count; ++i) {
        positions.push_back(span.start + (i + 0.5) * cell);
    }
    return positions;
}

bool UsableSide(double side) {
    return std::isfinite(side) && side > 0;
}

} // namespace

double GridSpacing(double longerSide) {
    return std::min(MaxGridSpacing, 0.2 * std::pow(5.0, std::log10(longerSide)));
}

int GridPointCount(double side, double spacing) {
    const double points = std::round(side / spacing);
    if (!(points >= 1)) {
        return 1;
    }
    return points > MaxGridPointsPerSide ? MaxGridPointsPerSide + 1 : static_cast<int>(points);
}

std::optional<CalculationGrid> MakeCalculationGrid(double length, double width) {
    if (!UsableSide(length) || !UsableSide(width)) {
        return std::nullopt;
    }
    const Span alongX = AreaAlong(length);
    const Span alongY = AreaAlong(width);
    const double sideX = alongX.end - alongX.start;
    const double sideY = alongY.end - alongY.start;
    const double p = GridSpacing(std::max(sideX, sideY));
    const int nx = GridPointCount(sideX, p);
    const int ny = GridPointCount(sideY, p);
    if (nx > MaxGridPointsPerSide || ny > MaxGridPointsPerSide) {
        return std::nullopt;
    }
    CalculationGrid grid;
    grid.spacing = p;
    grid.areaStartX = alongX.start;
    grid.areaEndX = alongX.end;
    grid.areaStartY = alongY.start;
    grid.areaEndY = alongY.end;
    grid.xs = CellCentres(alongX, nx);
    grid.ys = CellCentres(alongY, ny);
    return grid;
}

std::optional<CalculationGrid> UniformGrid(double length, double width, int nx, int ny) {
    if (!UsableSide(length) || !UsableSide(width) || nx < 1 || ny < 1) {
        return std::nullopt;
    }
    CalculationGrid grid;
    grid.spacing = std::max(length / nx, width / ny);
    grid.areaEndX = length;
    grid.areaEndY = width;
    grid.xs = CellCentres({0, length}, nx);
    grid.ys = CellCentres({0, width}, ny);
    return grid;
}

} // namespace zorvel::design
