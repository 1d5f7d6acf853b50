#include "design/type_photometry.h"

#include "db/check/photometric_file_check.h"
#include "photometry/formats/photometric_file.h"
#include "photometry/formats/photometry_error.h"

#include <vector>

namespace zorvel::design {

namespace {

// The catalogues' grid for UGR tables: luminaires a quarter of their height above the eye apart.
constexpr double UgrSpacingToHeight = 0.25;

} // namespace

std::optional<std::filesystem::path>
FindTypePhotometryFile(const std::filesystem::path& databaseFolder, const CatalogueRow& type) {
    const std::vector<std::filesystem::path> kept =
        KeptPhotometricFiles(databaseFolder, type.TableFile);
    if (kept.empty()) {
        return std::nullopt;
    }
    return kept.front(); // the EULUMDAT file before the IES one
}

TypePhotometry LoadTypePhotometry(const std::filesystem::path& databaseFolder,
                                  const CatalogueRow& type) {
    TypePhotometry result;
    const std::optional<std::filesystem::path> path = FindTypePhotometryFile(databaseFolder, type);
    if (!path) {
        return result;
    }
    result.fileName = path->filename().string();
    try {
        // The bundled tables were made by the flux code method; the direct ratios follow it.
        result.prepared = PrepareLuminairePhotometry(photometry::ReadPhotometricFile(*path),
                                                     photometry::DirectRatioMethod::FluxCode);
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
        result.polarCurves = photometry::PolarCurvesOf(data);
        const photometry::SpacingCriteria sc = photometry::SpacingCriterion(data);
        if (sc.planeC0 > 0 && sc.planeC90 > 0) {
            result.spacingCriterion = sc;
        }
        try {
            result.ugrTable =
                photometry::ComputeUgrTable(data, result.prepared->summary, UgrSpacingToHeight);
        } catch (const std::exception&) {
            // No luminous area or no light: the glare is not rated.
        }
    }
    return result;
}

} // namespace zorvel::design
