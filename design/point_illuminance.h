#pragma once

#include "design/arrangement.h"
#include "design/calculation_grid.h"
#include "photometry/photometric_data.h"

#include <vector>

namespace zorvel::design {

// A point of the plan, m (x along the length, y across the width).
struct PlanPoint {
    double x = 0;
    double y = 0;
};

// Where the luminaires of `arrangement` stand in a room `length` x `width`: at the centres of
// equal cells, row by row (row 0 nearest y = 0), along each row from x = 0.
std::vector<PlanPoint> LuminairePositions(const Arrangement& arrangement, double length,
                                          double width);

// The luminaires of a room as the point calculation sees them: point sources at
// `heightAbovePlane` m above the working plane, all turned the same way.
struct LuminaireLayout {
    std::vector<PlanPoint> positions;
    double heightAbovePlane = 0; // m, > 0
    photometry::LuminaireAxis orientation = photometry::LuminaireAxis::AlongRoomLength;
};

// A luminaire's light distribution scaled to the lamps it holds: intensities in cd are the
// file's cd/klm times `luminaireFlux` / 1000.
class IntensitySource {
public:
    // `data` must outlive the source. `referenceFlux` in lm is data's (the reference flux of
    // its DistributionSummary); `luminaireFlux` in lm: the chosen lamp's flux times the lamps in
    // one luminaire.
    IntensitySource(const photometry::PhotometricData& data, double referenceFlux,
                    double luminaireFlux);
    // The same, finding data's reference flux itself (an integration for an absolute file).
    IntensitySource(const photometry::PhotometricData& data, double luminaireFlux);

    // Intensity in cd in the direction (C, gamma), degrees, as the photometry interpolates it.
    double At(double cDegrees, double gammaDegrees) const;

private:
    const photometry::PhotometricData& data_;
    double candelaPerFileCandela_ = 0; // luminaireFlux / the file's reference flux
};

// The azimuth C, degrees, of the direction from a luminaire to a point `dx`, `dy` m away in
// the plan. C is counted from the C0 direction towards the C90 direction, C90 lying 90 degrees
// anticlockwise of C0 seen from above (from +x towards +y when C0 points along +x). C0 points
// along +y when the luminaires lie along the room's length, along +x when they lie across it.
double AzimuthC(double dx, double dy, photometry::LuminaireAxis orientation);

// Direct illuminance, lx, at `point` of the working plane from every luminaire of `layout`,
// by the inverse-square cosine law: the sum of I(C, gamma) * cos(gamma) / distance^2.
double DirectIlluminanceAt(const IntensitySource& source, const LuminaireLayout& layout,
                           PlanPoint point);

// The same at every point of `grid`, ordered row by row: [iy * xs.size() + ix].
std::vector<double> DirectIlluminanceOnGrid(const IntensitySource& source,
                                            const LuminaireLayout& layout,
                                            const CalculationGrid& grid);

} // namespace zorvel::design
