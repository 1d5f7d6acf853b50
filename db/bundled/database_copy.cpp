#include "db/bundled/database_copy.h"

#include "db/bundled/bundled_links.h"
#include "db/change/database_lock.h"
#include "db/change/file_steps.h"
#include "db/change/file_writing.h"
#include "db/change/temporary_files.h"
#include "db/check/photometric_file_check.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "text/path_text.h"

#include <exception>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace zorvel {

namespace {

// Moves `from` to `to`, a step of the change (see file_steps.h).
void Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    PassFileStep(from);
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        const text::Bilingual cause = text::SystemErrorText(error);
        throw DatabaseError(text::Bilingual{text::PathText(from) + " cannot be moved to " +
                                                text::PathText(to) + " (" + cause.english + ")",
                                            "«" + text::PathText(from) +
                                                "» не удаётся переместить в «" +
                                                text::PathText(to) + "»: " + cause.russian});
    }
}

// A new folder inside the destination, in which the copy is put together; removed with its
// content unless emptied into place. Its name tells it from the user's files (see
// IsStagingFolderName), so that what a killed copy left can be cleared.
class StagingFolder {
public:
    explicit StagingFolder(const std::filesystem::path& parent) {
        std::random_device random;
        for (int attempt = 0;; ++attempt) {
            path_ = parent / (std::string(StagingFolderPrefix) + std::to_string(random()));
            PassFileStep(path_);
            std::error_code error;
            if (std::filesystem::create_directory(path_, error)) {
                return; // created now: nobody else's folder
            }
            if (error || attempt == 100) {
                const text::Bilingual cause =
                    error ? text::SystemErrorText(error)
                          : text::Bilingual{"every name tried is taken", "все имена заняты"};
                throw DatabaseError(text::Bilingual{
                    text::PathText(parent) + ": no temporary folder can be made there" +
                        (error ? " (" + cause.english + ")" : ""),
                    "в папке «" + text::PathText(parent) +
                        "» не удаётся создать временную папку: " + cause.russian});
            }
        }
    }
    ~StagingFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// What a copy into `to` cut short (killed, or the computer lost power) left there: its staging
// folders and, when it stopped before the catalogue was in place, what it had moved into place
// already. A copy refuses a folder that holds Dbase, the help or the record, so beside a
// staging folder and without a catalogue they are the cut-short copy's; beside a catalogue,
// only the staging folders are left of a copy that was done. Under both locks.
void ClearCutShortCopy(const std::filesystem::path& to) {
    std::vector<std::filesystem::path> staging;
    std::error_code error;
    for (std::filesystem::directory_iterator it(to, error), end; !error && it != end;
         it.increment(error)) {
        if (IsStagingFolderName(text::PathText(it->path().filename())) &&
            it->symlink_status(error).type() == std::filesystem::file_type::directory) {
            staging.push_back(it->path());
        }
    }
    if (staging.empty()) {
        return;
    }
    if (EntryExists(to / CatalogueFileName)) {
        // A copy that was done but for its tidying up: no change can run while the locks are
        // held, so the staging folders are certainly the copy's.
        for (const std::filesystem::path& folder : staging) {
            RemoveFolder(folder);
        }
        SyncFolder(to);
        return;
    }
    for (const char* name : {DatabaseFolderName, HelpFileName, BundledRecordFileName}) {
        const std::filesystem::path entry = to / name;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(entry, error))) {
            RemoveFolder(entry);
        } else {
            RemoveFile(entry);
        }
    }
    for (const std::filesystem::path& folder : staging) {
        RemoveFolder(folder); // the last, as it tells what the others are
    }
    SyncFolder(to);
}

void RefuseADatabaseIn(const std::filesystem::path& to) {
    for (const char* name :
         {CatalogueFileName, DatabaseFolderName, HelpFileName, BundledRecordFileName}) {
        if (EntryExists(to / name)) {
            throw DatabaseError(text::Bilingual{
                text::PathText(to / name) + " exists already: the folder holds a database",
                "«" + text::PathText(to / name) + "» уже есть: в папке уже есть база"});
        }
    }
}

// The names on disk of the files in Dbase that the catalogue in `from` names, and of its types'
// kept photometric files.
std::set<std::filesystem::path> NamedFiles(const std::filesystem::path& from) {
    LuminaireCatalogue catalogue;
    try {
        catalogue = LoadCatalogue(from);
    } catch (const DatabaseError& error) {
        throw DatabaseError(text::Bilingual{
            std::string("the database to copy does not read cleanly: ") + error.what(),
            std::string("поставляемая база светильников читается с ошибками: ") + error.what()});
    }
    std::set<std::filesystem::path> names;
    for (const CatalogueRow& row : catalogue) {
        for (const std::string* name : {&row.TableFile, &row.LampFile, &row.PictureFile}) {
            const std::filesystem::path file = LuminaireFilePath(*name, from);
            std::error_code error;
            if (!std::filesystem::is_regular_file(file, error)) {
                throw DatabaseError(text::PathText(file), 0,
                                    text::Bilingual{"the file is missing", "файл не найден"});
            }
            names.insert(file.filename());
        }
        // The type's kept photometric file goes with it: the design window reads it.
        for (const std::filesystem::path& kept : KeptPhotometricFiles(from, row.TableFile)) {
            names.insert(kept.filename());
        }
    }
    return names;
}

