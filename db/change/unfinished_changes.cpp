#include "db/change/unfinished_changes.h"

#include "db/change/change_journal.h"
#include "db/change/database_change.h"
#include "db/change/temporary_files.h"
#include "db/files/database_error.h"
#include "text/path_text.h"

#include <system_error>

namespace zorvel {

namespace {

constexpr const char* ClearedNext = "; the next change to the database clears it";

std::string RelativeText(const std::filesystem::path& file, const std::filesystem::path& folder) {
    return text::PathText(file.lexically_relative(folder));
}

} // namespace

std::vector<DatabaseProblem> UnfinishedChanges(const std::filesystem::path& databaseFolder,
                                               const LuminaireCatalogue& catalogue) {
    std::vector<DatabaseProblem> found;
    const std::optional<ChangeJournal> journal = ReadChangeJournal(databaseFolder);
    std::vector<std::string> toRemove;
    if (journal) {
        for (const std::string& name : journal->dbaseFiles) {
            if (!CatalogueUses(catalogue, name)) {
                toRemove.push_back(name);
            }
        }
    }
    const std::string setAside =
        std::string("; the next change to the database sets it aside as ") + SetAsideJournalName +
        " and leaves the files it names";
    if (journal && !journal->damage.empty()) {
        found.push_back(
            {JournalFileName, 0,
             "the journal of a change is damaged (" + journal->damage + ")" + setAside});
    } else if (const std::string why =
                   journal ? WhyJournalCannotBeCompleted(databaseFolder, *journal, toRemove)
                           : std::string();
               !why.empty()) {
        found.push_back({JournalFileName, 0,
                         "the journal of a change cannot be completed (" + why + ")" + setAside});
    } else if (journal) {
        found.push_back({JournalFileName, 0,
                         std::string("a change to the database did not finish") + ClearedNext +
                             ", completing or undoing it"});
        for (const std::string& name : toRemove) {
            const std::filesystem::path file =
                std::filesystem::path(DatabaseFolderName) / Utf8FileName(name);
            std::error_code error;
            if (std::filesystem::exists(
                    std::filesystem::symlink_status(databaseFolder / file, error))) {
                found.push_back({text::PathText(file), 0,
                                 std::string("a file of the unfinished change") + ClearedNext});
            }
        }
    }
    for (const std::filesystem::path& file : TemporaryFilesIn(databaseFolder, catalogue)) {
        found.push_back(
            {RelativeText(file, databaseFolder), 0,
             std::string("a temporary file of a change that did not finish") + ClearedNext});
    }
    return found;
}

} // namespace zorvel
