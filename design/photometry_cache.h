#pragma once

// The prepared photometry of the luminaire type last asked for, kept so that showing its
// design again does not read the photometric file and compute its UGR table again.

#include "db/files/catalogue.h"
#include "design/type_photometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zorvel::design {

class TypePhotometryCache {
public:
    // Which file the kept photometry was read from, and its state then: a file replaced or
    // rewritten by an import changes its size or time of last writing.
    struct FileStamp {
        std::filesystem::path path; // empty: the type had no photometric file
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written{};
        bool operator==(const FileStamp&) const = default;
    };

    // What a request found: the kept photometry when it is still that of the type's file as
    // it is now, and the file's state, which Keep stores with what was read.
    struct Lookup {
        std::shared_ptr<const TypePhotometry> kept; // null: to be read (LoadTypePhotometry)
        std::string tableFile;
        FileStamp stamp;
    };

    // The photometry of `type` in the database at `databaseFolder` (empty: the working
    // directory): read and prepared on the first request, then kept while the same type is
    // asked for and its photometric file is the same one, unchanged on disk.
    std::shared_ptr<const TypePhotometry> For(const std::filesystem::path& databaseFolder,
                                              const CatalogueRow& type);

    // For in two halves, so that the file may be read elsewhere (on a worker thread) while
    // the cache itself is only used where it lives: Look finds what is kept; when it is null,
    // the caller reads the file and hands the photometry to Keep with the lookup.
    Lookup Look(const std::filesystem::path& databaseFolder, const CatalogueRow& type) const;
    void Keep(Lookup lookup, std::shared_ptr<const TypePhotometry> photometry);

    // Forgets the kept photometry (another catalogue was loaded).
    void Clear();

private:
    static FileStamp StampOf(const std::filesystem::path& databaseFolder, const CatalogueRow& type);

    std::string tableFile_;
    FileStamp stamp_;
    std::shared_ptr<const TypePhotometry> photometry_;
};

} // namespace zorvel::design
