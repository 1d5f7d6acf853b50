#include "importer/import_into_database.h"

#include "db/bundled/bundled_sync.h"
#include "db/bundled/database_copy.h"
#include "db/bundled/database_location.h"
#include "db/files/database_error.h"
#include "text/bilingual.h"
#include "text/path_text.h"

#include <exception>
#include <system_error>

namespace zorvel::importer {

namespace {

// Any failure but an import's, concerning `file` as a whole: the database's own words, the
// file system's cause, or a Russian lead-in with the English detail.
ImportError AsImportError(const std::string& file, const std::exception& error) {
    std::string russian;
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error)) {
        russian = database->russianMessage();
    } else if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        russian = text::SystemErrorText(system->code()).russian;
    } else {
        russian = text::UnexpectedFailure(error.what()).russian;
    }
    return ImportError(file, 0, {error.what(), russian}, error.what());
}

void Refuse(FileImport& file, const ImportError& error, RefusalCause cause) {
    file.refusal = error;
    file.cause = cause;
}

// Makes the database when it holds none, else brings it up to date when it follows the bundled
// one.
void Ready(const Database& database, DatabaseImport& outcome) {
    // Another process may make the database meanwhile: then it is followed as any other.
    outcome.databaseCreated =
        !HoldsDatabase(database.folder) &&
        MakeDatabaseWhenMissing(database.bundledFolder, database.folder, database.lockWait);
    if (!outcome.databaseCreated) {
        outcome.bundledUpdated = FollowBundled(database, &outcome.notices);
    }
}

} // namespace

DatabaseImport ImportIntoDatabase(const Database& database,
                                  const std::vector<ImportRequest>& requests,
                                  const PictureMaker& picture) {
    DatabaseImport outcome;
    std::vector<std::optional<NewLuminaireType>> prepared;
    bool anyPrepared = false;
    for (const ImportRequest& request : requests) {
        FileImport& file = outcome.files.emplace_back();
        file.photometricFile = request.photometricFile;
        try {
            prepared.emplace_back(PrepareLuminaireType(request, picture));
            file.read = true;
            anyPrepared = true;
            continue;
        } catch (const ImportError& error) {
            Refuse(file, error, RefusalCause::File);
        } catch (const std::exception& error) {
            Refuse(file, AsImportError(request.photometricFile.string(), error),
                   RefusalCause::File);
        }
        prepared.emplace_back();
    }
    if (!anyPrepared) {
        return outcome;
    }

    try {
        Ready(database, outcome);
    } catch (const std::exception& error) {
        const ImportError refusal = AsImportError(database.folder.string(), error);
        for (std::size_t i = 0; i < prepared.size(); ++i) {
            if (prepared[i]) {
                Refuse(outcome.files[i], refusal, RefusalCause::Database);
            }
        }
        return outcome;
    }

    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (!prepared[i]) {
            continue;
        }
        FileImport& file = outcome.files[i];
        try {
            file.added = AddPreparedType(database.folder, *prepared[i]);
        } catch (const SamePhotometryRefused& error) {
            Refuse(file, error, RefusalCause::SamePhotometry);
        } catch (const ImportError& error) {
            Refuse(file, error, RefusalCause::File);
        } catch (const std::exception& error) {
            Refuse(file, AsImportError(database.folder.string(), error), RefusalCause::File);
        }
    }
    return outcome;
}

} // namespace zorvel::importer
