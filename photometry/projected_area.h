#pragma once

#include "photometry/photometric_data.h"

namespace zorvel::photometry {

// The luminous area of a luminaire as seen from the direction (C, gamma), degrees, in m²: the
// opening itself foreshortened by cos gamma, plus the side faces that face that direction
// foreshortened by sin gamma. A rectangular opening shows its length-side face (height C0 or
// C180) by |cos C| and its width-side face (C90 or C270) by |sin C|; a round one (width 0) its
// one side face by the diameter. 0 when the file gave no luminous area.
double ProjectedLuminousArea(const LuminousArea& area, double cDegrees, double gammaDegrees);

} // namespace zorvel::photometry
