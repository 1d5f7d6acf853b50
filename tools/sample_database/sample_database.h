#pragma once

#include "db/files/catalogue.h"
#include "db/files/database_text.h"
#include "tools/sample_photometry/sample_luminaires.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvel::tools {

// File names (inside "Dbase") of one sample luminaire type: its stem with .TBL, .LMP, .JPG.
std::string TableFileName(const photometry::SampleLuminaire& luminaire);
std::string LampFileName(const photometry::SampleLuminaire& luminaire);
std::string PictureFileName(const photometry::SampleLuminaire& luminaire);

// The catalogue entries of the sample types, in list order.
LuminaireCatalogue SampleCatalogue(const std::vector<photometry::SampleLuminaire>& luminaires);

// Writes `outDir`/zorvel.ini and the lamp list, table and EULUMDAT files of every sample type
// into `outDir`/Dbase, creating the folders as needed; the tables and the EULUMDAT files are
// computed from each type's photometric data. Pictures are drawn by another tool. Throws
// std::runtime_error when a file cannot be written.
void WriteSampleDatabase(const std::filesystem::path& outDir);

} // namespace zorvel::tools
