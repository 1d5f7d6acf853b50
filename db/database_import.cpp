#include "db/database_import.h"

#include "db/catalogue.h"
#include "db/catalogue_append.h"
#include "db/database_change.h"
#include "db/database_error.h"
#include "db/database_text.h"
#include "db/luminaire_files.h"
#include "db/new_file_names.h"
#include "db/picture_signature.h"

#include <cmath>
#include <system_error>

namespace zorvel {

namespace {

// The encoded files of a type, all checked before anything is written.
struct EncodedType {
    std::string tableText;
    std::string lampText;
};

EncodedType EncodeType(const NewLuminaireType& type) {
    if (type.displayName.empty()) {
        throw DatabaseError("the luminaire type has no name");
    }
    for (std::size_t i = 0; i < type.lamps.size(); ++i) {
        if (type.lamps[i].LampName.empty()) {
            throw DatabaseError("lamp " + std::to_string(i + 1) + " has no name");
        }
    }
    if (!std::isfinite(type.avgToMinRatio) || type.avgToMinRatio <= 0) {
        throw DatabaseError("the ratio of average to minimum illuminance must be a " +
                            std::string("finite number above 0, not ") +
                            std::to_string(type.avgToMinRatio));
    }
    if (PictureFormatOf(type.pictureBytes).empty()) {
        throw DatabaseError("the picture is no JPEG, PNG, BMP or GIF image");
    }
    return {TableFileText(type.factors), LampListFileText(type.lamps)};
}

// The new files must give back what was meant, through the program's own readers.
void CheckReadsBack(const std::filesystem::path& dbase, const NewFileNames& names,
                    const NewLuminaireType& type) {
    LampList lamps;
    FactorRows factors{};
    try {
        lamps = ReadLampList(dbase / names.lamps);
        factors = ReadUtilTable(dbase / names.table).Factors();
    } catch (const DatabaseError& error) {
        throw DatabaseError(std::string("a new file does not read back: ") + error.what());
    }
    bool same = lamps == type.lamps;
    for (int row = 0; same && row < UtilTableRows; ++row) {
        for (int column = 0; same && column < UtilFactorColumns; ++column) {
            same = std::abs(factors[row][column] - type.factors[row][column]) <=
                   0.5 / TableScale + 1e-9;
        }
    }
    if (!same) {
        throw DatabaseError("the new files do not read back as written");
    }
}

} // namespace

AddedLuminaireType AddLuminaireType(const std::filesystem::path& databaseFolder,
                                    const NewLuminaireType& type) {
    const EncodedType encoded = EncodeType(type);

    DatabaseChange change(databaseFolder);
    LuminaireCatalogue catalogue = change.catalogue();
    if (catalogue.size() >= MaxCatalogueTypes) {
        throw DatabaseError("the catalogue holds " + std::to_string(MaxCatalogueTypes) +
                            " types, the most it may");
    }
    const std::filesystem::path dbase = change.dbase();
    std::error_code error;
    if (!std::filesystem::is_directory(dbase, error)) {
        throw DatabaseError(PathText(dbase), 0, "the folder is missing");
    }
    const NewFileNames names =
        ChooseNewFileNames(dbase, catalogue, type.nameHint, type.pictureExtension);
    const CatalogueRow row{type.displayName, names.table, names.lamps, names.picture,
                           type.avgToMinRatio};
    const TextFileStyle style = StyleOfTextFile(change.catalogueBytes());
    const std::string rowText = CatalogueRowText(row, style.coding);
    const std::string newCatalogue =
        CatalogueWithRow(change.catalogueFile(), change.catalogueBytes(), rowText, style.lineEnd);

    change.PlanFiles({names.table, names.lamps, names.picture});
    change.CreateFile(names.table, encoded.tableText);
    change.CreateFile(names.lamps, encoded.lampText);
    change.CreateFile(names.picture, type.pictureBytes);
    CheckReadsBack(dbase, names, type);

    catalogue.push_back(row);
    change.Commit(newCatalogue, catalogue,
                  "the catalogue's layout cannot be extended safely; add the type by hand (see "
                  "the database format)");
    return {static_cast<int>(catalogue.size() - 1), names.table, names.lamps, names.picture};
}

} // namespace zorvel
