#include "design/point_illuminance.h"

#include "photometry/light_distribution.h"

#include <cmath>
#include <numbers>

namespace zorvel::design {

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

std::vector<PlanPoint> LuminairePositions(const Arrangement& arrangement, double length,
                                          double width) {
    std::vector<PlanPoint> positions;
    if (arrangement.rows < 1 || arrangement.perRow < 1) {
        return positions;
    }
    positions.reserve(static_cast<std::size_t>(arrangement.Count()));
    const Spacings s = SpacingsOf(arrangement, length, width);
    for (int row = 0; row < arrangement.rows; ++row) {
        for (int i = 0; i < arrangement.perRow; ++i) {
            positions.push_back({(i + 0.5) * s.alongRows, (row + 0.5) * s.acrossRows});
        }
    }
    return positions;
}

IntensitySource::IntensitySource(const photometry::PhotometricData& data, double referenceFlux,
                                 double luminaireFlux)
    : data_(data) {
    // IntensityPerKlm * flux / 1000, with the reference flux found once instead of at every
    // point.
    if (referenceFlux > 0 && std::isfinite(luminaireFlux)) {
        candelaPerFileCandela_ = luminaireFlux / referenceFlux;
    }
}

IntensitySource::IntensitySource(const photometry::PhotometricData& data, double luminaireFlux)
    : IntensitySource(data, photometry::ReferenceFlux(data), luminaireFlux) {}

double IntensitySource::At(double cDegrees, double gammaDegrees) const {
    return photometry::IntensityAt(data_, cDegrees, gammaDegrees) * candelaPerFileCandela_;
}

double AzimuthC(double dx, double dy, photometry::LuminaireAxis orientation) {
    // Components along C0 and along C90 (C90 anticlockwise of C0).
    double alongC0 = dx;
    double alongC90 = dy;
    if (orientation == photometry::LuminaireAxis::AlongRoomLength) { // C0 along +y
        alongC0 = dy;
        alongC90 = -dx;
    }
    const double c = std::atan2(alongC90, alongC0) * DegreesPerRadian;
    return c < 0 ? c + 360.0 : c;
}

double DirectIlluminanceAt(const IntensitySource& source, const LuminaireLayout& layout,
                           PlanPoint point) {
    const double h = layout.heightAbovePlane;
    if (!(h > 0)) {
        return 0;
    }
    double sum = 0;
    for (const PlanPoint& luminaire : layout.positions) {
        const double dx = point.x - luminaire.x;
        const double dy = point.y - luminaire.y;
        const double horizontal = std::hypot(dx, dy);
        const double distanceSquared = horizontal * horizontal + h * h;
        const double cosGamma = h / std::sqrt(distanceSquared);
        const double gamma = std::atan2(horizontal, h) * DegreesPerRadian;
        const double c = AzimuthC(dx, dy, layout.orientation);
        sum += source.At(c, gamma) * cosGamma / distanceSquared;
    }
    return sum;
}

std::vector<double> DirectIlluminanceOnGrid(const IntensitySource& source,
                                            const LuminaireLayout& layout,
                                            const CalculationGrid& grid) {
    std::vector<double> values;
    values.reserve(grid.xs.size() * grid.ys.size());
    for (const double y : grid.ys) {
        for (const double x : grid.xs) {
            values.push_back(DirectIlluminanceAt(source, layout, {x, y}));
        }
    }
    return values;
}

} // namespace zorvel::design
