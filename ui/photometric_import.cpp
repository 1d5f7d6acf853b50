#include "ui/photometric_import.h"

#include "db/bundled/bundled_sync.h"
#include "db/bundled/database_copy.h"
#include "db/files/database_error.h"
#include "importer/import_error.h"
#include "importer/import_into_database.h"
#include "pictures/polar_picture.h"
#include "text/bilingual.h"

#include <exception>
#include <optional>
#include <system_error>

namespace zorvel {

namespace {

RefusedFile Refused(const std::filesystem::path& photometricFile,
                    const importer::ImportError& error) {
    const std::string reason = error.russianReason().empty()
                                   ? text::UnexpectedFailure(error.reason()).russian
                                   : error.russianReason();
    return {photometricFile, error.file(), error.line(), reason};
}

} // namespace

void ImportOutcome::Append(ImportOutcome later) {
    for (auto& type : later.added) {
        added.push_back(std::move(type));
    }
    for (auto& file : later.refused) {
        refused.push_back(std::move(file));
    }
    databaseCreated = databaseCreated || later.databaseCreated;
}

ImportOutcome ImportPhotometricFiles(const std::vector<std::filesystem::path>& files,
                                     const Database& database) {
    std::vector<importer::ImportRequest> requests;
    for (const auto& file : files) {
        importer::ImportRequest request;
        request.photometricFile = file;
        requests.push_back(std::move(request));
    }
    const importer::DatabaseImport done =
        importer::ImportIntoDatabase(database, requests, pictures::PolarPictureJpeg);

    // The files that could not be read come first, as they were found; then the others.
    ImportOutcome outcome;
    outcome.databaseCreated = done.databaseCreated;
    for (const bool read : {false, true}) {
        for (const importer::FileImport& file : done.files) {
            if (file.read != read) {
                continue;
            }
            if (file.added) {
                outcome.added.push_back(*file.added);
            } else if (file.refusal) {
                outcome.refused.push_back(Refused(file.photometricFile, *file.refusal));
            }
        }
    }
    return outcome;
}

} // namespace zorvel
