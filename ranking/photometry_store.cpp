#include "ranking/photometry_store.h"

#include "db/change/database_change.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

namespace zorvel::ranking {

namespace {

std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::optional<std::filesystem::path>
PhotometryStore::FindFile(const std::filesystem::path& databaseFolder,
                          const CatalogueRow& type) const {
    const std::string stem = FileStem(type.TableFile);
    // Only ASCII names are found in the listing: the database's own lookup also folds the
    // letter case of Cyrillic names, which it is left to.
    if (listing_.empty() || databaseFolder != listedFolder_ || !IsAscii(stem)) {
        return design::FindTypePhotometryFile(databaseFolder, type);
    }
    // The EULUMDAT file before the IES one; the exact name before another letter case, else the
    // first of those in byte order.
    for (const std::string_view extension : KeptPhotometricExtensions) {
        const std::string name = stem + std::string(extension);
        const auto found = listing_.find(AsciiLower(name));
        if (found == listing_.end()) {
            continue;
        }
        const std::vector<std::string>& names = found->second;
        const bool exact = std::find(names.begin(), names.end(), name) != names.end();
        return databaseFolder / DatabaseFolderName / (exact ? name : names.front());
    }
    return std::nullopt;
}

std::shared_ptr<const design::TypePhotometry>
PhotometryStore::For(const std::filesystem::path& databaseFolder, const CatalogueRow& type) {
    std::optional<std::filesystem::path> file;
    {
        const std::lock_guard lock(mutex_); // the listing is the round's
        file = FindFile(databaseFolder, type);
    }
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
    auto photometry =
        std::make_shared<const design::TypePhotometry>(design::LoadTypePhotometryFile(*file));
    const std::lock_guard lock(mutex_);
    const auto [entry, added] = entries_.try_emplace(key, Entry{photometry, round_});
    entry->second.round = round_;
    return entry->second.photometry;
}

void PhotometryStore::BeginRound(const std::filesystem::path& databaseFolder) {
    std::map<std::string, std::vector<std::string>> listing;
    std::error_code error;
    if (!databaseFolder.empty()) {
        for (std::filesystem::directory_iterator entry(databaseFolder / DatabaseFolderName, error),
             end;
             !error && entry != end; entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            listing[AsciiLower(name)].push_back(name);
        }
    }
    if (error) {
        listing.clear(); // each type is looked for on its own then
    }
    for (auto& [lower, names] : listing) {
        std::sort(names.begin(), names.end());
    }
    const std::lock_guard lock(mutex_);
    ++round_;
    listedFolder_ = databaseFolder;
    listing_ = std::move(listing);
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
