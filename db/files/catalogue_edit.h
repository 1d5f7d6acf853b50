#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorvel {

// Edits of a catalogue file's bytes that keep every other byte: its coding, line ends, layout
// and the notes after the last type. `bytes` is the content of `file`, which reads cleanly,
// and `position` a type's place in it, counted from 0. Throw DatabaseError when the count
// is not written as a number or there is no such type.

// Without the type at `position`: its five fields and the separator in front of them go, and
// the count is one less.
std::string CatalogueWithoutRow(const std::filesystem::path& file, std::string_view bytes,
                                std::size_t position);

// With `quotedName` (a whole field, see QuotedText) in place of the name of the type at
// `position`.
std::string CatalogueWithName(const std::filesystem::path& file, std::string_view bytes,
                              std::size_t position, std::string_view quotedName);

} // namespace zorvel
