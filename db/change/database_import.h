#pragma once

#include "calc/factor_rows.h"
#include "calc/lamp.h"
#include "db/files/database_error.h"
#include "db/files/type_position.h"
#include "text/bilingual.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvel {

// A luminaire type to be added to a database.
struct NewLuminaireType {
    std::string displayName; // UTF-8, as the list of types shows it
    double avgToMinRatio = 1.15;
    LampList lamps;           // 1..MaxLampsPerType
    FactorRows factors{};     // fractions, [row][column], rows the room indices of RowRoomIndex
    std::string pictureBytes; // an encoded image: JPEG, PNG, BMP or GIF
    std::string pictureExtension = "JPG";
    std::string nameHint; // the wanted stem of the new file names, e.g. a photometric file's
    // The photometric file the table was computed from, kept byte for byte beside the type's
    // files as STEM.LDT or STEM.IES; nothing is kept when the bytes are empty.
    std::string photometricBytes;
    std::string photometricExtension = "LDT"; // "LDT" (EULUMDAT) or "IES" (IESNA LM-63)
    // Whether a type that keeps a byte-identical photometric file may be there already; when
    // not, such a type makes the addition fail with a SamePhotometryError.
    bool allowSamePhotometry = false;
};

// The database holds a type that keeps the very same photometric file (byte for byte) as the
// one a new type would keep: the file was imported before.
class SamePhotometryError : public DatabaseError {
public:
    SamePhotometryError(TypePosition position, const std::string& displayName,
                        const std::string& keptFile);
    TypePosition position() const { return position_; } // of the type that keeps the file

private:
    TypePosition position_;
};

// What AddLuminaireType added.
struct AddedLuminaireType {
    TypePosition position; // the new type's place in the list (the last one)
    std::string tableFile; // the new files' names inside "Dbase", as the catalogue names them
    std::string lampFile;
    std::string pictureFile;
    std::string photometricFile;          // the kept photometric file; empty when none was kept
    std::vector<text::Bilingual> notices; // see DatabaseChange::notices
};

// Adds `type` at the end of the database in `databaseFolder` (which holds zorvel.ini and the
// folder Dbase):
// - Everything is checked first: the names must fit the files' codings (the catalogue's own:
//   windows-1251, or UTF-8 when it begins with the UTF-8 mark; lamp lists are windows-1251)
//   and carry no double quote or control character; fluxes and factors finite and 0 or more,
//   the ratio finite and above 0, 1 to MaxLampsPerType lamps, a picture with a known image
//   signature. The catalogue must read cleanly.
// - The new files get new upper-case 8.3 names in Dbase, their stem made of the ASCII letters
//   and digits of `nameHint` (else "TYPE"), numbered when needed so that no name equals,
//   letter case aside, a file in Dbase or a name the catalogue uses.
// - With `photometricBytes`, the photometric file is kept as STEM.LDT or STEM.IES, written and
//   removed on failure like the other new files. Unless `allowSamePhotometry`, a type that
//   keeps the same bytes already makes the addition fail (SamePhotometryError).
// - Each new file is written to a temporary name (the final name + ".tmp"), flushed to the
//   disk and renamed; then the new catalogue likewise, the previous one kept as
//   zorvel.ini.bak. The new catalogue holds the old one's bytes unchanged except for the
//   count, with the new entry after the last type's fields, in the catalogue's coding and
//   line ends.
// Throws DatabaseError; then nothing of the import remains and every existing file is byte for
// byte as before.
AddedLuminaireType AddLuminaireType(const std::filesystem::path& databaseFolder,
                                    const NewLuminaireType& type);

} // namespace zorvel
