#include "db/bundled/bundled_links.h"

#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "text/path_text.h"

#include <system_error>

namespace zorvel {

std::filesystem::path BundledDbaseOf(const std::filesystem::path& bundledFolder) {
    std::error_code error;
    std::filesystem::path dbase =
        std::filesystem::canonical(bundledFolder / DatabaseFolderName, error);
    if (error || !std::filesystem::is_directory(dbase, error)) {
        const std::string folder = text::PathText(bundledFolder);
        throw DatabaseError(text::Bilingual{
            "the bundled database is missing: " + folder + " holds no folder " +
                DatabaseFolderName + "; reinstall the program",
            "поставляемая база светильников не найдена: в папке «" + folder + "» нет папки " +
                DatabaseFolderName + "; переустановите программу"});
    }
    return dbase;
}

std::optional<std::string> BundledLinkTarget(const std::filesystem::path& file,
                                             const std::filesystem::path& bundledDbase) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
        return std::nullopt;
    }
    std::filesystem::path target = std::filesystem::read_symlink(file, error);
    if (error || !target.has_filename()) {
        return std::nullopt;
    }
    if (target.is_relative()) {
        target = file.parent_path() / target;
    }
    const std::filesystem::path folder = target.lexically_normal().parent_path();
    // The same folder spelt another way (through a link of its own) still counts.
    if (folder == bundledDbase || std::filesystem::equivalent(folder, bundledDbase, error)) {
        return text::PathText(target.filename());
    }
    return std::nullopt;
}

bool IsDanglingLink(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)) &&
           !std::filesystem::exists(file, error);
}

bool EntryExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

} // namespace zorvel
