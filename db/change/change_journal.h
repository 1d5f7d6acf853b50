#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvel {

// The journal of a change to a database: `databaseFolder`/zorvel.journal, present only while
// a change that creates or removes files in Dbase runs, or after such a change ended half-way.
//
// It names the files of Dbase that the change creates or removes. Whatever step the change
// reached, one rule completes it: each file it names goes unless the catalogue names it (letter
// case aside). Before the new catalogue is in place, that removes the files the change created
// (its new type is not in the catalogue) and keeps the files it was to remove (their type is);
// after, it keeps the new files and removes the old ones. The journal is written whole under a
// temporary name and renamed into place before the first file is touched, and removed after
// the files are settled, so a run killed at any step leaves either no journal or a whole one.
//
// The file: the line "zorvel-db change", then one plain file name (UTF-8) per line, LF ends.
inline constexpr const char* JournalFileName = "zorvel.journal";

// The most names a journal may hold: a bound for a damaged or hostile file.
inline constexpr std::size_t MaxJournalNames = 1'000;

// The longest file name a journal may hold, in bytes: the most a name in a folder may have.
inline constexpr std::size_t MaxJournalNameBytes = 255;

// A journal that can be neither completed nor undone (damaged, or naming what no change of this
// program makes) is set aside under this name, numbered from 2 when taken, for the user to look
// at; the database then works again and the files it names stay as they are.
inline constexpr const char* SetAsideJournalName = "zorvel.journal.set-aside";

// Writes the journal naming `dbaseFiles` and flushes it and the folder to the disk. Throws
// DatabaseError.
void WriteChangeJournal(const std::filesystem::path& databaseFolder,
                        const std::vector<std::string>& dbaseFiles);

// What a journal holds.
struct ChangeJournal {
    std::vector<std::string> dbaseFiles;
    std::string damage; // why the file is no journal of this program; empty when it is one
};
// The journal in `databaseFolder`, or none when there is none. A journal that is no plain file
// (a link, which is never followed, or a folder), cannot be read, is longer than a journal can
// be, lacks the first line, names more than MaxJournalNames files or a name that is no plain
// file name (a path, "..", longer than MaxJournalNameBytes) is reported as damaged, without
// names.
std::optional<ChangeJournal> ReadChangeJournal(const std::filesystem::path& databaseFolder);

// Why the journal `journal` of the database in `databaseFolder` can be neither completed nor
// undone, where completing it removes the files of Dbase `namesToRemove` (those that the
// catalogue does not name); empty when it can. Besides damage: a name to remove that is a
// folder, or a Dbase that is a symbolic link or no folder (its files may lie outside the
// database). So completing a journal never touches anything outside the database folder.
std::string WhyJournalCannotBeCompleted(const std::filesystem::path& databaseFolder,
                                        const ChangeJournal& journal,
                                        const std::vector<std::string>& namesToRemove);

// Renames the journal to the first free name of SetAsideJournalName and flushes the folder to
// the disk; returns the new name. Throws DatabaseError.
std::string SetJournalAside(const std::filesystem::path& databaseFolder);

// Removes the journal and flushes the folder to the disk. Throws DatabaseError.
void RemoveChangeJournal(const std::filesystem::path& databaseFolder);

} // namespace zorvel
