#pragma once

#include "db/change/database_lock.h"
#include "db/files/catalogue.h"
#include "text/bilingual.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel {

// One change to a user's database (adding, removing or renaming a type), all or nothing, one
// at a time. Its life:
// 1. Made: takes the database's lock (see DatabaseLock), reads the catalogue, which must read
//    cleanly, completes a change that ended half-way (see change_journal.h) or, when its
//    journal can be neither completed nor undone, sets the journal aside and says so in
//    notices(), removes the temporary files that runs which ended half-way left (see
//    temporary_files.h) and the lock file that a killed making of the database left beside
//    the folder (see CreationLockFile).
// 2. PlanFiles: when the change creates or removes files in Dbase, names them in the journal
//    before the first one is touched.
// 3. CreateFile for each new file: written under a temporary name, flushed to the disk and
//    renamed into place.
// 4. Commit: the new catalogue is written under a temporary name, flushed and read back; the
//    old one is kept as zorvel.ini.bak (which may already hold it should the change fail at
//    the very last step); then the new one is renamed over zorvel.ini. That rename is the
//    moment the change is done. After it, the planned files that the new catalogue does not
//    name are removed and the journal with them; should that fail, the change still counts
//    as done and the next change finishes it.
// A change not committed is undone when the object goes: the files it created are removed and
// so is its journal. A run killed at any step leaves the database as before or as after, and
// the next change (under the lock, when no other can be running) clears what it left.
// Errors throw DatabaseError.
class DatabaseChange {
public:
    explicit DatabaseChange(const std::filesystem::path& databaseFolder,
                            std::chrono::milliseconds lockWait = DatabaseLock::DefaultWait);
    ~DatabaseChange();
    DatabaseChange(const DatabaseChange&) = delete;
    DatabaseChange& operator=(const DatabaseChange&) = delete;

    // The catalogue as it is now, under the lock: read and as bytes.
    const LuminaireCatalogue& catalogue() const { return catalogue_; }
    const std::string& catalogueBytes() const { return catalogueBytes_; }
    std::filesystem::path catalogueFile() const;
    std::filesystem::path dbase() const;

    // What the user should know of what the change found before it began: a journal set
    // aside, naming the file that keeps it. Empty as a rule.
    const std::vector<text::Bilingual>& notices() const { return notices_; }

    // Names in the journal the files of Dbase (names on disk) that the change creates or
    // removes. At most once, before CreateFile.
    void PlanFiles(const std::vector<std::string>& dbaseFiles);

    // Creates `name` in Dbase, which must be planned and must not exist, with `bytes`.
    void CreateFile(const std::string& name, std::string_view bytes);

    // Creates `name` in Dbase, which must be planned and must not exist, as a symbolic link to
    // `target` (an absolute path).
    void CreateLink(const std::string& name, const std::filesystem::path& target);

    // Puts a symbolic link to `target` in place of `file` (in the database folder or in Dbase)
    // at once: the link is made under a temporary name and renamed over it. Only for a file
    // that may be either, so that the change may stop before or after it: a copy of `target`.
    void ReplaceWithLink(const std::filesystem::path& file, const std::filesystem::path& target);

    // Puts `newCatalogue` in place of the catalogue, then removes the planned files that it
    // does not name. The bytes must read back as `expected`; else nothing changes and the
    // error says `whenNotReadBack`.
    void Commit(const std::string& newCatalogue, const LuminaireCatalogue& expected,
                const text::Bilingual& whenNotReadBack);

private:
    void FinishUnfinishedChange();
    void RemoveStaleTemporaries();
    void RemoveStaleCreationLock() const;
    void Undo() noexcept;

    std::filesystem::path folder_;
    DatabaseLock lock_;
    LuminaireCatalogue catalogue_;
    std::string catalogueBytes_;
    std::vector<std::string> planned_;
    bool journalWritten_ = false;
    std::vector<std::filesystem::path> created_;     // new files in place, removed unless done
    std::vector<std::filesystem::path> temporaries_; // this run's, removed when it ends
    bool committed_ = false;
    std::vector<text::Bilingual> notices_;
};

// A file name of the catalogue or the journal (UTF-8) as a path.
std::filesystem::path Utf8FileName(std::string_view name);

// Whether `catalogue` names `fileName`, letter case aside.
bool CatalogueNames(const LuminaireCatalogue& catalogue, std::string_view fileName);

// The extensions of a type's kept photometric file, in the order they are looked for.
inline constexpr std::array<std::string_view, 2> KeptPhotometricExtensions = {".LDT", ".IES"};

// `fileName` up to its last period (all of it when it has none).
std::string FileStem(std::string_view fileName);

// Whether a type of `catalogue` uses `fileName`, letter case aside: the catalogue names it, or
// it is the kept photometric file of a type (its table file's stem with .LDT or .IES), which
// belongs to the type although the catalogue does not name it.
bool CatalogueUses(const LuminaireCatalogue& catalogue, std::string_view fileName);

} // namespace zorvel
