#include "ranking/photometry_store.h"

#include <optional>
#include <system_error>

namespace zorvel::ranking {

std::shared_ptr<const design::TypePhotometry>
PhotometryStore::For(const std::filesystem::path& databaseFolder, const CatalogueRow& type) {
    const std::optional<std::filesystem::path> file =
        design::FindTypePhotometryFile(databaseFolder, type);
    if (!file) {
        static const auto none = std::make_shared<const design::TypePhotometry>();
        return none;
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(*file, error);
    if (error) {
        absolute = *file;
    }
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    const auto written = std::filesystem::last_write_time(*file, error);
    const Key key{absolute.string(), error ? 0 : size,
                  error ? 0 : static_cast<std::int64_t>(written.time_since_epoch().count())};
    {
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(key);
        if (found != entries_.end()) {
            found->second.round = round_;
            return found->second.photometry;
        }
    }
    // Read outside the lock: the other threads go on meanwhile. Two threads asking for the same
    // file at once both read it; the first kept stays.
    auto photometry = std::make_shared<const design::TypePhotometry>(
        design::LoadTypePhotometry(databaseFolder, type));
    const std::lock_guard lock(mutex_);
    const auto [entry, added] = entries_.try_emplace(key, Entry{photometry, round_});
    entry->second.round = round_;
    return entry->second.photometry;
}

void PhotometryStore::BeginRound() {
    const std::lock_guard lock(mutex_);
    ++round_;
}

void PhotometryStore::Prune() {
    const std::lock_guard lock(mutex_);
    std::erase_if(entries_, [this](const auto& entry) { return entry.second.round != round_; });
}

std::size_t PhotometryStore::Size() const {
    const std::lock_guard lock(mutex_);
    return entries_.size();
}

} // namespace zorvel::ranking
