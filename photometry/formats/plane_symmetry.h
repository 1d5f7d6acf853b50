#pragma once

#include "photometry/photometric_data.h"

#include <vector>

namespace zorvel::photometry {

// How a file stores only part of the circle of C planes and mirrors the rest.
enum class PlaneSymmetry {
    None,         // every plane is stored
    Rotational,   // one plane stands for every C (symmetric about the vertical axis)
    AboutC0C180,  // planes C0 to C180 stored; C is the mirror image of 360 - C
    AboutC90C270, // planes C90 to C270 stored; C is the mirror image of 180 - C
    Quadrant,     // planes C0 to C90 stored; mirrored about both planes above
};

// Fills data.planes and data.intensity with the whole circle, 0 <= C < 360, ascending, from
// the stored planes `angles` (degrees, ascending) and their rows of intensities. A plane at
// 360 repeats the plane at 0 and is dropped.
void ExpandToFullCircle(PlaneSymmetry symmetry, const std::vector<double>& angles,
                        const std::vector<std::vector<double>>& rows, PhotometricData& data);

} // namespace zorvel::photometry
