#include "design/room_design.h"

#include "calc/illuminance.h"
#include "design/room_judgement.h"
#include "roomlight/room_light.h"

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

// The plan points of `grid`, row by row.
std::vector<roomlight::PlanPoint> GridPoints(const CalculationGrid& grid) {
    std::vector<roomlight::PlanPoint> points;
    points.reserve(grid.xs.size() * grid.ys.size());
    for (const double y : grid.ys) {
        for (const double x : grid.xs) {
            points.push_back({x, y});
        }
    }
    return points;
}

} // namespace

std::optional<roomlight::RoomModel> RoomModelFor(const LightingDesign& design,
                                                 roomlight::Solution solution) {
    const std::optional<CalculationGrid> grid =
        MakeCalculationGrid(design.RoomLength, design.RoomWidth);
    const auto usable = [](double metres) { return metres > 0 && std::isfinite(metres); };
    if (!grid || !usable(design.RoomHeight) || !usable(design.RoomHeight - design.PlaneHeight) ||
        !(design.PlaneHeight >= 0)) {
        return std::nullopt;
    }
    std::vector<roomlight::PlanPoint> points = GridPoints(*grid);
    std::vector<roomlight::PlanPoint> cylinders;
    if (design.RoomHeight > CylinderHeight) {
        cylinders = points;
    }
    const roomlight::RoomBox box{design.RoomLength, design.RoomWidth, design.RoomHeight,
                                 design.Surfaces};
    return roomlight::RoomModel(box, design.PlaneHeight, std::move(points), CylinderHeight,
                                std::move(cylinders), {}, solution);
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

// Whether `model` was made for the room of `design` and its calculation grid.
bool ModelFits(const roomlight::RoomModel& model, const LightingDesign& design,
               const CalculationGrid& grid) {
    const roomlight::RoomBox& box = model.Box();
    const Reflectances& r = box.reflectances;
    return box.length == design.RoomLength && box.width == design.RoomWidth &&
           box.height == design.RoomHeight && model.PlaneHeight() == design.PlaneHeight &&
           r.ceiling == design.Surfaces.ceiling && r.walls == design.Surfaces.walls &&
           r.floor == design.Surfaces.floor &&
           model.PlanePoints().size() == static_cast<std::size_t>(grid.PointCount());
}

SurfaceFigures FiguresOf(const roomlight::Spread& spread, double safetyFactor) {
    SurfaceFigures figures;
    figures.minimum = spread.minimum / safetyFactor;
    figures.average = spread.average / safetyFactor;
    figures.maximum = spread.maximum / safetyFactor;
    figures.uniformity = figures.average > 0 ? figures.minimum / figures.average : 0;
    return figures;
}

RoomSurfaceFigures SurfaceFiguresOf(const roomlight::RoomModel& model,
                                    const roomlight::RoomLight& light, double safetyFactor) {
    RoomSurfaceFigures figures;
    figures.walls = FiguresOf(roomlight::SpreadOverWalls(model, light.patchTotal), safetyFactor);
    figures.ceiling = FiguresOf(
        roomlight::SpreadOverSurface(model, light.patchTotal, roomlight::Surface::Ceiling),
        safetyFactor);
    for (int wall = 0; wall < roomlight::WallCount; ++wall) {
        const auto surface =
            static_cast<roomlight::Surface>(static_cast<int>(roomlight::Surface::WallAtY0) + wall);
        const SurfaceFigures one =
            FiguresOf(roomlight::SpreadOverSurface(model, light.patchTotal, surface), safetyFactor);
        if (wall == 0 || one.average < figures.worstWall.average) {
            figures.worstWall = one;
            figures.worstWallIndex = wall;
        }
    }
    return figures;
}

std::optional<CylindricalFigures> CylindricalFiguresOf(const roomlight::RoomLight& light,
                                                       double safetyFactor) {
    if (light.cylindrical.empty()) {
        return std::nullopt;
    }
    CylindricalFigures figures;
    figures.cylindrical = FiguresOf(roomlight::SpreadOf(light.cylindrical), safetyFactor);
    double sum = 0;
    int counted = 0;
    for (std::size_t i = 0; i < light.cylindrical.size(); ++i) {
        if (light.horizontalAtCylinders[i] > 0) {
            sum += light.cylindrical[i] / light.horizontalAtCylinders[i];
            ++counted;
        }
    }
    figures.modellingRatio = counted > 0 ? sum / counted : 0;
    return figures;
}

PointCheck CheckPoints(const RoomDesignInput& input, const roomlight::RoomModel& model,
                       RoomDesign& room, const CalculationGrid& grid) {
    const LightingDesign& design = input.design;
    const LuminairePhotometry& photometry = *input.photometry;
    const double luminaireFlux = input.lampFlux * design.LampsPerLuminaire;

    PointCheck check;
    check.directRatio = DirectRatioAt(photometry.directRatios, design.RoomIndexOrZero());
    check.directShare = photometry.downwardRatio * check.directRatio;

    const double referenceFlux = photometry.summary.referenceFlux;
    const double candelaPerFileCandela =
        referenceFlux > 0 && std::isfinite(luminaireFlux) ? luminaireFlux / referenceFlux : 0;
    const roomlight::Distribution distribution(photometry.data, candelaPerFileCandela);
    roomlight::Luminaires luminaires;
    luminaires.distribution = &distribution;
    luminaires.orientation = input.orientation;
    luminaires.openingLength = photometry.data.luminousArea.length;
    luminaires.openingWidth = photometry.data.luminousArea.width;
    for (const PlanPoint& p : room.luminairePositions) {
        luminaires.positions.push_back({p.x, p.y});
    }
    const roomlight::RoomLight light = roomlight::ComputeRoomLight(model, luminaires);

    const double kz = design.SafetyFactor;
    check.illuminance = light.planeTotal;
    check.direct = light.planeDirect;
    for (std::size_t i = 0; i < check.illuminance.size(); ++i) {
        check.illuminance[i] /= kz;
        check.direct[i] /= kz;
    }
    room.surfaces = SurfaceFiguresOf(model, light, kz);
    room.cylindrical = CylindricalFiguresOf(light, kz);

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
    room.heightAbovePlane = HeightAbovePlane(design);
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
    } else if (input.roomModel != nullptr && ModelFits(*input.roomModel, design, *room.grid)) {
        room.pointCheck = CheckPoints(input, *input.roomModel, room, *room.grid);
    } else if (const std::optional<roomlight::RoomModel> model = RoomModelFor(design)) {
        room.pointCheck = CheckPoints(input, *model, room, *room.grid);
    } else {
        room.pointCheckStatus = PointCheckStatus::NoGrid;
    }
    if (room.pointCheck) {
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
