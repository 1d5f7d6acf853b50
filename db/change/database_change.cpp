#include "db/change/database_change.h"

#include "db/change/change_journal.h"
#include "db/change/file_writing.h"
#include "db/change/temporary_files.h"
#include "db/files/database_error.h"
#include "db/files/file_names.h"
#include "text/path_text.h"

#include <algorithm>
#include <system_error>

namespace zorvel {

namespace {

constexpr const char* BackupSuffix = ".bak";

bool EntryExistsAt(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

LuminaireCatalogue ReadCleanCatalogue(const std::filesystem::path& databaseFolder) {
    try {
        return LoadCatalogue(databaseFolder);
    } catch (const DatabaseError& error) {
        throw DatabaseError(text::Bilingual{
            std::string("the database does not read cleanly (") + error.what() +
                "); run \"zorvel-db check\" and repair it first",
            std::string("база светильников читается с ошибками, её нужно исправить: ") +
                error.what()});
    }
}

} // namespace

std::filesystem::path Utf8FileName(std::string_view name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

bool CatalogueNames(const LuminaireCatalogue& catalogue, std::string_view fileName) {
    const std::string folded = FoldFileNameCase(fileName);
    return std::any_of(catalogue.begin(), catalogue.end(), [&](const CatalogueRow& row) {
        return FoldFileNameCase(row.TableFile) == folded ||
               FoldFileNameCase(row.LampFile) == folded ||
               FoldFileNameCase(row.PictureFile) == folded;
    });
}

std::string FileStem(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

bool CatalogueUses(const LuminaireCatalogue& catalogue, std::string_view fileName) {
    if (CatalogueNames(catalogue, fileName)) {
        return true;
    }
    const std::string folded = FoldFileNameCase(fileName);
    return std::any_of(catalogue.begin(), catalogue.end(), [&](const CatalogueRow& row) {
        const std::string stem = FileStem(row.TableFile);
        return std::any_of(KeptPhotometricExtensions.begin(), KeptPhotometricExtensions.end(),
                           [&](std::string_view extension) {
                               return FoldFileNameCase(stem + std::string(extension)) == folded;
                           });
    });
}

DatabaseChange::DatabaseChange(const std::filesystem::path& databaseFolder,
                               std::chrono::milliseconds lockWait)
    : folder_(databaseFolder), lock_(databaseFolder, lockWait) {
    catalogue_ = ReadCleanCatalogue(folder_);
    FinishUnfinishedChange();
    RemoveStaleTemporaries();
    RemoveStaleCreationLock();
    catalogueBytes_ = ReadWholeFile(catalogueFile());
}

DatabaseChange::~DatabaseChange() {
    if (!committed_) {
        Undo();
    }
    for (const std::filesystem::path& temporary : temporaries_) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
}

std::filesystem::path DatabaseChange::catalogueFile() const {
    return folder_ / CatalogueFileName;
}

std::filesystem::path DatabaseChange::dbase() const {
    return folder_ / DatabaseFolderName;
}

void DatabaseChange::FinishUnfinishedChange() {
    const std::optional<ChangeJournal> journal = ReadChangeJournal(folder_);
    if (!journal) {
        return;
    }
    std::vector<std::string> toRemove;
    for (const std::string& name : journal->dbaseFiles) {
        if (!CatalogueUses(catalogue_, name)) {
            toRemove.push_back(name);
        }
    }
    // A journal that is no guide to which files to remove, or would have the program touch
    // what no change of its own makes, is kept for the user and the files stay as they are:
    // the database works again, and nothing outside its folder is ever touched.
    const std::string why = WhyJournalCannotBeCompleted(folder_, *journal, toRemove);
    if (!why.empty()) {
        const std::string kept = SetJournalAside(folder_);
        const std::string keptPath = text::PathText(folder_ / kept);
        notices_.push_back(
            {"the journal of an unfinished change could not be completed (" + why +
                 "); it was set aside as " + keptPath +
                 " and the files it names were left as they are; delete it once you have "
                 "looked at it",
             "журнал незавершённого изменения базы не удалось выполнить; он сохранён как «" +
                 keptPath +
                 "», а названные в нём файлы оставлены как есть; удалите его, когда "
                 "посмотрите"});
        return;
    }
    for (const std::string& name : toRemove) {
        RemoveFile(dbase() / Utf8FileName(name));
    }
    if (!toRemove.empty()) {
        SyncFolder(dbase());
    }
    RemoveChangeJournal(folder_);
}

void DatabaseChange::RemoveStaleTemporaries() {
    const std::vector<std::filesystem::path> stale = TemporaryFilesIn(folder_, catalogue_);
    for (const std::filesystem::path& file : stale) {
        std::error_code error;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(file, error))) {
            RemoveFolder(file); // a copy's staging folder
        } else {
            RemoveFile(file);
        }
    }
    if (!stale.empty()) {
        SyncFolder(dbase());
        SyncFolder(folder_);
    }
}

void DatabaseChange::RemoveStaleCreationLock() const {
    if (!EntryExistsAt(CreationLockFile(folder_))) {
        return;
    }
    try {
        // Taken and let go at once, which removes it, unless a making of the database runs.
        const DatabaseLock stale(folder_, std::chrono::milliseconds(0), LockPlace::Beside);
    } catch (const DatabaseError&) {
        // busy, or no plain file: not this change's business
    }
}

void DatabaseChange::PlanFiles(const std::vector<std::string>& dbaseFiles) {
    planned_ = dbaseFiles;
    journalWritten_ = true; // removed on failure, should the write have gone half-way
    WriteChangeJournal(folder_, planned_);
}

void DatabaseChange::CreateFile(const std::string& name, std::string_view bytes) {
    if (std::find(planned_.begin(), planned_.end(), name) == planned_.end()) {
        throw DatabaseError(name, 0, "the file is not in the change's plan");
    }
    const std::filesystem::path file = dbase() / Utf8FileName(name);
    const std::filesystem::path temporary = TemporaryFileName(file);
    temporaries_.push_back(temporary);
    WriteNewFile(temporary, bytes);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        throw DatabaseError(text::Bilingual{text::PathText(file) + " exists already",
                                            "«" + text::PathText(file) + "» уже существует"});
    }
    RenameFile(temporary, file);
    created_.push_back(file);
}

void DatabaseChange::CreateLink(const std::string& name, const std::filesystem::path& target) {
    if (std::find(planned_.begin(), planned_.end(), name) == planned_.end()) {
        throw DatabaseError(name, 0, "the file is not in the change's plan");
    }
    const std::filesystem::path file = dbase() / Utf8FileName(name);
    CreateSymbolicLink(target, file);
    created_.push_back(file);
}

void DatabaseChange::ReplaceWithLink(const std::filesystem::path& file,
                                     const std::filesystem::path& target) {
    const std::filesystem::path temporary = TemporaryFileName(file);
    temporaries_.push_back(temporary);
    CreateSymbolicLink(target, temporary);
    RenameFile(temporary, file);
    SyncFolder(file.parent_path());
}

void DatabaseChange::Commit(const std::string& newCatalogue, const LuminaireCatalogue& expected,
                            const text::Bilingual& whenNotReadBack) {
    const std::filesystem::path staged = TemporaryFileName(catalogueFile());
    temporaries_.push_back(staged);
    WriteNewFile(staged, newCatalogue);
    bool readsBack = false;
    try {
        readsBack = ReadCatalogueFile(staged) == expected;
    } catch (const DatabaseError&) {
    }
    if (!readsBack) {
        throw DatabaseError(whenNotReadBack);
    }
    std::filesystem::path backup = catalogueFile();
    backup += BackupSuffix;
    const std::filesystem::path stagedBackup = TemporaryFileName(backup);
    temporaries_.push_back(stagedBackup);
    if (!created_.empty()) {
        SyncFolder(dbase()); // the new files' names on the disk before a catalogue names them
    }
    WriteNewFile(stagedBackup, catalogueBytes_);
    RenameFile(stagedBackup, backup);
    RenameFile(staged, catalogueFile());
    committed_ = true;
    catalogue_ = expected;
    try {
        SyncFolder(folder_);
        if (journalWritten_) {
            for (const std::string& name : planned_) {
                if (!CatalogueUses(catalogue_, name)) {
                    RemoveFile(dbase() / Utf8FileName(name));
                }
            }
            SyncFolder(dbase());
            RemoveChangeJournal(folder_);
        }
    } catch (const std::exception&) {
        // Done all the same: the journal stays, and the next change removes what is left.
    }
}

void DatabaseChange::Undo() noexcept {
    try {
        for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
            RemoveFile(*it);
        }
        if (!created_.empty()) {
            SyncFolder(dbase());
        }
        if (journalWritten_) {
            RemoveChangeJournal(folder_);
        }
    } catch (const std::exception&) {
        // The journal stays whenever a file could not be removed: the next change removes it.
    }
}

} // namespace zorvel
