#pragma once

// Small databases on disk for the tests of the database's writing side and its check.

#include "db/change/database_import.h"
#include "db/files/database_text.h"
#include "testsupport/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace zorvel::test {

// The first bytes of a JPEG file: enough for the signature check.
inline const std::string JpegBytes = "\xFF\xD8\xFF\xE0\x00\x10JFIF";

// A plain type of one lamp to add: named `name`, its new files named after `nameHint`.
inline NewLuminaireType PlainType(const std::string& name, const std::string& nameHint) {
    NewLuminaireType type;
    type.displayName = name;
    type.lamps = {{"LED 40", 4000}};
    for (auto& row : type.factors) {
        row.fill(0.45);
    }
    type.pictureBytes = JpegBytes;
    type.nameHint = nameHint;
    return type;
}

// A lamp list and a table file that read cleanly.
inline std::string GoodLampList() {
    return LampListFileText({{"Лампа 36", 3350}});
}
inline std::string GoodTable() {
    FactorRows factors{};
    for (auto& row : factors) {
        row.fill(0.5);
    }
    return TableFileText(factors);
}

// Writes the files of type `stem` (STEM.TBL, STEM.LMP, STEM.JPG) into `folder`/Dbase.
inline void WriteTypeFiles(const TempFolder& folder, const std::string& stem) {
    folder.write("Dbase/" + stem + ".TBL", GoodTable());
    folder.write("Dbase/" + stem + ".LMP", GoodLampList());
    folder.write("Dbase/" + stem + ".JPG", JpegBytes);
}

// Every file and folder under `folder` (relative names) with the bytes of each file: two equal
// snapshots mean that nothing was added, removed or changed.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_directory()) {
            entries[name] = "<folder>";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            entries[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return entries;
}

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace zorvel::test
