/*
 * Rewrites a catalogue file's bytes to drop one type or to replace one type's name. Both edits
 * call FieldSpans, which reads `file` field by field up to the last field of the target type and
 * records each field's byte span. The edits then splice `bytes` around those spans, and a removal
 * writes the count one lower.
 */
#include "db/files/catalogue_edit.h"

#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/field_reader.h"
#include "text/path_text.h"

#include <cstdint>
#include <vector>

namespace zorvel {

namespace {

// Where the count and the fields of the types up to `position` lie in the file: element 0 is
// the count, element 5 k + 1 the name of type k, element 5 k + 5 its last field.
std::vector<FieldReader::Span> FieldSpans(const std::filesystem::path& file, std::string_view bytes,
                                          std::size_t position, std::uint64_t& count) {
    FieldReader reader(file);
    const Field countField = reader.NextField();
    if (!countField.isNumber()) {
        throw DatabaseError(text::PathText(file), 0,
                            "the number of types is not written as a number");
    }
    count = static_cast<std::uint64_t>(countField.number);
    // `position` counts from 0, so position 2 needs a count of at least 3; reading then stays
    // within the types the count announces.
    if (position >= count) {
        throw DatabaseError("the catalogue has no type " + std::to_string(position + 1) +
                            "; it holds " + std::to_string(count));
    }
    std::vector<FieldReader::Span> spans{reader.lastFieldSpan()};
    // (position + 1) × 5 fields follow the count: for position 1 that is 10, so the vector holds
    // 11 spans, with spans[6] the name of type 1 and spans[10] its ratio.
    for (std::size_t i = 0; i < (position + 1) * CatalogueFieldsPerType; ++i) {
        reader.NextField();
        spans.push_back(reader.lastFieldSpan());
    }
    // The reader reads `file`, not `bytes`, so a span past their end means they differ.
    if (spans.back().end > bytes.size()) {
        throw DatabaseError(text::PathText(file), 0, "the file changed while being read");
    }
    return spans;
}

// Empty when `begin` equals `end`, as for position 0 in CatalogueWithoutRow.
std::string_view Between(std::string_view bytes, std::uint64_t begin, std::uint64_t end) {
    return bytes.substr(begin, end - begin);
}

} // namespace

std::string CatalogueWithoutRow(const std::filesystem::path& file, std::string_view bytes,
                                std::size_t position) {
    std::uint64_t count = 0;
    const std::vector<FieldReader::Span> spans = FieldSpans(file, bytes, position, count);
    const FieldReader::Span countSpan = spans.front();
    // spans[5 × position] is the previous type's ratio, or the count for position 0, so the
    // separator in front of the removed type goes with it: position 0 of "2", line end, type A,
    // line end, type B gives "1", then the line end in front of B and B.
    const std::uint64_t cutFrom =
        spans[position * CatalogueFieldsPerType].end; // after the type before
    const std::uint64_t cutTo = spans.back().end;
    std::string result(bytes.substr(0, countSpan.begin));
    result += std::to_string(count - 1);
    result += Between(bytes, countSpan.end, cutFrom);
    result += bytes.substr(cutTo);
    return result;
}

std::string CatalogueWithName(const std::filesystem::path& file, std::string_view bytes,
                              std::size_t position, std::string_view quotedName) {
    std::uint64_t count = 0;
    const std::vector<FieldReader::Span> spans = FieldSpans(file, bytes, position, count);
    // Only this span is replaced; the count and every other field keep their bytes.
    const FieldReader::Span name = spans[position * CatalogueFieldsPerType + 1];
    std::string result(bytes.substr(0, name.begin));
    result += quotedName;
    result += bytes.substr(name.end);
    return result;
}

} // namespace zorvel
