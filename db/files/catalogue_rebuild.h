#pragma once

#include "db/files/catalogue.h"
#include "db/files/catalogue_append.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel {

// One type of a rebuilt catalogue: a type of the old catalogue kept byte for byte, or a new
// entry written out.
struct RebuiltRow {
    std::optional<std::size_t> keptPosition; // the type's place in the old catalogue, from 0
    CatalogueRow row;                        // what it reads as
};

// The catalogue `bytes` (the content of `file`, which reads cleanly) with `rows` as its types,
// in that order: everything before the count and after the last type's fields kept, the kept
// types' fields as they were written, each new entry on a line of its own in the file's
// coding and line ends. Throws DatabaseError when the count is not written as a number
// or a new entry cannot be written in the file's coding.
std::string RebuiltCatalogue(const std::filesystem::path& file, std::string_view bytes,
                             const std::vector<RebuiltRow>& rows);

} // namespace zorvel
