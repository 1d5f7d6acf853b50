#pragma once

#include "photometry/photometric_data.h"

#include <filesystem>
#include <string>

namespace zorvel::photometry {

// Reads a photometric file by its extension: .ldt as EULUMDAT, .ies as IESNA LM-63 (any letter
// case). Refuses other extensions, files that cannot be opened and files above MaxFileBytes
// with a PhotometryError naming the file as given. With `fileBytes`, the bytes that were read
// are handed back too (to keep the file exactly as it was read).
PhotometricData ReadPhotometricFile(const std::filesystem::path& path,
                                    std::string* fileBytes = nullptr);

} // namespace zorvel::photometry
