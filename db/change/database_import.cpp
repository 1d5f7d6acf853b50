#include "db/change/database_import.h"

#include "db/change/database_change.h"
#include "db/change/new_file_names.h"
#include "db/check/photometric_file_check.h"
#include "db/files/catalogue.h"
#include "db/files/catalogue_append.h"
#include "db/files/database_error.h"
#include "db/files/database_text.h"
#include "db/files/luminaire_files.h"
#include "db/files/picture_signature.h"
#include "text/path_text.h"

#include <cmath>
#include <fstream>
#include <optional>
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
        throw DatabaseError(
            text::Bilingual{"the luminaire type has no name", "у типа светильника нет названия"});
    }
    for (std::size_t i = 0; i < type.lamps.size(); ++i) {
        if (type.lamps[i].LampName.empty()) {
            const std::string lamp = std::to_string(i + 1);
            throw DatabaseError(text::Bilingual{"lamp " + lamp + " has no name",
                                                "у лампы " + lamp + " нет названия"});
        }
    }
    if (!std::isfinite(type.avgToMinRatio) || type.avgToMinRatio <= 0) {
        const std::string ratio = std::to_string(type.avgToMinRatio);
        throw DatabaseError(text::Bilingual{
            "the ratio of average to minimum illuminance must be a finite number above 0, not " +
                ratio,
            "отношение средней освещённости к минимальной должно быть конечным числом больше 0, "
            "а не " +
                ratio});
    }
    if (!type.photometricBytes.empty() && type.photometricExtension != "LDT" &&
        type.photometricExtension != "IES") {
        throw DatabaseError(
            text::Bilingual{"a kept photometric file is an LDT or IES file, not \"" +
                                type.photometricExtension + "\"",
                            "фотометрический файл хранится как файл LDT или IES, а не «" +
                                type.photometricExtension + "»"});
    }
    if (PictureFormatOf(type.pictureBytes).empty()) {
        throw DatabaseError(text::Bilingual{"the picture is no JPEG, PNG, BMP or GIF image",
                                            "рисунок не в формате JPEG, PNG, BMP или GIF"});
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
        throw DatabaseError(
            text::Bilingual{std::string("a new file does not read back: ") + error.what(),
                            std::string("новый файл не читается после записи: ") + error.what()});
    }
    bool same = lamps == type.lamps;
    for (int row = 0; same && row < UtilTableRows; ++row) {
        for (int column = 0; same && column < UtilFactorColumns; ++column) {
            same = std::abs(factors[row][column] - type.factors[row][column]) <=
                   0.5 / TableScale + 1e-9;
        }
    }
    if (!same) {
        throw DatabaseError(text::Bilingual{"the new files do not read back as written",
                                            "новые файлы читаются не так, как записаны"});
    }
}

// The bytes of `path` when it is a regular file of exactly `size` bytes; else nothing.
std::optional<std::string> BytesOfSize(const std::filesystem::path& path, std::size_t size) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) != size || error) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

// Refuses a second import of the same photometric file: a type that keeps the same bytes.
void RefuseSamePhotometry(const std::filesystem::path& databaseFolder,
                          const LuminaireCatalogue& catalogue, const std::string& bytes) {
    for (std::size_t position = 0; position < catalogue.size(); ++position) {
        for (const auto& kept :
             KeptPhotometricFiles(databaseFolder, catalogue[position].TableFile)) {
            if (BytesOfSize(kept, bytes.size()) == bytes) {
                throw SamePhotometryError(TypePosition{position}, catalogue[position].DisplayName,
                                          text::PathText(kept.filename()));
            }
        }
    }
}

} // namespace

SamePhotometryError::SamePhotometryError(TypePosition position, const std::string& displayName,
                                         const std::string& keptFile)
    : DatabaseError(
          text::Bilingual{"type " + std::to_string(position.Number()) + " (\"" + displayName +
                              "\") was made from the same photometric file; it keeps it as " +
                              std::string(DatabaseFolderName) + "/" + keptFile,
                          "этот фотометрический файл уже добавлен: из него сделан тип " +
                              std::to_string(position.Number()) + " («" + displayName + "»)"}),
      position_(position) {}

AddedLuminaireType AddLuminaireType(const std::filesystem::path& databaseFolder,
                                    const NewLuminaireType& type) {
    const EncodedType encoded = EncodeType(type);

    DatabaseChange change(databaseFolder);
    LuminaireCatalogue catalogue = change.catalogue();
    if (catalogue.size() >= MaxCatalogueTypes) {
        const std::string most = std::to_string(MaxCatalogueTypes);
        throw DatabaseError(
            text::Bilingual{"the catalogue holds " + most + " types, the most it may",
                            "в каталоге уже " + most + " типов, больше нельзя"});
    }
    const std::filesystem::path dbase = change.dbase();
    std::error_code error;
    if (!std::filesystem::is_directory(dbase, error)) {
        throw DatabaseError(text::PathText(dbase), 0,
                            text::Bilingual{"the folder is missing", "папка не найдена"});
    }
    if (!type.photometricBytes.empty() && !type.allowSamePhotometry) {
        RefuseSamePhotometry(databaseFolder, catalogue, type.photometricBytes);
    }
    const NewFileNames names =
        ChooseNewFileNames(dbase, catalogue, type.nameHint, type.pictureExtension);
    const std::string photometricFile = type.photometricBytes.empty()
                                            ? std::string()
                                            : names.stem + "." + type.photometricExtension;
    const CatalogueRow row{type.displayName, names.table, names.lamps, names.picture,
                           type.avgToMinRatio};
    const TextFileStyle style = StyleOfTextFile(change.catalogueBytes());
    const std::string rowText = CatalogueRowText(row, style.coding);
    const std::string newCatalogue =
        CatalogueWithRow(change.catalogueFile(), change.catalogueBytes(), rowText, style.lineEnd);

    std::vector<std::string> planned = {names.table, names.lamps, names.picture};
    if (!photometricFile.empty()) {
        planned.push_back(photometricFile);
    }
    change.PlanFiles(planned);
    change.CreateFile(names.table, encoded.tableText);
    change.CreateFile(names.lamps, encoded.lampText);
    change.CreateFile(names.picture, type.pictureBytes);
    if (!photometricFile.empty()) {
        change.CreateFile(photometricFile, type.photometricBytes);
    }
    CheckReadsBack(dbase, names, type);

    catalogue.push_back(row);
    change.Commit(newCatalogue, catalogue,
                  {"the catalogue's layout cannot be extended safely; add the type by hand (see "
                   "the database format)",
                   "каталог устроен так, что новый тип нельзя надёжно дописать"});
    return {TypePosition{catalogue.size() - 1},
            names.table,
            names.lamps,
            names.picture,
            photometricFile,
            change.notices()};
}

} // namespace zorvel
