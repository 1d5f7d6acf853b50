#include "db/change/change_journal.h"

#include "db/change/file_writing.h"
#include "db/change/temporary_files.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/file_names.h"
#include "text/path_text.h"

#include <fstream>
#include <string>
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
    const std::filesystem::file_status status = std::filesystem::symlink_status(journal, error);
    if (!std::filesystem::exists(status)) {
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return ChangeJournal{{}, "it is no plain file but a link, a folder or a special file"};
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
        std::string unsafe = UnsafeFileNameReason(line);
        if (unsafe.empty() && line.size() > MaxJournalNameBytes) {
            unsafe = "it is longer than a file name may be";
        }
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

std::string WhyJournalCannotBeCompleted(const std::filesystem::path& databaseFolder,
                                        const ChangeJournal& journal,
                                        const std::vector<std::string>& namesToRemove) {
    if (!journal.damage.empty()) {
        return "it is damaged: " + journal.damage;
    }
    if (namesToRemove.empty()) {
        return {};
    }
    const std::filesystem::path dbase = databaseFolder / DatabaseFolderName;
    std::error_code error;
    const std::filesystem::file_status dbaseStatus = std::filesystem::symlink_status(dbase, error);
    if (std::filesystem::exists(dbaseStatus) && !std::filesystem::is_directory(dbaseStatus)) {
        return std::string("the folder ") + DatabaseFolderName +
               " is a link or no folder, and its files may lie outside the database";
    }
    for (const std::string& name : namesToRemove) {
        const std::filesystem::path file =
            dbase / std::filesystem::path(std::u8string(name.begin(), name.end()));
        if (std::filesystem::is_directory(std::filesystem::symlink_status(file, error))) {
            return "it names the folder " + std::string(DatabaseFolderName) + "/" + name +
                   ", which no change makes";
        }
    }
    return {};
}

std::string SetJournalAside(const std::filesystem::path& databaseFolder) {
    constexpr int MostNumbers = 1'000;
    for (int number = 1; number <= MostNumbers; ++number) {
        const std::string name = std::string(SetAsideJournalName) +
                                 (number == 1 ? std::string() : "-" + std::to_string(number));
        std::error_code error;
        if (std::filesystem::exists(
                std::filesystem::symlink_status(databaseFolder / name, error))) {
            continue;
        }
        RenameFile(databaseFolder / JournalFileName, databaseFolder / name);
        SyncFolder(databaseFolder);
        return name;
    }
    throw DatabaseError(
        text::PathText(databaseFolder / JournalFileName), 0,
        text::Bilingual{"the journal cannot be set aside: " + std::to_string(MostNumbers) +
                            " journals set aside before are still there",
                        "журнал не удаётся отложить: все имена заняты"});
}

void RemoveChangeJournal(const std::filesystem::path& databaseFolder) {
    RemoveFile(databaseFolder / JournalFileName);
    SyncFolder(databaseFolder);
}

} // namespace zorvel
