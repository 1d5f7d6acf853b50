#pragma once

#include "photometry/photometric_data.h"

namespace zorvel::roomlight::testing {

// A rotationally symmetric luminaire with I(gamma) = peak * cos^n(gamma) below the horizontal
// and nothing above, tabulated every 0.5 degrees, for one lamp of `lampFlux` lm (peak in cd at
// that flux).
photometry::PhotometricData CosinePowerLuminaire(double n, double peak, double lampFlux);

// A luminaire that shines the same in every gamma below the horizontal but differently in
// its four main planes: `c0` cd in C0 and C180, `c90` cd in C90 and C270, for one lamp of
// 1000 lm.
photometry::PhotometricData FourPlaneLuminaire(double c0, double c90);

} // namespace zorvel::roomlight::testing
