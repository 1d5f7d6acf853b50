#include "db/change/change_journal.h"

#include "db/change/file_writing.h"
#include "db/change/temporary_files.h"
#include "db/files/file_names.h"

#include <fstream>
#include <system_error>

namespace zorvel {

namespace {

constexpr std::string_view FirstLine = "zorvel-db change";
// Each name at most a field's length; far more than any journal this program writes.
constexpr std::uintmax_t MaxJournalBytes = 1024 * 1024;

} // namespace

void WriteChangeJournal(const std::filesystem::path& databaseFolder,
                        const std::vector<std::string>& dbaseFiles) {
    std::string text(FirstLine);
    text += '\n';
    for (const std::string& name : dbaseFiles) {
        text += name + '\n';
    }
    const std::filesystem::path journal = databaseFolder / JournalFileName;
    const std::filesystem::path temporary = TemporaryFileName(journal);
    WriteNewFile(temporary, text);
    try {
        RenameFile(temporary, journal);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    SyncFolder(databaseFolder);
}

std::optional<ChangeJournal> ReadChangeJournal(const std::filesystem::path& databaseFolder) {
    const std::filesystem::path journal = databaseFolder / JournalFileName;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(journal, error))) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(journal, error);
    if (error || size > MaxJournalBytes) {
        return ChangeJournal{{}, error ? "the file cannot be read" : "the file is too long"};
    }
    std::ifstream in(journal, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != FirstLine) {
        return ChangeJournal{{}, "the file is no journal of zorvel-db"};
    }
    ChangeJournal result;
    while (std::getline(in, line)) {
        if (result.dbaseFiles.size() == MaxJournalNames) {
            return ChangeJournal{{}, "the file names too many files"};
        }
        const std::string unsafe = UnsafeFileNameReason(line);
        if (!unsafe.empty()) {
            return ChangeJournal{{}, "a name in it is no plain file name: " + unsafe};
        }
        result.dbaseFiles.push_back(line);
    }
    if (in.bad()) {
        return ChangeJournal{{}, "the file cannot be read"};
    }
    return result;
}

void RemoveChangeJournal(const std::filesystem::path& databaseFolder) {
    RemoveFile(databaseFolder / JournalFileName);
    SyncFolder(databaseFolder);
}

} // namespace zorvel
