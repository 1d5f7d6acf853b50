#include "design/photometry_cache.h"

#include <system_error>

namespace zorvel::design {

TypePhotometryCache::FileStamp
TypePhotometryCache::StampOf(const std::filesystem::path& databaseFolder,
                             const CatalogueRow& type) {
    FileStamp stamp;
    const std::optional<std::filesystem::path> path = FindTypePhotometryFile(databaseFolder, type);
    if (!path) {
        return stamp;
    }
    std::error_code error;
    // Absolute: a relative database folder is found from the working directory, which may
    // change.
    stamp.path = std::filesystem::absolute(*path, error);
    if (error) {
        stamp.path = *path;
    }
    stamp.size = std::filesystem::file_size(*path, error);
    stamp.written = std::filesystem::last_write_time(*path, error);
    return stamp;
}

std::shared_ptr<const TypePhotometry>
TypePhotometryCache::For(const std::filesystem::path& databaseFolder, const CatalogueRow& type) {
    // Stamped before reading: a file rewritten meanwhile differs from the stamp at the next
    // request and is read again then.
    FileStamp stamp = StampOf(databaseFolder, type);
    if (photometry_ == nullptr || type.TableFile != tableFile_ || !(stamp == stamp_)) {
        photometry_ =
            std::make_shared<const TypePhotometry>(LoadTypePhotometry(databaseFolder, type));
        tableFile_ = type.TableFile;
        stamp_ = std::move(stamp);
    }
    return photometry_;
}

void TypePhotometryCache::Clear() {
    photometry_.reset();
    tableFile_.clear();
    stamp_ = {};
}

} // namespace zorvel::design
