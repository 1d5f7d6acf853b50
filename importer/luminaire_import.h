#pragma once

#include "calc/factor_rows.h"
#include "calc/lamp.h"
#include "db/change/database_import.h"
#include "photometry/direct_ratio_method.h"
#include "photometry/polar_curves.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvel::importer {

// What to import: a manufacturer's photometric file and the choices the person made.
struct ImportRequest {
    std::filesystem::path photometricFile; // EULUMDAT .ldt or IESNA LM-63 .ies
    std::optional<std::string> name;       // the display name as typed (UTF-8); else from the file
    std::optional<std::string> lampName;   // every lamp's name as typed (UTF-8); else from the file
    double avgToMinRatio = 1.15;           // average to minimum illuminance, 1 or more
    photometry::DirectRatioMethod method = photometry::DirectRatioMethod::FluxCode;
    // Whether the file may be imported although a type keeps the very same bytes already.
    bool again = false;
};

// Draws a luminaire's picture from its light distribution and returns the bytes of a JPEG
// file, empty when it cannot be encoded. The drawing needs Qt Gui, which the import itself does
// not use: the caller hands in PolarPictureJpeg (pictures/polar_picture.h).
using PictureMaker = std::function<std::string(const photometry::PolarCurves&)>;

// A luminaire type that an import added to a database.
// Where it went and its files' names come from the database's record of the addition.
struct ImportedType : AddedLuminaireType {
    std::string displayName; // UTF-8
    LampList lamps;
    FactorRows factors{}; // the utilization factors written, fractions [row][column]
};

// Reads the photometric file and computes the new type: its display name and lamps (see
// DraftType), its utilization factors and its picture; the file's bytes, to be kept beside the
// type's files, go with it. Touches no folder, so that a bad file
// can be refused before a database is created or changed. Throws ImportError.
NewLuminaireType PrepareLuminaireType(const ImportRequest& request, const PictureMaker& picture);

// Adds a prepared type at the end of the database in `databaseFolder` (which holds zorvel.ini
// and Dbase), all or nothing (see AddLuminaireType). Throws ImportError (SamePhotometryRefused
// when a type keeps the same photometric file already); the database is then byte for byte as
// it was.
ImportedType AddPreparedType(const std::filesystem::path& databaseFolder,
                             const NewLuminaireType& type);

// The whole import: a photometric file becomes a new luminaire type, with its table, lamps
// and picture, in the database in `databaseFolder`. Throws ImportError and then leaves the
// database as it was.
ImportedType ImportLuminaireType(const std::filesystem::path& databaseFolder,
                                 const ImportRequest& request, const PictureMaker& picture);

} // namespace zorvel::importer
