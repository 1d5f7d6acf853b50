#pragma once

#include "db/files/catalogue.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvel {

// The stem for new file names from a hint such as a photometric file's name: its ASCII
// letters and digits in upper case, at most 8 of them; "TYPE" when the hint has none.
std::string StemFromHint(std::string_view hint);

// New names for the three files of a luminaire type.
struct NewFileNames {
    std::string table;   // STEM.TBL
    std::string lamps;   // STEM.LMP
    std::string picture; // STEM.<pictureExtension>
    std::string stem;    // STEM, free also with .LDT and .IES for a kept photometric file
};

// Names in 8.3 form that no file in `dbase` and no name in `catalogue` holds, letter case
// aside (see FoldFileNameCase), nor does STEM.LDT or STEM.IES (the type's kept photometric
// file, see KeptPhotometricFiles), and that are no device name of Windows (CON, NUL, COM1 ...).
// The stem comes from `hint`; when it is taken, digits replace its end: STEM1, STEM2 ... up to
// STE99999. `pictureExtension` must be 1 to 3 ASCII letters or digits other than TBL, LMP, LDT and
// IES; it is written in upper case. Throws DatabaseError when `dbase` cannot be listed, the
// extension is not acceptable, or no name is free.
NewFileNames ChooseNewFileNames(const std::filesystem::path& dbase,
                                const LuminaireCatalogue& catalogue, std::string_view hint,
                                std::string_view pictureExtension);

} // namespace zorvel
