#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvel {

// File operations for changing a user's database without ever leaving a file half-written.
// Each throws DatabaseError, naming the file. Each write, flush, rename and removal passes
// through PassFileStep (see file_steps.h).

// Creates `file` with `bytes` and flushes it to the disk before returning. Never replaces
// anything: fails when `file` exists already. A file it created and could not complete is
// removed again.
void WriteNewFile(const std::filesystem::path& file, std::string_view bytes);

// Flushes the entries of `folder` (names created, renamed or removed) to the disk, where the
// system allows it; a no-op elsewhere and on file systems that cannot flush a folder.
void SyncFolder(const std::filesystem::path& folder);

// Renames `from` to `to`, replacing a file `to` at once (never a moment without one).
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Creates the symbolic link `link` to `target` (an absolute path), at once whole. Never
// replaces anything: fails when `link` exists already.
void CreateSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link);

// Removes `file`; nothing to do when it does not exist.
void RemoveFile(const std::filesystem::path& file);

// Creates `folder` and any missing folder above it; nothing to do when it exists.
void CreateFolders(const std::filesystem::path& folder);

// Removes `folder` with everything in it (a link inside goes, never what it points to);
// nothing to do when it does not exist.
void RemoveFolder(const std::filesystem::path& folder);

// All bytes of `file`.
std::string ReadWholeFile(const std::filesystem::path& file);

} // namespace zorvel
