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

TypePhotometry TypePhotometryOf(photometry::PhotometricData data) {
    TypePhotometry result;
    // The bundled tables were made by the flux code method; the direct ratios follow it.
    result.prepared =
        PrepareLuminairePhotometry(std::move(data), photometry::DirectRatioMethod::FluxCode);
    if (result.prepared->data.intensity.empty()) {
        result.prepared.reset();
        return result;
    }
    const photometry::PhotometricData& prepared = result.prepared->data;
    result.polarCurves = photometry::PolarCurvesOf(prepared);
    const photometry::SpacingCriteria sc = photometry::SpacingCriterion(prepared);
    if (sc.planeC0 > 0 && sc.planeC90 > 0) {
        result.spacingCriterion = sc;
    }
    try {
        result.ugrTable =
            photometry::ComputeUgrTable(prepared, result.prepared->summary, UgrSpacingToHeight);
    } catch (const std::exception&) {
        // No luminous area or no light: the glare is not rated.
    }
    return result;
}

TypePhotometry LoadTypePhotometry(const std::filesystem::path& databaseFolder,
                                  const CatalogueRow& type) {
    const std::optional<std::filesystem::path> path = FindTypePhotometryFile(databaseFolder, type);
    if (!path) {
        return {};
    }
    return LoadTypePhotometryFile(*path);
}

TypePhotometry LoadTypePhotometryFile(const std::filesystem::path& file) {
    TypePhotometry result;
    const std::string fileName = file.filename().string();
    try {
        result = TypePhotometryOf(photometry::ReadPhotometricFile(file));
        if (!result.prepared) {
            result.problem = "В фотометрическом файле «" + fileName + "» нет распределения.";
        }
    } catch (const photometry::PhotometryError& error) {
        result.problem = "Фотометрический файл «" + fileName + "» не прочитан и не используется (" +
                         error.russianReason() + ").";
    } catch (const std::exception&) {
        result.problem = "Фотометрический файл «" + fileName + "» не прочитан и не используется.";
    }
    result.fileName = fileName;
    return result;
}

} // namespace zorvel::design
