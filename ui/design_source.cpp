#include "ui/design_source.h"

#include "db/photometric_file_check.h"
#include "photometry/photometric_file.h"
#include "photometry/photometry_error.h"
#include "photometry/room_ugr.h"
#include "photometry/spacing_criterion.h"

#include <vector>

namespace zorvel {

namespace {

// The catalogues' grid for UGR tables: luminaires a quarter of their height above the eye apart.
constexpr double UgrSpacingToHeight = 0.25;

// The room's UGR from the luminaire's table: the luminaires at the ceiling, their length (the
// C90-C270 axis) along the rows, which run along the room's length.
design::GlareEvaluator GlareFrom(const photometry::UgrTable& table) {
    return [&table](const design::RoomDesignInput& input,
                    const design::Arrangement&) -> std::optional<design::GlareRating> {
        const LightingDesign& d = input.design;
        photometry::UgrRoom room;
        room.length = d.RoomLength;
        room.width = d.RoomWidth;
        room.luminaireHeight = d.RoomHeight;
        room.surfaces = d.Surfaces;
        room.axis = input.orientation == design::LuminaireOrientation::C0AcrossRows
                        ? photometry::LuminaireAxis::AlongRoomLength
                        : photometry::LuminaireAxis::AcrossRoomLength;
        const auto rating = photometry::RoomUgr(table, room, input.lampFlux * d.LampsPerLuminaire);
        if (!rating) {
            return std::nullopt;
        }
        return design::GlareRating{rating->acrossLength, rating->alongLength};
    };
}

} // namespace

std::optional<std::filesystem::path> FindTypePhotometryFile(const CatalogueRow& type) {
    const std::vector<std::filesystem::path> kept = KeptPhotometricFiles({}, type.TableFile);
    if (kept.empty()) {
        return std::nullopt;
    }
    return kept.front(); // the EULUMDAT file before the IES one
}

TypePhotometry LoadTypePhotometry(const CatalogueRow& type) {
    TypePhotometry result;
    const std::optional<std::filesystem::path> path = FindTypePhotometryFile(type);
    if (!path) {
        return result;
    }
    result.fileName = path->filename().string();
    try {
        // The bundled tables were made by the flux code method; the direct ratios follow it.
        result.prepared = design::PrepareLuminairePhotometry(
            photometry::ReadPhotometricFile(*path), photometry::DirectRatioMethod::FluxCode);
    } catch (const photometry::PhotometryError& error) {
        result.problem = "Фотометрический файл «" + result.fileName +
                         "» не прочитан и не используется (" + error.russianReason() + ").";
    } catch (const std::exception&) {
        result.problem =
            "Фотометрический файл «" + result.fileName + "» не прочитан и не используется.";
    }
    if (result.prepared && result.prepared->data.intensity.empty()) {
        result.prepared.reset();
        result.problem = "В фотометрическом файле «" + result.fileName + "» нет распределения.";
    }
    if (result.prepared) {
        const photometry::PhotometricData& data = result.prepared->data;
        const photometry::DistributionSummary& summary = result.prepared->summary;
        result.polarCurves = importer::PolarCurvesOf(data);
        const photometry::SpacingCriteria sc = photometry::SpacingCriterion(data);
        if (sc.planeC0 > 0 && sc.planeC90 > 0) {
            result.spacingCriterion = design::SpacingCriterion{sc.planeC0, sc.planeC90};
        }
        try {
            result.ugrTable = photometry::ComputeUgrTable(data, summary, UgrSpacingToHeight);
        } catch (const std::exception&) {
            // No luminous area or no light: the glare is not rated.
        }
    }
    return result;
}

DesignView ComputeDesignView(const LastCalculation& calculation,
                             std::shared_ptr<const TypePhotometry> photometry) {
    DesignView view{calculation, std::move(photometry), {}, {}};
    const LastCalculation& c = view.calculation;
    const TypePhotometry& typePhotometry = *view.photometry;
    const design::LuminairePhotometry* prepared =
        typePhotometry.prepared ? &*typePhotometry.prepared : nullptr;

    std::optional<double> lampWatts;
    if (prepared != nullptr && c.lampPosition >= 0 &&
        static_cast<std::size_t>(c.lampPosition) < prepared->data.lampSets.size()) {
        lampWatts =
            design::LampWattsOf(prepared->data.lampSets[static_cast<std::size_t>(c.lampPosition)]);
    }

    design::RoomDesignInput input{.design = c.design,
                                  .count = c.count,
                                  .utilTable = c.utilTable,
                                  .avgToMinRatio = c.type.AvgToMinRatio,
                                  .lampFlux = c.lamp.LampFlux,
                                  .lampWatts = lampWatts,
                                  .roomTypePosition = c.roomTypePosition,
                                  .photometry = prepared,
                                  .spacingCriterion = typePhotometry.spacingCriterion};
    if (prepared != nullptr && typePhotometry.ugrTable) {
        input.evaluateGlare = GlareFrom(*typePhotometry.ugrTable);
    }
    view.room = design::ComputeRoomDesign(input);

    view.facts.calculatedCount = c.count;
    view.facts.requiredLux = c.design.RequiredIlluminance();
    view.facts.norms = c.design.NormSystem;
    view.facts.hasPhotometry = prepared != nullptr;
    view.facts.roomTypeChosen = c.roomTypePosition >= 0;
    view.facts.photometryProblem = typePhotometry.problem;
    return view;
}

} // namespace zorvel
