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
    Lookup lookup = Look(databaseFolder, type);
    if (lookup.kept != nullptr) {
        return lookup.kept;
    }
    auto photometry =
        std::make_shared<const TypePhotometry>(LoadTypePhotometry(databaseFolder, type));
    Keep(std::move(lookup), photometry);
    return photometry;
}

TypePhotometryCache::Lookup TypePhotometryCache::Look(const std::filesystem::path& databaseFolder,
                                                      const CatalogueRow& type) const {
    // Stamped before reading: a file rewritten meanwhile differs from the stamp at the next
    // request and is read again then.
    Lookup lookup{nullptr, type.TableFile, StampOf(databaseFolder, type)};
    if (photometry_ != nullptr && type.TableFile == tableFile_ && lookup.stamp == stamp_) {
        lookup.kept = photometry_;
    }
    return lookup;
}

void TypePhotometryCache::Keep(Lookup lookup, std::shared_ptr<const TypePhotometry> photometry) {
    photometry_ = std::move(photometry);
    tableFile_ = std::move(lookup.tableFile);
    stamp_ = std::move(lookup.stamp);
}

void TypePhotometryCache::Clear() {
    photometry_.reset();
    tableFile_.clear();
    stamp_ = {};
}

} // namespace zorvel::design
