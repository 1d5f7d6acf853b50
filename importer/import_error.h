#pragma once

#include "text/file_error.h"

namespace zorvel::importer {

// An import that could not be done, whatever step failed: which file (the photometric file, a
// database file or the database folder; none when the reason names what it concerns, as a
// refusal of the same photometry names the type made from it), where in it (the photometric file's
// line or the database file's field, from 1; 0 for the whole file) and why, in English and in
// Russian (a failure nobody worded in Russian gets a Russian lead-in with the English detail).
// what() is the English message as the failed step worded it, e.g. "lux.ies: line 3: tilt data in a
// separate file".
class ImportError : public text::FileError {
public:
    using text::FileError::FileError;
};

// The refusal of a photometric file whose very bytes a type of the database keeps already: the
// reason names that type. Importing it all the same takes ImportRequest::again.
class SamePhotometryRefused : public ImportError {
public:
    using ImportError::ImportError;
};

} // namespace zorvel::importer
