#pragma once

#include "calc/lighting_design.h"
#include "calc/util_table.h"
#include "design/arrangement.h"
#include "design/calculation_grid.h"
#include "design/point_illuminance.h"
#include "design/power.h"
#include "design/room_light_figures.h"
#include "design/room_limits.h"
#include "design/verdicts.h"
#include "photometry/direct_ratio.h"
#include "photometry/distribution_summary.h"
#include "photometry/flux_code.h"
#include "photometry/luminaire_axis.h"
#include "photometry/photometric_data.h"
#include "photometry/room_ugr.h"
#include "photometry/spacing_criterion.h"
#include "photometry/ugr_table.h"
#include "roomlight/room_model.h"

#include <optional>
#include <vector>

namespace zorvel::design {

// What the design needs of a luminaire type's photometry, prepared once when the type is
// chosen rather than for every room.
struct LuminairePhotometry {
    photometry::PhotometricData data;
    photometry::DistributionSummary summary; // of data
    double downwardRatio = 0;                // DLOR, fraction of the lamp flux
    // Direct ratio at each standard room index, by the method the type's utilization table was
    // made with: the share of the downward flux that reaches the working plane directly.
    photometry::PerRoomIndex directRatios{};
};

LuminairePhotometry PrepareLuminairePhotometry(photometry::PhotometricData data,
                                               photometry::DirectRatioMethod method);

// The direct ratio at `roomIndex`, between the standard room indices as the utilization lookup
// interpolates its factors (the end value below 0.6 and above 5).
double DirectRatioAt(const photometry::PerRoomIndex& directRatios, double roomIndex);

// Everything a room's lighting design is computed from.
struct RoomDesignInput {
    const LightingDesign& design;      // room, reflectances, room index, Kz, lamps per luminaire
    double count;                      // luminaires wanted: a whole number
    const UtilTable& utilTable;        // of the chosen type
    double avgToMinRatio;              // the type's stored z = Eavg / Emin
    double lampFlux;                   // lm, of one lamp of the chosen kind
    std::optional<double> lampWatts{}; // W of one lamp; unset: unknown
    int roomTypePosition = -1;         // in the room type list; -1: none
    const LuminairePhotometry* photometry = nullptr;               // none: no point check
    std::optional<photometry::SpacingCriteria> spacingCriterion{}; // none: spacings not checked
    // Luminaires usually sit end to end in their rows, their length along the rows.
    photometry::LuminaireAxis orientation = photometry::LuminaireAxis::AlongRoomLength;
    std::optional<Arrangement> arrangement{}; // the user's own instead of the chosen one
    // The type's UGR table (the luminaires at the ceiling); none: no glare rating.
    const photometry::UgrTable* ugrTable = nullptr;
    // The room's light model (RoomModelFor of the same design), prepared once for many designs
    // of one room; none, or one made for another room: made here.
    const roomlight::RoomModel* roomModel = nullptr;
};

// The luminaires' height above the working plane, m: they hang at the ceiling.
inline double HeightAbovePlane(const LightingDesign& design) {
    return design.RoomHeight - design.PlaneHeight;
}

// The height above the floor of the cylindrical illuminance, m.
inline constexpr double CylinderHeight = 1.2;

// What the point check of every design in the room of `design` shares: the room's surfaces
// cut into patches, the exchange of light between them and the way it reaches the calculation
// grid and the points of cylindrical illuminance (the grid's points at CylinderHeight, none
// when the room is no higher). Nothing for a room without a calculation grid or height above
// the working plane. `solution`: Precomputed when many designs will be made in the room.
std::optional<roomlight::RoomModel>
RoomModelFor(const LightingDesign& design,
             roomlight::Solution solution = roomlight::Solution::Iterated);

// Why a room got no plan.
enum class LayoutStatus {
    LaidOut,
    NoCount,      // the count is not a whole number from 1 to MaxDesignLuminaires
    UnusableRoom, // a side or the height above the working plane is not above 0
};

// Why the point check did not run.
enum class PointCheckStatus {
    Done,
    NoLayout,     // no plan (see LayoutStatus)
    NoPhotometry, // the type has no light distribution
    NoGrid,       // the room is too large for a grid
    TooLarge,     // grid points x luminaires beyond MaxPointEvaluations
};

// The most luminaire-to-point evaluations of one point check.
inline constexpr double MaxPointEvaluations = 4e6;

// The illuminances on the calculation grid, maintained (divided by the safety factor), lx: the
// light straight from the luminaires and the light the room's surfaces return, found point by
// point with the inter-reflections of the empty room.
struct PointCheck {
    std::vector<double> illuminance; // at each grid point, [iy * xs.size() + ix]
    std::vector<double> direct;      // its part straight from the luminaires, likewise
    double minimum = 0;
    double average = 0;
    double maximum = 0;
    double uniformity = 0;    // U0 = minimum / average
    PlanPoint minimumAt;      // the first grid point, row by row, with the minimum
    double avgToMinRatio = 0; // average / minimum, to set against the type's stored z
    double directRatio = 0;   // DR at the room index
    // The utilization factor's direct part: DLOR x DR, the flux falling on the working plane
    // straight from the luminaires as a fraction of the lamp flux; the rest of UF is light from
    // the room's surfaces.
    double directShare = 0;
};

// Everything the design window shows of a room.
struct RoomDesign {
    LayoutStatus layoutStatus = LayoutStatus::NoCount;
    Arrangement arrangement; // as placed: the chosen one or the caller's own
    std::vector<PlanPoint> luminairePositions;
    double heightAbovePlane = 0; // m, ceiling to working plane
    Spacings spacings;
    std::optional<Spacings> spacingLimits; // SC x height; unset without a criterion
    SpacingVerdict spacingVerdict = SpacingVerdict::NoCriterion;
    // The fewest luminaires that meet every limit, when not the placed arrangement, and the
    // illuminance its verdict judged (see design/proposal.h); ComputeRoomDesign leaves them
    // unset.
    std::optional<Arrangement> proposal;
    std::optional<double> proposalIlluminance;

    double utilization = 0; // UF of the room, from the type's table
    // The illuminance of the placed count by the lumen method, as the main window computes it:
    // the minimum under Russian norms, the average under European norms.
    double placedIlluminance = 0;
    double lumenAverage = 0;        // the lumen method's average for the placed count, either norms
    double requiredIlluminance = 0; // lx, of the design's norm system

    std::optional<CalculationGrid> grid;
    PointCheckStatus pointCheckStatus = PointCheckStatus::NoLayout;
    std::optional<PointCheck> pointCheck;
    double storedAvgToMinRatio = 0; // the type's z

    // Power, with W/m2 per 100 lx of the point check's average (of the lumen average when the
    // type has no photometry). Unset when the lamp wattage is unknown.
    std::optional<PowerFigures> power;

    RoomLimits limits; // of the room type
    // UGR looking along the room's length (along the rows) and across it, from the type's UGR
    // table; unset without a table or a rating.
    std::optional<photometry::RoomUgrRating> glare;

    // The room's surfaces and the cylindrical illuminance, from the point calculation with the
    // room's inter-reflections; unset when the point check did not run.
    std::optional<RoomSurfaceFigures> surfaces;
    std::optional<CylindricalFigures> cylindrical;

    RoomVerdicts verdicts; // of the illuminance, the point check and the glare
};

// The lighting design of the room of `input`. Never throws on bad numbers: what cannot be
// computed is left unset, with its status saying why.
RoomDesign ComputeRoomDesign(const RoomDesignInput& input);

} // namespace zorvel::design
