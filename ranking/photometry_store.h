#pragma once

// The prepared photometry of every luminaire type asked for, kept across rankings: a type is
// read and prepared (distribution summary, UGR table, spacing criterion) once, and again only
// when its photometric file changes on disk. Safe to use from several threads at once.

#include "db/files/catalogue.h"
#include "design/type_photometry.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace zorvel::ranking {

class PhotometryStore {
public:
    // The photometry of `type` in the database at `databaseFolder`, as the design window would
    // load it.
    std::shared_ptr<const design::TypePhotometry> For(const std::filesystem::path& databaseFolder,
                                                      const CatalogueRow& type);

    // Starts a new ranking of the database at `databaseFolder`, whose folder "Dbase" is listed
    // once for the whole ranking, not once for each type. Prune then forgets what that ranking
    // did not ask for, so that the store holds no more than one catalogue's photometry.
    void BeginRound(const std::filesystem::path& databaseFolder = {});
    void Prune();

    std::size_t Size() const;

private:
    // The photometric file of `type` as FindTypePhotometryFile finds it, from the listing.
    std::optional<std::filesystem::path> FindFile(const std::filesystem::path& databaseFolder,
                                                  const CatalogueRow& type) const;

    // A photometric file and its state: a file replaced or rewritten changes its size or time.
    using Key = std::tuple<std::string, std::uintmax_t, std::int64_t>;
    struct Entry {
        std::shared_ptr<const design::TypePhotometry> photometry;
        std::uint64_t round = 0;
    };

    mutable std::mutex mutex_;
    std::map<Key, Entry> entries_;
    std::uint64_t round_ = 0;
    // The round's listing of Dbase: each file name with its ASCII letters in lower case, and
    // the names it stands for, in byte order. Empty when the round did not list one.
    std::filesystem::path listedFolder_;
    std::map<std::string, std::vector<std::string>> listing_;
};

} // namespace zorvel::ranking
