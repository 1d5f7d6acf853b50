#pragma once

#include "db/files/catalogue.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace zorvel {

// A change to a database writes each file under a temporary name first and renames it into
// place once it is whole on the disk. The temporary name is the final name, a random part of
// 16 hexadecimal digits and ".tmp" (NEWTYPE.TBL.~zorvel-0123456789abcdef.tmp): unique to the
// run, so that a run never meets another's file, and recognisable, so that a later change
// can remove what a killed run left behind.
std::filesystem::path TemporaryFileName(const std::filesystem::path& file);

// Whether `fileName` is a temporary name of a change: one that TemporaryFileName makes, or
// one of the catalogue's that earlier versions of zorvel-db used (zorvel.ini.tmp,
// zorvel.ini.bak.tmp).
bool IsTemporaryFileName(std::string_view fileName);

// A user's database made from the bundled one is put together in a folder of this name and a
// random part, inside the database folder, and moved into place from there (see
// CopyBundledDatabase). Such a folder left beside a catalogue is what a copy killed after its
// last move left.
inline constexpr std::string_view StagingFolderPrefix = ".zorvel-copy-";

// Whether `fileName` is the name of such a staging folder.
bool IsStagingFolderName(std::string_view fileName);

// The temporary files in `databaseFolder` and its Dbase that no catalogue row names (in Dbase
// also the upper-case 8.3 names + ".tmp" of earlier versions of zorvel-db), and the staging
// folders of copies in `databaseFolder`: what runs that ended half-way left behind. Only while no
// change runs (see DatabaseLock) are they certainly stale.
std::vector<std::filesystem::path> TemporaryFilesIn(const std::filesystem::path& databaseFolder,
                                                    const LuminaireCatalogue& catalogue);

} // namespace zorvel
