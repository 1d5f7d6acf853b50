#include "ui/photometric_import.h"

#include "db/bundled_sync.h"
#include "db/database_copy.h"
#include "db/database_error.h"
#include "importer/import_error.h"
#include "pictures/polar_picture.h"
#include "text/bilingual.h"

#include <exception>
#include <optional>
#include <system_error>

namespace zorvel {

namespace {

// A file prepared for adding: its type computed, nothing written yet.
struct PreparedFile {
    std::filesystem::path photometricFile;
    NewLuminaireType type;
};

// Any failure but an import's in Russian: the database's own words, the file system's cause,
// or a Russian lead-in with the English detail.
std::string RussianReason(const std::exception& error) {
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error)) {
        return database->russianMessage();
    }
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        return text::SystemErrorText(system->code()).russian;
    }
    return text::UnexpectedFailure(error.what()).russian;
}

RefusedFile Refused(const std::filesystem::path& photometricFile,
                    const importer::ImportError& error) {
    const std::string reason = error.russianReason().empty()
                                   ? text::UnexpectedFailure(error.reason()).russian
                                   : error.russianReason();
    return {photometricFile, error.file(), error.line(), reason};
}

// Any other failure (the disk, the memory) concerns the file as a whole.
RefusedFile Refused(const std::filesystem::path& photometricFile, const std::string& file,
                    const std::exception& error) {
    return {photometricFile, file, 0, RussianReason(error)};
}

std::optional<PreparedFile> Prepare(const std::filesystem::path& file, ImportOutcome& outcome) {
    try {
        importer::ImportRequest request;
        request.photometricFile = file;
        return PreparedFile{file,
                            importer::PrepareLuminaireType(request, pictures::PolarPictureJpeg)};
    } catch (const importer::ImportError& error) {
        outcome.refused.push_back(Refused(file, error));
    } catch (const std::exception& error) {
        outcome.refused.push_back(Refused(file, file.string(), error));
    }
    return std::nullopt;
}

} // namespace

ImportTarget ImportTargetOf(const Environment& environment) {
    return {UserDatabaseFolder(environment), BundledDatabaseFolder(environment)};
}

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
                                     const ImportTarget& target) {
    ImportOutcome outcome;
    std::vector<PreparedFile> prepared;
    for (const auto& file : files) {
        if (auto ready = Prepare(file, outcome)) {
            prepared.push_back(std::move(*ready));
        }
    }
    if (prepared.empty()) {
        return outcome;
    }

    if (!HoldsDatabase(target.userFolder)) {
        try {
            CopyBundledDatabase(target.bundledFolder, target.userFolder);
            outcome.databaseCreated = true;
        } catch (const std::exception& error) {
            for (const auto& file : prepared) {
                outcome.refused.push_back(
                    Refused(file.photometricFile, target.userFolder.string(), error));
            }
            return outcome;
        }
    } else if (FollowsBundled(target.userFolder)) {
        // A package update since the last change reaches the database first, so that the new
        // types' numbers are the ones the catalogue will show. Should that fail, the types are
        // added to the database as it is, as the program's start leaves it then too.
        try {
            SyncWithBundled(target.userFolder, target.bundledFolder);
        } catch (const std::exception&) {
        }
    }

    for (const auto& file : prepared) {
        try {
            outcome.added.push_back(importer::AddPreparedType(target.userFolder, file.type));
        } catch (const importer::ImportError& error) {
            outcome.refused.push_back(Refused(file.photometricFile, error));
        } catch (const std::exception& error) {
            outcome.refused.push_back(
                Refused(file.photometricFile, target.userFolder.string(), error));
        }
    }
    return outcome;
}

} // namespace zorvel
