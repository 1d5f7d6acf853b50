#include "db/check/database_check.h"

#include "db/bundled/bundled_links.h"
#include "db/change/unfinished_changes.h"
#include "db/files/catalogue.h"
#include "db/files/coding_guess.h"
#include "db/files/database_error.h"
#include "db/files/file_names.h"
#include "db/files/luminaire_files.h"
#include "db/files/picture_signature.h"
#include "text/path_text.h"

#include <array>
#include <fstream>
#include <set>
#include <system_error>
#include <utility>

namespace zorvel {

namespace {

constexpr std::string_view UnmarkedUtf8Reason =
    "the file is UTF-8 without the mark EF BB BF, so the program reads it as windows-1251 and "
    "its letters come out garbled; save it as UTF-8 with BOM or in windows-1251";

// What a file of a type is.
enum class Role { LampList, Table, Picture };

class Checker {
public:
    explicit Checker(const std::filesystem::path& folder) : folder_(folder) {}

    void CheckFile(const std::string& name, Role role) {
        std::filesystem::path path;
        try {
            path = LuminaireFilePath(name, folder_);
        } catch (const DatabaseError& error) {
            Add(std::filesystem::path(DatabaseFolderName) / name, error.field(), error.reason());
            return;
        }
        // A file that several types share is read once for each role it has.
        if (!checked_.insert({role, FoldFileNameCase(text::PathText(path.filename()))}).second) {
            return;
        }
        if (IsDanglingLink(path)) {
            AddDanglingLink(path);
            return;
        }
        switch (role) {
        case Role::LampList:
            CheckLampList(path);
            break;
        case Role::Table:
            CheckTable(path);
            break;
        case Role::Picture:
            CheckPicture(path);
            break;
        }
    }

    void CheckPhotometricFiles(const std::string& tableFile, const PhotometricFileReader& read) {
        for (const std::filesystem::path& path : KeptPhotometricFiles(folder_, tableFile)) {
            if (!photometryChecked_.insert(FoldFileNameCase(text::PathText(path.filename())))
                     .second) {
                continue;
            }
            if (const auto problem = read(path)) {
                Add(path, 0, problem->reason, problem->line);
            }
        }
    }

    void Add(const std::filesystem::path& path, int field, const std::string& reason,
             int line = 0) {
        const std::filesystem::path relative = path.lexically_relative(folder_);
        const bool inside = !relative.empty() && *relative.begin() != "..";
        problems_.push_back({text::PathText(inside ? relative : path), field, reason, line});
    }

    // A link whose file is gone, such as one into a bundled database that an update changed.
    void AddDanglingLink(const std::filesystem::path& path) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        Add(path, 0, "the link points to " + text::PathText(target) + ", which does not exist");
    }

    // Cyrillic text in a UTF-8 file without the mark reads garbled, though the file reads.
    void CheckCoding(const std::filesystem::path& path) {
        if (FileLooksLikeUtf8WithoutMark(path)) {
            Add(path, 0, std::string(UnmarkedUtf8Reason));
        }
    }

    std::vector<DatabaseProblem> TakeProblems() { return std::move(problems_); }

private:
    void CheckLampList(const std::filesystem::path& path) {
        try {
            ReadLampList(path);
        } catch (const DatabaseError& error) {
            Add(path, error.field(), error.reason());
            return;
        }
        CheckCoding(path);
    }

    void CheckTable(const std::filesystem::path& path) {
        try {
            ReadUtilTable(path);
        } catch (const DatabaseError& error) {
            Add(path, error.field(), error.reason());
        }
    }

    void CheckPicture(const std::filesystem::path& path) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            Add(path, 0, "the picture is missing");
            return;
        }
        std::ifstream in(path, std::ios::binary);
        std::array<char, PictureSignatureBytes> first{};
        in.read(first.data(), first.size());
        if (in.bad() || (in.fail() && !in.eof())) {
            Add(path, 0, "the picture cannot be read");
            return;
        }
        const auto count = static_cast<std::size_t>(in.gcount());
        if (PictureFormatOf(std::string_view(first.data(), count)).empty()) {
            Add(path, 0, "the file is no JPEG, PNG, BMP or GIF image");
        }
    }

    std::filesystem::path folder_;
    std::set<std::pair<Role, std::string>> checked_; // files read already, letter case folded
    std::set<std::string> photometryChecked_;        // the same for kept photometric files
    std::vector<DatabaseProblem> problems_;
};

} // namespace

std::vector<DatabaseProblem> CheckDatabase(const std::filesystem::path& databaseFolder,
                                           const PhotometricFileReader& readPhotometricFile) {
    Checker checker(databaseFolder);
    const PartialCatalogue catalogue =
        ReadCatalogueAsFarAsPossible(databaseFolder / CatalogueFileName);
    if (catalogue.error) {
        checker.Add(databaseFolder / CatalogueFileName, catalogue.error->field(),
                    catalogue.error->reason());
    } else {
        checker.CheckCoding(databaseFolder / CatalogueFileName);
    }
    for (const CatalogueRow& row : catalogue.rows) {
        checker.CheckFile(row.LampFile, Role::LampList);
        checker.CheckFile(row.TableFile, Role::Table);
        checker.CheckFile(row.PictureFile, Role::Picture);
        if (readPhotometricFile) {
            checker.CheckPhotometricFiles(row.TableFile, readPhotometricFile);
        }
    }
    if (IsDanglingLink(databaseFolder / HelpFileName)) {
        checker.AddDanglingLink(databaseFolder / HelpFileName);
    }
    std::vector<DatabaseProblem> problems = checker.TakeProblems();
    for (DatabaseProblem& leftover : UnfinishedChanges(databaseFolder, catalogue.rows)) {
        problems.push_back(std::move(leftover));
    }
    return problems;
}

} // namespace zorvel
