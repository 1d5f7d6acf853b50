#pragma once

#include "db/check/photometric_file_check.h"

#include <filesystem>
#include <optional>

namespace zorvel::dbtool {

// Reads a kept photometric file (.ldt or .ies, any letter case) with the photometry library,
// for the database check: the reader's first problem as line and reason, nothing when the
// file reads cleanly.
std::optional<PhotometricFileProblem> ReadKeptPhotometricFile(const std::filesystem::path& path);

} // namespace zorvel::dbtool
