#pragma once

#include "db/files/database_error.h"
#include "db/files/field_reader.h"

#include <cstdint>
#include <string>

namespace zorvel {

// Typed reads on top of FieldReader for the database readers. Each reads one field and throws
// DatabaseError, at that field, when it is of the wrong kind. An empty field used as a number
// is 0.

// Any field, as the text it was written with.
std::string ReadText(FieldReader& reader);

// A number 0 or more; text that is not a number is an error.
double ReadNonNegative(FieldReader& reader);

// A whole number 0 or more. Counts beyond any file's reach are clamped to UINT64_MAX: the
// caller's loop then ends at the end of the data.
std::uint64_t ReadCount(FieldReader& reader);

// A file name for the folder "Dbase" (see UnsafeFileNameReason).
std::string ReadFileName(FieldReader& reader);

// The same error with `context`, which names the value that the field holds, in front of its
// reason.
DatabaseError WithContext(const DatabaseError& error, const std::string& context);

} // namespace zorvel
