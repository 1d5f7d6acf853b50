#include "db/files/field_values.h"

#include "db/files/file_names.h"

#include <cmath>
#include <limits>

namespace zorvel {

namespace {

[[noreturn]] void Reject(const FieldReader& reader, const std::string& reason) {
    throw DatabaseError(reader.fileName(), reader.fieldsRead(), reason);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

std::string ReadText(FieldReader& reader) {
    return reader.NextField().text;
}

double ReadNonNegative(FieldReader& reader) {
    const Field field = reader.NextField();
    if (field.kind == Field::Kind::Text) {
        Reject(reader, Quoted(field.text) + " is not a number");
    }
    if (field.number < 0) {
        Reject(reader, Quoted(field.text) + " is negative");
    }
    return field.number;
}

std::uint64_t ReadCount(FieldReader& reader) {
    const Field field = reader.NextField();
    if (field.kind == Field::Kind::Text || field.number < 0 ||
        field.number != std::floor(field.number)) {
        Reject(reader, Quoted(field.text) + " is not a whole number 0 or more");
    }
    constexpr double Beyond = 1.8e19; // below UINT64_MAX (1.84e19), far beyond any file
    if (field.number >= Beyond) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return static_cast<std::uint64_t>(field.number);
}

std::string ReadFileName(FieldReader& reader) {
    std::string name = reader.NextField().text;
    if (const std::string problem = UnsafeFileNameReason(name); !problem.empty()) {
        Reject(reader, Quoted(name) + " is not a plain file name: " + problem);
    }
    return name;
}

DatabaseError WithContext(const DatabaseError& error, const std::string& context) {
    return DatabaseError(error.file(), error.field(), context + ": " + error.reason());
}

} // namespace zorvel
