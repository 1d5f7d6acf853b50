#include "db/files/catalogue.h"

#include "db/files/database_error.h"
#include "db/files/field_reader.h"
#include "db/files/field_values.h"
#include "db/files/file_names.h"
#include "text/path_text.h"

#include <optional>
#include <system_error>

namespace zorvel {

namespace {

constexpr int FieldsPerType = static_cast<int>(CatalogueFieldsPerType);
constexpr const char* ColumnNames[FieldsPerType] = {"DisplayName", "TableFile", "LampFile",
                                                    "PictureFile", "AvgToMinRatio"};

// Which value field `field` (counted from 1) of the catalogue holds.
std::string DescribeField(int field) {
    if (field <= 1) {
        return "the number of luminaire types";
    }
    const int type = (field - 2) / FieldsPerType + 1;
    return std::string(ColumnNames[(field - 2) % FieldsPerType]) + " of luminaire type " +
           std::to_string(type);
}

// Reads the count and the types into `catalogue`, type by type, up to the first error.
void ReadRows(FieldReader& reader, LuminaireCatalogue& catalogue) {
    const std::uint64_t count = ReadCount(reader);
    for (std::uint64_t i = 0; i < count; ++i) {
        if (catalogue.size() == MaxCatalogueTypes) {
            // Checked as the types are read, so that a huge count in a short file still
            // fails at the end of its data.
            throw DatabaseError(reader.fileName(), reader.fieldsRead() + 1,
                                "more than " + std::to_string(MaxCatalogueTypes) +
                                    " luminaire types");
        }
        CatalogueRow row;
        row.DisplayName = ReadText(reader);
        row.TableFile = ReadFileName(reader);
        row.LampFile = ReadFileName(reader);
        row.PictureFile = ReadFileName(reader);
        row.AvgToMinRatio = ReadNonNegative(reader);
        catalogue.push_back(std::move(row));
    }
}

} // namespace

LuminaireCatalogue LoadCatalogue(const std::filesystem::path& folder) {
    return ReadCatalogueFile(folder / CatalogueFileName);
}

LuminaireCatalogue ReadCatalogueFile(const std::filesystem::path& file) {
    PartialCatalogue catalogue = ReadCatalogueAsFarAsPossible(file);
    if (catalogue.error) {
        throw *catalogue.error;
    }
    return std::move(catalogue.rows);
}

PartialCatalogue ReadCatalogueAsFarAsPossible(const std::filesystem::path& file) {
    PartialCatalogue result;
    LuminaireCatalogue& catalogue = result.rows; // grows with the types read, never with a count
    try {
        FieldReader reader(file);
        try {
            ReadRows(reader, catalogue);
        } catch (const DatabaseError& error) {
            throw WithContext(error, DescribeField(error.field()));
        }
    } catch (const DatabaseError& error) {
        result.error = error;
    }
    return result;
}

std::filesystem::path LuminaireFilePath(const std::string& fileName,
                                        const std::filesystem::path& folder) {
    if (const std::string problem = UnsafeFileNameReason(fileName); !problem.empty()) {
        throw DatabaseError(fileName, 0, "not a plain file name: " + problem);
    }
    const std::filesystem::path dbase = folder / DatabaseFolderName;
    std::filesystem::path exact = dbase / text::PathFrom(fileName);
    std::error_code error;
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    // Databases come from systems that ignore letter case: take the name that differs only in
    // case, the first in byte order should there be several.
    const std::string wanted = FoldFileNameCase(fileName);
    std::optional<std::string> found;
    for (std::filesystem::directory_iterator it(dbase, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = text::PathText(it->path().filename());
        if (FoldFileNameCase(name) == wanted && (!found || name < *found)) {
            found = name;
        }
    }
    return found ? dbase / text::PathFrom(*found) : exact;
}

} // namespace zorvel
