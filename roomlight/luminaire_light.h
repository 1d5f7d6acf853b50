#pragma once

#include "photometry/luminaire_axis.h"
#include "photometry/photometric_data.h"
#include "roomlight/room_model.h"

#include <cstddef>
#include <vector>

namespace zorvel::roomlight {

// A luminaire's light distribution in cd, ready for many look-ups: the file's intensities times
// `candelaPerFileCandela`, interpolated linearly between the stored planes and angles exactly
// as the photometry reads them (0 beyond the stored gamma range), with the stored planes and
// angles found by index when they are evenly spaced.
class Distribution {
public:
    Distribution(const photometry::PhotometricData& data, double candelaPerFileCandela);

    // Intensity in cd in the direction (C, gamma), degrees; C wraps round 360.
    double At(double cDegrees, double gammaDegrees) const;
    // The flux above the horizontal, lm.
    double UpwardFlux() const { return upwardFlux_; }
    // False when every plane holds the same intensities (a rotationally symmetric luminaire):
    // the azimuth then need not be found.
    bool DependsOnAzimuth() const { return planes_.size() > 1; }
    // Whether it sends the same light either side of its C0-C180 plane (I(C) = I(360 - C)), and
    // either side of its C90-C270 plane (I(C) = I(180 - C)).
    bool AlikeAcrossC0() const { return alikeAcrossC0_; }
    bool AlikeAcrossC90() const { return alikeAcrossC90_; }

private:
    // Where gamma falls among the stored angles: the angle at or below it and its share of the
    // way to the next; `within` false beyond the stored range.
    struct GammaStep {
        std::size_t index = 0;
        double share = 0;
        bool within = false;
    };
    GammaStep StepAt(double gamma) const;
    // Whether every plane's mirror image across the plane at `axis` degrees is a stored plane
    // with the same intensities.
    bool PlanesAlikeAcross(double axis) const;
    double AlongPlane(std::size_t plane, GammaStep step) const;

    std::vector<double> planes_;
    std::vector<double> gammas_;
    std::vector<double> intensity_;   // [plane * gammas + gamma], cd
    double planeStep_ = 0;            // degrees when the planes are evenly spaced from 0, else 0
    double gammaStep_ = 0;            // degrees when the angles are evenly spaced, else 0
    double perPlaneStep_ = 0;         // 1 / planeStep_, or 0
    double perGammaStep_ = 0;         // 1 / gammaStep_, or 0
    std::vector<double> perGammaGap_; // 1 / (gammas_[j + 1] - gammas_[j])
    std::vector<double> perPlaneGap_; // 1 / the gap from plane p to the next, round past 360
    double upwardFlux_ = 0;
    bool alikeAcrossC0_ = false;
    bool alikeAcrossC90_ = false;
};

// The luminaires of a room, all alike and turned the same way, their luminous openings flush
// with the ceiling.
struct Luminaires {
    const Distribution* distribution = nullptr;
    std::vector<PlanPoint> positions;
    // Which way their length (the C90-C270 axis) lies: along the room's length (x, C0 pointing
    // along +y) or across it (y, C0 along +x).
    photometry::LuminaireAxis orientation = photometry::LuminaireAxis::AlongRoomLength;
    // The luminous opening, m: `length` along C90-C270, `width` along C0-C180; a width of 0
    // marks a round opening of diameter `length`.
    double openingLength = 0;
    double openingWidth = 0;
};

// A luminaire whose opening is larger than a fifth of its distance to the point lit is taken
// as this many pieces or fewer along each side, each a point source with its share of the
// intensity, so that no piece is larger than a fifth of its distance.
inline constexpr int MaxOpeningPieces = 16;

// The azimuth C, degrees in [0, 360), of a direction with plan components `dx`, `dy`, for
// luminaires turned by `orientation`.
double AzimuthC(double dx, double dy, photometry::LuminaireAxis orientation);

// Illuminance, lx, straight from the luminaires (at `ceiling` m) on a small surface at `point`
// facing `normal` (a unit vector).
double DirectAt(const Luminaires& luminaires, double ceiling, Vec3 point, Vec3 normal);

// The average illuminance, lx, straight from the luminaires on `patch`: at its centre, or, for a
// luminaire nearer than a few of the patch's diagonals, over up to 4 x 4 equal parts of it.
double DirectOnPatch(const Luminaires& luminaires, double ceiling, const Patch& patch);

// Cylindrical illuminance straight from the luminaires at `point`, and the horizontal
// illuminance there, lx.
struct CylinderLight {
    double cylindrical = 0;
    double horizontal = 0;
};
CylinderLight DirectAtCylinder(const Luminaires& luminaires, double ceiling, Vec3 point);

} // namespace zorvel::roomlight
