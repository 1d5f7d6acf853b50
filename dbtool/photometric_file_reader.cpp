#include "dbtool/photometric_file_reader.h"

#include "photometry/formats/photometric_file.h"
#include "photometry/formats/photometry_error.h"

namespace zorvel::dbtool {

std::optional<PhotometricFileProblem> ReadKeptPhotometricFile(const std::filesystem::path& path) {
    try {
        photometry::ReadPhotometricFile(path);
    } catch (const photometry::PhotometryError& error) {
        return PhotometricFileProblem{error.line(), error.reason()};
    }
    return std::nullopt;
}

} // namespace zorvel::dbtool
