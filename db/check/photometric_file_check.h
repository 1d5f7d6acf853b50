#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvel {

// A type may keep the photometric file its table was computed from: Dbase/STEM.LDT (EULUMDAT)
// or Dbase/STEM.IES (IESNA LM-63), STEM being the stem of the type's table file. The file is
// optional and no part of what the program reads; the database library does not read
// photometry itself, so whoever checks a database hands it a reader.

// What a photometric file's reader found wrong: the line (from 1; 0 when the fault is not tied
// to one line) and the reason, in English.
struct PhotometricFileProblem {
    int line = 0;
    std::string reason;
};

// Reads the photometric file at `path`; nothing when it reads cleanly.
using PhotometricFileReader =
    std::function<std::optional<PhotometricFileProblem>(const std::filesystem::path& path)>;

// The kept photometric files of the type whose table file is `tableFile` that exist in
// `databaseFolder`/Dbase: STEM.LDT, then STEM.IES, found as LuminaireFilePath finds names (the
// exact name, else one that differs only in letter case). None for a table name that is no
// plain file name.
std::vector<std::filesystem::path> KeptPhotometricFiles(const std::filesystem::path& databaseFolder,
                                                        const std::string& tableFile);

} // namespace zorvel
