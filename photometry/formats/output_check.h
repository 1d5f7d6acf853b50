#pragma once

#include "photometry/photometric_data.h"

#include <string>

namespace zorvel::photometry {

// Highest light output ratio a relative file may state against its lamps. A luminaire cannot
// emit more than its lamps; measurement tolerances allow a little above 1, while a ratio above
// this means the file's lamp flux does not belong to its intensities.
inline constexpr double MaxLightOutputRatio = 2.0;

// Refuses (PhotometryError, line 0) a distribution that is read correctly but cannot be right:
// a relative file whose intensities hold more than MaxLightOutputRatio times its lamp flux.
void RefuseImplausibleOutput(const PhotometricData& data, const std::string& fileName);

} // namespace zorvel::photometry