void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    WriteNewFile(to, ReadWholeFile(from));
}

// Puts the copy together in a staging folder inside `to` and moves it into place: Dbase, the
// help and the record first, the catalogue last, which makes it a database; undone on failure.
void CopyInto(const std::filesystem::path& from, const std::filesystem::path& to,
              const std::set<std::filesystem::path>& files, bool withHelp) {
    StagingFolder staging(to);
    const std::filesystem::path dbaseTo = staging.path() / DatabaseFolderName;
    CreateFolders(dbaseTo);
    // Links to the bundled files, so that a package update reaches the copy (see
    // SyncWithBundled); the catalogue is the user's own, and the record says what it came from.
    const std::filesystem::path bundledDbase = BundledDbaseOf(from);
    for (const std::filesystem::path& name : files) {
        CreateSymbolicLink(bundledDbase / name, dbaseTo / name);
    }
    if (withHelp) {
        CreateSymbolicLink(std::filesystem::canonical(from / HelpFileName),
                           staging.path() / HelpFileName);
    }
    CopyFile(from / CatalogueFileName, staging.path() / CatalogueFileName);
    CopyFile(from / CatalogueFileName, staging.path() / BundledRecordFileName);
    SyncFolder(dbaseTo);
    SyncFolder(staging.path());

    std::vector<std::filesystem::path> moved;
    try {
        std::vector<std::string> order = {DatabaseFolderName};
        if (withHelp) {
            order.push_back(HelpFileName);
        }
        order.push_back(BundledRecordFileName);
        order.push_back(CatalogueFileName);
        for (const std::string& name : order) {
            Move(staging.path() / name, to / name);
            moved.push_back(name);
        }
    } catch (...) {
        for (const std::filesystem::path& name : moved) {
            std::error_code ignored;
            std::filesystem::rename(to / name, staging.path() / name, ignored);
        }
        throw;
    }
    // Done with the catalogue in place: what follows only tidies up. Should it fail or stop,
    // the copy is done all the same and the next change to the database removes the staging
    // folder (see TemporaryFilesIn).
    try {
        SyncFolder(to);
        RemoveFolder(staging.path());
    } catch (const std::exception&) {
    }
}

// Makes the database in `target` from the bundled one in `from`; when `target` holds a
// database already (checked under the locks), refuses it when `refuseExisting`, else returns
// false.
bool MakeDatabase(const std::filesystem::path& from, const std::filesystem::path& target,
                  std::chrono::milliseconds lockWait, bool refuseExisting) {
    std::filesystem::path to = target;
    if (!to.has_filename()) {
        to = to.parent_path(); // "folder/" names the folder
    }
    if (to.empty()) {
        to = ".";
    }
    BundledDbaseOf(from); // a clear message when the bundled database is missing
    const std::set<std::filesystem::path> files = NamedFiles(from);
    const bool withHelp = EntryExists(from / HelpFileName);

    // Every maker of the database takes the lock beside its folder first, since the folder may
    // not exist yet: one maker at a time makes the folder, fills it or removes it again.
    const std::filesystem::path above = std::filesystem::absolute(to).parent_path();
    if (!EntryExists(above)) {
        CreateFolders(above);
    }
    const DatabaseLock creation(to, lockWait, LockPlace::Beside);
    std::error_code error;
    const bool toExists = EntryExists(to);
    if (toExists && !std::filesystem::is_directory(to, error)) {
        throw DatabaseError(text::Bilingual{text::PathText(to) + " is not a folder",
                                            "«" + text::PathText(to) + "» — не папка"});
    }
    if (!toExists) {
        CreateFolders(to);
    }
    try {
        // Then the lock of every change, which keeps changes to a database made already out.
        const DatabaseLock lock(to, lockWait);
        ClearCutShortCopy(to);
        if (!refuseExisting && EntryExists(to / CatalogueFileName)) {
            return false; // made meanwhile by another process
        }
        RefuseADatabaseIn(to);
        CopyInto(from, to, files, withHelp);
    } catch (...) {
        if (!toExists) {
            std::error_code ignored;
            std::filesystem::remove(to, ignored); // the folder made above, when empty again
        }
        throw;
    }
    return true;
}

} // namespace

void CopyBundledDatabase(const std::filesystem::path& from, const std::filesystem::path& target,
                         std::chrono::milliseconds lockWait) {
    MakeDatabase(from, target, lockWait, true);
}

bool MakeDatabaseWhenMissing(const std::filesystem::path& from, const std::filesystem::path& target,
                             std::chrono::milliseconds lockWait) {
    return MakeDatabase(from, target, lockWait, false);
}

} // namespace zorvel
