#pragma once

// A luminaire type's photometry as the design uses it: its photometric file beside its other
// files in the folder "Dbase" of the database, read and prepared once.

#include "db/files/catalogue.h"
#include "design/room_design.h"
#include "photometry/polar_curves.h"
#include "photometry/spacing_criterion.h"
#include "photometry/ugr_table.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zorvel::design {

// A luminaire type's photometry, when it has a readable photometric file.
struct TypePhotometry {
    std::optional<LuminairePhotometry> prepared;
    // The luminaire's UGR table (S = 0.25 H, as catalogues print it); none when the file gives
    // no luminous area, without which its luminance is unknown.
    std::optional<photometry::UgrTable> ugrTable;
    // SC in the C0 and C90 planes; none when the luminaire sends no light straight down.
    std::optional<photometry::SpacingCriteria> spacingCriterion;
    // The C0-C180 and C90-C270 curves the window draws; empty without photometry.
    photometry::PolarCurves polarCurves;
    std::string fileName; // as found in Dbase, e.g. "RASTR418.LDT"; empty when none
    std::string problem;  // why a file that exists was not used, in Russian; empty otherwise
};

// The photometric file of `type`: its table file's stem with ".LDT" or ".IES" (any letter
// case) in the folder "Dbase" of `databaseFolder` (empty: the working directory). Nothing when
// there is none.
std::optional<std::filesystem::path>
FindTypePhotometryFile(const std::filesystem::path& databaseFolder, const CatalogueRow& type);

// The photometry of a luminaire type whose file gave `data`: prepared, with its UGR table,
// spacing criterion and polar curves, each left unset when the distribution does not give it.
// `fileName` and `problem` are left empty.
TypePhotometry TypePhotometryOf(photometry::PhotometricData data);

// The photometry of `type` from the file FindTypePhotometryFile finds. No file: no photometry;
// a file that cannot be read: no photometry and the reason, in Russian.
TypePhotometry LoadTypePhotometry(const std::filesystem::path& databaseFolder,
                                  const CatalogueRow& type);

// The same from `file`, a type's photometric file already found (each look for one lists the
// folder "Dbase", which holds four or five files a type).
TypePhotometry LoadTypePhotometryFile(const std::filesystem::path& file);

} // namespace zorvel::design
