#pragma once

// What the design window is computed from: the main window's last Calculate, and the
// luminaire type's photometric file beside its other files in the folder "Dbase".

#include "calc/lighting_design.h"
#include "calc/util_table.h"
#include "db/catalogue.h"
#include "db/luminaire_files.h"
#include "design/room_design.h"
#include "importer/polar_curves.h"
#include "photometry/ugr_table.h"
#include "ui/design_texts.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zorvel {

// The inputs of the main window's last Calculate, kept as they were at that moment so that
// later changes of the boxes do not change the design until the next Calculate.
struct LastCalculation {
    LightingDesign design;
    UtilTable utilTable;
    CatalogueRow type;
    int lampPosition = 0; // in the lamp list, from 0
    Lamp lamp;
    int roomTypePosition = -1; // in the room type list; -1: none chosen
    double count = 0;          // the count computed, or the count typed for the illuminance
};

// A luminaire type's photometry, when it has a readable photometric file.
struct TypePhotometry {
    std::optional<design::LuminairePhotometry> prepared;
    // The luminaire's UGR table (S = 0.25 H, as catalogues print it); none when the file gives
    // no luminous area, without which its luminance is unknown.
    std::optional<photometry::UgrTable> ugrTable;
    // SC in the C0 and C90 planes; none when the luminaire sends no light straight down.
    std::optional<design::SpacingCriterion> spacingCriterion;
    // The C0-C180 and C90-C270 curves the window draws; empty without photometry.
    importer::PolarCurves polarCurves;
    std::string fileName; // as found in Dbase, e.g. "RASTR418.LDT"; empty when none
    std::string problem;  // why a file that exists was not used; empty otherwise
};

// The photometric file of `type`: its table file's stem with ".LDT" or ".IES" (any letter
// case) in the folder "Dbase" of the working directory. No file: no photometry; a file that
// cannot be read: no photometry and the reason, in Russian.
TypePhotometry LoadTypePhotometry(const CatalogueRow& type);

// The photometric file that LoadTypePhotometry reads for `type`; nothing when there is none.
std::optional<std::filesystem::path> FindTypePhotometryFile(const CatalogueRow& type);

// Everything the design window and its sheet show.
struct DesignView {
    LastCalculation calculation;
    std::shared_ptr<const TypePhotometry> photometry; // never null
    design::RoomDesign room;
    DesignFacts facts;
};

// The design of `calculation` with `photometry`: the lamp's wattage from the photometric
// file's lamp set at the lamp's list position (none when the file has no such set or gives no
// power).
DesignView ComputeDesignView(const LastCalculation& calculation,
                             std::shared_ptr<const TypePhotometry> photometry);

} // namespace zorvel
