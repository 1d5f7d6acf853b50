// Fuzzes AddLuminaireType on any catalogue: the import either adds the type, so that the
// catalogue reads back as before plus the new entry and the previous bytes are kept as the
// backup, or refuses and leaves every file of the database as it was. The database lies in a
// folder in memory, emptied for each input, so that its writes and flushes cost no disk work.
#include "db/change/database_import.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "fuzz/memory_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        entries[entry.path().string()] =
            entry.is_directory() ? "<folder>" : std::string(std::istreambuf_iterator<char>(in), {});
    }
    return entries;
}

zorvel::NewLuminaireType Type() {
    zorvel::NewLuminaireType type;
    type.displayName = "Новый";
    type.lamps = {{"Лампа", 1000}};
    type.pictureBytes = "\xFF\xD8\xFF";
    type.nameHint = "a";
    return type;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zorvel::fuzz::MemoryFolder folder;
    folder.Clear();
    const std::string catalogue(reinterpret_cast<const char*>(data), size);
    folder.Write(zorvel::CatalogueFileName, catalogue);
    folder.Write("Dbase/A.TBL", "1");
    // What the database holds now, as Snapshot gives it, known without reading it back.
    const std::map<std::string, std::string> before = {
        {(folder.path() / zorvel::CatalogueFileName).string(), catalogue},
        {(folder.path() / "Dbase").string(), "<folder>"},
        {(folder.path() / "Dbase/A.TBL").string(), "1"}};
    zorvel::LuminaireCatalogue old;
    bool readable = true;
    try {
        old = zorvel::LoadCatalogue(folder.path());
    } catch (const zorvel::DatabaseError&) {
        readable = false;
    }
    try {
        const zorvel::NewLuminaireType type = Type();
        const zorvel::AddedLuminaireType added = zorvel::AddLuminaireType(folder.path(), type);
        Check(readable);
        old.push_back({type.displayName, added.tableFile, added.lampFile, added.pictureFile,
                       type.avgToMinRatio});
        Check(zorvel::LoadCatalogue(folder.path()) == old);
        std::ifstream backup(folder.path() / "zorvel.ini.bak", std::ios::binary);
        Check(std::string(std::istreambuf_iterator<char>(backup), {}) == catalogue);
    } catch (const zorvel::DatabaseError&) {
        Check(Snapshot(folder.path()) == before);
    }
    return 0;
}
