#pragma once

#include "tools/sample_photometry/sample_luminaires.h"

#include <string>

namespace zorvel::tools {

// File name (inside "Dbase") of a sample type's EULUMDAT file: its stem with .LDT.
std::string PhotometricFileName(const photometry::SampleLuminaire& luminaire);

// The EULUMDAT text of a sample type: its distribution (see SamplePhotometry) with a lamp set
// per lamp of its list, each lamp's power with its control gear, and the type's sizes.
// Throws std::logic_error for a type or lamp that the generator has no equipment for.
std::string SampleLdtText(const photometry::SampleLuminaire& luminaire);

} // namespace zorvel::tools
