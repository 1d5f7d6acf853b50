// Fuzzes the journal of a change, as a damaged disk or a hostile user may leave it: any bytes
// in zorvel.journal are read either as a journal that names at most MaxJournalNames plain file
// names, or as damage without names. The unfinished changes are then listed and the next
// change to the database runs with the journal in place: whether it completes the journal or
// refuses, nothing outside the database folder is touched and every file of the catalogue's
// type stays.
#include "db/change/change_journal.h"
#include "db/change/database_import.h"
#include "db/change/unfinished_changes.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/file_names.h"
#include "fuzz/memory_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in `folder`, not following links.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

void CheckPromises(const std::optional<zorvel::ChangeJournal>& journal) {
    Check(journal.has_value()); // the file is there
    if (!journal->damage.empty()) {
        Check(journal->dbaseFiles.empty());
        return;
    }
    Check(journal->dbaseFiles.size() <= zorvel::MaxJournalNames);
    for (const std::string& name : journal->dbaseFiles) {
        Check(zorvel::UnsafeFileNameReason(name).empty());
    }
}

zorvel::NewLuminaireType Type() {
    zorvel::NewLuminaireType type;
    type.displayName = "Новый";
    type.lamps = {{"Лампа", 1000}};
    type.pictureBytes = "\xFF\xD8\xFF";
    type.nameHint = "b";
    return type;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zorvel::fuzz::MemoryFolder memory;
    memory.Clear();
    // Beside the database: a file and a folder that a journal's names might try to reach.
    const std::string outside = "not the database's";
    memory.Write("outside.txt", outside);
    memory.Write("Dbase/outside.txt", outside);
    const std::filesystem::path database = memory.path() / "db";
    memory.Write("db/zorvel.ini", "1\r\n\"A\",A.TBL,A.LMP,A.JPG,1.15\r\n");
    const std::string typeFiles[] = {"A.TBL", "A.LMP", "A.JPG"};
    for (const std::string& file : typeFiles) {
        memory.Write("db/Dbase/" + file, file);
    }
    memory.Write("db/Dbase/leftover.tbl", "a file no type names");
    memory.Write(std::filesystem::path("db") / zorvel::JournalFileName,
                 std::string_view(reinterpret_cast<const char*>(data), size));

    CheckPromises(zorvel::ReadChangeJournal(database));
    const zorvel::LuminaireCatalogue catalogue = zorvel::LoadCatalogue(database);
    Check(catalogue.size() == 1);
    try {
        zorvel::UnfinishedChanges(database, catalogue);
    } catch (const zorvel::DatabaseError&) {
    }
    try {
        zorvel::AddLuminaireType(database, Type());
    } catch (const zorvel::DatabaseError&) {
    }

    Check(Names(memory.path()) == std::set<std::string>{"outside.txt", "Dbase", "db"});
    Check(Contents(memory.path() / "outside.txt") == outside);
    Check(Names(memory.path() / "Dbase") == std::set<std::string>{"outside.txt"});
    Check(Contents(memory.path() / "Dbase/outside.txt") == outside);
    for (const std::string& file : typeFiles) {
        Check(Contents(database / "Dbase" / file) == file);
    }
    return 0;
}
