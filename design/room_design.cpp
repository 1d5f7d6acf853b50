#include "design/room_design.h"

#include "calc/illuminance.h"
#include "design/room_judgement.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvel::design {

LuminairePhotometry PrepareLuminairePhotometry(photometry::PhotometricData data,
                                               photometry::DirectRatioMethod method) {
    LuminairePhotometry prepared;
    prepared.summary = photometry::SummariseDistribution(data);
    prepared.downwardRatio = prepared.summary.output.downward;
    prepared.directRatios = photometry::DirectRatiosOf(prepared.summary, method);
    prepared.data = std::move(data);
    return prepared;
}

double DirectRatioAt(const photometry::PerRoomIndex& directRatios, double roomIndex) {
    const RowPair r = RoomIndexBands(roomIndex);
    const double lower = directRatios[static_cast<std::size_t>(r.lower)];
    if (r.lower == r.upper) {
        return lower;
    }
    const double upper = directRatios[static_cast<std::size_t>(r.upper)];
    const double from = RowRoomIndex[static_cast<std::size_t>(r.lower)];
    const double to = RowRoomIndex[static_cast<std::size_t>(r.upper)];
    return lower + (upper - lower) * (roomIndex - from) / (to - from);
}

namespace {

std::optional<int> WholeCount(double count) {
    if (!(count >= 1) || count > MaxDesignLuminaires || count != std::floor(count)) {
        return std::nullopt;
    }
    return static_cast<int>(count);
}

// The lumen method's average for `count` luminaires, whichever norms the design is under.
double LumenAverage(const LightingDesign& design, double utilization, double lampFlux, int count) {
    LightingDesign averageNorms = design;
    averageNorms.NormSystem = EuropeanNorms;
    return IlluminanceForCount(averageNorms, utilization, 1, lampFlux, count);
}

PointCheck CheckPoints(const RoomDesignInput& input, const RoomDesign& room,
                       const CalculationGrid& grid) {
    const LightingDesign& design = input.design;
    const LuminairePhotometry& photometry = *input.photometry;
    const double luminaireFlux = input.lampFlux * design.LampsPerLuminaire;
    const int count = room.arrangement.Count();

    PointCheck check;
    check.directRatio = DirectRatioAt(photometry.directRatios, design.RoomIndexOrZero());
    check.directShare = photometry.downwardRatio * check.directRatio;
    // A table from elsewhere may give less than the direct part: no light is taken away.
    const double reflectedShare = std::max(0.0, room.utilization - check.directShare);
    check.reflectedIlluminance = reflectedShare * count * luminaireFlux / design.RoomLength /
                                 design.RoomWidth / design.SafetyFactor;

    const IntensitySource source(photometry.data, photometry.summary.referenceFlux, luminaireFlux);
    const LuminaireLayout layout{room.luminairePositions, room.heightAbovePlane, input.orientation};
    check.illuminance = DirectIlluminanceOnGrid(source, layout, grid);
    for (double& e : check.illuminance) {
        e = e / design.SafetyFactor + check.reflectedIlluminance;
    }

    const auto [low, high] =
        std::minmax_element(check.illuminance.begin(), check.illuminance.end());
    const auto lowIndex = static_cast<std::size_t>(low - check.illuminance.begin());
    check.minimum = *low;
    check.maximum = *high;
    check.minimumAt = {grid.xs[lowIndex % grid.xs.size()], grid.ys[lowIndex / grid.xs.size()]};
    double sum = 0;
    for (const double e : check.illuminance) {
        sum += e;
    }
    check.average = sum / static_cast<double>(check.illuminance.size());
    check.uniformity = check.average > 0 ? check.minimum / check.average : 0;
    check.avgToMinRatio = check.minimum > 0 ? check.average / check.minimum : 0;
    return check;
}

// The room's UGR from the type's table: the luminaires at the ceiling, each giving the flux of
// its lamps, the room's own ceiling and wall reflectances.
std::optional<photometry::RoomUgrRating> RoomGlare(const RoomDesignInput& input) {
    const LightingDesign& design = input.design;
    photometry::UgrRoom room;
    room.length = design.RoomLength;
    room.width = design.RoomWidth;
    room.luminaireHeight = design.RoomHeight;
    room.surfaces = design.Surfaces;
    room.axis = input.orientation;
    return photometry::RoomUgr(*input.ugrTable, room, input.lampFlux * design.LampsPerLuminaire);
}

void LayOut(const RoomDesignInput& input, RoomDesign& room) {
    const LightingDesign& design = input.design;
    const double length = design.RoomLength;
    const double width = design.RoomWidth;
    const std::optional<int> count = WholeCount(input.count);
    if (!count) {
        room.layoutStatus = LayoutStatus::NoCount;
        return;
    }
    const auto usable = [](double metres) { return metres > 0 && std::isfinite(metres); };
    if (!usable(length) || !usable(width) || !usable(room.heightAbovePlane)) {
        room.layoutStatus = LayoutStatus::UnusableRoom;
        return;
    }
    std::optional<Arrangement> arrangement = input.arrangement;
    if (!arrangement) {
        arrangement = ChooseArrangement(length, width, *count);
    }
    if (!arrangement) {
        room.layoutStatus = LayoutStatus::UnusableRoom; // proportions beyond a double
        return;
    }
    if (arrangement->rows < 1 || arrangement->perRow < 1 ||
        arrangement->Count() > MaxDesignLuminaires) {
        room.layoutStatus = LayoutStatus::NoCount;
        return;
    }
    room.layoutStatus = LayoutStatus::LaidOut;
    room.arrangement = *arrangement;
    room.luminairePositions = LuminairePositions(room.arrangement, length, width);
    room.spacings = SpacingsOf(room.arrangement, length, width);
    if (input.spacingCriterion) {
        room.spacingLimits =
            SpacingLimits(*input.spacingCriterion, input.orientation, room.heightAbovePlane);
    }
    room.spacingVerdict = CheckSpacings(room.spacings, room.spacingLimits);
}

} // namespace

