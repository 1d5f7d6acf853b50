#include "db/database_copy.h"

#include "db/bundled_links.h"
#include "db/catalogue.h"
#include "db/database_error.h"
#include "db/file_writing.h"
#include "db/photometric_file_check.h"
#include "text/path_text.h"

#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace zorvel {

namespace {

// Creates `folder` and any missing folder above it.
void CreateFolders(const std::filesystem::path& folder) {
    try {
        std::filesystem::create_directories(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        throw DatabaseError(text::Bilingual{
            error.what(), "папку «" + text::PathText(folder) + "» не удаётся создать: " +
                              text::SystemErrorText(error.code()).russian});
    }
}

void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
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

// A new folder beside or inside the destination, removed with its content unless kept.
class StagingFolder {
public:
    explicit StagingFolder(const std::filesystem::path& parent) {
        std::random_device random;
        for (int attempt = 0;; ++attempt) {
            path_ = parent / (".zorvel-copy-" + std::to_string(random()));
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
        if (!moved_) {
            std::filesystem::remove_all(path_, ignored);
        }
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void MovedAway() { moved_ = true; }

private:
    std::filesystem::path path_;
    bool moved_ = false;
};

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

} // namespace

void CopyBundledDatabase(const std::filesystem::path& from, const std::filesystem::path& target) {
    std::filesystem::path to = target;
    if (!to.has_filename()) {
        to = to.parent_path(); // "folder/" names the folder
    }
    for (const char* name :
         {CatalogueFileName, DatabaseFolderName, HelpFileName, BundledRecordFileName}) {
        if (EntryExists(to / name)) {
            throw DatabaseError(text::Bilingual{
                text::PathText(to / name) + " exists already: the folder holds a database",
                "«" + text::PathText(to / name) + "» уже есть: в папке уже есть база"});
        }
    }
    std::error_code error;
    const bool toExists = EntryExists(to);
    if (toExists && !std::filesystem::is_directory(to, error)) {
        throw DatabaseError(text::Bilingual{text::PathText(to) + " is not a folder",
                                            "«" + text::PathText(to) + "» — не папка"});
    }
    const std::set<std::filesystem::path> files = NamedFiles(from);
    const bool withHelp = EntryExists(from / HelpFileName);

    if (!toExists) {
        CreateFolders(to.parent_path().empty() ? "." : to.parent_path());
    }
    StagingFolder staging(toExists ? to : (to.parent_path().empty() ? "." : to.parent_path()));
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

    if (!toExists) {
        Rename(staging.path(), to);
        staging.MovedAway();
        return;
    }
    // Into an existing folder: Dbase and the help first, the catalogue last; undone on failure.
    std::vector<std::filesystem::path> moved;
    try {
        std::vector<std::string> order = {DatabaseFolderName};
        if (withHelp) {
            order.push_back(HelpFileName);
        }
        order.push_back(BundledRecordFileName);
        order.push_back(CatalogueFileName);
        for (const std::string& name : order) {
            Rename(staging.path() / name, to / name);
            moved.push_back(name);
        }
    } catch (...) {
        for (const std::filesystem::path& name : moved) {
            std::error_code ignored;
            std::filesystem::rename(to / name, staging.path() / name, ignored);
        }
        throw;
    }
}

} // namespace zorvel
