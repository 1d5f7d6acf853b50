/*
 * Works out how a catalogue file is written and splices one more type into its bytes.
 * StyleOfTextFile takes the coding from the UTF-8 mark and the line end from the first line break.
 * CatalogueWithRow walks the fields with a FieldReader to find the spans of the count and of the
 * last type's last field, then copies the bytes around them.
 */
#include "db/files/catalogue_append.h"

#include "db/files/catalogue.h"

#include "db/files/database_error.h"
#include "db/files/field_reader.h"
#include "text/path_text.h"
#include "text/utf8.h"

#include <cstdint>

namespace zorvel {

namespace {} // namespace

TextFileStyle StyleOfTextFile(std::string_view bytes) {
    TextFileStyle style;
    style.coding =
        bytes.starts_with(text::Utf8ByteOrderMark) ? TextCoding::Utf8 : TextCoding::Windows1251;
    // The first CR or LF decides: an LF gives LF, a CR followed by LF gives CR LF, and a CR
    // followed by anything else or by the end gives CR.
    const std::size_t lineBreak = bytes.find_first_of("\r\n");
    if (lineBreak != std::string_view::npos) {
        if (bytes[lineBreak] == '\n') {
            style.lineEnd = "\n";
        } else if (bytes.substr(lineBreak, 2) == CrLf) {
            style.lineEnd = CrLf;
        } else {
            style.lineEnd = "\r";
        }
    }
    return style;
}

std::string CatalogueWithRow(const std::filesystem::path& file, std::string_view bytes,
                             std::string_view rowText, std::string_view lineEnd) {
    FieldReader reader(file);
    const Field countField = reader.NextField();
    if (!countField.isNumber()) {
        throw DatabaseError(text::PathText(file), 0,
                            text::Bilingual{"the number of types is not written as a number",
                                            "число типов записано не числом"});
    }
    const FieldReader::Span countSpan = reader.lastFieldSpan();
    const auto count = static_cast<std::uint64_t>(countField.number);
    FieldReader::Span last = countSpan;
    // Skipping count × 5 fields leaves `last` on the last type's ratio; with a count of 0 it stays
    // on the count, so the new row follows the count directly.
    for (std::uint64_t i = 0; i < count * CatalogueFieldsPerType; ++i) {
        reader.NextField();
        last = reader.lastFieldSpan();
    }
    // The reader reads `file` itself, not `bytes`, so a span past their end means the two differ.
    if (last.end > bytes.size()) {
        throw DatabaseError(
            text::PathText(file), 0,
            text::Bilingual{"the file changed while being read", "файл изменился во время чтения"});
    }
    std::string result(bytes.substr(0, countSpan.begin));
    // For "2" the count becomes "3", and the tail from `last.end` keeps any notes after the types.
    result += std::to_string(count + 1);
    result += bytes.substr(countSpan.end, last.end - countSpan.end);
    result += lineEnd;
    result += rowText;
    result += bytes.substr(last.end);
    return result;
}

} // namespace zorvel
