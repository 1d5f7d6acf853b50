#pragma once

#include "text/bilingual.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zorvel {

// Gives the type at `position` (counted from 0) of the database in `databaseFolder` the name
// `newName` (UTF-8): only that field of the catalogue changes, written in the catalogue's own
// coding; the previous catalogue is kept as zorvel.ini.bak. The name must fit the coding and
// carry no double quote or control character. Safe as every change is (see DatabaseChange).
// Throws DatabaseError; then nothing has changed. Returns what the user should know of what the
// change found before it began (see DatabaseChange::notices).
std::vector<text::Bilingual> RenameLuminaireType(const std::filesystem::path& databaseFolder,
                                                 std::size_t position, const std::string& newName);

} // namespace zorvel
