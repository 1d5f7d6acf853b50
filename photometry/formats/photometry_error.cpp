#include "photometry/formats/photometry_error.h"

#include <string>

namespace zorvel::photometry {

namespace {

std::string Describe(const std::string& file, int line, const std::string& reason) {
    if (line > 0) {
        return file + ": line " + std::to_string(line) + ": " + reason;
    }
    return file + ": " + reason;
}

} // namespace

PhotometryError::PhotometryError(const std::string& file, int line, const text::Bilingual& reason)
    : text::FileError(file, line, reason, Describe(file, line, reason.english)) {}

} // namespace zorvel::photometry