RoomDesign ComputeRoomDesign(const RoomDesignInput& input) {
    const LightingDesign& design = input.design;
    RoomDesign room;
    room.limits = LimitsOfRoomType(input.roomTypePosition, design.NormSystem);
    room.storedAvgToMinRatio = input.avgToMinRatio;
    room.requiredIlluminance = design.RequiredIlluminance();
    room.utilization = LookupUtilization(input.utilTable, design);
    // The luminaires hang at the ceiling.
    room.heightAbovePlane = design.RoomHeight - design.PlaneHeight;
    room.grid = MakeCalculationGrid(design.RoomLength, design.RoomWidth);

    LayOut(input, room);
    if (room.layoutStatus != LayoutStatus::LaidOut) {
        room.pointCheckStatus = PointCheckStatus::NoLayout;
        return room;
    }
    const int count = room.arrangement.Count();
    room.placedIlluminance =
        IlluminanceForCount(design, room.utilization, input.avgToMinRatio, input.lampFlux, count);
    room.lumenAverage = LumenAverage(design, room.utilization, input.lampFlux, count);

    if (input.photometry == nullptr) {
        room.pointCheckStatus = PointCheckStatus::NoPhotometry;
    } else if (!room.grid) {
        room.pointCheckStatus = PointCheckStatus::NoGrid;
    } else if (static_cast<double>(room.grid->PointCount()) * count > MaxPointEvaluations) {
        room.pointCheckStatus = PointCheckStatus::TooLarge;
    } else {
        room.pointCheck = CheckPoints(input, room, *room.grid);
        room.pointCheckStatus = PointCheckStatus::Done;
    }

    const double average = room.pointCheck ? room.pointCheck->average : room.lumenAverage;
    room.power = ComputePower(count, design.LampsPerLuminaire, input.lampWatts,
                              design.RoomLength * design.RoomWidth, average);
    if (input.ugrTable != nullptr) {
        room.glare = RoomGlare(input);
    }
    JudgeRoomDesign(room, design.NormSystem);
    return room;
}

} // namespace zorvel::design
