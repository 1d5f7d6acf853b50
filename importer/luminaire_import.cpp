#include "importer/luminaire_import.h"

#include "importer/import_error.h"
#include "importer/type_draft.h"
#include "photometry/distribution_summary.h"
#include "photometry/factor_table.h"
#include "photometry/formats/photometric_file.h"
#include "photometry/formats/photometry_error.h"
#include "text/bilingual.h"
#include "text/path_text.h"

namespace zorvel::importer {

namespace {

// The kept file's extension: the reader took the file as .ldt or .ies, in any letter case.
std::string KeptExtension(const std::filesystem::path& photometricFile) {
    const std::string extension = text::PathText(photometricFile.extension());
    return extension == ".ies" || extension == ".IES" ||
                   (extension.size() == 4 && (extension[1] == 'i' || extension[1] == 'I'))
               ? "IES"
               : "LDT";
}

} // namespace

NewLuminaireType PrepareLuminaireType(const ImportRequest& request, const PictureMaker& picture) {
    const std::string fileName = text::PathText(request.photometricFile);
    try {
        std::string bytes;
        const auto data = photometry::ReadPhotometricFile(request.photometricFile, &bytes);
        const photometry::DistributionSummary summary = photometry::SummariseDistribution(data);
        const std::string fileStem = text::PathText(request.photometricFile.stem());
        TypeDraft draft =
            DraftType(data, summary.referenceFlux, {request.name, request.lampName}, fileStem);

        NewLuminaireType type;
        type.displayName = std::move(draft.displayName);
        type.avgToMinRatio = request.avgToMinRatio;
        type.lamps = std::move(draft.lamps);
        type.factors = photometry::ComputeFactorTable(summary, request.method);
        type.pictureBytes = picture(photometry::PolarCurvesOf(data));
        if (type.pictureBytes.empty()) {
            const std::string english = "the picture cannot be encoded as JPEG";
            throw ImportError(fileName, 0,
                              {english, "рисунок светильника не удаётся сохранить в формате JPEG"},
                              english);
        }
        type.nameHint = fileStem;
        type.photometricBytes = std::move(bytes);
        type.photometricExtension = KeptExtension(request.photometricFile);
        type.allowSamePhotometry = request.again;
        return type;
    } catch (const photometry::PhotometryError& error) {
        throw ImportError(error.file(), error.line(), {error.reason(), error.russianReason()},
                          error.what());
    } catch (const ImportError& error) {
        // Every step here concerns the photometric file.
        throw ImportError(fileName, error.line(), {error.reason(), error.russianReason()},
                          error.what());
    } catch (const std::runtime_error& error) {
        throw ImportError(fileName, 0, text::UnexpectedFailure(error.what()), error.what());
    }
}

ImportedType AddPreparedType(const std::filesystem::path& databaseFolder,
                             const NewLuminaireType& type) {
    try {
        const AddedLuminaireType added = AddLuminaireType(databaseFolder, type);
        return ImportedType{added, type.displayName, type.lamps, type.factors};
    } catch (const SamePhotometryError& error) {
        // No file: the reason names the type that keeps the same photometry.
        throw SamePhotometryRefused("", 0, {error.what(), error.russianReason()}, error.what());
    } catch (const DatabaseError& error) {
        // A refused or failed update names what it concerns in its message.
        throw ImportError(text::PathText(databaseFolder), 0, {error.what(), error.russianMessage()},
                          error.what());
    } catch (const std::runtime_error& error) {
        throw ImportError(text::PathText(databaseFolder), 0, text::UnexpectedFailure(error.what()),
                          error.what());
    }
}

ImportedType ImportLuminaireType(const std::filesystem::path& databaseFolder,
                                 const ImportRequest& request, const PictureMaker& picture) {
    return AddPreparedType(databaseFolder, PrepareLuminaireType(request, picture));
}

} // namespace zorvel::importer
