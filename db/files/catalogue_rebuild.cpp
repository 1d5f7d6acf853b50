/*
 * Writes a catalogue anew from a list of types, each either copied byte for byte from the old file
 * or written out as a new entry. LayoutOf reads the old file with a FieldReader and records the
 * span of the count and of each type, from its first field's start to its last field's end.
 * RebuiltCatalogue keeps the bytes before the count and after the last type, writes the new count,
 * and puts each type after one line end in the file's style.
 */
#include "db/files/catalogue_rebuild.h"

#include "db/change/database_import.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/field_reader.h"
#include "text/path_text.h"

#include <cstdint>
#include <stdexcept>

namespace zorvel {

namespace {

// Where the count and each type's fields lie in the file.
struct CatalogueLayout {
    FieldReader::Span count;
    std::vector<FieldReader::Span> types; // from a type's first byte to its last field's end
    std::uint64_t end = 0;                // after the last type's last field
};

CatalogueLayout LayoutOf(const std::filesystem::path& file, std::string_view bytes) {
    FieldReader reader(file);
    const Field countField = reader.NextField();
    if (!countField.isNumber()) {
        throw DatabaseError(text::PathText(file), 0,
                            "the number of types is not written as a number");
    }
    CatalogueLayout layout{reader.lastFieldSpan(), {}, reader.lastFieldSpan().end};
    const auto count = static_cast<std::uint64_t>(countField.number);
    // Stops at MaxCatalogueTypes, the most the catalogue reader accepts, so the layout does not
    // grow with a huge count.
    for (std::uint64_t type = 0; type < count && type < MaxCatalogueTypes; ++type) {
        FieldReader::Span span;
        for (std::uint64_t field = 0; field < CatalogueFieldsPerType; ++field) {
            reader.NextField();
            // Only the first field's start is kept, so the commas and spacing between a type's
            // fields lie inside its span and are copied with it.
            if (field == 0) {
                span.begin = reader.lastFieldSpan().begin;
            }
        }
        span.end = reader.lastFieldSpan().end;
        layout.types.push_back(span);
        layout.end = span.end;
    }
    // The reader reads `file`, not `bytes`, so a span past their end means they differ.
    if (layout.end > bytes.size()) {
        throw DatabaseError(text::PathText(file), 0, "the file changed while being read");
    }
    return layout;
}

} // namespace

std::string RebuiltCatalogue(const std::filesystem::path& file, std::string_view bytes,
                             const std::vector<RebuiltRow>& rows) {
    const CatalogueLayout layout = LayoutOf(file, bytes);
    const TextFileStyle style = StyleOfTextFile(bytes);
    std::string result(bytes.substr(0, layout.count.begin));
    result += std::to_string(rows.size());
    for (const RebuiltRow& rebuilt : rows) {
        result += style.lineEnd;
        // `keptPosition` indexes the old types; at() throws std::out_of_range for a place past
        // them.
        if (rebuilt.keptPosition) {
            const FieldReader::Span span = layout.types.at(*rebuilt.keptPosition);
            result += bytes.substr(span.begin, span.end - span.begin);
            continue;
        }
        try {
            // New entries are written in the old file's coding, so a windows-1251 file stays
            // windows-1251.
            result += CatalogueRowText(rebuilt.row, style.coding);
        } catch (const std::invalid_argument& problem) {
            throw DatabaseError(problem.what());
        }
    }
    // Two rows, old type 1 kept and one new entry, give "2", line end, type 1's bytes, line end,
    // the new row, then the old tail.
    result += bytes.substr(layout.end);
    return result;
}

} // namespace zorvel
