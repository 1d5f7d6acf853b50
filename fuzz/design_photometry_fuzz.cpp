// Fuzzes the lighting design with any photometric file: what the readers accept is prepared as
// a luminaire type's photometry and designed into a small and a large room, as the design
// window does. Nothing crashes, every figure the window and its sheet show (the polar curves,
// the spacing criterion, the UGR table and rating, the illuminances, the point check, the power
// and the spacings) is finite, and the work per input stays within the fuzzer's time limit: the
// readers bound the angles, the rooms' grids and counts are the window's own.
#include "calc/util_table.h"
#include "design/design_view.h"
#include "design/type_photometry.h"
#include "photometry/formats/ies_reader.h"
#include "photometry/formats/ldt_reader.h"
#include "photometry/formats/photometry_error.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace zorvel;

void CheckFinite(double value) {
    if (!std::isfinite(value)) {
        std::abort();
    }
}

void CheckFinite(const std::vector<double>& values) {
    for (const double value : values) {
        CheckFinite(value);
    }
}

std::optional<photometry::PhotometricData> Read(std::string_view bytes) {
    try {
        return photometry::ReadLdt(bytes, "input.ldt");
    } catch (const photometry::PhotometryError&) {
    }
    try {
        return photometry::ReadIes(bytes, "input.ies");
    } catch (const photometry::PhotometryError&) {
    }
    return std::nullopt;
}

void CheckTypePhotometry(const design::TypePhotometry& type) {
    const photometry::PolarCurves& curves = type.polarCurves;
    CheckFinite(curves.gammas);
    for (const photometry::PlanePair* pair : {&curves.c0c180, &curves.c90c270}) {
        CheckFinite(pair->ahead);
        CheckFinite(pair->behind);
    }
    if (type.spacingCriterion) {
        CheckFinite(type.spacingCriterion->planeC0);
        CheckFinite(type.spacingCriterion->planeC90);
    }
    if (type.ugrTable) {
        CheckFinite(type.ugrTable->flux);
        for (const auto& room : type.ugrTable->values) {
            for (const double value : room) {
                CheckFinite(value);
            }
        }
    }
}

void CheckRoom(const design::RoomDesign& room) {
    for (const double value :
         {room.heightAbovePlane, room.spacings.alongRows, room.spacings.acrossRows,
          room.utilization, room.placedIlluminance, room.lumenAverage, room.requiredIlluminance}) {
        CheckFinite(value);
    }
    if (room.spacingLimits) {
        CheckFinite(room.spacingLimits->alongRows);
        CheckFinite(room.spacingLimits->acrossRows);
    }
    if (room.proposalIlluminance) {
        CheckFinite(*room.proposalIlluminance);
    }
    if (room.pointCheck) {
        const design::PointCheck& check = *room.pointCheck;
        CheckFinite(check.illuminance);
        CheckFinite(check.direct);
        for (const double value : {check.minimum, check.average, check.maximum, check.uniformity,
                                   check.avgToMinRatio, check.directRatio, check.directShare}) {
            CheckFinite(value);
        }
    }
    const auto checkSurface = [](const design::SurfaceFigures& figures) {
        for (const double value :
             {figures.average, figures.minimum, figures.maximum, figures.uniformity}) {
            CheckFinite(value);
        }
    };
    if (room.surfaces) {
        checkSurface(room.surfaces->walls);
        checkSurface(room.surfaces->worstWall);
        checkSurface(room.surfaces->ceiling);
    }
    if (room.cylindrical) {
        checkSurface(room.cylindrical->cylindrical);
        CheckFinite(room.cylindrical->modellingRatio);
    }
    if (room.power) {
        CheckFinite(room.power->watts);
        CheckFinite(room.power->wattsPerSquareMetre);
        if (room.power->wattsPerSquareMetrePer100Lux) {
            CheckFinite(*room.power->wattsPerSquareMetrePer100Lux);
        }
    }
    if (room.glare) {
        CheckFinite(room.glare->alongLength);
        CheckFinite(room.glare->acrossLength);
        CheckFinite(room.glare->rating);
    }
}

design::LastCalculation Calculation(double length, double width, double height, double count) {
    design::LastCalculation calculation;
    calculation.design.ComputeRoomIndex(length, width, height, 0.8, nullptr);
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            calculation.utilTable.at(column, row) = 0.3 + 0.04 * row - 0.02 * column;
        }
    }
    calculation.utilTable.FillRoomIndexColumn();
    calculation.type = {"Fuzzed", "F.TBL", "F.LMP", "F.JPG", 1.15};
    calculation.lamp = {"Lamp", 1000};
    calculation.roomTypePosition = 0;
    calculation.count = count;
    return calculation;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<photometry::PhotometricData> read =
        Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        return 0;
    }
    const auto type =
        std::make_shared<const design::TypePhotometry>(design::TypePhotometryOf(std::move(*read)));
    CheckTypePhotometry(*type);
    // A small office and a larger hall, as the window designs them.
    for (const design::LastCalculation& calculation :
         {Calculation(6, 4, 3, 6), Calculation(18, 12, 4.5, 24)}) {
        CheckRoom(design::ComputeDesignView(calculation, type).room);
    }
    return 0;
}
