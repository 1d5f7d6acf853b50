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
#include <string>
#include <tuple>

namespace zorvel::ranking {

class PhotometryStore {
public:
    // The photometry of `type` in the database at `databaseFolder`, as the design window would
    // load it.
    std::shared_ptr<const design::TypePhotometry> For(const std::filesystem::path& databaseFolder,
                                                      const CatalogueRow& type);

    // Starts a new ranking; Prune then forgets what that ranking did not ask for, so that the
    // store holds no more than one catalogue's photometry.
    void BeginRound();
    void Prune();

    std::size_t Size() const;

private:
    // A photometric file and its state: a file replaced or rewritten changes its size or time.
    using Key = std::tuple<std::string, std::uintmax_t, std::int64_t>;
    struct Entry {
        std::shared_ptr<const design::TypePhotometry> photometry;
        std::uint64_t round = 0;
    };

    mutable std::mutex mutex_;
    std::map<Key, Entry> entries_;
    std::uint64_t round_ = 0;
};

} // namespace zorvel::ranking
