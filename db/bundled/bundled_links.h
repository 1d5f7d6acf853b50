#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zorvel {

// A user's database made from the bundled one refers to the package's files instead of
// copying them: its Dbase holds symbolic links to the bundled Dbase's files, and its help is a
// link to the bundled help. The program opens them as any file, and a package update reaches
// the user at once. Removing or renaming a bundled type in the user's catalogue touches only
// the user's links; the package's files are never written.

// The help document in a database folder.
inline constexpr const char* HelpFileName = "zorvelhelp.rtf";

// The bundled catalogue as the user's database last took it over (a copy of its bytes), in
// the user's database folder: what tells a type that the user removed from one that the
// package added since.
inline constexpr const char* BundledRecordFileName = "zorvel.bundled";

// The bundled database's Dbase as the links name it: an absolute path with no links in it.
// Throws DatabaseError, saying that the bundled database is missing, when the folder does not
// exist.
std::filesystem::path BundledDbaseOf(const std::filesystem::path& bundledFolder);

// When `file` is a symbolic link to a file of `bundledDbase` (see BundledDbaseOf), that
// file's name; else none. The link may dangle.
std::optional<std::string> BundledLinkTarget(const std::filesystem::path& file,
                                             const std::filesystem::path& bundledDbase);

// Whether `file` is a symbolic link whose target does not exist.
bool IsDanglingLink(const std::filesystem::path& file);

// Whether the folder holds an entry named `path`, a dangling link too.
bool EntryExists(const std::filesystem::path& path);

} // namespace zorvel
