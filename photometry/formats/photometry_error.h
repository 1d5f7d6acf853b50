#pragma once

#include "text/bilingual.h"
#include "text/file_error.h"

#include <string>

namespace zorvel::photometry {

// A photometric file that cannot be read: which file, which line (1-based; 0 when the fault is
// not tied to one line) and why, in English and in Russian. what() reads
// "FILE: line N: reason", or "FILE: reason" for line 0, in English.
class PhotometryError : public text::FileError {
public:
    PhotometryError(const std::string& file, int line, const text::Bilingual& reason);
};

} // namespace zorvel::photometry
