#include "db/check/unused_files.h"

#include "db/change/change_journal.h"
#include "db/change/database_change.h"
#include "db/change/temporary_files.h"
#include "db/check/photometric_file_check.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "text/path_text.h"

#include <algorithm>
#include <system_error>

namespace zorvel {

std::vector<DatabaseProblem> UnusedFiles(const std::filesystem::path& databaseFolder) {
    LuminaireCatalogue catalogue;
    try {
        catalogue = LoadCatalogue(databaseFolder);
    } catch (const DatabaseError&) {
        return {};
    }
    const std::vector<std::filesystem::path> temporaries =
        TemporaryFilesIn(databaseFolder, catalogue);
    std::vector<std::string> unfinished;
    if (const auto journal = ReadChangeJournal(databaseFolder)) {
        unfinished = journal->dbaseFiles;
    }
    // A type's kept photometric file belongs to it although the catalogue does not name it.
    std::vector<std::filesystem::path> kept;
    for (const auto& row : catalogue) {
        for (auto& file : KeptPhotometricFiles(databaseFolder, row.TableFile)) {
            kept.push_back(std::move(file));
        }
    }
    const std::filesystem::path dbase = databaseFolder / DatabaseFolderName;
    std::vector<DatabaseProblem> unused;
    std::error_code error;
    for (std::filesystem::directory_iterator it(dbase, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = text::PathText(it->path().filename());
        const bool known =
            CatalogueNames(catalogue, name) ||
            std::find(temporaries.begin(), temporaries.end(), it->path()) != temporaries.end() ||
            std::find(kept.begin(), kept.end(), it->path()) != kept.end() ||
            std::find(unfinished.begin(), unfinished.end(), name) != unfinished.end();
        if (!known) {
            unused.push_back(
                {text::PathText(std::filesystem::path(DatabaseFolderName) / Utf8FileName(name)), 0,
                 "no luminaire type uses the file"});
        }
    }
    std::sort(unused.begin(), unused.end(),
              [](const DatabaseProblem& a, const DatabaseProblem& b) { return a.file < b.file; });
    return unused;
}

} // namespace zorvel
